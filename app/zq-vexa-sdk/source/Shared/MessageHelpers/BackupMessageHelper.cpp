/*
 * Builds the messages of the backup group, each in a fresh envelope that the caller then owns.
 * Every method takes the same path: the mutable_ calls create the nested message inside the
 * envelope, its fields are set, and the envelope is returned. The leaf pointer belongs to the
 * envelope and is valid only as long as that lives. No state is kept between calls.
 */
#include "Shared/MessageHelpers/BackupMessageHelper.h"

#include "Shared/MessageHelpers/Envelope.h"

namespace zorv {

std::unique_ptr<QuarneMessageZQV> BackupMessageHelper::getBackupRequest()
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_backupmessage()->mutable_backuprequest();
    leaf->set_dummy(true);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV>
BackupMessageHelper::getBackupRestoreData(int uuid, int crc, unsigned int numBytes, unsigned int numChunks,
                                          unsigned int chunkNum, const std::string& chunkData)
{
    // The values go in as given, so the caller keeps them consistent with each other. As crc
    // covers the whole data, it is the same for every chunk and cannot be checked against
    // chunkData alone.
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_backupmessage()->mutable_backuprestoredata();
    leaf->set_uuid(uuid);
    leaf->set_crc(crc);
    leaf->set_numbytes(numBytes);
    leaf->set_numchunks(numChunks);
    leaf->set_chunknum(chunkNum);
    // Copies the string, so the caller may reuse its buffer for the next chunk. Its length goes
    // with it, so zero bytes do not cut it short.
    leaf->set_chunkdata(chunkData);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> BackupMessageHelper::getBackupRestoreState(BackupRestoreState::State state,
                                                                             unsigned int progressSize,
                                                                             unsigned int progressTicks)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_backupmessage()->mutable_backuprestorestate();
    leaf->set_state(state);
    leaf->set_progresssize(progressSize);
    leaf->set_progressticks(progressTicks);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> BackupMessageHelper::getSdBackupRequest(const std::string& filename)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_backupmessage()->mutable_sdbackuprequest();
    leaf->set_filename(filename);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> BackupMessageHelper::getSdRestoreRequest(const std::string& filename)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_backupmessage()->mutable_sdrestorerequest();
    leaf->set_filename(filename);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> BackupMessageHelper::getSdBackupFileListRequest()
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_backupmessage()->mutable_sdbackupfilelistrequest();
    leaf->set_dummy(true);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV>
BackupMessageHelper::getSdBackupFileListResponse(const std::vector<BackupFileListEntry>& files)
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_backupmessage()->mutable_sdbackupfilelistresponse();
    // Set even when files is empty, so that an empty list still gives a response, one with no
    // records.
    leaf->set_dummy(true);
    for (const auto& file : files) {
        // add_record() appends and returns the new record, so the records keep the order of files.
        leaf->add_record()->set_filename(file.filename);
    }
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> BackupMessageHelper::getRequestFirmwareUpdate()
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_backupmessage()->mutable_requestfirmwareupdate();
    leaf->set_request(true);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> BackupMessageHelper::getFirmwareUpdateRequested()
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_backupmessage()->mutable_firmwareupdaterequested();
    leaf->set_requested(true);
    return envelope;
}

std::unique_ptr<QuarneMessageZQV> BackupMessageHelper::getFirmwareUpdateRequestedResponse()
{
    auto envelope = newEnvelope();
    auto* leaf = envelope->mutable_backupmessage()->mutable_firmwareupdaterequestedresponse();
    // Always true: this factory can only report readiness and has no form for a refusal.
    leaf->set_readyforupdate(true);
    return envelope;
}

} // namespace zorv
