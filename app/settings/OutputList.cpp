/*
 * Presents the mixer's outputs as an editable list, each with its own level meters. mOrder holds
 * the row order, while mRows and mMeters hold settings and meters by id; insert fills all three
 * together, and the lookups with at() count on that. An edit through setData changes the row,
 * keeps the earlier value in mLastEdit and goes out as outputChannelChanged, and revertLastEdit
 * can take that one edit back. States, fader reports and meter readings come in by id, and an
 * unknown id makes them return false.
 */
#include "settings/OutputList.h"

#include "settings/SettingsGuard.h"

#include <QQmlEngine>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

const std::unordered_map<zorv::MixerOutputID, QString>& outputNames()
{
    using Id = zorv::MixerOutputID;
    // A new output needs an entry here first: the OutputChannel constructor looks its name up with
    // at(), which throws for a missing id, while outputName() answers with an empty text.
    static const std::unordered_map<Id, QString> names{
        {Id::Channel1, QStringLiteral("output_1")},   {Id::Channel2, QStringLiteral("output_2")},
        {Id::Channel3, QStringLiteral("headphones")}, {Id::Channel4, QStringLiteral("usb1_2")},
        {Id::Channel5, QStringLiteral("usb_3")},      {Id::Channel6, QStringLiteral("usb_4")},
    };
    return names;
}

bool sourceOn(const OutputChannelState& state, zorv::StereoOutputChannelSource source)
{
    // A source missing from the map counts as off, just like one stored as false.
    const auto found = state.sources.find(source);
    return found != state.sources.end() && found->second;
}

// The level of the audio between two readings: the growth of the sum of squares over the blocks between
// them (32 samples each), in dB.
float levelDb(float sumGrowth, int64_t blocks)
{
    // A growth of 0.32 over one block is a mean square of 0.01, so an RMS of 0.1 and a level of
    // -20 dB. No growth at all gives minus infinity. The number of blocks must be above zero,
    // which the caller checks.
    return 20.0f * std::log10(std::sqrt(sumGrowth / static_cast<float>(blocks * 32)));
}

} // namespace

void OutputChannelMeter::reset(float value, bool clip)
{
    // Clip and level are compared separately, so each signal goes out only for its own change, and
    // the member is set before it.
    if (clip != mClip) {
        mClip = clip;
        emit clipChanged(clip);
    }
    // A level of minus infinity equals itself; a NaN never does, and is shown once.
    if (value != mValue) {
        mValue = value;
        emit valueChanged(value);
    }
}

// Whether the map has entries decides the kind of output, not whether a source is on: a state with
// one source switched off is still processed, and only an empty map makes it preActive. Both fader
// levels start out the same.
OutputList::OutputChannel::OutputChannel(zorv::MixerOutputID id, const OutputChannelState& state)
    : name(outputNames().at(id)), processed(!state.sources.empty()), preActive(state.sources.empty()),
      assigned(state.linkedToMasterLevel), faderLevel(state.faderLevel), reportedFaderLevel(state.faderLevel),
      bluetooth(sourceOn(state, zorv::StereoOutputChannelSource::BT)),
      aux(sourceOn(state, zorv::StereoOutputChannelSource::Aux)), solo(state.soloActive),
      mute(state.muteActive), pre(state.preEnabled)
{
}

OutputList::OutputChannelMetersHandler::OutputChannelMetersHandler(zorv::MixerOutputID id)
{
    for (int meter = 0; meter < meterCount(id); ++meter) {
        auto created = std::make_unique<OutputChannelMeter>();
        // The meters reach QML as bare pointers through MetersRole. Explicit C++ ownership keeps
        // the engine from deleting an object that a unique_ptr here still owns.
        QQmlEngine::setObjectOwnership(created.get(), QQmlEngine::CppOwnership);
        mMeters.push_back(std::move(created));
    }
}

void OutputList::OutputChannelMetersHandler::update(const OutputChannelData& data)
{
    // A timestamp that wrapped round counts as older, as the device's counter never does in one session.
    const int64_t blocks =
        static_cast<int64_t>(data.blockTimestamp) - static_cast<int64_t>(mLast.blockTimestamp);
    // Drops a repeated or older reading and keeps the divisor in levelDb above zero. mLast stays
    // untouched, so the next newer reading is measured from the last accepted one.
    if (blocks <= 0) {
        return;
    }
    const float left = data.sumSquaresLeft - mLast.sumSquaresLeft;
    // A sum that fell gives no usable growth, so this side keeps its level while the new sum
    // becomes the base. After 5, 2 and 3 the second reading changes nothing and the third measures
    // a growth of 1.
    if (left >= 0.0f) {
        mLeftLevel = levelDb(left, blocks);
    }
    const float right = data.sumSquaresRight - mLast.sumSquaresRight;
    if (right >= 0.0f) {
        mRightLevel = levelDb(right, blocks);
    }
    mLast = data;
    if (!mMeters.empty()) {
        mMeters[0]->reset(mLeftLevel, data.clipLeft);
    }
    // An output with a single meter shows the left side only; its right level is computed but not
    // displayed.
    if (mMeters.size() > 1) {
        mMeters[1]->reset(mRightLevel, data.clipRight);
    }
}

