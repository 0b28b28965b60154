#pragma once

#include "front-panel/FootswitchSources.h"

class PresetListNavigator;
class PresetListSelector;

// The footswitch models' preset lists: the library's preset list selector for the rows and the loaded
// preset, its navigator for loading. GUI thread only.
class LibraryFootswitchPresetLists : public IFootswitchPresetLists
{
public:
    // Both must outlive this object.
    LibraryFootswitchPresetLists(PresetListSelector& selector, PresetListNavigator& navigator);

    QList<PresetListExchangeInfo> getPresetsList(Selection::Choice choice) const override;
    std::optional<int> listIndexByDisplayIndex(Selection::Choice choice, int displayIndex) const override;
    LoadedPresetInfo loadedPresetInfo() const override;
    void loadPreset(Selection::Choice choice, int displayIndex) override;

private:
    PresetListSelector& mSelector;
    PresetListNavigator& mNavigator;
};
