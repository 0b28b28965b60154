/*
 * Shows the current preset's MIDI messages and turns the views' edits into requests to the
 * manager. A request leaves mAssignments untouched; the manager's callbacks later run append,
 * change, remove or reset, which alter the held messages and notify the views. The selection is a
 * flag kept in the held rows, and the edits use it to find their target. Since the row count is
 * fixed, adding and removing messages is announced as changed data, not as inserted or removed
 * rows.
 */
#include "settings/PresetMidiSettingsUiModel.h"

#include "device-bridge/IPresetMidiSettingsManager.h"
#include "log/Logger.h"

#include <cstdint>

namespace {

// Stands in for the rows past the held messages; its mEmpty keeps the default true.
const PresetMidiSettingsUiModel::MidiChannelAssignment kEmptyRow;

void logWarning(const char* text)
{
    Logger::get().write(LogCategory::Backend, spdlog::level::warn, text);
}

void logError(const char* text)
{
    Logger::get().write(LogCategory::Backend, spdlog::level::err, text);
}

} // namespace

// The only place where a row becomes non-empty; replace leaves the flag alone.
PresetMidiSettingsUiModel::MidiChannelAssignment::MidiChannelAssignment(
    const zorv::OnLoadMidiMessageFunction& message)
    : mEmpty(false), mMessage(message)
{
}

PresetMidiSettingsUiModel::PresetMidiSettingsUiModel(IPresetMidiSettingsManager& manager, QObject* parent)
    : QAbstractListModel(parent), mManager(manager)
{
    mManager.callOnMidiMsgAssignmentAdded(
        this, [this](const zorv::OnLoadMidiMessageFunction& message) { append(message); });
    mManager.callOnMidiMsgAssignmentChanged(
        this, [this](unsigned int index, const zorv::OnLoadMidiMessageFunction& message) {
            change(index, message);
        });
    mManager.callOnMidiMsgAssignmentRemoved(this, [this](unsigned int index) { remove(index); });
    mManager.callOnMidiMsgAssignmentsUpdated(
        this, [this](const zorv::OnLoadMidiMsgAssignments& assignments) { reset(assignments); });
}

int PresetMidiSettingsUiModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat, so a valid parent has no children. The count does not depend on the held
    // messages, which is why append and remove need no beginInsertRows or beginRemoveRows.
    return parent.isValid() ? 0 : kCapacity;
}

QVariant PresetMidiSettingsUiModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.parent().isValid() || index.row() < 0 || index.row() >= kCapacity) {
        return {};
    }
    const auto row = static_cast<std::size_t>(index.row());
    // With three messages held, rows 0 to 2 read their own and rows 3 and 4 read kEmptyRow.
    const MidiChannelAssignment& assignment = row < mAssignments.size() ? mAssignments[row] : kEmptyRow;
    const zorv::OnLoadMidiMessageFunction& message = assignment.toMidiFunction();
    switch (role) {
    case EmptyRole:
        return assignment.isEmpty();
    case SelectedRole:
        return assignment.isSelected();
    case ChannelRole:
        return static_cast<int>(message.channel);
    case ProgramChangeRole:
        return static_cast<int>(message.pcValue);
    case NumberRole:
        return static_cast<int>(message.ccNumber);
    case ValueRole:
        return static_cast<int>(message.ccValue);
    default:
        return {};
    }
}

// The ids 0 to 5 overlap Qt's built-in roles, DisplayRole being 0, so the base class's names are
// not merged in.
QHash<int, QByteArray> PresetMidiSettingsUiModel::roleNames() const
{
    return {
        {EmptyRole, "empty"},     {SelectedRole, "selected"},
        {ChannelRole, "channel"}, {ProgramChangeRole, "programChange"},
        {NumberRole, "number"},   {ValueRole, "value"},
    };
}

int PresetMidiSettingsUiModel::size() const
{
    return static_cast<int>(mAssignments.size());
}

int PresetMidiSettingsUiModel::capacity() const
{
    return kCapacity;
}

