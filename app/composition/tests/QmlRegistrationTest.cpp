// The views' native types as the editor registers them: every row of the table is checked by what a view
// can do with it (create it, hold it in a typed property, read its enumerations, name its singleton), in
// an engine built after the start-up registrations.
#include "composition/QmlRegistration.h"
#include "composition/Startup.h"
#include "shell/Application.h"

#include "shell/tests/OffscreenSanitizerOptions.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtQml/qqml.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The kinds differ in the outcome of two small documents, one creating the type and one declaring
// a property of it. A row given the wrong kind therefore fails in EveryRowHasItsModuleNameAndKind.
enum class Kind
{
    // A view may write the name with braces and gets an object.
    Creatable,
    // Creation is refused with a reason, but the name still serves as the type of a property.
    Uncreatable,
    // Creation is refused as for Uncreatable, and the name stands for no object type; it only
    // gives access to enumeration values.
    Enumerations,
    // The bare name evaluates to one object, which all its uses in an engine share.
    Singleton,
    // The name cannot be written in a view at all, neither to create an object nor to type a
    // property.
    Anonymous,
};

// One registration as a view sees it. The version is not part of the row: the tests import version
// 1.0 and treat the one exception separately.
struct Row
{
    char const* module;
    char const* name;
    Kind kind;
    // The text the engine must give when creation is refused. It is read for Uncreatable rows
    // only, and a row that gives none expects Qt's standard text.
    char const* reason = "";
};

constexpr auto C = Kind::Creatable;
constexpr auto U = Kind::Uncreatable;
constexpr auto E = Kind::Enumerations;
constexpr auto S = Kind::Singleton;
constexpr auto A = Kind::Anonymous;


