#include "front-panel/FrontPanelQmlTypes.h"

#include "front-panel/AbstractFrontPanelItem.h"
#include "front-panel/FootswitchDisplayData.h"
#include "front-panel/FootswitchDisplayUpdater.h"
#include "front-panel/FootswitchFunctionExecutor.h"
#include "front-panel/FootswitchUiModel.h"
#include "front-panel/FrontPanel.h"
#include "front-panel/FrontPanelItem.h"
#include "front-panel/ParameterControlFrontPanelItem.h"
#include "front-panel/ParametersPageFrontPanelModel.h"
#include "front-panel/PresetFootswitchAssignmentsExecutor.h"

#include <QQmlEngine>

void registerFrontPanelMetaTypes()
{
    qRegisterMetaType<LoadedPresetInfo>("LoadedPresetInfo");
    qRegisterMetaType<AbstractFrontPanelItem::Formats>("AbstractFrontPanelItem::Formats");
    qRegisterMetaType<AbstractFrontPanelItem::Colors>("AbstractFrontPanelItem::Colors");
    qRegisterMetaType<AbstractFrontPanelItem::Identifier>("AbstractFrontPanelItem::Identifier");
}

void registerFrontPanelQmlTypes()
{
    constexpr const char* kModule = "com.quarne.FrontPanel";
    constexpr const char* kAssignments = "com.quarne.PresetFootswitchAssignments";
    registerFrontPanelMetaTypes();
    qmlRegisterType<AbstractFrontPanelItem>(kModule, 1, 0, "AbstractFrontPanelItem");
    qmlRegisterType<FrontPanelItem>(kModule, 1, 0, "FrontPanelItem");
    qmlRegisterType<ParametersPageFrontPanelModel>(kModule, 1, 0, "ParametersPageFrontPanelModel");
    qmlRegisterType<ParameterControlFrontPanelItem>(kModule, 1, 0, "ParameterControlFrontPanelItem");
    qmlRegisterUncreatableType<FootswitchUiModel>(kModule, 1, 0, "FootswitchUiModel", "");
    qmlRegisterUncreatableType<FootswitchFunctionExecutor>(kModule, 1, 0, "FootswitchFunctionExecutor", "");
    qmlRegisterUncreatableType<FootswitchDisplayUpdater>(kModule, 1, 0, "FootswitchDisplayUpdater", "");
    qmlRegisterUncreatableType<FrontPanel>(kModule, 1, 0, "FrontPanel", "");
    // The views make their own footswitch texts and run a preset's footswitch functions themselves.
    qmlRegisterType<FootswitchDisplayData>(kAssignments, 1, 0, "FootswitchDisplayData");
    qmlRegisterType<PresetFootswitchAssignmentsExecutor>(kAssignments, 1, 0, "PresetFootswitchAssignmentsExecutor");
}
