#pragma once

// The screen formats of the footswitch screens, as the device numbers them. Shared by the two halves of the
// display updater.
namespace footswitchscreen {

constexpr int kBigCentered = 0;
constexpr int kBigTopSmallBot = 1;
constexpr int kSmallTopSmallBot = 2;
constexpr int kBigTopInvertedSmallBot = 4;
constexpr int kSmallTopBigBotInverted = 5;
constexpr int kSmallCentered = 6;

} // namespace footswitchscreen
