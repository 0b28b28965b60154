/*
 * Turns a backup-list answer into rows for the views. backupsFrom parses the JSON, reset puts the
 * whole vector in place of the old one, and the role lookups then read rows from it. Rows are not
 * edited singly, so a row number holds until the next reset.
 */
#include "cloud/BackupsListModel.h"

#include <QJsonArray>

namespace {

// The cloud keeps at most this many backups per user.
constexpr std::size_t kMaxBackups = 24;

} // namespace

std::vector<BackupData> backupsFrom(const QJsonObject& answer)
{
    std::vector<BackupData> backups;
    // A missing or non-array "backups" gives no rows, and an entry that is not an object becomes a
    // row with an empty title and timestamp 0.
    for (const auto& value : answer.value(QLatin1String("backups")).toArray()) {
        const QJsonObject backup = value.toObject();
        backups.push_back(BackupData{backup.value(QLatin1String("title")).toString(),
                                     backup.value(QLatin1String("timestamp")).toInt(0)});
    }
    return backups;
}

BackupsListModel::BackupsListModel(QObject* parent) : QAbstractListModel(parent) {}

int BackupsListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(mBackups.size());
}

QVariant BackupsListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return {};
    const BackupData& backup = mBackups[static_cast<std::size_t>(index.row())];
    switch (role) {
    case NameRole: return backup.name;
    case TimestampRole: return backup.timestamp;
    default: return {};
    }
}

QHash<int, QByteArray> BackupsListModel::roleNames() const
{
    return {{NameRole, "name"}, {TimestampRole, "timestamp"}};
}

void BackupsListModel::reset(std::vector<BackupData> backups)
{
    // The swap must stay between these two calls, since views drop their old rows on them.
    beginResetModel();
    mBackups = std::move(backups);
    endResetModel();
    emit isFullChanged(isFull());
}

bool BackupsListModel::contains(QString backupName) const
{
    for (const auto& backup : mBackups) {
        if (backup.name == backupName)
            return true;
    }
    return false;
}

bool BackupsListModel::isFull() const
{
    return mBackups.size() > kMaxBackups;
}
