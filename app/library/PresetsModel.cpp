#include "library/PresetsModel.h"

#include "library/LibraryQmlTypes.h"
#include "log/Logger.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cstddef>
#include <utility>

namespace {

std::size_t toIndex(int row)
{
    return static_cast<std::size_t>(row);
}

// Compared in 64 bits so that an unsigned index never meets the -1 of a scene row.
bool sameIndex(int32_t stored, int64_t wanted)
{
    return static_cast<int64_t>(stored) == wanted;
}

} // namespace

PresetsModel::PresetsModel(QObject* parent) : VexaListModel(parent)
{
    registerLibraryMetaTypes();
    setNoEmptySlotsMessage(MailboxEventType::UserPresetsFull);
}

int PresetsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(mRows.size());
}

QVariant PresetsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.parent().isValid() || index.column() != 0 || index.row() < 0 ||
        index.row() >= rowCount()) {
        return {};
    }
    const int row = index.row();
    const PresetListExchangeInfo& info = mRows[toIndex(row)];
    switch (role) {
    case NameRole:
        return info.name;
    case IdRole:
        return info.id;
    case IsEmptyRole:
        return info.isEmpty;
    case ListIndexRole:
        return info.listIndex;
    case DisplayIndexRole:
        return info.displayIndex;
    case SceneSlotRole:
        return info.sceneSlot;
    case IsSceneRole:
        return !info.isPresetRow();
    case PrevSceneRole:
        return row > 0 && !mRows[toIndex(row - 1)].isPresetRow();
    case NextSceneRole:
        return row + 1 < rowCount() && !mRows[toIndex(row + 1)].isPresetRow();
    default:
        return {};
    }
}

QHash<int, QByteArray> PresetsModel::roleNames() const
{
    return {
        {NameRole, "name"},
        {IdRole, "id"},
        {IsEmptyRole, "isEmpty"},
        {ListIndexRole, "listIndex"},
        {DisplayIndexRole, "displayIndex"},
        {SceneSlotRole, "sceneSlot"},
        {IsSceneRole, "isScene"},
        {PrevSceneRole, "prevScene"},
        {NextSceneRole, "nextScene"},
    };
}

bool PresetsModel::hasEmptySlots() const
{
    return std::any_of(mRows.begin(), mRows.end(),
                       [](const PresetListExchangeInfo& row) { return row.isEmpty; });
}

bool PresetsModel::isEmpty() const
{
    return mRows.empty();
}

const PresetsModel::Rows& PresetsModel::rows() const
{
    return mRows;
}

void PresetsModel::replaceRows(Rows rows)
{
    beginResetModel();
    mRows = std::move(rows);
    // A list handed over with a revealed preset (a filter result, say) must still be found by
    // hideAllPresetScenes, or revealing another preset would leave two sets of scene rows.
    if (std::any_of(mRows.begin(), mRows.end(), [](const auto& row) { return row.scenesRevealed; })) {
        mSomeScenesRevealed = true;
    }
    endResetModel();
    notifySizeChanges();
    emit updated(false);
}

void PresetsModel::resetList(QList<PresetListExchangeInfo> presets)
{
    replaceRows(Rows(presets.begin(), presets.end()));
}

void PresetsModel::clear()
{
    replaceRows({});
}

void PresetsModel::appendPreset(const PresetListExchangeInfo& info)
{
    const int row = rowCount();
    beginInsertRows(QModelIndex(), row, row);
    mRows.push_back(info);
    endInsertRows();
    notifySizeChanges();
    emit presetAppended();
    emit updated(false);
}

void PresetsModel::prependPreset(const PresetListExchangeInfo& info, bool shiftDisplayIndices)
{
    beginInsertRows(QModelIndex(), 0, 0);
    mRows.insert(mRows.begin(), info);
    endInsertRows();
    notifySizeChanges();
    if (rowCount() > 1) {
        for (auto row = std::next(mRows.begin()); row != mRows.end(); ++row) {
            // Scene rows keep list index -1 but follow their preset's display index.
            if (row->isPresetRow()) {
                ++row->listIndex;
            }
            if (shiftDisplayIndices) {
                ++row->displayIndex;
            }
        }
        QVector<int> roles{ListIndexRole};
        if (shiftDisplayIndices) {
            roles.append(DisplayIndexRole);
        }
        emitRowsChanged(1, rowCount() - 1, roles);
    }
    emit updated(false);
}

PresetListExchangeInfo PresetsModel::at(unsigned row) const
{
    return mRows[row];
}

