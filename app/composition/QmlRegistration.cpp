/*
 * Makes the C++ side known to the QML views in two steps. registerQMLTypes() fills the type table,
 * which is shared by the whole process, and setRootContextProperties() gives one engine the
 * objects and constants that its views read by name. The table is built with the helpers
 * creatable(), uncreatable() and enumerations(), and with direct Qt calls for singletons, unnamed
 * types and types that explain why they cannot be made. Both steps belong before the engine loads
 * a view: an import of an unregistered module fails, and a name not yet in the context is
 * undefined.
 */
#include "composition/QmlRegistration.h"

#include "cloud/CloudCategory.h"
#include "cloud/CloudClient.h"
#include "cloud/CloudPresetListModel.h"
#include "cloud/RequestTracker.h"
#include "composition/Backend.h"
#include "composition/BuildInfo.h"
#include "composition/ProblemReport.h"
#include "composition/UiDependencies.h"
#include "device-bridge/NodeDataIR.h"
#include "devices/DeviceInfoList.h"
#include "devices/DeviceManager.h"
#include "footswitches/AbstractFootswitchFunction.h"
#include "footswitches/ExpPedalAssignmentFunctionsList.h"
#include "footswitches/ExpPedalAssignmentType.h"
#include "footswitches/ExpPedalAssignments.h"
#include "footswitches/ExpPedalEnums.h"
#include "footswitches/ExpPedalMidiFunction.h"
#include "footswitches/ExpPedalOnOffFunction.h"
#include "footswitches/ExpPedalParamFunction.h"
#include "footswitches/FootswitchActiveData.h"
#include "footswitches/FootswitchAmpControlFunctions.h"
#include "footswitches/FootswitchEnums.h"
#include "footswitches/FootswitchFunctionsList.h"
#include "footswitches/FootswitchLooperFunction.h"
#include "footswitches/FootswitchMidiFunction.h"
#include "footswitches/FootswitchMidiPCFunction.h"
#include "footswitches/FootswitchOnOffFunction.h"
#include "footswitches/FootswitchParamChangeFunction.h"
#include "footswitches/FootswitchQmlTypes.h"
#include "footswitches/FootswitchSceneFunction.h"
#include "footswitches/PlaceholderFootswitchFunction.h"
#include "footswitches/PresetFootswitchAssignments.h"
#include "footswitches/UnsupportedFootswitchFunction.h"
#include "front-panel/AbstractFrontPanelItem.h"
#include "front-panel/EffectFootswitchLedData.h"
#include "front-panel/FootswitchDisplayData.h"
#include "front-panel/FootswitchDisplayUpdater.h"
#include "front-panel/FootswitchFunctionExecutor.h"
#include "front-panel/FootswitchUiModel.h"
#include "front-panel/FrontPanel.h"
#include "front-panel/FrontPanelItem.h"
#include "front-panel/FrontPanelQmlTypes.h"
#include "front-panel/ParameterControlFrontPanelItem.h"
#include "front-panel/ParametersPageFrontPanelModel.h"
#include "front-panel/PresetFootswitchAssignmentsExecutor.h"
#include "front-panel/SongPresetFootswitchLedData.h"
#include "library/LibraryQmlTypes.h"
#include "library/PresetListNavigator.h"
#include "library/PresetListSelector.h"
#include "library/PresetsManager.h"
#include "library/PresetsModel.h"
#include "library/ScenesManager.h"
#include "library/SetlistListModel.h"
#include "library/SetlistModel.h"
#include "library/SetlistSongListModel.h"
#include "library/SetlistsUiManager.h"
#include "library/SongFootswitchAssignmentModel.h"
#include "library/SongUiModel.h"
#include "library/SongsListModel.h"
#include "library/SongsManager.h"
#include "library/SongsSelection.h"
#include "library/TapTempoUiModel.h"
#include "library/UserIRCategoryModel.h"
#include "library/UserIRs.h"
#include "library/WifiNetworksListModel.h"
#include "notifications/EventSeverity.h"
#include "notifications/Mailbox.h"
#include "notifications/MailboxEventType.h"
#include "notifications/NoticeList.h"
#include "shell/ConfirmationWatch.h"
#include "notifications/MessageFilter.h"
#include "notifications/PostalService.h"
#include "notifications/SnackbarMessage.h"
#include "settings/BluetoothSettingsUiModel.h"
#include "settings/DeviceUiModel.h"
#include "settings/FootswitchSettingsConverters.h"
#include "settings/FootswitchUiSettings.h"
#include "settings/GlobalEqBandsList.h"
#include "settings/GlobalEqUiSettings.h"
#include "settings/GlobalSettingsUiModel.h"
#include "settings/IOSettingsConverters.h"
#include "settings/InputImpedance.h"
#include "settings/InputOutputUiSettings.h"
#include "settings/OutputMixerUiSettings.h"
#include "settings/PresetMidiSettingsUiModel.h"
#include "settings/PresetSettingsUiModel.h"
#include "settings/SettingsQmlTypes.h"
#include "settings/TunerSettingsUiModel.h"
#include "settings/UserPreferencesUiModel.h"
#include "settings/WifiSettingsUiModel.h"
#include "shell/AppSettings.h"
#include "shell/GradientLadder.h"
#include "shell/GroupType.h"
#include "shell/ImageHelper.h"
#include "shell/InputOrigin.h"
#include "shell/IndicesSelection.h"
#include "shell/Joint.h"
#include "shell/KeywordMemorizer.h"
#include "shell/LayoutInfo.h"
#include "shell/ListFilterModel.h"
#include "shell/MouseClicker.h"
#include "shell/PositionTracker.h"
#include "shell/PresetGenre.h"
#include "shell/PresetSceneSlot.h"
#include "shell/ProcessorUtilizationProvider.h"
#include "shell/Selection.h"
#include "shell/SignalPathTemplate.h"
#include "shell/TestObject.h"
#include "shell/TextCutter.h"
#include "shell/VersionCompatibilityChecker.h"
#include "signal-chain/AbstractParameter.h"
#include "signal-chain/AbstractRegularParameter.h"
#include "signal-chain/AssetsProvider.h"
#include "signal-chain/BypassParameter.h"
#include "signal-chain/CabinetParameter.h"
#include "signal-chain/CabinetParametersModel.h"
#include "signal-chain/CategoryNodesLoader.h"
#include "signal-chain/ContinuousParameter.h"
#include "signal-chain/GroupUiModel.h"
#include "signal-chain/IRParametersModel.h"
#include "signal-chain/KnobParameter.h"
#include "signal-chain/MeterParameter.h"
#include "signal-chain/MultiParameter.h"
#include "signal-chain/NodeCategoriesProvider.h"
#include "signal-chain/NodeElement.h"
#include "signal-chain/NodeListFilterModel.h"
#include "signal-chain/NodeListModel.h"
#include "signal-chain/NodeSelectionRestrictions.h"
#include "signal-chain/NodeUiModel.h"
#include "signal-chain/NodesContainer.h"
#include "signal-chain/NodesFilterWrapper.h"
#include "signal-chain/OutputsListModel.h"
#include "signal-chain/ParameterLabel.h"
#include "signal-chain/ParametersLayout.h"
#include "signal-chain/ParametersModel.h"
#include "signal-chain/ParametricEqBandListModel.h"
#include "signal-chain/ParametricEqBandModel.h"
#include "signal-chain/SicParameter.h"
#include "signal-chain/SignalChainUiModel.h"
#include "signal-chain/SliderParameter.h"
#include "signal-chain/SplitMixParametersModel.h"
#include "signal-chain/SwitchParameter.h"
#include "signal-chain/Translator.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QStringListModel>
#include <QtQml>

