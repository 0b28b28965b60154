#pragma once

#include "Shared/MixerTypes.h"

#include <QAbstractListModel>
#include <QVariantList>

#include <array>
#include <map>

// The global EQ's ten band levels and its overall gain ("VOL") as eleven rows, each with a level from 0 to
// 1 (0.5 is the centre). A change from the views is announced as levelChanged for the owner to send; the
// rows show the device's levels only, which arrive through update(). GUI thread only.
class GlobalEqBandsList : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Bands
    {
        Band31Hz = 0,
        Band62Hz,
        Band125Hz,
        Band250Hz,
        Band500Hz,
        Band1kHz,
        Band2kHz,
        Band4kHz,
        Band8kHz,
        Band16kHz,
        OverallGain,
    };
    Q_ENUM(Bands)

    enum Roles
    {
        NameRole = Qt::UserRole + 1,
        LevelRole,
        FrequencyRole, // "31 Hz" ... "16 kHz", "Volume"
        LevelTextRole, // the level as a player reads it (levelText); "\u2014" until the device reported it
        // The level the device itself last reported. `level` may show a change from here at once, as the
        // device's link echoes it; this one moves only with the device's own report.
        ReportedLevelRole,
    };

    explicit GlobalEqBandsList(QObject* parent = nullptr);

    // Equal under the EQ's tolerance: |a - b| * 100000 <= min(|a|, |b|); 0 equals only 0.
    static bool fuzzyEqual(float a, float b);
    static QString bandName(int row);
    static QString frequencyLabel(int row);
    // A band's level centred on flat: "0%" at 0.5, "+100%" at full boost, "-100%" at full cut (a true
    // minus sign); the overall gain as 0-100%.
    Q_INVOKABLE static QString levelText(int row, float level);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // Announces the wanted level without showing it: the row changes with the device's report.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QHash<int, QByteArray> roleNames() const override;

    float level(int row) const;

    // Rows startIndex to endIndex, each {"band": name, "level": level}; empty (and logged) when out of range.
    Q_INVOKABLE QVariantList getSubset(uint startIndex, uint endIndex) const;
    // The front-panel footswitch item showing band position `index` on the device's own screen.
    Q_INVOKABLE int getFtswForIndex(uint index) const;
    // Clamped to 0-1 and announced, unless it is the level last asked for since the device's last report; the
    // row keeps showing the device's level. A name that is not a band's is logged and changes nothing.
    Q_INVOKABLE void setBandLevel(const QString& bandName, float level);

    // The device's levels. Only bands 0-9 are taken: a report naming any other band is logged and that
    // entry dropped, so the overall gain is set by `overallGain` alone. The bands named, and the gain when
    // `gainReported`, read as known from then on.
    void update(const std::map<zorv::ZQVGlobalEQBands, float>& bandLevels, float overallGain,
                bool gainReported = true);
    // The device that reported the levels has gone: they read as unknown until the next one reports.
    void forgetLevels();
    // The device's own report of the levels (all ten bands, and the gain), which the shown levels may have
    // anticipated.
    void setReportedLevels(const std::map<zorv::ZQVGlobalEQBands, float>& bandLevels, float overallGain);
    float reportedLevel(int row) const;
    bool levelKnown(int row) const;

signals:
    void levelChanged(GlobalEqBandsList::Bands band, float level);

private:
    bool isRow(const QModelIndex& index) const;

    std::map<int, float> mLevels;
    // The levels asked for since the device's last report.
    std::map<int, float> mAsked;
    std::array<bool, OverallGain + 1> mKnown{};
    std::array<float, OverallGain + 1> mReported{};
};
