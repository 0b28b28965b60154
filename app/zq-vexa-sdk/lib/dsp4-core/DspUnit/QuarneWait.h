#pragma once

// The SDK's sleep.
class QuarneWait
{
public:
    // Blocks the calling thread for the given number of seconds (nothing for zero, negative or NaN).
    static void sleep(float seconds);
    // seconds * 1e9 in float arithmetic, rounded to the nearest integer, halves away from zero.
    static long long toNanoseconds(float seconds);
};