void PresetsModel::removeRow(int row, bool shiftDisplayIndices)
{
    if (row < 0 || row >= rowCount()) {
        return;
    }
    if (mRows[toIndex(row)].scenesRevealed) {
        hideAllPresetScenes();
    }
    beginRemoveRows(QModelIndex(), row, row);
    mRows.erase(mRows.begin() + row);
    endRemoveRows();
    notifySizeChanges();
    for (auto later = mRows.begin() + row; later != mRows.end(); ++later) {
        if (later->isPresetRow()) {
            --later->listIndex;
        }
        // Scene rows below move with their preset, so that a display index never names a scene row
        // ahead of its preset.
        if (shiftDisplayIndices) {
            --later->displayIndex;
        }
    }
    if (row < rowCount()) {
        QVector<int> roles{ListIndexRole};
        if (shiftDisplayIndices) {
            roles.append(DisplayIndexRole);
        }
        emitRowsChanged(row, rowCount() - 1, roles);
    }
    emit updated(false);
}

void PresetsModel::updateRow(int row, const PresetListExchangeInfo& info, bool emitUpdated)
{
    if (row < 0 || row >= rowCount()) {
        return;
    }
    const int32_t previousDisplayIndex = mRows[toIndex(row)].displayIndex;
    mRows[toIndex(row)] = info;
    int last = row;
    // The scene rows shown under a preset carry its display index; they must not keep an old one that a
    // later lookup could take for another preset.
    if (info.isPresetRow() && info.displayIndex != previousDisplayIndex) {
        const int scenes = sceneRowsUnder(row);
        for (int scene = row + 1; scene <= row + scenes; ++scene) {
            mRows[toIndex(scene)].displayIndex = info.displayIndex;
        }
        last = row + scenes;
    }
    emitRowsChanged(row, last);
    if (emitUpdated) {
        emit updated(false);
    }
}

std::optional<int> PresetsModel::rowOfListIndex(unsigned listIndex) const
{
    for (std::size_t row = 0; row < mRows.size(); ++row) {
        if (sameIndex(mRows[row].listIndex, listIndex)) {
            return static_cast<int>(row);
        }
    }
    return std::nullopt;
}

std::optional<int> PresetsModel::rowOfDisplayIndex(int64_t displayIndex) const
{
    for (std::size_t row = 0; row < mRows.size(); ++row) {
        if (sameIndex(mRows[row].displayIndex, displayIndex)) {
            return static_cast<int>(row);
        }
    }
    return std::nullopt;
}

std::optional<PresetListExchangeInfo> PresetsModel::getPresetByListIndex(unsigned listIndex) const
{
    if (const auto row = rowOfListIndex(listIndex)) {
        return mRows[toIndex(*row)];
    }
    return std::nullopt;
}

PresetsModel::Rows::const_iterator PresetsModel::findPresetByListIndex(unsigned listIndex) const
{
    const auto row = rowOfListIndex(listIndex);
    return row ? mRows.begin() + *row : mRows.end();
}

void PresetsModel::removePresetByListIndex(unsigned listIndex)
{
    if (const auto row = rowOfListIndex(listIndex)) {
        removeRow(*row, false);
    }
}

void PresetsModel::updatePresetByListIndex(unsigned listIndex, const PresetListExchangeInfo& info,
                                           bool emitUpdated)
{
    if (const auto row = rowOfListIndex(listIndex)) {
        updateRow(*row, info, emitUpdated);
    }
}

std::optional<PresetListExchangeInfo> PresetsModel::getPresetByDisplayIndex(unsigned displayIndex) const
{
    if (const auto row = rowOfDisplayIndex(displayIndex)) {
        return mRows[toIndex(*row)];
    }
    return std::nullopt;
}

PresetsModel::Rows::const_iterator PresetsModel::findPresetByDisplayIndex(unsigned displayIndex) const
{
    const auto row = rowOfDisplayIndex(displayIndex);
    return row ? mRows.begin() + *row : mRows.end();
}

void PresetsModel::removePresetByDisplayIndex(unsigned displayIndex, bool shiftDisplayIndices)
{
    if (const auto row = rowOfDisplayIndex(displayIndex)) {
        removeRow(*row, shiftDisplayIndices);
    }
}

void PresetsModel::updatePresetByDisplayIndex(unsigned displayIndex, const PresetListExchangeInfo& info,
                                              bool emitUpdated)
{
    if (const auto row = rowOfDisplayIndex(displayIndex)) {
        updateRow(*row, info, emitUpdated);
    }
}

