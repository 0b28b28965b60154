#include "composition/QmlRegistration.h"

#include "cloud/CloudCategory.h"
#include "cloud/CloudClient.h"
#include "cloud/CloudPresetListModel.h"
#include "cloud/RequestTracker.h"
#include "composition/Backend.h"
#include "composition/BuildInfo.h"
#include "composition/UiDependencies.h"
#include "footswitches/ExpPedalQmlTypes.h"
#include "front-panel/FrontPanelQmlTypes.h"
#include "footswitches/FootswitchQmlTypes.h"
#include "library/LibraryQmlTypes.h"
#include "library/PresetListNavigator.h"
#include "library/PresetListSelector.h"
#include "library/PresetsModel.h"
#include "notifications/EventSeverity.h"
#include "notifications/Mailbox.h"
#include "notifications/MessageFilter.h"
#include "notifications/PostalService.h"
#include "notifications/SnackbarMessage.h"
#include "settings/SettingsQmlTypes.h"
#include "shell/AppSettings.h"
#include "shell/GradientLadder.h"
#include "shell/GroupType.h"
#include "shell/ImageHelper.h"
#include "shell/IndicesSelection.h"
#include "shell/Joint.h"
#include "shell/KeywordMemorizer.h"
#include "shell/LayoutInfo.h"
#include "shell/ListFilterModel.h"
#include "shell/MouseClicker.h"
#include "shell/PositionTracker.h"
#include "shell/PresetGenre.h"
#include "shell/ProcessorUtilizationProvider.h"
#include "shell/SignalPathTemplate.h"
#include "shell/TestObject.h"
#include "shell/TextCutter.h"
#include "shell/VersionCompatibilityChecker.h"
#include "signal-chain/AssetsProvider.h"
#include "signal-chain/CategoryNodesLoader.h"
#include "signal-chain/ContinuousParameter.h"
#include "signal-chain/GroupUiModel.h"
#include "signal-chain/IRParametersModel.h"
#include "signal-chain/MultiParameter.h"
#include "signal-chain/NodeSelectionRestrictions.h"
#include "signal-chain/NodeUiModel.h"
#include "signal-chain/NodesContainer.h"
#include "signal-chain/OutputsListModel.h"
#include "signal-chain/ParametersModel.h"
#include "signal-chain/ParametricEqBandListModel.h"
#include "signal-chain/ParametricEqBandModel.h"
#include "signal-chain/SignalChainUiModel.h"
#include "signal-chain/Translator.h"
#include "devices/DeviceInfoList.h"
#include "devices/DeviceManager.h"
#include "settings/DeviceUiModel.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QStringListModel>
#include <QtQml>

namespace {
char const* const kEnums = "com.quarne.Enums";
}

