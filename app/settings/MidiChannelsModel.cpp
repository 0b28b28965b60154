/*
 * Holds the MIDI channel names as list rows and follows the device's reports, whole or one name at
 * a time. A rename goes to the manager alone, and the row changes when the callback reaches
 * onChannelNameChanged. Each path that changes names ends in channelsUpdated, which refreshes the
 * names property.
 */
#include "settings/MidiChannelsModel.h"

#include "device-bridge/IOSettingsManager.h"
#include "settings/SettingsGuard.h"

MidiChannelsModel::MidiChannelsModel(IOSettingsManager* manager) : mManager(manager)
{
    // Empty rows exist from the start, so a single name can be reported before the full set has
    // arrived.
    mNames.reserve(getNumberedMidiChannelsCount());
    for (int channel = 0; channel < getNumberedMidiChannelsCount(); ++channel) {
        mNames.append(QString());
    }
    init();
}

void MidiChannelsModel::init()
{
    if (!mManager) {
        return;
    }
    mManager->callOnAllMidiChannelNamesChanged(
        this, [this](const std::array<std::string, 17>& names) { reset(names); });
    mManager->callOnMidiChannelNameChanged(
        this, [this](unsigned channel, const std::string& name) { onChannelNameChanged(channel, name); });
}

int MidiChannelsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(mNames.size());
}

QVariant MidiChannelsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount()) {
        return {};
    }
    switch (role) {
    case NameRole:
        return mNames.at(index.row());
    case NumberRole:
        return static_cast<uint>(index.row() + 1);
    default:
        return {};
    }
}

QHash<int, QByteArray> MidiChannelsModel::roleNames() const
{
    return {{NameRole, "name"}, {NumberRole, "number"}};
}

void MidiChannelsModel::setNames(const QStringList& names)
{
    // An equal list changes nothing and emits nothing, which also ends a two-way binding's loop.
    if (names == mNames) {
        return;
    }
    beginResetModel();
    mNames = names;
    endResetModel();
    emit channelsUpdated();
}

void MidiChannelsModel::reset(const std::array<std::string, 17>& names)
{
    beginResetModel();
    mNames.clear();
    // Starts at 1 to leave out Omni, so 17 elements give 16 rows: names[1] lands in row 0 and
    // names[16] in row 15.
    for (size_t channel = 1; channel < names.size(); ++channel) {
        mNames.append(QString::fromStdString(names[channel]));
    }
    endResetModel();
    emit channelsUpdated();
}

void MidiChannelsModel::onChannelNameChanged(unsigned channel, const std::string& name)
{
    // Channel 5 gives row 4. With sixteen rows, channel 17 asks for row 16, for which index()
    // returns an invalid index.
    const QModelIndex row = channel == 0 ? QModelIndex() : index(static_cast<int>(channel) - 1);
    if (!row.isValid()) {
        settingsLog(spdlog::level::critical, "Unable to rename channel " + std::to_string(channel));
        return;
    }
    mNames[row.row()] = QString::fromStdString(name);
    emit dataChanged(row, row, {NameRole});
    emit channelsUpdated();
}

void MidiChannelsModel::renameChannel(int channelNumber, const QString& channelName)
{
    if (mManager) {
        mManager->setMidiChannelName(static_cast<zorv::GlobalSettings::MidiReceiveChannel>(channelNumber),
                                     channelName.toStdString());
    }
}

QString MidiChannelsModel::getChannelName(int channelNumber) const
{
    const int row = channelNumber - 1;
    return row >= 0 && row < rowCount() ? mNames.at(row) : QString();
}

QList<int> MidiChannelsModel::getChannelNumbers() const
{
    // Built on the first call and kept; later calls return a cheap, implicitly shared copy.
    static const QList<int> numbers = [] {
        QList<int> all;
        for (int channel = 1; channel <= getNumberedMidiChannelsCount(); ++channel) {
            all.append(channel);
        }
        return all;
    }();
    return numbers;
}
