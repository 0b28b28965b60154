/*
 * Creates QML documents in a real engine to check that the footswitch types, their enumerations
 * and the assignment model can be used from a view. Each document is compiled from a string, and
 * its results are read back in C++ through properties or as requests in the recording manager. A
 * wrong type or enumeration name shows up as a failed creation or a wrong value, not as a build
 * error.
 */
#include "device-bridge/testing/RecordingScenesManager.h"
#include "footswitches/FootswitchMidiPCFunction.h"
#include "footswitches/FootswitchSceneFunction.h"
#include "footswitches/PresetFootswitchAssignments.h"
#include "footswitches/tests/FootswitchTestSupport.h"
#include "footswitches/tests/RecordingPresetFootswitchAssignmentsManager.h"
#include "log/testing/LogCapture.h"
#include "signal-chain/CurrentSceneInfo.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The views' side: the types and enumerations as a document uses them.
class FootswitchQmlTypesTest : public ::testing::Test
{
protected:
    // Hands the created object to the caller, who must drop it before the fixture's engine goes; a
    // local in the test body does. On failure it records the component's errors and returns null,
    // so callers assert on the result before using it.
    std::unique_ptr<QObject> create(const QByteArray& document)
    {
        QQmlComponent component(&mEngine);
        // The document comes from the byte array. The URL only serves as its base address and
        // names it in error messages.
        component.setData(document, QUrl("qrc:/FootswitchQmlTypesTest.qml"));
        std::unique_ptr<QObject> object(component.create(mEngine.rootContext()));
        EXPECT_TRUE(object) << component.errorString().toStdString();
        return object;
    }

    FootswitchTypesRegistered mTypes;
    LogCapture mLog;
    // Declared last and so destroyed first, before the log capture and the type registration.
    QQmlEngine mEngine;
};

TEST_F(FootswitchQmlTypesTest, DocumentsMakeFunctionsAndCompareAgainstTheEnumerations)
{
    // The nested objects are read through plain properties of the root, such as looperType bound
    // to looper.looperType, so that C++ can fetch them by name without casting each child.
    const auto object = create(R"(
        import QtQml 2.15
        import com.quarne.PresetFootswitchAssignments 1.0
        import com.quarne.Enums 1.0
        FootswitchMidiPCFunction {
            number: 12
            colorA: FootswitchColors.GreenFull
            switchType: SwitchTypes.Momentary
            switchLink: SwitchLink.D
            property PlaceholderFootswitchFunction placeholder: PlaceholderFootswitchFunction {}
            property FootswitchLooperFunction looper: FootswitchLooperFunction {
                looperType: LooperFunctionTypes.Undo
            }
            property FootswitchSceneFunction scene: FootswitchSceneFunction {}
            property bool placeholderFrozen: placeholder.frozen
            property int looperType: looper.looperType
            property string sceneName: scene.name
            property bool midiEmpty: scene.midiList.empty
            property int ccOff: scene.midiList.ccOffValue
        })");
    ASSERT_TRUE(object);
    auto* function = qobject_cast<FootswitchMidiPCFunction*>(object.get());
    ASSERT_NE(function, nullptr);
    EXPECT_EQ(function->number(), 12);
    EXPECT_EQ(function->colorA(), FootswitchColors::GreenFull);
    EXPECT_EQ(function->switchType(), SwitchTypes::Momentary);
    EXPECT_EQ(function->switchLink(), SwitchLink::D);
    EXPECT_EQ(function->name(), "MIDI PC");
    // A placeholder made by a document starts frozen; the open one is found in a list's first free
    // row.
    EXPECT_TRUE(object->property("placeholderFrozen").toBool());
    EXPECT_EQ(object->property("looperType").toInt(), LooperFunctionTypes::Undo);
    // No scenes manager was shared with this function, so its name is empty rather than undefined.
    EXPECT_EQ(object->property("sceneName").toString(), "");
    EXPECT_TRUE(object->property("midiEmpty").toBool());
    // One above 127, the highest controller number in MIDI, so the off value cannot be taken for a
    // real controller.
    EXPECT_EQ(object->property("ccOff").toInt(), 128);
}

TEST_F(FootswitchQmlTypesTest, TheViewsAssignAFunctionTheyMadeThroughTheModel)
{
    RecordingPresetFootswitchAssignmentsManager assignments;
    RecordingScenesManager scenes;
    scenes.names = {"Intro"};
    CurrentSceneInfo currentScene(&scenes, nullptr);
    PresetFootswitchAssignments model(assignments, scenes, currentScene);
    // Has to be set before the document is created, as its bindings and its completion handler
    // look the name up while it is being built.
    mEngine.rootContext()->setContextProperty("presetAssignments", &model);

    // The order in the completion handler counts: the scene's name is read after the manager is
    // shared, and would be empty before. The replace then puts the scene function over the first
    // function, which is the open placeholder of an empty list.
    const auto object = create(R"(
        import QtQml 2.15
        import com.quarne.PresetFootswitchAssignments 1.0
        import com.quarne.Enums 1.0
        QtObject {
            property FootswitchSceneFunction scene: FootswitchSceneFunction {}
            property FootswitchActiveData activeData: FootswitchActiveData {
                assignments: presetAssignments.page2[3]
            }
            property string sceneName: ""
            Component.onCompleted: {
                var list = presetAssignments.getFunctionsListForHwFootswitch(2)
                list.shareScenesManager(scene)
                sceneName = scene.name
                list.replace(list.firstFunction, scene)
            }
        })");
    ASSERT_TRUE(object);
    EXPECT_EQ(object->property("sceneName").toString(), "Intro");
    const auto requests = assignments.take();
    ASSERT_EQ(requests.size(), 1u);
    // Hardware footswitch 2 leads to the address Footswitch2, and the first function to index 0.
    EXPECT_EQ(requests[0].slot, (AssignmentSlot{zorv::FootswitchAddress::Footswitch2, 0}));
    EXPECT_TRUE(std::holds_alternative<zorv::FtswSceneFunction>(requests[0].value));
    auto* activeData = object->property("activeData").value<QObject*>();
    ASSERT_NE(activeData, nullptr);
    // The pointers are compared because both ways, page2[3] and list 13, must lead to the same
    // list object and not to two lists of equal content.
    EXPECT_EQ(activeData->property("assignments").value<QObject*>(),
              model.getFunctionsList(13).value<QObject*>());
}

} // namespace
