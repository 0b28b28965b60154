#include "dsp4-core/Constants/MicrophoneTable.h"

// The units list their microphones as z414, q23, bo20, j121, tg421, lu7b, lu57.
const std::vector<DisplayItem> kMicrophones = {
    {"Cond Z414", ""}, {"Cond Q23", ""}, {"Dyn TG421", ""},   {"Dyn BO20", ""},
    {"Dyn LU7B", ""},  {"Dyn LU57", ""}, {"Ribbon J121", ""},
};
const std::vector<int> kMicrophoneListMap = {0, 1, 4, 2, 5, 6, 3};

const std::vector<DisplayItem> kMicPositions = {{"cap", ""}, {"capEdge", ""}, {"cone", ""}, {"coneEdge", ""}};

// Shown as a player reads a distance; the units list them as "0inch", "05inch", "1inch" ... "6inch", in the
// same order.
const std::vector<DisplayItem> kMicDistances = {{"0 in", ""}, {"0.5 in", ""}, {"1 in", ""}, {"2 in", ""},
                                                {"3 in", ""}, {"4 in", ""},   {"5 in", ""}, {"6 in", ""}};

// The units list "on_axis" before "off_axis".
const std::vector<DisplayItem> kMicAxes = {{"off", ""}, {"on", ""}};
const std::vector<int> kMicAxisListMap = {1, 0};
