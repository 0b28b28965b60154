#pragma once

#include <QString>

// A backup name becomes a file name on the device's SD card and, for a deletion, a path on this machine:
// it must be a bare file name. Refused: an empty name, one longer than kMaxLength characters, "." and
// "..", any '/' or '\\', and control characters.
namespace BackupName {

constexpr int kMaxLength = 64;

bool isValid(const QString& name);

} // namespace BackupName
