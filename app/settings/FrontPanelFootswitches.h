#pragma once

// The front-panel footswitches that stand for the first six entries of a settings page on the device's own
// screen: the numbers are the front panel's item identifiers (Footswitch0 is 1, so Footswitch1 is 2).
// Any other index is logged with the given text and answered with the first of them.
int frontPanelFootswitchForIndex(unsigned int index, const char* outOfRangeText);