// The order of the rows is checked as well as their content. A new row belongs where its
// registration call stands among the others, even if that splits a module: WifiNetworksListModel
// sits between rows of com.quarne.Settings.
std::vector<Row> const kTable = {
    {"com.quarne.Enums", "LayoutInfo", C},
    {"com.quarne.Enums", "PresetSceneSlot", C},
    {"com.quarne.Enums", "Selection", C},
    {"com.quarne.Enums", "GroupType", C},
    {"com.quarne.Enums", "SignalPathTemplate", C},
    {"com.quarne.Enums", "CloudCategory", C},
    {"com.quarne.Enums", "TunerDisplay", C},
    {"com.quarne.Enums", "LooperPosition", C},
    {"com.quarne.Enums", "PresetModeLayout", C},
    {"com.quarne.Enums", "SongsModeLayout", C},
    {"com.quarne.Enums", "SongsLabelDisplay", C},
    {"com.quarne.Enums", "EffectsModeLayout", C},
    {"com.quarne.Enums", "TapLed", C},
    {"com.quarne.Enums", "TapTempoMode", C},
    {"com.quarne.Enums", "IOLevel", C},
    {"com.quarne.Enums", "OutputType", C},
    {"com.quarne.Enums", "SampleRate", C},
    {"com.quarne.Enums", "MidiOut", C},
    {"com.quarne.Enums", "MidiOptions", C},
    {"com.quarne.Enums", "MidiReceiveClock", C},
    {"com.quarne.Enums", "ExpGlobalVolume", C},
    {"com.quarne.Enums", "ExpToeSwitch", C},
    {"com.quarne.Enums", "ExpPolarity", C},
    {"com.quarne.Enums", "ExpPedalAssignmentType", C},
    {"com.quarne.Enums", "Taper", C},
    {"com.quarne.Enums", "ExpAutoOn", C},
    {"com.quarne.Enums", "PresetGenre", C},
    {"com.quarne.Enums", "WifiSecurity", C},
    {"com.quarne.Enums", "MusicalNote", C},
    {"com.quarne.Enums", "ConnectionType", C},
    {"com.quarne.Enums", "SceneChangeBehavior", C},
    {"com.quarne.Enums", "InputImpedance", U},
    {"com.quarne.Enums", "MailboxEventType", E},
    {"com.quarne.Enums", "FootswitchColors", E},
    {"com.quarne.Enums", "LooperFunctionTypes", E},
    {"com.quarne.Enums", "SwitchTypes", E},
    {"com.quarne.Enums", "SwitchLink", E},
    {"com.quarne.AppSettings", "AppSettings", C},
    {"com.quarne.Presets", "Presets", C},
    {"com.quarne.NodesContainer", "NodesContainer", C},
    {"com.quarne.SignalChain", "SignalChainUiModel", U},
    {"com.quarne.SignalChain", "GroupUiModel", U},
    {"com.quarne.SignalChain", "NodeUiModel", U},
    {"com.quarne.SignalChain", "NodeElement", C},
    {"com.quarne.Parameters", "ParametersModel", U},
    {"com.quarne.Parameters", "SplitMixParametersModel", U},
    {"com.quarne.Parameters", "ParametersLayout", U},
    {"com.quarne.Parameters", "ParameterLabel", U},
    {"com.quarne.Parameters", "AbstractParameter", U},
    {"com.quarne.Parameters", "AbstractRegularParameter", U},
    {"com.quarne.Parameters", "BypassParameter", U},
    {"com.quarne.Parameters", "ContinuousParameter", U},
    {"com.quarne.Parameters", "KnobParameter", U},
    {"com.quarne.Parameters", "MeterParameter", U},
    {"com.quarne.Parameters", "MultiParameter", U},
    {"com.quarne.Parameters", "SicParameter", U},
    {"com.quarne.Parameters", "SwitchParameter", U},
    {"com.quarne.Parameters", "SliderParameter", U},
    {"com.quarne.Parameters", "CabinetParameter", U},
    {"com.quarne.Parameters", "CabinetParametersModel", U},
    {"com.quarne.Parameters", "IRParametersModel", U},
    {"com.quarne.ParametricEq", "ParametricEqBandListModel", U},
    {"com.quarne.ParametricEq", "ParametricEqBandModel", U},
    {"com.quarne.Scenes", "ScenesManager", U},
    {"com.quarne.Settings", "GlobalSettingsUiModel", U},
    {"com.quarne.Settings", "ConfirmationWatch", C},
    {"com.quarne.Settings", "GlobalEqBandsList", U},
    {"com.quarne.Settings", "GlobalEqUiSettings", U},
    {"com.quarne.Settings", "GlobalEqPreset", U},
    {"com.quarne.WifiNetworksListModel", "WifiNetworksListModel", U},
    {"com.quarne.Settings", "WifiSettingsUiModel", U},
    {"com.quarne.Settings", "InputOutputUiSettings", U},
    {"com.quarne.Settings", "UserPreferencesUiModel", U},
    {"com.quarne.Settings", "FootswitchUiSettings", U},
    {"com.quarne.Settings", "OutputMixerUiSettings", U},
    {"com.quarne.Settings", "TunerSettingsUiModel", U},
    {"com.quarne.Settings", "BluetoothSettingsUiModel", U},
    {"com.quarne.Settings", "PresetSettingsModel", U},
    {"com.quarne.Settings", "PresetMidiSettingsUiModel", U},
    {"com.quarne.Settings", "CreditsProvider", S},
    {"com.quarne.FrontPanel", "AbstractFrontPanelItem", C},
    {"com.quarne.FrontPanel", "FrontPanelItem", C},
    {"com.quarne.FrontPanel", "ParametersPageFrontPanelModel", C},
    {"com.quarne.FrontPanel", "ParameterControlFrontPanelItem", C},
    {"com.quarne.FrontPanel", "FrontPanel", U},
    {"com.quarne.FrontPanel", "FootswitchFunctionExecutor", U},
    {"com.quarne.FrontPanel", "FootswitchDisplayUpdater", U},
    {"com.quarne.FrontPanel", "FootswitchUiModel", U},
    {"com.quarne.DeviceManager", "DeviceManager", U},
    {"com.quarne.DeviceUiModel", "DeviceUiModel", U},
    {"com.quarne.OutputsListModel", "OutputsListModel", U},
    {"com.quarne.CategoryNodesLoader", "CategoryNodesLoader", U},
    {"com.quarne.NodeListModel", "NodeListElement", U},
    {"com.quarne.NodeListModel", "NodeListModel", U},
    {"com.quarne.NodeListModel", "NodeListFilterModel", U},
    {"com.quarne.ListFilterModel", "ListFilterModel", C},
    {"com.quarne.TapTempoModel", "TapTempoModel", U},
    {"com.quarne.Mailbox", "MessageFilter", A},
    {"com.quarne.Mailbox", "Mailbox", C},
    {"com.quarne.Mailbox", "NoticeList", C},
    {"com.quarne.Mailbox", "PostalService", S},
    {"com.quarne.Mailbox", "SnackbarMessage", U},
    {"com.quarne.Mailbox", "EventSeverity", U},
    {"com.quarne.PresetsManager", "PresetsManager", U},
    {"com.quarne.Songs", "SongsManager", U},
    {"com.quarne.Songs", "SongsListModel", U},
    {"com.quarne.Songs", "SongUiModel", U},
    {"com.quarne.Songs", "SongFootswitchAssignmentModel", U},
    {"com.quarne.Songs", "SongPresetFootswitchLedData", C},
    {"com.quarne.MultipleSelection", "IndicesSelection", U},
    {"com.quarne.MultipleSelection", "SongsSelection", U},
    {"com.quarne.Setlists", "SetlistsUiManager", U},
    {"com.quarne.Setlists", "SetlistModel", U},
    {"com.quarne.Setlists", "SetlistListModel", U},
    {"com.quarne.Setlists", "SetlistSongListModel", U},
    {"com.quarne.ExpPedalAssignments", "ExpPedalAssignments", U},
    {"com.quarne.ExpPedalAssignments", "ExpPedalAssignmentFunctionsList", U},
    {"com.quarne.ExpPedalAssignments", "ExpPedalAssignmentParamFunctionsList", U},
    {"com.quarne.ExpPedalAssignments", "ExpPedalMidiFunction", U},
    {"com.quarne.ExpPedalAssignments", "ExpPedalOnOffFunction", U},
    {"com.quarne.ExpPedalAssignments", "ExpPedalParamFunction", U},
    {"com.quarne.PresetFootswitchAssignments", "FootswitchFunctionsList", U},
    {"com.quarne.PresetFootswitchAssignments", "PresetFootswitchAssignments", U},
    {"com.quarne.PresetFootswitchAssignments", "AbstractFootswitchFunction", U},
    {"com.quarne.PresetFootswitchAssignments", "UnsupportedFootswitchFunction", U},
    {"com.quarne.PresetFootswitchAssignments", "FootswitchAmpControl1Function", C},
    {"com.quarne.PresetFootswitchAssignments", "FootswitchAmpControl2Function", C},
    {"com.quarne.PresetFootswitchAssignments", "FootswitchLooperFunction", C},
    {"com.quarne.PresetFootswitchAssignments", "FootswitchMidiFunction", C},
    {"com.quarne.PresetFootswitchAssignments", "FootswitchMidiPCFunction", C},
    {"com.quarne.PresetFootswitchAssignments", "FootswitchOnOffFunction", C},
    {"com.quarne.PresetFootswitchAssignments", "FootswitchParamChangeFunction", C},
    {"com.quarne.PresetFootswitchAssignments", "PlaceholderFootswitchFunction", C},
    {"com.quarne.PresetFootswitchAssignments", "FootswitchSceneFunction", C},
    {"com.quarne.PresetFootswitchAssignments", "FootswitchDisplayData", C},
    {"com.quarne.PresetFootswitchAssignments", "EffectFootswitchLedData", C},
    {"com.quarne.PresetFootswitchAssignments", "FootswitchActiveData", C},
    {"com.quarne.TextCutter", "TextCutter", C},
    {"com.quarne.NodesContainer", "NodesFilterWrapper", C},
    {"com.quarne.PresetFootswitchAssignments", "PresetFootswitchAssignmentsExecutor", C},
    {"com.quarne.NodeSelectionRestrictions", "NodeSelectionRestrictions", C},
    {"com.quarne.NodeCategoriesProvider", "NodeCategoriesProvider", C},
    {"com.quarne.UserIR", "UserIRCategoryModel", C},
    {"com.quarne.UserIR", "UserIRs", U},
    {"com.quarne.UserIR", "UserIRListModel", U},
    {"com.quarne.ProcessorUtilizationProvider", "ProcessorUtilizationProvider", U},
    {"com.quarne.CloudClient", "CloudClient", U},
    {"com.quarne.CloudClient", "RequestTracker", U},
    {"com.quarne.CloudClient", "CloudPresetListModel", C},
    {"com.quarne.Translator", "Translator", U},
    {"QStringListModel", "QStringListModel", A},
    {"com.quarne.VersionChecker", "VersionCompatibilityChecker", C},
    {"com.quarne.Memorizer", "KeywordMemorizer", C},
    {"com.quarne.GradientLadder", "GradientLadder", C},
    {"com.quarne.PositionTracker", "PositionTracker", C},
    {"com.quarne.InputOrigin", "InputOrigin", S},
    {"com.quarne.Joint", "Joint", U, "Joint is only available via attached properties."},
    {"com.quarne.Joint", "JointAttached", A},
    {"com.quarne.TestObject", "TestObject", U, "TestObject is only available via attached properties."},
    {"com.quarne.TestObject", "TestObjectAttached", A},
    {"com.quarne.MouseClicker", "MouseClicker", U},
};