void PresetsModel::movePresetByDisplayIndex(unsigned displayIndex, unsigned toListIndex, bool emitUpdated)
{
    const auto found = rowOfDisplayIndex(displayIndex);
    if (!found) {
        return;
    }
    const int from = mRows[toIndex(*found)].listIndex;
    const auto presetCount =
        std::count_if(mRows.begin(), mRows.end(), [](const auto& row) { return row.isPresetRow(); });
    if (from < 0 || from >= presetCount ||
        static_cast<int64_t>(toListIndex) >= static_cast<int64_t>(presetCount)) {
        // The device only reports slots it holds; a target past the list would tear the rows apart.
        Logger::get().write(LogCategory::Backend, spdlog::level::warn,
                            "PresetsModel: move of display index " + std::to_string(displayIndex) +
                                " to list index " + std::to_string(toListIndex) +
                                " refused, the list holds " + std::to_string(presetCount) + " presets");
        return;
    }
    const int to = static_cast<int>(toListIndex);
    if (from == to) {
        return;
    }
    const bool down = from < to;

    // Row numbers, allowing for the scene rows of a revealed preset.
    int lo = std::min(from, to);
    int hi = std::max(from, to);
    int sourceFirst = from;
    int extraRows = 0;
    int destination = to;
    int finalRow = to;
    if (const auto revealed = revealedRow()) {
        const int revealedIndex = mRows[toIndex(*revealed)].listIndex;
        const int scenes = sceneRowsUnder(*revealed);
        if (revealedIndex < lo) {
            sourceFirst += scenes;
            destination += scenes;
            lo += scenes;
            hi += scenes;
            finalRow += scenes;
        } else if (revealedIndex <= hi) {
            if (revealedIndex == from) {
                extraRows = scenes;
                if (down) {
                    destination = to + scenes;
                }
            } else if (down) {
                destination = to + scenes;
                finalRow = to + scenes;
            } else {
                sourceFirst = from + scenes;
            }
            hi += scenes;
        }
    }

    const int sourceLast = sourceFirst + extraRows;
    beginMoveRows(QModelIndex(), sourceFirst, sourceLast, QModelIndex(),
                  down ? destination + 1 : destination);
    Rows block(mRows.begin() + sourceFirst, mRows.begin() + sourceLast + 1);
    mRows.erase(mRows.begin() + sourceFirst, mRows.begin() + sourceLast + 1);
    mRows.insert(mRows.begin() + finalRow, block.begin(), block.end());
    endMoveRows();

    for (int row = lo; row <= hi; ++row) {
        if (mRows[toIndex(row)].isPresetRow()) {
            mRows[toIndex(row)].listIndex += down ? -1 : 1;
        }
    }
    mRows[toIndex(finalRow)].listIndex = to;
    emitRowsChanged(lo, hi, {ListIndexRole});
    if (emitUpdated) {
        emit updated(false);
    }
}

std::optional<int> PresetsModel::revealedRow() const
{
    if (!mSomeScenesRevealed) {
        return std::nullopt;
    }
    for (std::size_t row = 0; row < mRows.size(); ++row) {
        if (mRows[row].scenesRevealed) {
            return static_cast<int>(row);
        }
    }
    return std::nullopt;
}

int PresetsModel::sceneRowsUnder(int row) const
{
    int count = 0;
    for (auto next = toIndex(row) + 1; next < mRows.size() && !mRows[next].isPresetRow(); ++next) {
        ++count;
    }
    return count;
}

PresetListExchangeInfo PresetsModel::sceneRowOf(const PresetListExchangeInfo& preset, int slot,
                                                const QString& name) const
{
    PresetListExchangeInfo scene = preset;
    scene.name = name;
    scene.listIndex = -1;
    scene.sceneSlot = slot;
    scene.scenes.clear();
    scene.scenesRevealed = false;
    return scene;
}

void PresetsModel::resetPresetScenesByDisplayIndex(unsigned displayIndex,
                                                   const std::vector<std::string>& sceneNames)
{
    const auto row = rowOfDisplayIndex(displayIndex);
    if (!row) {
        return;
    }
    PresetListExchangeInfo& preset = mRows[toIndex(*row)];
    const bool same = preset.scenes.size() == sceneNames.size() &&
                      std::equal(sceneNames.begin(), sceneNames.end(), preset.scenes.begin(),
                                 [](const std::string& given, const QString& stored) {
                                     return QString::fromStdString(given) == stored;
                                 });
    if (same) {
        return;
    }
    preset.scenes.clear();
    for (const std::string& name : sceneNames) {
        preset.scenes.push_back(QString::fromStdString(name));
    }
    if (preset.scenesRevealed) {
        revealPresetScenes(displayIndex);
    }
}

