/*
 * Keeps eleven EQ rows in stores that share one row number: shown levels, levels asked for, known
 * flags and the device's own reported levels. A wish from the views enters through setData or
 * setBandLevel and leaves as levelChanged without touching the shown level. The answer returns
 * through update, which overwrites the shown levels, drops the outstanding wishes and signals the
 * views. setReportedLevels fills a separate store that only ReportedLevelRole reads.
 */
#include "settings/GlobalEqBandsList.h"

#include "settings/FrontPanelFootswitches.h"
#include "settings/SettingsGuard.h"

#include <QVariantMap>

#include <algorithm>
#include <array>
#include <cmath>
#include <typeinfo>

namespace {

// The order must follow the Bands enum, as must kFrequencies, because both are indexed by row.
// setBandLevel also looks rows up by these names, so they must stay unique.
const std::array<const char*, 11> kBandNames{"31", "62", "125", "250", "500", "1k",
                                             "2k", "4k", "8k",  "16k", "VOL"};
// Rows below this are bands. Row 10, the overall gain, is left out so that a report entry for band
// 10 cannot overwrite it.
constexpr int kBandCount = 10;
const std::array<const char*, 11> kFrequencies{"31 Hz", "62 Hz", "125 Hz", "250 Hz", "500 Hz", "1 kHz",
                                               "2 kHz", "4 kHz", "8 kHz",  "16 kHz", "Volume"};

} // namespace

GlobalEqBandsList::GlobalEqBandsList(QObject* parent) : QAbstractListModel(parent)
{
    // rowCount is the size of this map, so all eleven keys must exist from the start and no other
    // key may ever be added.
    for (int row = 0; row <= OverallGain; ++row) {
        mLevels[row] = 0.5f;
    }
    mReported.fill(0.5f);
}

bool GlobalEqBandsList::fuzzyEqual(float a, float b)
{
    // The tolerance scales with the smaller value. Against 0.5, a level of 0.500004 gives 0.4 <=
    // 0.5 and is equal, while 0.50001 gives about 1.0 and differs.
    return std::fabs(a - b) * 100000.f <= std::min(std::fabs(a), std::fabs(b));
}

QString GlobalEqBandsList::bandName(int row)
{
    return row >= 0 && row < static_cast<int>(kBandNames.size()) ? QString::fromLatin1(kBandNames[row])
                                                                 : QString();
}

QString GlobalEqBandsList::frequencyLabel(int row)
{
    return row >= 0 && row < static_cast<int>(kFrequencies.size()) ? QString::fromLatin1(kFrequencies[row])
                                                                   : QString();
}

QString GlobalEqBandsList::levelText(int row, float level)
{
    if (row == OverallGain) {
        return QStringLiteral("%1%").arg(std::lround(std::clamp(level, 0.0f, 1.0f) * 100.0f));
    }
    // A band is flat at 0.5: its level reads as boost (+) above and cut (-) below, in percent of the travel
    // to either end.
    const long offset = std::lround((std::clamp(level, 0.0f, 1.0f) - 0.5f) * 200.0f);
    // Tested after rounding, so a level of 0.501 (0.2, rounded to 0) reads "0%" and not "+0%".
    if (offset == 0) {
        return QStringLiteral("0%");
    }
    // The sign is part of the text, so a cut is negated first: 0.25 gives -50 and reads as a minus
    // sign followed by 50%.
    return offset > 0 ? QStringLiteral("+%1%").arg(offset) : QStringLiteral("\u2212%1%").arg(-offset);
}

int GlobalEqBandsList::rowCount(const QModelIndex& parent) const
{
    // Rows of a flat list have no children, so a valid parent has to answer 0.
    return parent.isValid() ? 0 : static_cast<int>(mLevels.size());
}

bool GlobalEqBandsList::isRow(const QModelIndex& index) const
{
    return index.isValid() && index.model() == this && index.row() >= 0 && index.row() < rowCount() &&
           index.column() >= 0;
}

QVariant GlobalEqBandsList::data(const QModelIndex& index, int role) const
{
    if (!isRow(index)) {
        return {};
    }
    switch (role) {
    case NameRole:
        return bandName(index.row());
    case LevelRole:
        return level(index.row());
    case FrequencyRole:
        return frequencyLabel(index.row());
    case LevelTextRole:
        // Only the text hides an unknown level; LevelRole still delivers the stored number.
        return levelKnown(index.row()) ? levelText(index.row(), level(index.row())) : QStringLiteral("\u2014");
    case ReportedLevelRole:
        return reportedLevel(index.row());
    default:
        return {};
    }
}

bool GlobalEqBandsList::setData(const QModelIndex& index, const QVariant& value, int role)
{
    bool converts = false;
    const float wanted = value.toFloat(&converts);
    if (role != LevelRole || !isRow(index) || !converts) {
        return false;
    }
    // Compared with the shown level, whereas setBandLevel compares with the last wish first.
    if (fuzzyEqual(wanted, level(index.row()))) {
        return false;
    }
    emit levelChanged(static_cast<Bands>(index.row()), wanted);
    return true;
}

