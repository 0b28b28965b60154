#include "front-panel/FrontPanelQmlTypes.h"

#include "front-panel/FootswitchDisplayUpdater.h"
#include "front-panel/FootswitchFunctionExecutor.h"
#include "front-panel/FootswitchUiModel.h"
#include "front-panel/FrontPanel.h"

#include <QQmlEngine>

void registerFrontPanelQmlTypes()
{
    constexpr const char* kModule = "com.quarne.FrontPanel";
    qRegisterMetaType<LoadedPresetInfo>("LoadedPresetInfo");
    qmlRegisterUncreatableType<FootswitchUiModel>(kModule, 1, 0, "FootswitchUiModel", "");
    qmlRegisterUncreatableType<FootswitchFunctionExecutor>(kModule, 1, 0, "FootswitchFunctionExecutor", "");
    qmlRegisterUncreatableType<FootswitchDisplayUpdater>(kModule, 1, 0, "FootswitchDisplayUpdater", "");
    qmlRegisterUncreatableType<FrontPanel>(kModule, 1, 0, "FrontPanel", "");
}