void PresetsModel::revealPresetScenes(uint displayIndex)
{
    hideAllPresetScenes();
    const auto row = rowOfDisplayIndex(displayIndex);
    if (!row) {
        return;
    }
    mSomeScenesRevealed = true;
    mRows[toIndex(*row)].scenesRevealed = true;
    const PresetListExchangeInfo preset = mRows[toIndex(*row)];
    const int count = static_cast<int>(preset.scenes.size());
    if (count == 0) {
        return;
    }
    beginInsertRows(QModelIndex(), *row + 1, *row + count);
    Rows scenes;
    for (int slot = 0; slot < count; ++slot) {
        scenes.push_back(sceneRowOf(preset, slot, preset.scenes[toIndex(slot)]));
    }
    mRows.insert(mRows.begin() + *row + 1, scenes.begin(), scenes.end());
    endInsertRows();
    emitRowsChanged(*row, *row, {NextSceneRole});
    emit updated(true);
}

void PresetsModel::hideAllPresetScenes()
{
    const auto row = revealedRow();
    if (!row) {
        return;
    }
    mSomeScenesRevealed = false;
    mRows[toIndex(*row)].scenesRevealed = false;
    const int count = sceneRowsUnder(*row);
    if (count == 0) {
        return;
    }
    beginRemoveRows(QModelIndex(), *row + 1, *row + count);
    mRows.erase(mRows.begin() + *row + 1, mRows.begin() + *row + 1 + count);
    endRemoveRows();
    emitRowsChanged(*row, *row, {NextSceneRole});
    emit updated(true);
}

void PresetsModel::addPresetSceneByDisplayIndex(unsigned displayIndex, zorv::SceneSlot slot,
                                                const QString& name)
{
    const auto row = rowOfDisplayIndex(displayIndex);
    if (!row) {
        return;
    }
    PresetListExchangeInfo& preset = mRows[toIndex(*row)];
    preset.scenes.push_back(name);
    if (!preset.scenesRevealed) {
        return;
    }
    // After the scene rows already shown.
    const int inserted = *row + 1 + sceneRowsUnder(*row);
    const PresetListExchangeInfo scene = sceneRowOf(preset, static_cast<int>(slot), name);
    beginInsertRows(QModelIndex(), inserted, inserted);
    mRows.insert(mRows.begin() + inserted, scene);
    endInsertRows();
    emitRowsChanged(inserted - 1, inserted - 1, {NextSceneRole});
    emit updated(true);
}

void PresetsModel::updatePresetSceneByDisplayIndex(unsigned displayIndex, zorv::SceneSlot slot,
                                                   const QString& name)
{
    const auto row = rowOfDisplayIndex(displayIndex);
    if (!row) {
        return;
    }
    PresetListExchangeInfo& preset = mRows[toIndex(*row)];
    const int index = static_cast<int>(slot);
    if (index < 0 || index >= static_cast<int>(preset.scenes.size())) {
        return;
    }
    preset.scenes[toIndex(index)] = name;
    if (!preset.scenesRevealed || index >= sceneRowsUnder(*row)) {
        return;
    }
    const int sceneRow = *row + 1 + index;
    mRows[toIndex(sceneRow)].name = name;
    emitRowsChanged(sceneRow, sceneRow, {NameRole});
    emit updated(true);
}

void PresetsModel::removePresetSceneByDisplayIndex(unsigned displayIndex, zorv::SceneSlot slot)
{
    const auto row = rowOfDisplayIndex(displayIndex);
    if (!row) {
        return;
    }
    PresetListExchangeInfo& preset = mRows[toIndex(*row)];
    const int index = static_cast<int>(slot);
    if (index < 0 || index >= static_cast<int>(preset.scenes.size())) {
        return;
    }
    preset.scenes.erase(preset.scenes.begin() + index);
    if (!preset.scenesRevealed || index >= sceneRowsUnder(*row)) {
        return;
    }
    const int sceneRow = *row + 1 + index;
    beginRemoveRows(QModelIndex(), sceneRow, sceneRow);
    mRows.erase(mRows.begin() + sceneRow);
    endRemoveRows();
    for (auto later = toIndex(sceneRow); later < mRows.size() && !mRows[later].isPresetRow(); ++later) {
        --mRows[later].sceneSlot;
    }
    emitRowsChanged(*row, *row + sceneRowsUnder(*row), {SceneSlotRole, NextSceneRole, PrevSceneRole});
    emit updated(true);
}

