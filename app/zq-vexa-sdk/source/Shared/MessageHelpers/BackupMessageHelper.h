#pragma once

#include "Shared/BackupTypes.h"

#include "QuarneMessageZQV.pb.h"

#include <memory>
#include <string>
#include <vector>

namespace zorv {

// Factories of the backup group: backups and restores over the link and on the SD card, and the handshake
// that prepares a firmware update.
class BackupMessageHelper
{
public:
    BackupMessageHelper() = delete;

    static std::unique_ptr<QuarneMessageZQV> getBackupRequest();
    // One chunk of a backup or restore; crc is the CRC-32 of the whole data, carried in its signed form.
    static std::unique_ptr<QuarneMessageZQV> getBackupRestoreData(int uuid, int crc, unsigned int numBytes,
                                                                  unsigned int numChunks,
                                                                  unsigned int chunkNum,
                                                                  const std::string& chunkData);
    static std::unique_ptr<QuarneMessageZQV> getBackupRestoreState(BackupRestoreState::State state,
                                                                   unsigned int progressSize,
                                                                   unsigned int progressTicks);
    static std::unique_ptr<QuarneMessageZQV> getSdBackupRequest(const std::string& filename);
    static std::unique_ptr<QuarneMessageZQV> getSdRestoreRequest(const std::string& filename);
    static std::unique_ptr<QuarneMessageZQV> getSdBackupFileListRequest();
    static std::unique_ptr<QuarneMessageZQV>
    getSdBackupFileListResponse(const std::vector<BackupFileListEntry>& files);
    static std::unique_ptr<QuarneMessageZQV> getRequestFirmwareUpdate();
    static std::unique_ptr<QuarneMessageZQV> getFirmwareUpdateRequested();
    static std::unique_ptr<QuarneMessageZQV> getFirmwareUpdateRequestedResponse();
};

} // namespace zorv