Qt::ItemFlags GlobalEqBandsList::flags(const QModelIndex& index) const
{
    if (index.row() < 0 || index.column() < 0 || index.model() != this) {
        return Qt::NoItemFlags;
    }
    return Qt::ItemIsEditable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

QHash<int, QByteArray> GlobalEqBandsList::roleNames() const
{
    // Delegates bind to these names, so renaming one breaks the views that use it.
    return {{NameRole, "name"},
            {LevelRole, "level"},
            {FrequencyRole, "frequency"},
            {LevelTextRole, "levelText"},
            {ReportedLevelRole, "reportedLevel"}};
}

float GlobalEqBandsList::level(int row) const
{
    const auto found = mLevels.find(row);
    return found == mLevels.end() ? 0.0f : found->second;
}

QVariantList GlobalEqBandsList::getSubset(uint startIndex, uint endIndex) const
{
    // Both ends are included: 0 to 10 gives eleven entries, 10 to 10 gives one, and 3 to 2 or 0 to
    // 11 is turned away.
    if (startIndex > endIndex || endIndex >= static_cast<uint>(rowCount())) {
        settingsLog(spdlog::level::warn, "Index out of range for Eq bands. ");
        return {};
    }
    QVariantList subset;
    for (uint row = startIndex; row <= endIndex; ++row) {
        subset.append(QVariantMap{{QStringLiteral("band"), bandName(static_cast<int>(row))},
                                  {QStringLiteral("level"), level(static_cast<int>(row))}});
    }
    return subset;
}

int GlobalEqBandsList::getFtswForIndex(uint index) const
{
    return frontPanelFootswitchForIndex(index, "Index out of range for Footswitch Eq band mapping. ");
}

void GlobalEqBandsList::setBandLevel(const QString& bandName, float level)
{
    int row = -1;
    for (int candidate = 0; candidate < rowCount(); ++candidate) {
        // The class name is needed here because the parameter hides the static method of the same
        // name.
        if (GlobalEqBandsList::bandName(candidate) == bandName) {
            row = candidate;
            break;
        }
    }
    if (row < 0) {
        // Called from the views: an unknown name is logged rather than thrown into the view engine.
        settingsLog(spdlog::level::err, std::string("Cannot retrieve map key for a given value of type ") +
                                            typeid(QString).name() + ": " + bandName.toStdString());
        return;
    }
    const float clamped = std::clamp(level, 0.0f, 1.0f);
    // The row keeps the device's level: a level the device refuses is never shown as its.
    const auto asked = mAsked.find(row);
    // With 0.5 shown and 0.7 asked for, going back to 0.5 must still be sent. Comparing with the
    // shown level alone would swallow it and leave the device with 0.7.
    if (fuzzyEqual(clamped, asked != mAsked.end() ? asked->second : mLevels[row])) {
        return;
    }
    // Stored before the signal: a slot that runs at once and ends in update() clears the wish, and
    // storing it afterwards would leave a stale one behind.
    mAsked[row] = clamped;
    emit levelChanged(static_cast<Bands>(row), clamped);
}

bool GlobalEqBandsList::levelKnown(int row) const
{
    return row >= 0 && row < static_cast<int>(mKnown.size()) && mKnown[static_cast<size_t>(row)];
}

float GlobalEqBandsList::reportedLevel(int row) const
{
    return row >= 0 && row < static_cast<int>(mReported.size()) ? mReported[static_cast<size_t>(row)] : 0.0f;
}

void GlobalEqBandsList::setReportedLevels(const std::map<zorv::ZQVGlobalEQBands, float>& bandLevels,
                                          float overallGain)
{
    mReported[OverallGain] = overallGain;
    for (const auto& [band, bandLevel] : bandLevels) {
        const auto row = static_cast<uint32_t>(band);
        // Unknown bands are skipped without a log entry here; update() is the one that logs them.
        if (row < static_cast<uint32_t>(kBandCount)) {
            mReported[row] = bandLevel;
        }
    }
    emit dataChanged(index(0), index(rowCount() - 1), {ReportedLevelRole});
}

void GlobalEqBandsList::forgetLevels()
{
    // The numbers stay as they are, so only the text role is signalled.
    mKnown.fill(false);
    emit dataChanged(index(0), index(rowCount() - 1), {LevelTextRole});
}

void GlobalEqBandsList::update(const std::map<zorv::ZQVGlobalEQBands, float>& bandLevels, float overallGain,
                               bool gainReported)
{
    // The device has spoken: what was asked before counts no more.
    mAsked.clear();
    // The gain is stored even when it was not reported; only its known flag waits. A false
    // gainReported does not take back a flag set earlier.
    mLevels[OverallGain] = overallGain;
    if (gainReported) {
        mKnown[OverallGain] = true;
    }
    for (const auto& [band, bandLevel] : bandLevels) {
        const auto row = static_cast<uint32_t>(band);
        if (row >= static_cast<uint32_t>(kBandCount)) {
            settingsLog(spdlog::level::warn,
                        "Global EQ report names an unknown band: " + std::to_string(row));
            // Only this entry is dropped; the remaining bands of the report are still taken.
            continue;
        }
        mLevels[static_cast<int>(row)] = bandLevel;
        mKnown[row] = true;
    }
    emit dataChanged(index(0), index(rowCount() - 1), {LevelRole, LevelTextRole});
}
