#pragma once

#include "device-bridge/OutputChannel.h"

#include <QAbstractListModel>
#include <QHash>
#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

// One level meter of a mixer output, in dB, with its clip light.
class OutputChannelMeter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(float value READ value NOTIFY valueChanged)
    Q_PROPERTY(bool clip READ clip NOTIFY clipChanged)

public:
    float value() const { return mValue; }
    bool clip() const { return mClip; }
    // The clip light first, then the level; each announced only when it changes.
    void reset(float value, bool clip);

signals:
    void valueChanged(float value);
    void clipChanged(bool clip);

private:
    float mValue = 0.0f;
    bool mClip = false;
};

// The outputs of the device's mixer, one row per output in the order the device first reported them, the
// headphones always first. A row changes with the device's report of the output's state; a user's edit is
// announced as outputChannelChanged for the owner to send. GUI thread only.
class OutputList : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles
    {
        NameRole = Qt::UserRole,
        ProcessedRole,
        PreActiveRole,
        AssignedRole,
        FaderLevelRole,
        BluetoothRole,
        AuxRole,
        SoloRole,
        MuteRole,
        MetersRole,
        PreRole,
        // The fader as the device itself last reported it; FaderLevelRole shows an edit at once.
        ReportedFaderLevelRole,
    };
    Q_ENUM(Roles)

    struct OutputChannel
    {
        OutputChannel() = default;
        // Throws std::out_of_range for an output without a name.
        OutputChannel(zorv::MixerOutputID id, const OutputChannelState& state);

        QString name;
        bool processed = false;
        bool preActive = false;
        bool assigned = false;
        float faderLevel = 0.0f;
        float reportedFaderLevel = 0.0f;
        bool bluetooth = false;
        bool aux = false;
        bool solo = false;
        bool mute = false;
        bool pre = false;
    };

    // Turns the device's running sums of squares into levels: one meter for a mono output, two for stereo.
    class OutputChannelMetersHandler
    {
    public:
        explicit OutputChannelMetersHandler(zorv::MixerOutputID id);

        void update(const OutputChannelData& data);
        void resetTimestamp() { mLast.blockTimestamp = 0; }
        std::vector<OutputChannelMeter*> model() const;

    private:
        std::vector<std::unique_ptr<OutputChannelMeter>> mMeters;
        float mLeftLevel = 0.0f;
        float mRightLevel = 0.0f;
        OutputChannelData mLast;
    };

    // The outputs the mixer page lists and their names; empty for any other output.
    static QString outputName(zorv::MixerOutputID id);
    static int meterCount(zorv::MixerOutputID id);

    explicit OutputList(QObject* parent = nullptr);
    ~OutputList() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QHash<int, QByteArray> roleNames() const override;

    bool contains(zorv::MixerOutputID id) const;
    bool insert(zorv::MixerOutputID id, const OutputChannel& channel);
    bool update(zorv::MixerOutputID id, const OutputChannelState& state);
    bool update(zorv::MixerOutputID id, const OutputChannelData& data);
    // The device's own report of the output's fader, its echo of an edit made here included. False for an
    // output not listed.
    bool reportFaderLevel(zorv::MixerOutputID id, float level);
    void resetTimestamps();
    // The device refused the last edit of `role`: its row shows again what it showed before that edit. False
    // when the last edit was of another role, or its output is gone.
    bool revertLastEdit(Roles role);

signals:
    void outputChannelChanged(zorv::MixerOutputID id, OutputList::Roles role, QVariant value);

private:
    bool isRow(const QModelIndex& index) const;

    // The row shows an edit at once; what it showed before stays here until the next edit.
    struct LastEdit
    {
        zorv::MixerOutputID id;
        Roles role;
        QVariant before;
    };
    std::optional<LastEdit> mLastEdit;

    std::vector<zorv::MixerOutputID> mOrder;
    std::unordered_map<zorv::MixerOutputID, OutputChannel> mRows;
    std::unordered_map<zorv::MixerOutputID, std::unique_ptr<OutputChannelMetersHandler>> mMeters;
};

Q_DECLARE_METATYPE(std::vector<OutputChannelMeter*>)
