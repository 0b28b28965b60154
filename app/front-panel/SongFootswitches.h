#pragma once

// Song preset positions of the footswitches that carry a song's presets; -1 for the others.
inline int songPresetPosition(int footswitchIndex)
{
    switch (footswitchIndex) {
    case 1:
        return 0;
    case 2:
        return 1;
    case 3:
        return 2;
    case 6:
        return 3;
    case 7:
        return 4;
    case 8:
        return 5;
    default:
        return -1;
    }
}
