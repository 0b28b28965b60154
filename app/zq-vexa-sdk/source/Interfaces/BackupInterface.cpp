#include "Interfaces/BackupInterface.h"

#include "Handlers/BackupHandler.h"

namespace zorv {

BackupInterface::BackupInterface(BackupHandler& handler, CommandQueue& commandQueue)
    : CommandFacade<BackupHandler>(handler, commandQueue)
{
}

void BackupInterface::requestBackup()
{
    queue(&BackupHandler::requestBackup);
}

void BackupInterface::restoreFromBackup(const std::string& backupData)
{
    queue(&BackupHandler::restoreFromBackup, backupData);
}

void BackupInterface::requestBackupToSdCard(const std::string& filename)
{
    queue(&BackupHandler::requestBackupToSdCard, filename);
}

void BackupInterface::requestRestoreFromSdCard(const std::string& filename)
{
    queue(&BackupHandler::requestRestoreFromSdCard, filename);
}

void BackupInterface::requestListOfRestoreFilesOnSdCard()
{
    queue(&BackupHandler::requestListOfRestoreFilesOnSdCard);
}

} // namespace zorv