PresetsModel::Rows::const_iterator PresetsModel::findOpenedPreset(Rows::const_iterator position) const
{
    if (!mSomeScenesRevealed) {
        return mRows.end();
    }
    return std::find_if(position, mRows.cend(), [](const auto& row) { return row.scenesRevealed; });
}

QString PresetsModel::getListItemName(int row) const
{
    return row < 0 || row >= rowCount() ? QString() : mRows[toIndex(row)].name;
}

int PresetsModel::getDisplayIndex(int row) const
{
    return row < 0 || row >= rowCount() ? 0 : mRows[toIndex(row)].displayIndex;
}

int PresetsModel::getListIndexByDisplayIndex(int displayIndex) const
{
    const auto row = rowOfDisplayIndex(displayIndex);
    return row ? mRows[toIndex(*row)].listIndex : -1;
}

int PresetsModel::getPresetDisplayIndexBefore(int displayIndex) const
{
    const auto found = rowOfDisplayIndex(displayIndex);
    if (!found) {
        return -1;
    }
    for (int row = *found - 1; row >= 0; --row) {
        if (mRows[toIndex(row)].isPresetRow()) {
            return mRows[toIndex(row)].displayIndex;
        }
    }
    for (int row = rowCount() - 1; row >= 0; --row) {
        if (mRows[toIndex(row)].isPresetRow()) {
            return mRows[toIndex(row)].displayIndex;
        }
    }
    return -1;
}

int PresetsModel::getPresetDisplayIndexAfter(int displayIndex) const
{
    const auto found = rowOfDisplayIndex(displayIndex);
    if (!found) {
        return -1;
    }
    for (int row = *found + 1; row < rowCount(); ++row) {
        if (mRows[toIndex(row)].isPresetRow()) {
            return mRows[toIndex(row)].displayIndex;
        }
    }
    return mRows.front().displayIndex;
}

QList<PresetListExchangeInfo> PresetsModel::getPresetsForFilter(QString filterText) const
{
    static const QRegularExpression kWhiteSpace(QStringLiteral("\\s+"));
    const QStringList words = filterText.split(kWhiteSpace, Qt::SkipEmptyParts);
    QList<PresetListExchangeInfo> matches;
    int32_t matched = 0;
    for (std::size_t row = 0; row < mRows.size(); ++row) {
        const PresetListExchangeInfo& preset = mRows[row];
        if (!preset.isPresetRow()) {
            continue;
        }
        const bool holdsEveryWord = std::all_of(words.begin(), words.end(), [&preset](const QString& word) {
            return preset.name.contains(word, Qt::CaseInsensitive);
        });
        if (!holdsEveryWord) {
            continue;
        }
        PresetListExchangeInfo copy = preset;
        copy.listIndex = matched++;
        matches.append(copy);
        if (preset.scenesRevealed) {
            for (auto scene = row + 1; scene < mRows.size() && !mRows[scene].isPresetRow(); ++scene) {
                matches.append(mRows[scene]);
            }
        }
    }
    return matches;
}

QList<PresetListExchangeInfo> PresetsModel::getAllPresets() const
{
    return QList<PresetListExchangeInfo>(mRows.begin(), mRows.end());
}

QList<PresetListExchangeInfo> PresetsModel::getPresetsWithoutScenes() const
{
    QList<PresetListExchangeInfo> presets;
    for (const PresetListExchangeInfo& row : mRows) {
        if (row.isPresetRow()) {
            presets.append(row);
        }
    }
    return presets;
}

QString PresetsModel::convertToDictionary() const
{
    QJsonArray items;
    for (const PresetListExchangeInfo& row : mRows) {
        items.append(QJsonObject{
            {QStringLiteral("id"), row.id},
            {QStringLiteral("name"), row.name},
            {QStringLiteral("listIndex"), row.listIndex},
            {QStringLiteral("displayIndex"), row.displayIndex},
            {QStringLiteral("isScene"), !row.isPresetRow()},
        });
    }
    const QJsonObject dictionary{{QStringLiteral("items"), items}};
    return QString::fromUtf8(QJsonDocument(dictionary).toJson(QJsonDocument::Compact));
}

void PresetsModel::notifySizeChanges()
{
    emit sizeChanged(rowCount());
    emit isEmptyChanged(isEmpty());
}

void PresetsModel::emitRowsChanged(int first, int last, const QVector<int>& roles)
{
    emit dataChanged(index(first), index(last), roles);
}
