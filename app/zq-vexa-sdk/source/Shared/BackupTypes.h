#pragma once

#include <string>
#include <vector>

namespace zorv {

// One backup file on the device's SD card, in the order the device lists them.
struct BackupFileListEntry
{
    std::string filename;
};

using BackupFileList = std::vector<BackupFileListEntry>;

} // namespace zorv