// Builds the application on the first call and returns the same one afterwards. Qt allows only one
// application object in a process, so code here must come through this function instead of making
// another.
QGuiApplication& application()
{
    // Qt refers to argc and argv for as long as the application lives, so they are static like the
    // application; locals would be gone after the first call.
    static int argc = 1;
    static char name[] = "zq_composition_qml_tests";
    static char* argv[] = {name, nullptr};
    // Never destroyed: a function-local application would go after the statics its exit routines use.
    static auto* app = new Application(argc, argv);
    return *app;
}

// What the engine says of a small document; `object` is empty when nothing was created.
struct Outcome
{
    // The caller owns the root object. It must go before the engine it was created in, so an
    // Outcome should be declared after its engine.
    std::unique_ptr<QObject> object;
    // One description per line, covering both compiling and creating; empty when neither failed.
    QString errors;
};

// Compiles the text and tries to create its root object. A document that does not compile is no
// special case: create() then returns null, and the reasons are read from the component.
Outcome load(QQmlEngine& engine, QString const& document)
{
    QQmlComponent component(&engine);
    // No file has to exist at this address. It only serves as the document's base address and as
    // its name in messages.
    component.setData(document.toUtf8(), QUrl(QStringLiteral("qrc:/RegistrationProbe.qml")));
    Outcome outcome;
    // create() hands the object to the caller, so it may outlive the component, which ends with
    // this function.
    outcome.object.reset(component.create());
    // Read after create(), so that errors from both steps are included. description() leaves out
    // address and line number, which lets the tests compare the message text alone.
    for (auto const& error : component.errors())
        outcome.errors += error.description() + QLatin1Char('\n');
    return outcome;
}