namespace {

// The module URIs that several rows share. An import in a view must match the text exactly, and a
// changed letter here would silently found another module, leaving the imports of the old one
// without their types.
char const* const kEnums = "com.quarne.Enums";
char const* const kParameters = "com.quarne.Parameters";
char const* const kSettings = "com.quarne.Settings";
char const* const kFrontPanel = "com.quarne.FrontPanel";
char const* const kMailbox = "com.quarne.Mailbox";
char const* const kSongs = "com.quarne.Songs";
char const* const kSetlists = "com.quarne.Setlists";
char const* const kExpPedal = "com.quarne.ExpPedalAssignments";
char const* const kFootswitch = "com.quarne.PresetFootswitchAssignments";

// For types that a view may write as an element. The engine constructs the object itself, so T
// must derive from QObject, be concrete and have a constructor that needs no arguments. The
// version is fixed at 1.0 for each row that goes through this helper.
template <typename T>
void creatable(char const* module, char const* name)
{
    qmlRegisterType<T>(module, 1, 0, name);
}

// The views may use instances handed to them but never make one; the engine's refusal carries no reason.
template <typename T>
void uncreatable(char const* module, char const* name)
{
    // T needs no default constructor here. The name is still of use to a view, which can read the
    // enum keys of the type through it, declare a property of the type or test an object against
    // it.
    qmlRegisterUncreatableType<T>(module, 1, 0, name, QString());
}

// Takes a meta-object instead of a template argument, so it also serves a namespace declared with
// Q_NAMESPACE, which is no type and could not be passed to uncreatable(). Views read the values as
// Name.Key.
void enumerations(QMetaObject const& metaObject, char const* name)
{
    qmlRegisterUncreatableMetaObject(metaObject, kEnums, 1, 0, name, QString());
}

// The value types that the registered classes pass through their properties, signals and invokable methods,
// beyond those of registerMetaTypes().
void registerViewValueTypes()
{
    // The functions of the areas are called from here, so a value type added to one of them
    // reaches the views without a new row in this function.
    registerLibraryMetaTypes();
    registerSettingsMetaTypes();
    qRegisterMetaType<NodeDataIR>("NodeDataIR");
    qRegisterMetaType<NodeUiModel::PanelStyle>("NodeUiModel::PanelStyle");
    qRegisterMetaType<ParametricEqBandModel::FilterOrder>("ParametricEqBandModel::FilterOrder");
    // Without a string Qt uses the name under which the type was declared to it. The rows with a
    // string register that spelling as well, for lookups by name. The type also has a row in
    // registerQMLTypes(), which serves a different end: this one lets it travel as a value, that
    // one gives it a name in the views.
    qRegisterMetaType<NodeListElement>();
    qRegisterMetaType<QList<NodeSelectionRestrictions::Restriction>>(
        "QList<NodeSelectionRestrictions::Restriction>");
    qRegisterMetaType<zorv::FootswitchFunction>("zorv::FootswitchFunction");
    // The element type has its row in registerMetaTypes() and the vector has its row here, so a
    // program that uses both needs both functions to have run.
    qRegisterMetaType<std::vector<zorv::OnLoadMidiMessageFunction>>(
        "std::vector<zorv::OnLoadMidiMessageFunction>");
    // The id for the enum as a value. The keys come to the views through the FootswitchColors row
    // of enumerations() in registerQMLTypes(), and the same pairing holds for SwitchTypes,
    // SwitchLink and LooperFunctionTypes.
    qRegisterMetaType<FootswitchColors::Rgb>("FootswitchColors::Rgb");
    qRegisterMetaType<SwitchTypes::ActivationMethod>("SwitchTypes::ActivationMethod");
    qRegisterMetaType<SwitchLink::Link>("SwitchLink::Link");
    qRegisterMetaType<LooperFunctionTypes::Type>("LooperFunctionTypes::Type");
    qRegisterMetaType<PresetSceneSlot::Slot>("PresetSceneSlot::Slot");
    qRegisterMetaType<Taper::Type>();
    qRegisterMetaType<ExpAutoOn::Type>();
    // The counterpart for AbstractRegularParameter* stands in registerMetaTypes(). It is the
    // pointer that is registered, so a variant holding one neither owns the parameter nor keeps it
    // alive.
    qRegisterMetaType<AbstractParameter*>();
    registerNodeListConverter();
    registerFrontPanelMetaTypes();
}

} // namespace

