#pragma once

namespace zorv {

// Why an impulse-response conversion did not produce an output file.
enum class UserIRError
{
    None,
    InvalidSettings,     // target rate, length or peak level unusable
    FileTooLarge,        // above the input size cap, refused before reading
    Unreadable,          // missing, not a regular file, or a read error
    NotAudio,            // not a WAV or AIFF file
    UnsupportedEncoding, // WAV or AIFF, but not integer PCM or float samples
    Truncated,           // the file ends before the audio its header announces
    NoChannels,
    NoFrames,
    InvalidSampleRate,
    NonFiniteSamples, // NaN or infinity in a float file
    ResampleFailed,
    OnlyZeros, // the converted response is silent
    WriteFailed,
};

// A short English description, for log lines and the caller's messages.
const char* userIRErrorText(UserIRError error);

} // namespace zorv