// The native type of the probe's property `held`.
int heldType(QObject const& probe)
{
    // The property is declared in the document, so it is found through the object's own run-time
    // meta-object and not through that of QtObject.
    auto const* metaObject = probe.metaObject();
    // A property that does not exist would also read as UnknownType, because an invalid
    // QMetaProperty reports type 0. Callers therefore first make sure that the probe, which
    // declares the property, was created.
    return metaObject->property(metaObject->indexOfProperty("held")).userType();
}

// Puts the imports in front of a body. For LayoutInfo with major version 1 the second line reads
// "import com.quarne.Enums 1.0"; QtQml is there for the QtObject that the probes use.
QString importing(Row const& row, int major, QString const& body)
{
    // All three values go in with a single arg() call, which replaces the markers in one pass, so
    // a percent sign in the body would not be taken for a marker.
    return QStringLiteral("import QtQml 2.15\nimport %1 %2.0\n%3\n")
        .arg(QLatin1String(row.module), QString::number(major), body);
}

// The registrations are global to the process and are made once for the suite, while each test
// gets an engine of its own. GoogleTest runs SetUpTestSuite before it constructs the first
// fixture, so no engine here is older than the registrations.
class QmlRegistration : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The application comes first, since a QQmlEngine needs a running application object.
        application();
        registerMetaTypes();
        registerQMLTypes();
    }

    QQmlEngine mEngine;
};

