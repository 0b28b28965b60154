#pragma once

#include <QAbstractListModel>
#include <QJsonObject>
#include <QString>

#include <vector>

// One backup kept in the cloud: its title and the timestamp the cloud knows it by.
struct BackupData
{
    QString name;
    int timestamp = 0;
};

// The backups of a backup-list answer ("backups", each with its "title" and "timestamp").
std::vector<BackupData> backupsFrom(const QJsonObject& answer);

// The user's cloud backups, as the last list answer gave them. GUI thread only.
class BackupsListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(bool isFull READ isFull NOTIFY isFullChanged)

public:
    enum BackupRole
    {
        NameRole = 0,
        TimestampRole = 257,
    };

    explicit BackupsListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void reset(std::vector<BackupData> backups);
    Q_INVOKABLE bool contains(QString backupName) const;
    bool isFull() const;

signals:
    void isFullChanged(bool isFull);

private:
    std::vector<BackupData> mBackups;
};
