#pragma once

#include "library/PresetListExchangeInfo.h"
#include "shell/Selection.h"

#include <QList>

class PresetsModel;

// Where models that are not preset lists themselves read the rows of a preset list. The preset list
// selector implements it; nobody deletes through this interface.
class PresetsProvider
{
public:
    // Copies of the preset rows (no scene rows) of the factory, user, favourite or cloud list; an empty
    // list for any other choice.
    virtual QList<PresetListExchangeInfo> getPresetsList(Selection::Choice choice) const = 0;
    // The cloud presets downloaded to the device.
    virtual PresetsModel* getMyDownloadsList() = 0;

protected:
    ~PresetsProvider() = default;
};
