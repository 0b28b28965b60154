#include "settings/SettingsQmlTypes.h"

#include "settings/FootswitchSettingsConverters.h"
#include "settings/InputImpedance.h"
#include "settings/PresetMidiSettingsUiModel.h"
#include "settings/PresetSettingsUiModel.h"

#include <QString>
#include <QtQml>

void registerSettingsQmlTypes()
{
    const char* enums = "com.quarne.Enums";
    qmlRegisterType<PresetModeLayout>(enums, 1, 0, "PresetModeLayout");
    qmlRegisterType<SongsModeLayout>(enums, 1, 0, "SongsModeLayout");
    qmlRegisterType<SongsLabelDisplay>(enums, 1, 0, "SongsLabelDisplay");
    qmlRegisterType<EffectsModeLayout>(enums, 1, 0, "EffectsModeLayout");
    qmlRegisterType<TapLed>(enums, 1, 0, "TapLed");
    qmlRegisterType<TapTempoMode>(enums, 1, 0, "TapTempoMode");
    qmlRegisterType<SceneChangeBehavior>(enums, 1, 0, "SceneChangeBehavior");
    qmlRegisterUncreatableType<InputImpedance>(enums, 1, 0, "InputImpedance", QString());

    const char* settings = "com.quarne.Settings";
    qmlRegisterUncreatableType<PresetSettingsUiModel>(settings, 1, 0, "PresetSettingsModel", QString());
    qmlRegisterUncreatableType<PresetMidiSettingsUiModel>(settings, 1, 0, "PresetMidiSettingsUiModel",
                                                          QString());
}
