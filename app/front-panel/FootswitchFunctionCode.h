#pragma once

#include <cstdint>

// What one of the device's ten footswitches does at the moment, worked out from the footswitch mode, the
// looper, songs and setlists and the layout settings. The numbers are stable: the display updater and the
// views compare against them. 19 is never given.
enum class FootswitchFunctionCode : uint32_t
{
    None = 0,
    BankUp = 1,
    BankDown = 2,
    Preset = 3,
    Effect = 4,
    Mode = 5,
    TapTuner = 6,
    LooperVolumeUp = 7,
    LooperVolumeDown = 8,
    LooperUndo = 9,
    LooperHalfSpeed = 10,
    LooperReverse = 11,
    LooperRecDub = 12,
    LooperPlayStop = 13,
    LooperOneShot = 14,
    LooperExit = 15,
    SongPreset = 16,
    NextSong = 17,
    PrevSong = 18,
    NextSetlistSong = 20,
    PrevSetlistSong = 21,
    DawClick = 22,
    DawPreRoll = 23,
    DawPunchIn = 24,
    DawLoop = 25,
    DawExit = 26,
    DawReturnToZero = 27,
    DawStop = 28,
    DawPlay = 29,
    DawRecord = 30,
};
