#pragma once

#include "Shared/PresetTypes.h"
#include "shell/Selection.h"

#include <QMetaObject>
#include <QObject>

#include <functional>
#include <string>

// The device's preset storage: loading a preset from any list, importing and exporting a preset's JSON
// text, the next empty user slot and a refresh of the user and favourite lists. Commands return at once
// and do nothing without a connected device; the outcome arrives only as a later event.
//
// The callOn... subscriptions deliver through a queued connection in the context object's thread and end
// when the context object is destroyed; the returned connection may be used to end one earlier.
class IPresetsManager
{
public:
    virtual ~IPresetsManager() = default;

    // The text goes to the device unchanged; the answer arrives through callOnImportPresetResponseReceived
    // or callOnImportPresetFailed.
    virtual void importPreset(const std::string& presetJson) = 0;
    // The answer arrives through callOnExportPresetResponseReceived.
    virtual void exportPreset(zorv::PresetListType listType, unsigned int presetSlot) = 0;
    // A partial load sends nothing: the bridge reports the chosen preset as loaded at once, flagged partial.
    virtual void loadPreset(Selection::Choice choice, unsigned int slot, bool partially) = 0;
    // The first empty user slot after `afterSlot`; the answer arrives through
    // callOnNextEmptyPresetSlotReceived.
    virtual void getNextEmptyPresetSlot(unsigned int afterSlot) = 0;
    // The user list, then the favourites; they arrive as the device's ordinary list events.
    virtual void requestUserPresetLists() = 0;
    // The favourites alone, as the device numbers them now; they arrive as the device's list event.
    virtual void requestFavoritePresetList() = 0;

    // The preset's JSON as stored, and the list and slot where the device put it.
    virtual QMetaObject::Connection callOnImportPresetResponseReceived(
        const QObject* context,
        std::function<void(const std::string&, zorv::PresetListType, unsigned int)> callback) = 0;
    // The exported preset's JSON, with the list and slot of the request.
    virtual QMetaObject::Connection callOnExportPresetResponseReceived(
        const QObject* context,
        std::function<void(const std::string&, zorv::PresetListType, unsigned int)> callback) = 0;
    // The device refused a document it was asked to import.
    virtual QMetaObject::Connection callOnImportPresetFailed(const QObject* context,
                                                             std::function<void()> callback) = 0;
    virtual QMetaObject::Connection callOnNextEmptyPresetSlotReceived(const QObject* context,
                                                                      std::function<void(int)> callback) = 0;
    // No user slot is free.
    virtual QMetaObject::Connection callOnUserPresetLimitReached(const QObject* context,
                                                                 std::function<void()> callback) = 0;
    // The device refused a command on its user presets or favourites: the error says which one (saving,
    // renaming or clearing a preset, moving a preset or a favourite, adding or removing a favourite).
    virtual QMetaObject::Connection callOnPresetListCommandRefused(
        const QObject* context, std::function<void(zorv::PresetError)> callback) = 0;
};
