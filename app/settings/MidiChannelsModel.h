#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QStringList>

#include <array>
#include <string>

class IOSettingsManager;

// The names of MIDI channels 1 to 16, row r holding channel r + 1. The names are the device's; a rename
// goes to the device and shows once the device reports it. GUI thread only.
class MidiChannelsModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(QStringList names READ names WRITE setNames NOTIFY channelsUpdated)
    Q_PROPERTY(QList<int> numbers READ getChannelNumbers CONSTANT)

public:
    enum ChannelRole
    {
        NameRole = 0,
        NumberRole = Qt::UserRole + 1,
    };
    Q_ENUM(ChannelRole)

    // The manager is not owned and must outlive the model.
    explicit MidiChannelsModel(IOSettingsManager* manager);

    static int getNumberedMidiChannelsCount() { return 16; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QStringList names() const { return mNames; }
    // Shown at once, the device is told nothing; the rows are reset so that views of any length follow.
    void setNames(const QStringList& names);

    // Subscribes to the device's channel names; called once by the constructor.
    void init();
    // Every name as the device keeps them: element 0 is Omni's and is not shown.
    void reset(const std::array<std::string, 17>& names);

    Q_INVOKABLE void renameChannel(int channelNumber, const QString& channelName);
    // The name of channel 1-16, an empty text for any other number.
    Q_INVOKABLE QString getChannelName(int channelNumber) const;
    Q_INVOKABLE QList<int> getChannelNumbers() const;

signals:
    void channelsUpdated();

private:
    void onChannelNameChanged(unsigned channel, const std::string& name);

    IOSettingsManager* mManager;
    QStringList mNames;
};
