#include "front-panel/LibraryFootswitchPresetLists.h"

#include "library/PresetListNavigator.h"
#include "library/PresetListSelector.h"
#include "library/PresetsModel.h"

LibraryFootswitchPresetLists::LibraryFootswitchPresetLists(PresetListSelector& selector,
                                                           PresetListNavigator& navigator)
    : mSelector(selector)
    , mNavigator(navigator)
{
}

QList<PresetListExchangeInfo> LibraryFootswitchPresetLists::getPresetsList(Selection::Choice choice) const
{
    return mSelector.getPresetsList(choice);
}

std::optional<int> LibraryFootswitchPresetLists::listIndexByDisplayIndex(Selection::Choice choice,
                                                                         int displayIndex) const
{
    const PresetsModel* model = mSelector.getPresetsModel(choice);
    if (!model) {
        return std::nullopt;
    }
    return model->getListIndexByDisplayIndex(displayIndex);
}

LoadedPresetInfo LibraryFootswitchPresetLists::loadedPresetInfo() const
{
    return mSelector.getLoadedPresetInfo();
}

void LibraryFootswitchPresetLists::loadPreset(Selection::Choice choice, int displayIndex)
{
    mNavigator.loadPreset(choice, displayIndex);
}
