#pragma once

#include <QObject>

// The enumerations the footswitch views compare against. Each holder is registered with the views as an
// uncreatable meta-object; the numbers are those the device stores, so they must never be renumbered.
// Each has a fixed underlying type, because values outside the enumerations are stored and passed on as
// the device sent them.

namespace FootswitchColors {
Q_NAMESPACE

// Also the numbers of zorv::RgbColor; Default (20) stands for "use the global default colour".
enum Rgb : int
{
    Off = 0,
    PinkFull = 1,
    PinkDimmed = 2,
    RedFull = 3,
    RedDimmed = 4,
    OrangeFull = 5,
    OrangeDimmed = 6,
    YellowFull = 7,
    YellowDimmed = 8,
    GreenFull = 9,
    GreenDimmed = 10,
    CyanFull = 11,
    CyanDimmed = 12,
    BlueFull = 13,
    BlueDimmed = 14,
    PurpleFull = 15,
    PurpleDimmed = 16,
    WhiteFull = 17,
    WhiteDimmed = 18,
    Dim = 19,
    Default = 20,
};
Q_ENUM_NS(Rgb)
} // namespace FootswitchColors

namespace SwitchTypes {
Q_NAMESPACE

enum ActivationMethod : int
{
    Latching = 0,
    Momentary = 1,
};
Q_ENUM_NS(ActivationMethod)
} // namespace SwitchTypes

namespace SwitchLink {
Q_NAMESPACE

// Footswitches whose first functions share a group other than Off switch together.
enum Link : int
{
    Off = 0,
    A = 1,
    B = 2,
    C = 3,
    D = 4,
};
Q_ENUM_NS(Link)
} // namespace SwitchLink

namespace LooperFunctionTypes {
Q_NAMESPACE

enum Type : int
{
    Single = 0,
    PlayStop = 1,
    RecDub = 2,
    OneShot = 3,
    Undo = 4,
    HalfSpeed = 5,
    Reverse = 6,
};
Q_ENUM_NS(Type)
} // namespace LooperFunctionTypes