std::vector<OutputChannelMeter*> OutputList::OutputChannelMetersHandler::model() const
{
    // The vector is new on each call, but its pointers are the same meters, still owned by the
    // handler and valid only as long as it lives.
    std::vector<OutputChannelMeter*> meters;
    for (const auto& meter : mMeters) {
        meters.push_back(meter.get());
    }
    return meters;
}

QString OutputList::outputName(zorv::MixerOutputID id)
{
    const auto found = outputNames().find(id);
    return found == outputNames().end() ? QString() : found->second;
}

int OutputList::meterCount(zorv::MixerOutputID id)
{
    return id == zorv::MixerOutputID::Channel5 || id == zorv::MixerOutputID::Channel6 ? 1 : 2;
}

OutputList::OutputList(QObject* parent) : QAbstractListModel(parent) {}

OutputList::~OutputList() = default;

int OutputList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(mOrder.size());
}

bool OutputList::isRow(const QModelIndex& index) const
{
    return index.isValid() && index.row() >= 0 && index.row() < rowCount();
}

QVariant OutputList::data(const QModelIndex& index, int role) const
{
    if (!isRow(index)) {
        return {};
    }
    const zorv::MixerOutputID id = mOrder[static_cast<size_t>(index.row())];
    const OutputChannel& row = mRows.at(id);
    switch (role) {
    case NameRole:
        return row.name;
    case ProcessedRole:
        return row.processed;
    case PreActiveRole:
        return row.preActive;
    case AssignedRole:
        return row.assigned;
    case FaderLevelRole:
        return row.faderLevel;
    case ReportedFaderLevelRole:
        return row.reportedFaderLevel;
    case BluetoothRole:
        return row.bluetooth;
    case AuxRole:
        return row.aux;
    case SoloRole:
        return row.solo;
    case MuteRole:
        return row.mute;
    case MetersRole:
        return QVariant::fromValue(mMeters.at(id)->model());
    case PreRole:
        return row.pre;
    default:
        return {};
    }
}

bool OutputList::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!isRow(index)) {
        return false;
    }
    const zorv::MixerOutputID id = mOrder[static_cast<size_t>(index.row())];
    OutputChannel& row = mRows.at(id);
    // Taken before the switch, because data() reads the row as it stands now. It reaches mLastEdit
    // only once the role has proved editable, so a rejected role leaves the earlier edit in place.
    const LastEdit edit{id, static_cast<Roles>(role), data(index, role)};
    switch (role) {
    case AssignedRole:
        row.assigned = value.toBool();
        break;
    case FaderLevelRole:
        // The device's fader runs from 0 to 1; a drag or a step past an end asks for the end.
        row.faderLevel = std::clamp(value.toFloat(), 0.0f, 1.0f);
        // Returns early to send the clamped level, where the other roles pass on the caller's
        // value: a request for 1.3 is stored and sent as 1.0.
        mLastEdit = edit;
        emit outputChannelChanged(id, FaderLevelRole, row.faderLevel);
        return true;
    case BluetoothRole:
        row.bluetooth = value.toBool();
        break;
    case AuxRole:
        row.aux = value.toBool();
        break;
    case SoloRole:
        row.solo = value.toBool();
        break;
    case MuteRole:
        row.mute = value.toBool();
        break;
    case PreRole:
        row.pre = value.toBool();
        break;
    default:
        settingsLog(spdlog::level::warn, "OutputList::setData: Invalid role");
        return false;
    }
    mLastEdit = edit;
    emit outputChannelChanged(id, static_cast<Roles>(role), value);
    return true;
}

