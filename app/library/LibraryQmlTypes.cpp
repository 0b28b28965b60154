#include "library/LibraryQmlTypes.h"

#include "device-bridge/LoadedPresetInfo.h"
#include "library/PresetListExchangeInfo.h"
#include "library/PresetsModel.h"
#include "library/ScenesManager.h"
#include "library/TapTempoUiModel.h"
#include "shell/PresetSceneSlot.h"
#include "shell/Selection.h"

#include <QList>
#include <QString>
#include <QtQml>

#include <vector>

void registerLibraryMetaTypes()
{
    static const bool registered = [] {
        qRegisterMetaType<PresetListExchangeInfo>("PresetListExchangeInfo");
        qRegisterMetaType<QList<PresetListExchangeInfo>>("QList<PresetListExchangeInfo>");
        qRegisterMetaType<LoadedPresetInfo>("LoadedPresetInfo");
        qRegisterMetaType<Selection::Choice>("Selection::Choice");
        qRegisterMetaType<std::vector<int>>("std::vector<int>");
        qRegisterMetaType<std::vector<QString>>("std::vector<QString>");
        qRegisterMetaType<PresetSceneSlot::Slot>("PresetSceneSlot::Slot");
        return true;
    }();
    (void)registered;
}

void registerLibraryQmlTypes()
{
    registerLibraryMetaTypes();
    qmlRegisterUncreatableMetaObject(Selection::staticMetaObject, "com.quarne.Enums", 1, 0, "Selection",
                                     QString());
    qmlRegisterType<PresetSceneSlot>("com.quarne.Enums", 1, 0, "PresetSceneSlot");
    qmlRegisterType<PresetsModel>("com.quarne.Presets", 1, 0, "Presets");
    qmlRegisterUncreatableType<TapTempoUiModel>("com.quarne.TapTempoModel", 1, 0, "TapTempoModel", QString());
    qmlRegisterUncreatableType<ScenesManager>("com.quarne.Scenes", 1, 0, "ScenesManager", QString());
}