// Loads two documents for each row and judges them by its kind. EXPECT lets the remaining rows
// run, while ASSERT ends the test where the next line would use a null object.
TEST_F(QmlRegistration, EveryRowHasItsModuleNameAndKind)
{
    // The checks start from the table, so a new registration is covered only once it has a row,
    // and the count has to change with it.
    ASSERT_EQ(static_cast<int>(kTable.size()), 161);
    // Qt's own text for a type registered as uncreatable with an empty reason.
    QString const emptyReasonError = QStringLiteral("Element is not creatable.");
    for (auto const& row : kTable) {
        // Names the row in each failure message, since the same lines run for every row.
        SCOPED_TRACE(std::string(row.module) + " " + row.name);
        auto const name = QLatin1String(row.name);
        // Anonymous rows: known only as property types; the QStringListModel pseudo-module has major version 0.
        int const major = QLatin1String(row.module) == QLatin1String("QStringListModel") ? 0 : 1;
        // For LayoutInfo the body is "LayoutInfo {}".
        auto const created = load(mEngine, importing(row, major, name + QStringLiteral(" {}")));
        // The null value lets the property be declared without an object at hand, so this succeeds
        // or fails on the type name alone.
        auto const typed = load(mEngine, importing(row, major, QStringLiteral("QtObject { property %1 held: null }").arg(name)));
        switch (row.kind) {
        case Kind::Creatable:
            EXPECT_TRUE(created.object) << created.errors.toStdString();
            break;
        case Kind::Uncreatable: {
            EXPECT_FALSE(created.object);
            // Joint brings its own sentence, so that text is expected; SignalChainUiModel brings
            // none and must give Qt's standard one.
            QString const expected = *row.reason ? QString::fromUtf8(row.reason) : emptyReasonError;
            // A search and not a comparison, because the collected errors end in a line break and
            // may hold further lines.
            EXPECT_TRUE(created.errors.contains(expected)) << created.errors.toStdString();
            // The name must stay usable as a property type even though creation is refused;
            // otherwise a view could not declare a property for an object it is given.
            ASSERT_TRUE(typed.object) << typed.errors.toStdString();
            EXPECT_NE(heldType(*typed.object), QMetaType::UnknownType) << "an object type";
            break;
        }
        case Kind::Enumerations:
            EXPECT_FALSE(created.object);
            EXPECT_TRUE(created.errors.contains(emptyReasonError)) << created.errors.toStdString();
            // A property of the holder's name compiles, but no object type stands behind it.
            ASSERT_TRUE(typed.object) << typed.errors.toStdString();
            // This is what tells the kind from Uncreatable, whose rows refuse creation in the same
            // way but have a real type behind the property.
            EXPECT_EQ(heldType(*typed.object), QMetaType::UnknownType) << "an enumeration holder";
            break;
        case Kind::Singleton: {
            EXPECT_FALSE(created.object);
            // The name is evaluated twice in one document, so that the two results can be
            // compared.
            auto const first = load(mEngine, importing(row, major, QStringLiteral("QtObject { property var a: %1; property var b: %1 }").arg(name)));
            ASSERT_TRUE(first.object) << first.errors.toStdString();
            auto const* a = first.object->property("a").value<QObject*>();
            // Needed before the comparison: two null pointers would be equal and would pass for a
            // shared object.
            EXPECT_NE(a, nullptr);
            EXPECT_EQ(a, first.object->property("b").value<QObject*>());
            break;
        }
        case Kind::Anonymous:
            EXPECT_FALSE(created.object);
            // An importable type would be accepted here, so this keeps such a row from being
            // registered under a name by mistake.
            EXPECT_FALSE(typed.object);
            break;
        }
    }
}

