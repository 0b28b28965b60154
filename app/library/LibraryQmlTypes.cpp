/*
 * Makes the library's C++ types known to Qt in two layers. The first gives value types and model
 * pointers a name in the meta-type system, so that they can travel in a QVariant or a queued
 * signal. The second, which runs the first before anything else, publishes classes to QML under a
 * module, a version and a name. The first layer does its work once per process however often it is
 * called, while the second has no such guard.
 */
#include "library/LibraryQmlTypes.h"

#include "device-bridge/LoadedPresetInfo.h"
#include "library/PresetListExchangeInfo.h"
#include "library/PresetsManager.h"
#include "library/PresetsModel.h"
#include "library/ScenesManager.h"
#include "library/SetlistsUiManager.h"
#include "library/SongsManager.h"
#include "library/TapTempoUiModel.h"
#include "library/UserIRCategoryModel.h"
#include "library/UserIRs.h"
#include "library/WifiNetworksListModel.h"
#include "shell/PresetSceneSlot.h"
#include "shell/Selection.h"

#include <QList>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QVector>
#include <QtQml>

#include <vector>

void registerLibraryMetaTypes()
{
    // The lambda runs when the static is first initialised, so later calls skip the whole block.
    // C++ also makes a second thread wait until a first one has finished it.
    static const bool registered = [] {
        // The string is the name under which Qt finds the type when a signal or slot signature
        // mentions it, so it has to match the spelling used in those signatures, template
        // arguments included.
        qRegisterMetaType<PresetListExchangeInfo>("PresetListExchangeInfo");
        qRegisterMetaType<QList<PresetListExchangeInfo>>("QList<PresetListExchangeInfo>");
        qRegisterMetaType<LoadedPresetInfo>("LoadedPresetInfo");
        qRegisterMetaType<Selection::Choice>("Selection::Choice");
        qRegisterMetaType<std::vector<int>>("std::vector<int>");
        qRegisterMetaType<std::vector<QString>>("std::vector<QString>");
        qRegisterMetaType<PresetSceneSlot::Slot>("PresetSceneSlot::Slot");
        qRegisterMetaType<QList<QUrl>>("QList<QUrl>");
        qRegisterMetaType<QVector<int>>("QVector<int>");
        qRegisterMetaType<UserIRListModel*>("UserIRListModel*");
        qRegisterMetaType<SongDisplayInfo>("SongDisplayInfo");
        qRegisterMetaType<QList<SongDisplayInfo>>("QList<SongDisplayInfo>");
        qRegisterMetaType<SongFootswitchEntry>("SongFootswitchEntry");
        qRegisterMetaType<std::vector<uint>>("std::vector<uint>");
        qRegisterMetaType<SongsListModel*>("SongsListModel*");
        qRegisterMetaType<SongUiModel*>("SongUiModel*");
        qRegisterMetaType<SongsSelection*>("SongsSelection*");
        qRegisterMetaType<SongFootswitchAssignmentModel*>("SongFootswitchAssignmentModel*");
        qRegisterMetaType<SetlistSongListModel*>("SetlistSongListModel*");
        qRegisterMetaType<SetlistListModel*>("SetlistListModel*");
        qRegisterMetaType<SetlistModel*>("SetlistModel*");
        // The views pass song slots as a script array, which reaches native code as a variant list.
        QMetaType::registerConverter<QVariantList, std::vector<uint>>([](const QVariantList& list) {
            std::vector<uint> values;
            for (const QVariant& value : list) {
                // toUInt() returns 0 for an element that it cannot convert, so the result keeps
                // the length and order of the script array: [3, "7", "x"] becomes 3, 7, 0.
                values.push_back(value.toUInt());
            }
            return values;
        });
        return true;
    }();
    (void)registered;
}

void registerLibraryQmlTypes()
{
    // Comes first so that the value types are known before any QML can touch a property or method
    // that uses them.
    registerLibraryMetaTypes();
    // Module, version and name form the contract with the import lines in QML; changing one here
    // breaks the views that use it. qmlRegisterType lets QML create the object itself, which
    // requires a default constructor.
    qmlRegisterType<Selection>("com.quarne.Enums", 1, 0, "Selection");
    qmlRegisterType<PresetSceneSlot>("com.quarne.Enums", 1, 0, "PresetSceneSlot");
    // QML sees this class as Presets, not under its C++ name.
    qmlRegisterType<PresetsModel>("com.quarne.Presets", 1, 0, "Presets");
    // An uncreatable type can be named in QML, for instance to reach its enums, but its instances
    // have to come from C++.
    qmlRegisterUncreatableType<TapTempoUiModel>("com.quarne.TapTempoModel", 1, 0, "TapTempoModel", QString());
    qmlRegisterUncreatableType<ScenesManager>("com.quarne.Scenes", 1, 0, "ScenesManager", QString());
    qmlRegisterUncreatableType<PresetsManager>("com.quarne.PresetsManager", 1, 0, "PresetsManager", QString());
    qmlRegisterUncreatableType<WifiNetworksListModel>("com.quarne.WifiNetworksListModel", 1, 0,
                                                      "WifiNetworksListModel", QString());
    qmlRegisterType<UserIRCategoryModel>("com.quarne.UserIR", 1, 0, "UserIRCategoryModel");
    qmlRegisterUncreatableType<UserIRListModel>("com.quarne.UserIR", 1, 0, "UserIRListModel", QString());
    qmlRegisterUncreatableType<UserIRs>("com.quarne.UserIR", 1, 0, "UserIRs", QString());
    qmlRegisterUncreatableType<SongsListModel>("com.quarne.Songs", 1, 0, "SongsListModel", QString());
    qmlRegisterUncreatableType<SongUiModel>("com.quarne.Songs", 1, 0, "SongUiModel", QString());
    qmlRegisterUncreatableType<SongFootswitchAssignmentModel>("com.quarne.Songs", 1, 0,
                                                              "SongFootswitchAssignmentModel", QString());
    qmlRegisterUncreatableType<SongsManager>("com.quarne.Songs", 1, 0, "SongsManager", QString());
    // This one is imported from a module of its own, apart from the other song types.
    qmlRegisterUncreatableType<SongsSelection>("com.quarne.MultipleSelection", 1, 0, "SongsSelection", QString());
    qmlRegisterUncreatableType<SetlistsUiManager>("com.quarne.Setlists", 1, 0, "SetlistsUiManager", QString());
    qmlRegisterUncreatableType<SetlistListModel>("com.quarne.Setlists", 1, 0, "SetlistListModel", QString());
    qmlRegisterUncreatableType<SetlistModel>("com.quarne.Setlists", 1, 0, "SetlistModel", QString());
    qmlRegisterUncreatableType<SetlistSongListModel>("com.quarne.Setlists", 1, 0, "SetlistSongListModel",
                                                     QString());
}
