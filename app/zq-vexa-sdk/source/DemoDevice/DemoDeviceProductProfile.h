#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zorv {

// The product profile of the simulated device: the unit models of the catalogue that the editor can show,
// filed under the block category a device reports it in, so the editor can show and edit the blocks of any
// preset it keeps.

// Whether the device offers a unit model of the catalogue. Only a model with a control definition has a
// name and controls to show; one without it would stand in the block library as a nameless row that can
// be neither shown nor edited.
bool offersUnit(std::string_view quarneId);

// The profile category a unit of the catalogue is offered in, from the category of its unit definition
// ("amp", "delay", ...); empty for a unit that is no block of its own (the pass-through, the speaker
// impedance stage and the placeholder unit) and for a category the device does not know.
std::optional<std::string> productProfileCategory(std::string_view catalogueCategory,
                                                  std::string_view quarneId);

// The profile as the device sends it in ProductProfileResponse.profileJson:
// {"effectCategories":[{"categoryName":..., "dspUnits":[{"QuarneId":...}, ...]}, ...]}, the categories in
// a fixed order and the units of each in ascending byte order of unit id. Built once per process, on first
// use; a unit definition that cannot be read is left out with an error line.
const std::string& demoProductProfileJson();

} // namespace zorv