int PresetMidiSettingsUiModel::selectedAssignmentIndex() const
{
    // The flag moves with its message, so the index found here stays right after an earlier row is
    // erased.
    for (std::size_t i = 0; i < mAssignments.size(); ++i) {
        if (mAssignments[i].isSelected()) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void PresetMidiSettingsUiModel::addAssignment(int channel)
{
    if (size() >= kCapacity) {
        logWarning("MIDI assignment limit has been reached");
    }
    if (channel < 1 || channel > 16) {
        logError("Invalid MIDI channel value");
    }
    zorv::OnLoadMidiMessageFunction message;
    // Sent as given, counted from 1 and not from 0. A new message starts with program change 0 and
    // no control change.
    message.channel = static_cast<uint32_t>(channel);
    message.pcValue = 0;
    message.ccNumber = kNoControlChange;
    message.ccValue = 0;
    mManager.addOnLoadMidiMsgAssignment(message);
}

// Edits a copy of the selected message and sends it whole, with its index; the row itself waits
// for the device's report, which arrives in change. Only the four change methods below use the
// template, so its body can stay in this file.
template <typename Edit>
void PresetMidiSettingsUiModel::requestChange(Edit edit)
{
    const int selected = selectedAssignmentIndex();
    if (selected < 0) {
        return;
    }
    zorv::OnLoadMidiMessageFunction message =
        mAssignments[static_cast<std::size_t>(selected)].toMidiFunction();
    edit(message);
    mManager.changeOnLoadMidiMsgAssignment(static_cast<unsigned int>(selected), message);
}

void PresetMidiSettingsUiModel::changeMidiChannel(int channel)
{
    requestChange(
        [channel](zorv::OnLoadMidiMessageFunction& m) { m.channel = static_cast<uint32_t>(channel); });
}

void PresetMidiSettingsUiModel::changeMidiPCNumber(int number)
{
    requestChange(
        [number](zorv::OnLoadMidiMessageFunction& m) { m.pcValue = static_cast<uint32_t>(number); });
}

void PresetMidiSettingsUiModel::changeMidiCCNumber(int number)
{
    requestChange([number](zorv::OnLoadMidiMessageFunction& m) {
        m.ccNumber = static_cast<uint32_t>(number);
        // Choosing 128 on a message with CC 7 and value 100 sends 128 and 0, so no value is left
        // behind without a controller.
        if (number == kNoControlChange) {
            m.ccValue = 0;
        }
    });
}

void PresetMidiSettingsUiModel::changeMidiCCValue(int value)
{
    requestChange([value](zorv::OnLoadMidiMessageFunction& m) { m.ccValue = static_cast<uint32_t>(value); });
}

void PresetMidiSettingsUiModel::removeCurrentAssignment()
{
    const int selected = selectedAssignmentIndex();
    if (selected < 0) {
        return;
    }
    // The row stays until the device reports the removal, which arrives in remove.
    mManager.removeOnLoadMidiMsgAssignment(static_cast<unsigned int>(selected));
}

void PresetMidiSettingsUiModel::select(int index)
{
    // Only held messages can be selected: with three held, index 3 is a visible but empty row and
    // is refused.
    if (index < 0 || index >= size()) {
        logError("Invalid MIDI assignment index");
        return;
    }
    // The old flag is cleared before the new one is set, so two rows are never selected together.
    // Selecting the same row again ends with it selected.
    const int previous = selectedAssignmentIndex();
    if (previous >= 0) {
        mAssignments[static_cast<std::size_t>(previous)].setSelected(false);
        emitRowChanged(previous);
    }
    mAssignments[static_cast<std::size_t>(index)].setSelected(true);
    emitRowChanged(index);
}

void PresetMidiSettingsUiModel::append(const zorv::OnLoadMidiMessageFunction& message)
{
    if (size() >= kCapacity) {
        return;
    }
    mAssignments.emplace_back(message);
    // Sent before select, so the views have been told of the new message by the time its row is
    // announced as selected.
    emitAllRowsChanged();
    emit sizeChanged(size());
    select(size() - 1);
}

void PresetMidiSettingsUiModel::change(unsigned int index, const zorv::OnLoadMidiMessageFunction& message)
{
    if (index >= mAssignments.size()) {
        return;
    }
    // replace takes only the message; assigning the whole temporary would clear the selected flag
    // of the row being edited.
    mAssignments[index].replace(MidiChannelAssignment(message));
    emitRowChanged(static_cast<int>(index));
}

void PresetMidiSettingsUiModel::remove(unsigned int index)
{
    if (index >= mAssignments.size()) {
        return;
    }
    // Read before the erase, which destroys the flag along with the row.
    const bool wasSelected = mAssignments[index].isSelected();
    mAssignments.erase(mAssignments.begin() + index);
    if (wasSelected && !mAssignments.empty()) {
        // The selection passes to the row above: removing selected row 2 selects row 1. Row 0 has
        // none above, so its successor takes over; the test also keeps the unsigned index - 1 from
        // wrapping.
        mAssignments[index == 0 ? 0 : index - 1].setSelected(true);
    }
    // Every row after the removed one moves up and the last held one turns empty, so one changed
    // row would not be enough.
    emitAllRowsChanged();
    emit sizeChanged(size());
}

void PresetMidiSettingsUiModel::reset(const zorv::OnLoadMidiMsgAssignments& assignments)
{
    beginResetModel();
    mAssignments.clear();
    for (const zorv::OnLoadMidiMessageFunction& message : assignments.getUnderlying()) {
        // Messages past the visible rows are kept too, so size() can exceed the row count.
        mAssignments.emplace_back(message);
    }
    // The old selection went with the cleared rows, so the first message is selected again; an
    // empty preset has no selection.
    if (!mAssignments.empty()) {
        mAssignments.front().setSelected(true);
    }
    endResetModel();
    // Sent after endResetModel, so a view that reacts to the size already reads the new rows.
    emit sizeChanged(size());
}

void PresetMidiSettingsUiModel::emitRowChanged(int row)
{
    // Messages past the five rows are held but have no row to notify.
    if (row < kCapacity) {
        // No roles are named, which tells the views that all of them may have changed.
        emit dataChanged(index(row), index(row));
    }
}

void PresetMidiSettingsUiModel::emitAllRowsChanged()
{
    // Covers the empty rows as well, because a message may just have left one of them.
    emit dataChanged(index(0), index(kCapacity - 1));
}