// The whole table of the views' native types, every row at its place in one order, module by module except
// where a row is noted outside its module's run. The areas' own registration functions serve their unit
// tests; the editor registers here.
void registerQMLTypes()
{
    // Comes first so that the types of properties and arguments have their ids before a class that
    // uses them is open to the views.
    registerViewValueTypes();

    // Being creatable is not needed for reading enum keys: a view reaches them through the type
    // name, with no instance made. The rows of this module that use uncreatable() or
    // enumerations() serve such reading just as well.
    creatable<LayoutInfo>(kEnums, "LayoutInfo");
    creatable<PresetSceneSlot>(kEnums, "PresetSceneSlot");
    creatable<Selection>(kEnums, "Selection");
    creatable<GroupType>(kEnums, "GroupType");
    creatable<SignalPathTemplate>(kEnums, "SignalPathTemplate");
    creatable<CloudCategory>(kEnums, "CloudCategory");
    creatable<TunerDisplay>(kEnums, "TunerDisplay");
    creatable<LooperPosition>(kEnums, "LooperPosition");
    creatable<PresetModeLayout>(kEnums, "PresetModeLayout");
    creatable<SongsModeLayout>(kEnums, "SongsModeLayout");
    creatable<SongsLabelDisplay>(kEnums, "SongsLabelDisplay");
    creatable<EffectsModeLayout>(kEnums, "EffectsModeLayout");
    creatable<TapLed>(kEnums, "TapLed");
    creatable<TapTempoMode>(kEnums, "TapTempoMode");
    creatable<IOLevel>(kEnums, "IOLevel");
    creatable<OutputType>(kEnums, "OutputType");
    creatable<SampleRate>(kEnums, "SampleRate");
    creatable<MidiOut>(kEnums, "MidiOut");
    creatable<MidiOptions>(kEnums, "MidiOptions");
    creatable<MidiReceiveClock>(kEnums, "MidiReceiveClock");
    creatable<ExpGlobalVolume>(kEnums, "ExpGlobalVolume");
    creatable<ExpToeSwitch>(kEnums, "ExpToeSwitch");
    creatable<ExpPolarity>(kEnums, "ExpPolarity");
    creatable<ExpPedalAssignmentType>(kEnums, "ExpPedalAssignmentType");
    creatable<Taper>(kEnums, "Taper");
    creatable<ExpAutoOn>(kEnums, "ExpAutoOn");
    creatable<PresetGenre>(kEnums, "PresetGenre");
    // The views know this class as WifiSecurity, without the suffix of the C++ name. The string is
    // what the views depend on, so the class can be renamed freely while the string cannot. It is
    // also distinct from zorv::WifiSecurity, which registerMetaTypes() registers as a value.
    creatable<WifiSecurityQML>(kEnums, "WifiSecurity");
    creatable<MusicalNote>(kEnums, "MusicalNote");
    creatable<ConnectionType>(kEnums, "ConnectionType");
    creatable<SceneChangeBehavior>(kEnums, "SceneChangeBehavior");
    uncreatable<InputImpedance>(kEnums, "InputImpedance");
    // From here to the end of the run the module gets meta-objects rather than classes. The value
    // type MailboxEventType::Value is registered in registerMetaTypes(), not in
    // registerViewValueTypes() like those of the four rows that follow.
    enumerations(MailboxEventType::staticMetaObject, "MailboxEventType");
    enumerations(FootswitchColors::staticMetaObject, "FootswitchColors");
    enumerations(LooperFunctionTypes::staticMetaObject, "LooperFunctionTypes");
    enumerations(SwitchTypes::staticMetaObject, "SwitchTypes");
    enumerations(SwitchLink::staticMetaObject, "SwitchLink");

    creatable<AppSettings>("com.quarne.AppSettings", "AppSettings");
    // Another row whose two names differ: PresetsModel is written as Presets in a view.
    creatable<PresetsModel>("com.quarne.Presets", "Presets");
    creatable<NodesContainer>("com.quarne.NodesContainer", "NodesContainer");

    // Views receive the chain, its groups and its nodes from C++ and cannot make them; NodeElement
    // is the one type of this module that a view can declare itself.
    uncreatable<SignalChainUiModel>("com.quarne.SignalChain", "SignalChainUiModel");
    uncreatable<GroupUiModel>("com.quarne.SignalChain", "GroupUiModel");
    uncreatable<NodeUiModel>("com.quarne.SignalChain", "NodeUiModel");
    creatable<NodeElement>("com.quarne.SignalChain", "NodeElement");

    // No row of this module lets a view build an object, so its models and parameters come from
    // C++ alone. The concrete parameter classes are named beside the abstract ones so that a view
    // can tell, for example, a KnobParameter from a SwitchParameter by testing the object against
    // the name.
    uncreatable<ParametersModel>(kParameters, "ParametersModel");
    uncreatable<SplitMixParametersModel>(kParameters, "SplitMixParametersModel");
    uncreatable<ParametersLayout>(kParameters, "ParametersLayout");
    uncreatable<ParameterLabel>(kParameters, "ParameterLabel");
    uncreatable<AbstractParameter>(kParameters, "AbstractParameter");
    uncreatable<AbstractRegularParameter>(kParameters, "AbstractRegularParameter");
    uncreatable<BypassParameter>(kParameters, "BypassParameter");
    uncreatable<ContinuousParameter>(kParameters, "ContinuousParameter");
    uncreatable<KnobParameter>(kParameters, "KnobParameter");
    uncreatable<MeterParameter>(kParameters, "MeterParameter");
    uncreatable<MultiParameter>(kParameters, "MultiParameter");
    uncreatable<SicParameter>(kParameters, "SicParameter");
    uncreatable<SwitchParameter>(kParameters, "SwitchParameter");
    uncreatable<SliderParameter>(kParameters, "SliderParameter");
    uncreatable<CabinetParameter>(kParameters, "CabinetParameter");
    uncreatable<CabinetParametersModel>(kParameters, "CabinetParametersModel");
    uncreatable<IRParametersModel>(kParameters, "IRParametersModel");

    uncreatable<ParametricEqBandListModel>("com.quarne.ParametricEq", "ParametricEqBandListModel");
    uncreatable<ParametricEqBandModel>("com.quarne.ParametricEq", "ParametricEqBandModel");
    uncreatable<ScenesManager>("com.quarne.Scenes", "ScenesManager");

    uncreatable<GlobalSettingsUiModel>(kSettings, "GlobalSettingsUiModel");
    // The only type of the settings module that a view can create; the models around it are handed
    // over by C++, and CreditsProvider is a singleton.
    creatable<ConfirmationWatch>(kSettings, "ConfirmationWatch");
    uncreatable<GlobalEqBandsList>(kSettings, "GlobalEqBandsList");
    uncreatable<GlobalEqUiSettings>(kSettings, "GlobalEqUiSettings");
    uncreatable<GlobalEqPreset>(kSettings, "GlobalEqPreset");
    // Stands among the settings but has a module of its own: importing the settings module does
    // not bring in this name, although WifiSettingsUiModel in the next row does come with it.
    uncreatable<WifiNetworksListModel>("com.quarne.WifiNetworksListModel", "WifiNetworksListModel");
    uncreatable<WifiSettingsUiModel>(kSettings, "WifiSettingsUiModel");
    uncreatable<InputOutputUiSettings>(kSettings, "InputOutputUiSettings");
    uncreatable<UserPreferencesUiModel>(kSettings, "UserPreferencesUiModel");
    uncreatable<FootswitchUiSettings>(kSettings, "FootswitchUiSettings");
    uncreatable<OutputMixerUiSettings>(kSettings, "OutputMixerUiSettings");
    uncreatable<TunerSettingsUiModel>(kSettings, "TunerSettingsUiModel");
    uncreatable<BluetoothSettingsUiModel>(kSettings, "BluetoothSettingsUiModel");
    // Here the Ui of the class name is missing from the name the views use, while
    // PresetMidiSettingsUiModel in the next row keeps it.
    uncreatable<PresetSettingsUiModel>(kSettings, "PresetSettingsModel");
    uncreatable<PresetMidiSettingsUiModel>(kSettings, "PresetMidiSettingsUiModel");
    // A singleton is registered with a function, not with an object: an engine calls it when a
    // view first uses the name and keeps the result for its lifetime. The engine also takes
    // ownership of the object returned, unless that object is marked as owned by C++.
    qmlRegisterSingletonType<CreditsProvider>(kSettings, 1, 0, "CreditsProvider", &CreditsProvider::qmlInstance);

    // Creatable in spite of its name, so the class has to stay concrete: with a pure virtual
    // function added to it, this row would no longer compile.
    creatable<AbstractFrontPanelItem>(kFrontPanel, "AbstractFrontPanelItem");
    creatable<FrontPanelItem>(kFrontPanel, "FrontPanelItem");
    creatable<ParametersPageFrontPanelModel>(kFrontPanel, "ParametersPageFrontPanelModel");
    creatable<ParameterControlFrontPanelItem>(kFrontPanel, "ParameterControlFrontPanelItem");
    // From here on the front panel's types come from C++ only. A view uses the instance it is
    // given, so that it cannot start a second panel or executor beside the one in use.
    uncreatable<FrontPanel>(kFrontPanel, "FrontPanel");
    uncreatable<FootswitchFunctionExecutor>(kFrontPanel, "FootswitchFunctionExecutor");
    uncreatable<FootswitchDisplayUpdater>(kFrontPanel, "FootswitchDisplayUpdater");
    uncreatable<FootswitchUiModel>(kFrontPanel, "FootswitchUiModel");

    uncreatable<DeviceManager>("com.quarne.DeviceManager", "DeviceManager");
    uncreatable<DeviceUiModel>("com.quarne.DeviceUiModel", "DeviceUiModel");
    uncreatable<OutputsListModel>("com.quarne.OutputsListModel", "OutputsListModel");
    uncreatable<CategoryNodesLoader>("com.quarne.CategoryNodesLoader", "CategoryNodesLoader");
    // Has the same module as the two models below, so one import gives a view the models and the
    // name of their element type.
    uncreatable<NodeListElement>("com.quarne.NodeListModel", "NodeListElement");
    uncreatable<NodeListModel>("com.quarne.NodeListModel", "NodeListModel");
    uncreatable<NodeListFilterModel>("com.quarne.NodeListModel", "NodeListFilterModel");
    // Unlike NodeListFilterModel in the row before, this filter can be declared in a view, which
    // then has an instance of its own.
    creatable<ListFilterModel>("com.quarne.ListFilterModel", "ListFilterModel");
    // The views write TapTempoModel, for both the module and the type; the Ui appears only in the
    // C++ name.
    uncreatable<TapTempoUiModel>("com.quarne.TapTempoModel", "TapTempoModel");

    // Registered without a name: the engine can then handle properties that hold a MessageFilter,
    // but a view can neither write the type nor create one.
    qmlRegisterAnonymousType<MessageFilter>(kMailbox, 1);
    creatable<Mailbox>(kMailbox, "Mailbox");
    creatable<NoticeList>(kMailbox, "NoticeList");
    // The function must have the signature Qt asks of a singleton provider, taking the QML engine
    // and the script engine. Since it is called for each engine that uses the name, it is the
    // function that decides whether two engines share one object.
    qmlRegisterSingletonType<PostalService>(kMailbox, 1, 0, "PostalService", &PostalService::getInstance);
    uncreatable<SnackbarMessage>(kMailbox, "SnackbarMessage");
    uncreatable<EventSeverity>(kMailbox, "EventSeverity");

    uncreatable<PresetsManager>("com.quarne.PresetsManager", "PresetsManager");
    uncreatable<SongsManager>(kSongs, "SongsManager");
    uncreatable<SongsListModel>(kSongs, "SongsListModel");
    uncreatable<SongUiModel>(kSongs, "SongUiModel");
    uncreatable<SongFootswitchAssignmentModel>(kSongs, "SongFootswitchAssignmentModel");
    // The one creatable type among the songs. Modules do not follow the source directories: this
    // class is declared under front-panel, while the rest of the module comes from library.
    creatable<SongPresetFootswitchLedData>(kSongs, "SongPresetFootswitchLedData");
    uncreatable<IndicesSelection>("com.quarne.MultipleSelection", "IndicesSelection");
    uncreatable<SongsSelection>("com.quarne.MultipleSelection", "SongsSelection");
    uncreatable<SetlistsUiManager>(kSetlists, "SetlistsUiManager");
    uncreatable<SetlistModel>(kSetlists, "SetlistModel");
    uncreatable<SetlistListModel>(kSetlists, "SetlistListModel");
    uncreatable<SetlistSongListModel>(kSetlists, "SetlistSongListModel");

    // The functions of the expression pedals are all uncreatable, in contrast to most footswitch
    // functions below, so a view has to obtain them from C++.
    uncreatable<ExpPedalAssignments>(kExpPedal, "ExpPedalAssignments");
    uncreatable<ExpPedalAssignmentFunctionsList>(kExpPedal, "ExpPedalAssignmentFunctionsList");
    uncreatable<ExpPedalAssignmentParamFunctionsList>(kExpPedal, "ExpPedalAssignmentParamFunctionsList");
    uncreatable<ExpPedalMidiFunction>(kExpPedal, "ExpPedalMidiFunction");
    uncreatable<ExpPedalOnOffFunction>(kExpPedal, "ExpPedalOnOffFunction");
    uncreatable<ExpPedalParamFunction>(kExpPedal, "ExpPedalParamFunction");

    uncreatable<FootswitchFunctionsList>(kFootswitch, "FootswitchFunctionsList");
    uncreatable<PresetFootswitchAssignments>(kFootswitch, "PresetFootswitchAssignments");
    uncreatable<AbstractFootswitchFunction>(kFootswitch, "AbstractFootswitchFunction");
    // Stays with the uncreatable rows although it is a footswitch function too: a view can be
    // shown one, but cannot make one. The functions from the next row on can be made by a view.
    uncreatable<UnsupportedFootswitchFunction>(kFootswitch, "UnsupportedFootswitchFunction");
    creatable<FootswitchAmpControl1Function>(kFootswitch, "FootswitchAmpControl1Function");
    creatable<FootswitchAmpControl2Function>(kFootswitch, "FootswitchAmpControl2Function");
    creatable<FootswitchLooperFunction>(kFootswitch, "FootswitchLooperFunction");
    creatable<FootswitchMidiFunction>(kFootswitch, "FootswitchMidiFunction");
    creatable<FootswitchMidiPCFunction>(kFootswitch, "FootswitchMidiPCFunction");
    creatable<FootswitchOnOffFunction>(kFootswitch, "FootswitchOnOffFunction");
    creatable<FootswitchParamChangeFunction>(kFootswitch, "FootswitchParamChangeFunction");
    creatable<PlaceholderFootswitchFunction>(kFootswitch, "PlaceholderFootswitchFunction");
    creatable<FootswitchSceneFunction>(kFootswitch, "FootswitchSceneFunction");
    // The display and LED data in these rows come from the front-panel headers but share the
    // module of the assignments, so a view needs one import for both.
    creatable<FootswitchDisplayData>(kFootswitch, "FootswitchDisplayData");
    creatable<EffectFootswitchLedData>(kFootswitch, "EffectFootswitchLedData");
    creatable<FootswitchActiveData>(kFootswitch, "FootswitchActiveData");

    creatable<TextCutter>("com.quarne.TextCutter", "TextCutter");
    // Registered apart from their modules' runs, at these places.
    creatable<NodesFilterWrapper>("com.quarne.NodesContainer", "NodesFilterWrapper");
    // A module is the sum of the rows with its URI, wherever they stand, so this type joins the
    // footswitch run above and needs no import of its own.
    creatable<PresetFootswitchAssignmentsExecutor>(kFootswitch, "PresetFootswitchAssignmentsExecutor");
    // Lists of this class's Restriction values travel as a QList, whose row is in
    // registerViewValueTypes().
    creatable<NodeSelectionRestrictions>("com.quarne.NodeSelectionRestrictions", "NodeSelectionRestrictions");
    creatable<NodeCategoriesProvider>("com.quarne.NodeCategoriesProvider", "NodeCategoriesProvider");
    creatable<UserIRCategoryModel>("com.quarne.UserIR", "UserIRCategoryModel");
    uncreatable<UserIRs>("com.quarne.UserIR", "UserIRs");
    uncreatable<UserIRListModel>("com.quarne.UserIR", "UserIRListModel");
    uncreatable<ProcessorUtilizationProvider>("com.quarne.ProcessorUtilizationProvider",
                                              "ProcessorUtilizationProvider");
    // The client and the tracker come from C++, whereas a view can declare as many preset list
    // models from this module as it needs.
    uncreatable<CloudClient>("com.quarne.CloudClient", "CloudClient");
    uncreatable<RequestTracker>("com.quarne.CloudClient", "RequestTracker");
    creatable<CloudPresetListModel>("com.quarne.CloudClient", "CloudPresetListModel");
    uncreatable<Translator>("com.quarne.Translator", "Translator");
    // Lets the engine handle properties that hold Qt's own string list model. The type gets no
    // name, so the text given as the URI is not a module from which a view could take it.
    qmlRegisterAnonymousType<QStringListModel>("QStringListModel", 0);
    creatable<VersionCompatibilityChecker>("com.quarne.VersionChecker", "VersionCompatibilityChecker");
    creatable<KeywordMemorizer>("com.quarne.Memorizer", "KeywordMemorizer");
    creatable<GradientLadder>("com.quarne.GradientLadder", "GradientLadder");
    creatable<PositionTracker>("com.quarne.PositionTracker", "PositionTracker");
    // One per engine, owned by it: the scrolling areas of its windows ask it whether the keyboard moved the focus.
    qmlRegisterSingletonType<InputOrigin>("com.quarne.InputOrigin", 1, 0, "InputOrigin",
                                          [](QQmlEngine*, QJSEngine*) -> QObject* { return new InputOrigin; });
    // Calls Qt directly because uncreatable() would pass an empty reason. A view never writes a
    // Joint element; it sets the attached properties on another item, as Joint.name, and sees this
    // text if it tries to create one.
    qmlRegisterUncreatableType<Joint>("com.quarne.Joint", 1, 0, "Joint",
                                      QStringLiteral("Joint is only available via attached properties."));
    // The object that carries the attached properties has a type of its own. Views never write its
    // name, so it is registered without one; TestObject and TestObjectAttached below form the same
    // pair.
    qmlRegisterAnonymousType<JointAttached>("com.quarne.Joint", 1);
    qmlRegisterUncreatableType<TestObject>("com.quarne.TestObject", 1, 0, "TestObject",
                                           QStringLiteral("TestObject is only available via attached properties."));
    qmlRegisterAnonymousType<TestObjectAttached>("com.quarne.TestObject", 1);
    uncreatable<MouseClicker>("com.quarne.MouseClicker", "MouseClicker");
    // Uncreatable, so a view calls send() and reads the state on an instance that C++ gives it.
    uncreatable<ProblemReport>("com.quarne.ProblemReport", "ProblemReport");
}

