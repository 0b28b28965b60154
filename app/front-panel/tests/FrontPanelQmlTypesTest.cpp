/*
 * Loads one document from memory that creates the front-panel items, models and executor as a view
 * would, then reads them back from C++. The types have to be registered before the document is
 * compiled, because its imports are resolved against what is registered at that moment. Property
 * values, a call on completion and two bindings then pass through the engine, and the checks read
 * their results off the root object. A log capture spans the whole run, so a warning raised along
 * the way also fails the test.
 */
#include "front-panel/FrontPanelQmlTypes.h"

#include "footswitches/FootswitchQmlTypes.h"
#include "front-panel/EffectFootswitchLedData.h"
#include "front-panel/FootswitchDisplayData.h"
#include "front-panel/FrontPanelItem.h"
#include "front-panel/ParameterControlFrontPanelItem.h"
#include "front-panel/ParametersPageFrontPanelModel.h"
#include "front-panel/PresetFootswitchAssignmentsExecutor.h"
#include "log/testing/LogCapture.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The views' side: the front-panel types as a document makes and drives them.
TEST(FrontPanelQmlTypesTest, DocumentsMakeTheItemsModelsAndExecutors)
{
    // Both modules the document imports have to exist before setData() compiles it; an import of
    // an unregistered module fails the compilation and create() then returns null.
    registerFootswitchQmlTypes();
    registerFrontPanelQmlTypes();
    // The editor registers the light beside the footswitch display texts, in its table of every type.
    qmlRegisterType<EffectFootswitchLedData>("com.quarne.PresetFootswitchAssignments", 1, 0,
                                             "EffectFootswitchLedData");
    // Declared before the engine, so it is listening when the engine starts and is destroyed after
    // the engine.
    LogCapture log;
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // The text is compiled here from memory. The URL loads nothing; it is the base for relative
    // names and the file name shown in errors.
    component.setData(R"(
        import QtQml 2.15
        import com.quarne.FrontPanel 1.0
        import com.quarne.PresetFootswitchAssignments 1.0
        QtObject {
            property FrontPanelItem item: FrontPanelItem {
                attachedTo: AbstractFrontPanelItem.Footswitch3
                color: AbstractFrontPanelItem.BlueFullColor
                tempoMs: 250
            }
            property AbstractFrontPanelItem base: AbstractFrontPanelItem {}
            property ParameterControlFrontPanelItem control: ParameterControlFrontPanelItem { topText: "MINE" }
            property ParametersPageFrontPanelModel pages: ParametersPageFrontPanelModel {
                parametersOrder: [ParametersPageFrontPanelModel.Sliders]
            }
            property FootswitchDisplayData display: FootswitchDisplayData {}
            property EffectFootswitchLedData light: EffectFootswitchLedData {}
            property PresetFootswitchAssignmentsExecutor executor: PresetFootswitchAssignmentsExecutor {}
            property int shownFormat: display.format
            property string shownTop: control.topText
            Component.onCompleted: {
                item.setScreen(AbstractFrontPanelItem.SmallCenteredFormat, "TAP")
                executor.onFootswitchStateChanged(true)
            }
        })",
                      QUrl("qrc:/FrontPanelQmlTypesTest.qml"));
    // The caller owns the root that create() returns. Being declared after the engine, it is
    // destroyed first, while the engine still exists.
    std::unique_ptr<QObject> root(component.create(engine.rootContext()));
    ASSERT_TRUE(root) << component.errorString().toStdString();

    // value<T*>() gives null when the property holds another type, so the null check also proves
    // that the registered class is the one behind the name.
    auto* item = root->property("item").value<FrontPanelItem*>();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->identifier(), AbstractFrontPanelItem::Footswitch3);
    EXPECT_EQ(item->color(), AbstractFrontPanelItem::BlueFullColor);
    EXPECT_EQ(item->tempoMs(), 250u);
    EXPECT_EQ(item->format(), AbstractFrontPanelItem::SmallCenteredFormat)
        << "the view's call reaches the override";
    EXPECT_EQ(item->topText(), QStringLiteral("TAP"));
    EXPECT_EQ(item->botText(), QString());
    EXPECT_NE(root->property("base").value<AbstractFrontPanelItem*>(), nullptr);
    EXPECT_EQ(root->property("shownTop").toString(), QStringLiteral("MINE"));
    // Read through a binding on a display nobody has written to, so this is the format a fresh
    // FootswitchDisplayData starts with.
    EXPECT_EQ(root->property("shownFormat").toInt(), AbstractFrontPanelItem::BigTopSmallBotFormat);
    auto* pages = root->property("pages").value<ParametersPageFrontPanelModel*>();
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->parametersOrder(), QVariantList{ParametersPageFrontPanelModel::Sliders});
    EXPECT_NE(root->property("executor").value<PresetFootswitchAssignmentsExecutor*>(), nullptr);
    EXPECT_EQ(log.linesContaining("warning"), 0);
}

} // namespace