// Each area registers its own rows; this runs them module by module, and registers here the rows of the
// shell and notification types, which have no area function of their own.
void registerQMLTypes()
{
    qmlRegisterType<LayoutInfo>(kEnums, 1, 0, "LayoutInfo");
    registerLibraryQmlTypes(); // Selection, PresetSceneSlot, Presets, TapTempoModel, ScenesManager
    qmlRegisterType<GroupType>(kEnums, 1, 0, "GroupType");
    qmlRegisterType<SignalPathTemplate>(kEnums, 1, 0, "SignalPathTemplate");
    registerSettingsQmlTypes();
    registerExpPedalQmlTypes();
    qmlRegisterType<CloudCategory>(kEnums, 1, 0, "CloudCategory");
    qmlRegisterType<PresetGenre>(kEnums, 1, 0, "PresetGenre");
    qmlRegisterType<ConnectionType>(kEnums, 1, 0, "ConnectionType");
    qmlRegisterUncreatableMetaObject(MailboxEventType::staticMetaObject, kEnums, 1, 0, "MailboxEventType",
                                     QString());
    registerFootswitchQmlTypes();

    qmlRegisterType<AppSettings>("com.quarne.AppSettings", 1, 0, "AppSettings");
    registerNodesContainerQmlTypes();
    registerSignalChainUiModelQmlTypes();
    registerGroupUiModelQmlTypes();
    registerNodeUiModelQmlTypes();
    registerParametersModelQmlTypes();
    registerParameterQmlTypes();
    registerChoiceParameterQmlTypes();
    registerIRParametersModelQmlType();
    registerParametricEqBandListModelQmlType();
    registerParametricEqBandModelQmlType();

    registerFrontPanelQmlTypes();
    qmlRegisterUncreatableType<DeviceManager>("com.quarne.DeviceManager", 1, 0, "DeviceManager", QString());
    qmlRegisterUncreatableType<DeviceUiModel>("com.quarne.DeviceUiModel", 1, 0, "DeviceUiModel", QString());
    registerOutputsListModelQmlType();
    registerBlockLibraryQmlTypes();
    qmlRegisterType<ListFilterModel>("com.quarne.ListFilterModel", 1, 0, "ListFilterModel");

    qmlRegisterAnonymousType<MessageFilter>("com.quarne.Mailbox", 1);
    qmlRegisterType<Mailbox>("com.quarne.Mailbox", 1, 0, "Mailbox");
    qmlRegisterSingletonType<PostalService>("com.quarne.Mailbox", 1, 0, "PostalService",
                                            &PostalService::getInstance);
    qmlRegisterUncreatableType<SnackbarMessage>("com.quarne.Mailbox", 1, 0, "SnackbarMessage", QString());
    qmlRegisterUncreatableMetaObject(EventSeverity::staticMetaObject, "com.quarne.Mailbox", 1, 0,
                                     "EventSeverity", QString());

    qmlRegisterUncreatableType<IndicesSelection>("com.quarne.MultipleSelection", 1, 0, "IndicesSelection",
                                                 QString());
    qmlRegisterType<TextCutter>("com.quarne.TextCutter", 1, 0, "TextCutter");
    registerNodeSelectionRestrictionsQmlTypes(); // with NodeCategoriesProvider
    qmlRegisterUncreatableType<ProcessorUtilizationProvider>("com.quarne.ProcessorUtilizationProvider", 1, 0,
                                                             "ProcessorUtilizationProvider", QString());
    qmlRegisterUncreatableType<CloudClient>("com.quarne.CloudClient", 1, 0, "CloudClient", QString());
    qmlRegisterUncreatableType<RequestTracker>("com.quarne.CloudClient", 1, 0, "RequestTracker", QString());
    qmlRegisterType<CloudPresetListModel>("com.quarne.CloudClient", 1, 0, "CloudPresetListModel");
    registerTranslatorQmlType();
    qmlRegisterAnonymousType<QStringListModel>("QStringListModel", 0);
    qmlRegisterType<VersionCompatibilityChecker>("com.quarne.VersionChecker", 1, 0,
                                                 "VersionCompatibilityChecker");
    qmlRegisterType<KeywordMemorizer>("com.quarne.Memorizer", 1, 0, "KeywordMemorizer");
    qmlRegisterType<GradientLadder>("com.quarne.GradientLadder", 1, 0, "GradientLadder");
    qmlRegisterType<PositionTracker>("com.quarne.PositionTracker", 1, 0, "PositionTracker");
    qmlRegisterUncreatableType<Joint>("com.quarne.Joint", 1, 0, "Joint",
                                      QStringLiteral("Joint is only available via attached properties."));
    qmlRegisterAnonymousType<JointAttached>("com.quarne.Joint", 1);
    qmlRegisterUncreatableType<TestObject>("com.quarne.TestObject", 1, 0, "TestObject",
                                           QStringLiteral("TestObject is only available via attached properties."));
    qmlRegisterAnonymousType<TestObjectAttached>("com.quarne.TestObject", 1);
    qmlRegisterUncreatableType<MouseClicker>("com.quarne.MouseClicker", 1, 0, "MouseClicker", QString());
}

void setRootContextProperties(QQmlEngine& engine, UiDependencies& dependencies, QObject* portal)
{
    auto* context = engine.rootContext();
    auto& backend = *dependencies.backend;
    context->setContextProperty(QStringLiteral("backend"), &backend);
    context->setContextProperty(QStringLiteral("imageHelper"), dependencies.imageHelper.get());
    context->setContextProperty(QStringLiteral("portal"), portal);
    context->setContextProperty(QStringLiteral("presetListSelector"), backend.getPresetListSelector());
    context->setContextProperty(QStringLiteral("presetNavigator"), backend.getPresetNavigator());
    context->setContextProperty(QStringLiteral("presetsListFilterModel"), dependencies.presetsModel.get());
    context->setContextProperty(QStringLiteral("songsListFilterModel"), dependencies.songsListModel.get());
    context->setContextProperty(QStringLiteral("blockPlaceholderImagePath"),
                                AssetsProvider::kPlaceholderBlockStaticImagePath);
    auto const& layout = *dependencies.layoutInfo;
    context->setContextProperty(QStringLiteral("isRunningOnHardware"), layout.isRunningOnHardware());
    context->setContextProperty(QStringLiteral("isTouchZoneHighlightingEnabled"),
                                layout.isTouchZoneHighlightingEnabled());
    context->setContextProperty(QStringLiteral("usingHardwareAssets"), layout.usingHardwareAssets());
    context->setContextProperty(QStringLiteral("appVersion"), QString::fromUtf8(BuildInfo::kVersion));
    context->setContextProperty(QStringLiteral("appBuildNumber"), QString::fromUtf8(BuildInfo::kBuildNumber));
    context->setContextProperty(QStringLiteral("appUrlScheme"), QStringLiteral("calvex"));
}
