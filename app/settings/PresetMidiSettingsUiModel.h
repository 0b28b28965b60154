#pragma once

#include "zq-vexa-shared/source/OnLoadMidiMsgAssignments/OnLoadMidiMsgAssignments.h"

#include <QAbstractListModel>
#include <QByteArray>
#include <QHash>

#include <vector>

class IPresetMidiSettingsManager;

// The MIDI messages the current preset sends when it loads, as a list of five rows with one selected
// message. Rows past the held messages read as empty. Requests go to the device; the rows change only with
// the device's reports. The selection is the views' alone and never reaches the device. GUI thread only.
class PresetMidiSettingsUiModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int size READ size NOTIFY sizeChanged)
    Q_PROPERTY(int capacity READ capacity CONSTANT)

public:
    enum Roles
    {
        EmptyRole = 0,
        SelectedRole = 1,
        ChannelRole = 2,
        ProgramChangeRole = 3,
        NumberRole = 4,
        ValueRole = 5,
    };

    // A CC number that stands for "no control change".
    static constexpr int kNoControlChange = 128;

    class MidiChannelAssignment
    {
    public:
        MidiChannelAssignment() = default;
        explicit MidiChannelAssignment(const zorv::OnLoadMidiMessageFunction& message);

        bool isEmpty() const { return mEmpty; }
        bool isSelected() const { return mSelected; }
        void setSelected(bool selected) { mSelected = selected; }
        const zorv::OnLoadMidiMessageFunction& toMidiFunction() const { return mMessage; }
        // Takes the other's message and keeps its own flags.
        void replace(const MidiChannelAssignment& other) { mMessage = other.mMessage; }

    private:
        bool mEmpty = true;
        bool mSelected = false;
        zorv::OnLoadMidiMessageFunction mMessage;
    };

    // Subscribes to the manager's reports for its own lifetime; the manager must outlive it.
    explicit PresetMidiSettingsUiModel(IPresetMidiSettingsManager& manager, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The number of held messages; a preset may hold more than the rows show.
    int size() const;
    int capacity() const;
    // -1 without a selection.
    int selectedAssignmentIndex() const;

    // Asked of the device even past the limit or with a channel outside 1-16 (both logged): the device
    // decides.
    Q_INVOKABLE void addAssignment(int channel);
    // The changes and the removal act on the selected message; without one they do nothing.
    Q_INVOKABLE void changeMidiChannel(int channel);
    Q_INVOKABLE void changeMidiPCNumber(int number);
    // kNoControlChange also clears the CC value.
    Q_INVOKABLE void changeMidiCCNumber(int number);
    Q_INVOKABLE void changeMidiCCValue(int value);
    Q_INVOKABLE void removeCurrentAssignment();
    Q_INVOKABLE void select(int index);

signals:
    void sizeChanged(int size);

private:
    static constexpr int kCapacity = static_cast<int>(zorv::OnLoadMidiMsgAssignments::MAX_ASSIGNMENTS);

    void append(const zorv::OnLoadMidiMessageFunction& message);
    void change(unsigned int index, const zorv::OnLoadMidiMessageFunction& message);
    void remove(unsigned int index);
    void reset(const zorv::OnLoadMidiMsgAssignments& assignments);

    template <typename Edit>
    void requestChange(Edit edit);
    void emitRowChanged(int row);
    void emitAllRowsChanged();

    IPresetMidiSettingsManager& mManager;
    std::vector<MidiChannelAssignment> mAssignments;
};