bool OutputList::revertLastEdit(Roles role)
{
    // Only the latest edit can be taken back, whichever output it was on. After a fader edit and
    // then a mute edit, a call for the fader returns false and the mute edit stays stored.
    if (!mLastEdit || mLastEdit->role != role) {
        return false;
    }
    // Copied because the next line empties the optional. Clearing it means a second call cannot
    // put the same old value back over a newer one.
    const LastEdit edit = *mLastEdit;
    mLastEdit.reset();
    const auto found = std::find(mOrder.begin(), mOrder.end(), edit.id);
    if (found == mOrder.end()) {
        return false;
    }
    OutputChannel& row = mRows.at(edit.id);
    switch (role) {
    case AssignedRole:
        row.assigned = edit.before.toBool();
        break;
    case FaderLevelRole:
        row.faderLevel = edit.before.toFloat();
        break;
    case BluetoothRole:
        row.bluetooth = edit.before.toBool();
        break;
    case AuxRole:
        row.aux = edit.before.toBool();
        break;
    case SoloRole:
        row.solo = edit.before.toBool();
        break;
    case MuteRole:
        row.mute = edit.before.toBool();
        break;
    case PreRole:
        row.pre = edit.before.toBool();
        break;
    default:
        return false;
    }
    const QModelIndex changed = index(static_cast<int>(found - mOrder.begin()));
    // Makes the views read the role again; otherwise they would go on showing the value that was
    // taken back.
    emit dataChanged(changed, changed, {role});
    return true;
}

Qt::ItemFlags OutputList::flags(const QModelIndex& index) const
{
    if (!isRow(index)) {
        return Qt::NoItemFlags;
    }
    return Qt::ItemIsEditable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

QHash<int, QByteArray> OutputList::roleNames() const
{
    return {{NameRole, "name"},
            {ProcessedRole, "processed"},
            {PreActiveRole, "preActive"},
            {AssignedRole, "assigned"},
            {FaderLevelRole, "faderLevel"},
            {BluetoothRole, "bluetooth"},
            {AuxRole, "aux"},
            {SoloRole, "solo"},
            {MuteRole, "mute"},
            {MetersRole, "meters"},
            {PreRole, "pre"},
            {ReportedFaderLevelRole, "reportedFaderLevel"}};
}

bool OutputList::contains(zorv::MixerOutputID id) const
{
    return mRows.count(id) > 0;
}

bool OutputList::insert(zorv::MixerOutputID id, const OutputChannel& channel)
{
    // An output already in the list keeps its settings and meters; update() is the way to change
    // it.
    if (contains(id)) {
        return false;
    }
    // Channel3 goes to the top whenever it arrives, and the others follow in order of arrival:
    // inserting Channel1, Channel2 and Channel3 gives the rows Channel3, Channel1, Channel2.
    const int row = id == zorv::MixerOutputID::Channel3 ? 0 : rowCount();
    beginInsertRows(QModelIndex(), row, row);
    // All three containers must be filled before endInsertRows, since views may then read the new
    // row and data() looks it up with at(), which throws for a missing id.
    mOrder.insert(mOrder.begin() + row, id);
    mRows.emplace(id, channel);
    mMeters.emplace(id, std::make_unique<OutputChannelMetersHandler>(id));
    endInsertRows();
    return true;
}

bool OutputList::update(zorv::MixerOutputID id, const OutputChannelState& state)
{
    if (!contains(id)) {
        return false;
    }
    // A state shown at once is not the device's word on the fader: that stays as the device reported it.
    OutputChannel next(id, state);
    // The constructor copied the state's fader level into both fields, so the old report is put
    // back. With 0.5 reported and 0.8 in the state, the row ends at 0.8 shown and 0.5 reported.
    next.reportedFaderLevel = mRows[id].reportedFaderLevel;
    mRows[id] = next;
    int row = 0;
    // The loop needs no end check, because contains() found the id in mRows and insert puts the
    // same id in mOrder.
    while (mOrder[static_cast<size_t>(row)] != id) {
        ++row;
    }
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed,
                     {AssignedRole, FaderLevelRole, BluetoothRole, AuxRole, SoloRole, MuteRole, PreRole});
    return true;
}

bool OutputList::reportFaderLevel(zorv::MixerOutputID id, float level)
{
    const auto found = mRows.find(id);
    if (found == mRows.end()) {
        return false;
    }
    // A repeated report still returns true, as the result tells whether the output exists, not
    // whether something changed.
    if (found->second.reportedFaderLevel == level) {
        return true;
    }
    // The shown faderLevel stays as it is, so a report does not move the fader under a drag.
    found->second.reportedFaderLevel = level;
    int row = 0;
    while (mOrder[static_cast<size_t>(row)] != id) {
        ++row;
    }
    const QModelIndex changed = index(row);
    emit dataChanged(changed, changed, {ReportedFaderLevelRole});
    return true;
}

bool OutputList::update(zorv::MixerOutputID id, const OutputChannelData& data)
{
    const auto found = mMeters.find(id);
    if (found == mMeters.end()) {
        return false;
    }
    // No dataChanged is needed here: the row keeps the same meter objects, and these announce new
    // levels through their own signals.
    found->second->update(data);
    return true;
}

void OutputList::resetTimestamps()
{
    // Each handler compares readings with its own last timestamp, so all of them are reset; one
    // left at a high count would drop the readings of a counter that starts again from a low one.
    for (auto& [id, handler] : mMeters) {
        handler->resetTimestamp();
    }
}