// The context takes no ownership of the objects, so those in dependencies and the portal must live
// as long as the views use them. backend and layoutInfo must be set, because both are dereferenced
// here. A null portal is passed on, and the views then see null under that name.
void setRootContextProperties(QQmlEngine& engine, UiDependencies& dependencies, QObject* portal)
{
    auto* context = engine.rootContext();
    auto& backend = *dependencies.backend;
    context->setContextProperty(QStringLiteral("backend"), &backend);
    context->setContextProperty(QStringLiteral("imageHelper"), dependencies.imageHelper.get());
    context->setContextProperty(QStringLiteral("windowPlacement"), dependencies.windowPlacement.get());
    context->setContextProperty(QStringLiteral("portal"), portal);
    // These two objects are fetched from the backend once and given names of their own. If the
    // backend were to replace one later, the name would still stand for the object fetched here.
    context->setContextProperty(QStringLiteral("presetListSelector"), backend.getPresetListSelector());
    context->setContextProperty(QStringLiteral("presetNavigator"), backend.getPresetNavigator());
    // The names of the views differ from the members behind them: presetsListFilterModel is
    // presetsModel, and songsListFilterModel in the next row is songsListModel.
    context->setContextProperty(QStringLiteral("presetsListFilterModel"), dependencies.presetsModel.get());
    context->setContextProperty(QStringLiteral("songsListFilterModel"), dependencies.songsListModel.get());
    context->setContextProperty(QStringLiteral("blockPlaceholderImagePath"),
                                AssetsProvider::kPlaceholderBlockStaticImagePath);
    auto const& layout = *dependencies.layoutInfo;
    // The layout's answers are read once and stored as plain values. They carry no change signal,
    // so a view does not notice if the layout gives another answer later; the function would have
    // to run again.
    context->setContextProperty(QStringLiteral("isRunningOnHardware"), layout.isRunningOnHardware());
    context->setContextProperty(QStringLiteral("isTouchZoneHighlightingEnabled"),
                                layout.isTouchZoneHighlightingEnabled());
    context->setContextProperty(QStringLiteral("usingHardwareAssets"), layout.usingHardwareAssets());
    context->setContextProperty(QStringLiteral("appVersion"), QString::fromUtf8(BuildInfo::kVersion));
    // The build number reaches the views as a string, like the version. Compared with another
    // string in a view it is ordered as text, where "10" comes before "9", so a numeric comparison
    // needs a conversion first.
    context->setContextProperty(QStringLiteral("appBuildNumber"), QString::fromUtf8(BuildInfo::kBuildNumber));
    // Holds the scheme alone, with no colon or slashes after it.
    context->setContextProperty(QStringLiteral("appUrlScheme"), QStringLiteral("calvex"));
}