// The table lists the rows in registration order. The engine numbers its types as they are registered, so
// every named row must have a greater number than the named row before it (anonymous rows have no name
// to look up).
TEST_F(QmlRegistration, RowsAreRegisteredInTheTablesOrder)
{
    // Lower than any valid id, so the first row always passes the comparison.
    int previous = -1;
    char const* previousName = "";
    for (auto const& row : kTable) {
        // The previous id stays as it was, so the next named row is compared with the last named
        // one.
        if (row.kind == Kind::Anonymous)
            continue;
        SCOPED_TRACE(std::string(row.module) + " " + row.name);
        // Version 1.0 fits all rows that get here, since the only one with another major version
        // is anonymous and skipped.
        int const id = qmlTypeId(row.module, 1, 0, row.name);
        // qmlTypeId gives -1 for an unknown type. Going on would store that as the previous id and
        // weaken the check of the next row.
        ASSERT_GE(id, 0) << "not registered";
        // Gaps are allowed, equal numbers are not: 40 then 43 passes, 43 then 41 fails, and a row
        // listed twice fails because it meets its own id again.
        EXPECT_GT(id, previous) << "registered before " << previousName;
        previous = id;
        previousName = row.name;
    }
}

// Written out without the table, so changing the kind of that row does not change what is demanded
// here.
TEST_F(QmlRegistration, GlobalSettingsCannotBeMadeByAView)
{
    auto const made = load(mEngine, QStringLiteral("import QtQml 2.15\nimport com.quarne.Settings 1.0\nGlobalSettingsUiModel {}\n"));
    EXPECT_FALSE(made.object);
    EXPECT_TRUE(made.errors.contains(QStringLiteral("Element is not creatable."))) << made.errors.toStdString();
}

// The input panel is registered by the start-up's keyboard step, which only "--mobile" and "--hardware" run.
TEST_F(QmlRegistration, InputPanelIsImportableOnlyWithTheTouchLayouts)
{
    auto const document = QStringLiteral("import QtQuick 2.15\nimport com.quarne.InputPanel 1.0\nInputPanelMock {}\n");
    // Follows the start-up's path from arguments to options to the keyboard step, so both the
    // parsing and the registration are under test.
    auto runStartUp = [](Arguments const& arguments) {
        if (parseStartupOptions(arguments).virtualKeyboard)
            setUpVirtualKeyboard();
    };
    // A fresh engine each time: an engine remembers the modules it has looked for.
    for (auto const& arguments : {Arguments{}, Arguments{"--desktop"}, Arguments{"--extended-logs"}}) {
        // These arguments must come before the touch layouts. The registration belongs to the
        // process, so once the keyboard step has run, later engines would find the module whatever
        // their arguments.
        runStartUp(arguments);
        QQmlEngine engine;
        EXPECT_FALSE(load(engine, document).object) << arguments.join(' ').toStdString();
    }
    // The keyboard step runs once for each of the two arguments, so it has to bear being repeated
    // in one process.
    for (auto const& arguments : {Arguments{"--mobile"}, Arguments{"--hardware"}}) {
        runStartUp(arguments);
        QQmlEngine engine;
        // Declared after the engine and thus destroyed before it.
        auto const panel = load(engine, document);
        ASSERT_TRUE(panel.object) << panel.errors.toStdString();
        EXPECT_EQ(panel.object->property("active"), QVariant(false));
    }
}

} // namespace
