#pragma once

#include "footswitches/FootswitchMetaTypes.h"

#include <QAbstractListModel>

#include <vector>

// The MIDI messages a scene function sends with its scene, one row per message. Adding and removing rows
// only asks for the new list (listChanged): the rows follow when the device reports the function back.
// Edits of a field change the row at once.
class SceneMIDIList : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(bool empty READ empty NOTIFY emptyChanged)
    Q_PROPERTY(int pcOffValue READ pcOffValue CONSTANT)
    Q_PROPERTY(int ccOffValue READ ccOffValue CONSTANT)

public:
    enum Roles
    {
        ChannelRole = Qt::UserRole + 1,
        ProgramChangeRole,
        CcNumberRole,
        CcValueRole,
    };

    // The program-change value and the control-change number of a row that sends none.
    static constexpr int kPcOffValue = 129;
    static constexpr int kCcOffValue = 128;

    explicit SceneMIDIList(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    bool empty() const;
    int pcOffValue() const { return kPcOffValue; }
    int ccOffValue() const { return kCcOffValue; }

    // Replaces all rows.
    void update(const std::vector<zorv::OnLoadMidiMessageFunction>& messages);

    Q_INVOKABLE void append(int channel, int pc, int ccNumber, int ccValue);
    Q_INVOKABLE void remove(int index);
    Q_INVOKABLE void updateChannel(int index, int channel);
    Q_INVOKABLE void updatePC(int index, int pc);
    Q_INVOKABLE void updateCC(int index, int cc);
    Q_INVOKABLE void updateCCValue(int index, int ccValue);

signals:
    // The whole list the function should now have.
    void listChanged(std::vector<zorv::OnLoadMidiMessageFunction> data);
    void emptyChanged(bool empty);

private:
    bool isRow(int index) const;
    void updateField(int index, uint32_t zorv::OnLoadMidiMessageFunction::*field, int value);

    std::vector<zorv::OnLoadMidiMessageFunction> mMessages;
};
