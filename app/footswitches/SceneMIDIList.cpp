/*
 * Holds the messages by value and serves their fields as model roles. Changes take two paths:
 * append and remove work on a copy and only emit listChanged, leaving the rows to a later
 * update(), while the field setters share updateField, which writes into the stored row and then
 * emits. Row numbers from outside are tested with isRow before use.
 */
#include "footswitches/SceneMIDIList.h"

SceneMIDIList::SceneMIDIList(QObject* parent) : QAbstractListModel(parent) {}

int SceneMIDIList::rowCount(const QModelIndex& parent) const
{
    // A flat list: rows have no children, or views and testers would walk it as a tree.
    return parent.isValid() ? 0 : static_cast<int>(mMessages.size());
}

QVariant SceneMIDIList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !isRow(index.row())) {
        return {};
    }
    const auto& message = mMessages[static_cast<std::size_t>(index.row())];
    switch (role) {
    case ChannelRole:
        return static_cast<int>(message.channel);
    case ProgramChangeRole:
        return static_cast<int>(message.pcValue);
    case CcNumberRole:
        return static_cast<int>(message.ccNumber);
    case CcValueRole:
        return static_cast<int>(message.ccValue);
    default:
        return {};
    }
}

QHash<int, QByteArray> SceneMIDIList::roleNames() const
{
    return {
        {ChannelRole, "channel"},
        {ProgramChangeRole, "programChange"},
        {CcNumberRole, "ccNumber"},
        {CcValueRole, "ccValue"},
    };
}

bool SceneMIDIList::empty() const
{
    return mMessages.empty();
}

void SceneMIDIList::update(const std::vector<zorv::OnLoadMidiMessageFunction>& messages)
{
    // Remembered before the rows are replaced, because emptyChanged reports a flip only: going
    // from two messages to three emits nothing.
    const bool wasEmpty = empty();
    beginResetModel();
    mMessages = messages;
    endResetModel();
    if (wasEmpty != empty()) {
        emit emptyChanged(empty());
    }
}

void SceneMIDIList::append(int channel, int pc, int ccNumber, int ccValue)
{
    // A copy is extended, since growing mMessages itself would change the row count without the
    // model telling its views.
    auto messages = mMessages;
    messages.push_back({static_cast<uint32_t>(channel), static_cast<uint32_t>(pc),
                        static_cast<uint32_t>(ccNumber), static_cast<uint32_t>(ccValue)});
    emit listChanged(messages);
}

void SceneMIDIList::remove(int index)
{
    // Erasing at a position outside the vector would be undefined behaviour.
    if (!isRow(index)) {
        return;
    }
    auto messages = mMessages;
    messages.erase(messages.begin() + index);
    emit listChanged(messages);
}

void SceneMIDIList::updateChannel(int index, int channel)
{
    updateField(index, &zorv::OnLoadMidiMessageFunction::channel, channel);
}

void SceneMIDIList::updatePC(int index, int pc)
{
    updateField(index, &zorv::OnLoadMidiMessageFunction::pcValue, pc);
}

void SceneMIDIList::updateCC(int index, int cc)
{
    updateField(index, &zorv::OnLoadMidiMessageFunction::ccNumber, cc);
}

void SceneMIDIList::updateCCValue(int index, int ccValue)
{
    updateField(index, &zorv::OnLoadMidiMessageFunction::ccValue, ccValue);
}

bool SceneMIDIList::isRow(int index) const
{
    return index >= 0 && index < rowCount();
}

void SceneMIDIList::updateField(int index, uint32_t zorv::OnLoadMidiMessageFunction::*field, int value)
{
    if (!isRow(index)) {
        return;
    }
    uint32_t& stored = mMessages[static_cast<std::size_t>(index)].*field;
    const auto next = static_cast<uint32_t>(value);
    // Writing back the value already shown ends here, so it causes no new request.
    if (stored == next) {
        return;
    }
    stored = next;
    // The signal takes the list by value. A slot may call update() and replace mMessages, so the
    // reference above is not used after this point.
    emit listChanged(mMessages);
    const QModelIndex row = this->index(index);
    emit dataChanged(row, row);
}
