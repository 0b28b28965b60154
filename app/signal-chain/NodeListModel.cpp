/*
 * Holds a flat list of unit rows and, directly below an opened unit, its presets as nested rows,
 * and serves both to Qt views. fill() sets the units; disclose() and close() insert and remove the
 * nested run, whose length nestedRunLength() counts. Nested rows are built from the unit's own
 * preset list by presetRow(), so when fill() replaces an opened unit, updateNestedBlocks() has to
 * follow. Marking a favourite, removing and moving edit the rows here and pass the change to the
 * device through sendToDevice().
 */
#include "signal-chain/NodeListModel.h"

#include "device-bridge/IBlockPresetManager.h"
#include "log/Logger.h"
#include "signal-chain/AssetsProvider.h"
#include "signal-chain/CategoryRepository.h"

#include <algorithm>
#include <exception>
#include <string>

namespace {

const QString kCabinetIdPrefix = QStringLiteral("ACD_");

bool isBase(int presetIndex)
{
    return presetIndex <= 0;
}

// A unit's own row, the one that may share its name with another unit (preset and impulse-response rows
// carry names of their own).
bool isUnitRow(const NodeListElement& element)
{
    return !element.nested && isBase(element.block.presetIndex) && !element.block.isIR();
}

// Where a word of a unit id begins: after an underscore (never at one), at a capital after a small letter, at the last
// capital of a run of capitals followed by a small letter ("IRConv"), and at the end.
bool startsWord(const QString& id, int at)
{
    // Both ends count as word starts, so a search that steps back through the id stops at 0 at the
    // latest.
    if (at <= 0 || at >= id.size()) {
        return true;
    }
    const QChar before = id.at(at - 1);
    const QChar here = id.at(at);
    if (before == u'_' || here == u'_') {
        return before == u'_';
    }
    if (before.isLower() && here.isUpper()) {
        return true;
    }
    // In "IRConv" the R is followed by another capital and starts nothing, while the C is followed
    // by a small letter and starts "Conv". Capitals at the end of the id stay together.
    return before.isUpper() && here.isUpper() && at + 1 < id.size() && id.at(at + 1).isLower();
}

// The id's words from `from` on, as a person reads them: "NoFxCabIR" reads "No Fx Cab IR".
QString wordsOf(const QString& id, int from)
{
    QString words;
    for (int at = from; at < id.size(); ++at) {
        if (id.at(at) == u'_') {
            if (!words.isEmpty() && !words.endsWith(u' ')) {
                words.append(u' ');
            }
            continue;
        }
        if (at > from && startsWord(id, at) && !words.isEmpty() && !words.endsWith(u' ')) {
            words.append(u' ');
        }
        words.append(id.at(at));
    }
    return words.trimmed();
}

} // namespace

NodeListModel::NodeListModel(const AssetsProvider& assets, QObject* parent)
    : QAbstractListModel(parent), mAssets(assets)
{
}

int NodeListModel::rowCount(const QModelIndex& parent) const
{
    // Rows have no children; answering the row count for them would make every row its own tree.
    return parent.isValid() ? 0 : static_cast<int>(mRows.size());
}

QVariant NodeListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !indexIsValid(index.row())) {
        return {};
    }
    const int row = index.row();
    const NodeListElement& element = mRows[static_cast<std::size_t>(row)];
    const BlockData& block = element.block;
    switch (role) {
    case QuarneIdRole:
        return block.quarneId;
    case NodeNameRole:
        return block.name;
    case ThumbnailRole:
        return block.thumbnail;
    case CabinetRole:
        return block.cabinetThumbnail;
    case PresetsCountRole:
        return static_cast<int>(block.presets.size());
    case PresetIndexRole:
        return block.presetIndex;
    case NestedRole:
        return element.nested;
    // The name is empty when the neighbour is not nested, so a preset row can tell whether another
    // follows in the same run. When a nested row comes or goes, the row next to it therefore needs
    // a change signal too.
    case NextNestedRole:
        return indexIsValid(row + 1) && mRows[static_cast<std::size_t>(row + 1)].nested
                   ? mRows[static_cast<std::size_t>(row + 1)].block.name
                   : QString();
    case PrevNestedRole:
        return indexIsValid(row - 1) && mRows[static_cast<std::size_t>(row - 1)].nested
                   ? mRows[static_cast<std::size_t>(row - 1)].block.name
                   : QString();
    case OpenedRole:
        return element.opened;
    case DualCabEnabledRole:
        return block.dualCabEnabled;
    case IsDualCabRole:
        return block.isDualCabinet();
    case IsFavoriteRole:
        return block.favorite;
    case IsFXLoopsRole:
        return mRepository != nullptr && mRepository->getNodeCategory(block.quarneId).category ==
                                             static_cast<int>(NodeCategory::FxLoops);
    case NameDetailRole:
        return nameDetail(row);
    default:
        return {};
    }
}

QHash<int, QByteArray> NodeListModel::roleNames() const
{
    static const QHash<int, QByteArray> kNames{
        {QuarneIdRole, "quarneId"},
        {NodeNameRole, "nodeName"},
        {ThumbnailRole, "thumbnail"},
        {CabinetRole, "cabinet"},
        {PresetsCountRole, "presetsCount"},
        {PresetIndexRole, "presetIndex"},
        {NestedRole, "nested"},
        {NextNestedRole, "nextNested"},
        {PrevNestedRole, "prevNested"},
        {OpenedRole, "opened"},
        {DualCabEnabledRole, "dualCabEnabled"},
        {IsDualCabRole, "isDualCab"},
        {IsFavoriteRole, "isFavorite"},
        {IsFXLoopsRole, "isFXLoops"},
        {NameDetailRole, "nameDetail"},
    };
    return kNames;
}

void NodeListModel::setBlockPresetFavorite(QString quarneId, int index, bool favorite)
{
    const int row = findRow(quarneId, index);
    if (row < 0) {
        return;
    }
    NodeListElement& element = mRows[static_cast<std::size_t>(row)];
    // The request goes out even if the flag is already as asked; only the row signal is spared. A
    // unit or preset that is not in the list sends nothing.
    if (element.block.favorite != favorite) {
        element.block.favorite = favorite;
        rowChanged(row);
    }
    sendToDevice("setting a block favourite", [&](IBlockPresetManager& manager) {
        manager.setBlockPresetFavorite(quarneId, std::max(index, 0), favorite);
    });
}

// The device names its units in at most 32 characters, and some units of one family end up with the same
// name ("Morrant Reverb 65 Blonde Vibrato" for the amp alone, with its cabinet, and with its cabinet and
// reverb). Their ids still differ: the words of the id after the part all of them share tell them apart.
QString NodeListModel::nameDetail(int row) const
{
    const NodeListElement& element = mRows[static_cast<std::size_t>(row)];
    if (!isUnitRow(element)) {
        return {};
    }
    const QString& id = element.block.quarneId;
    int shared = -1;
    for (const NodeListElement& other : mRows) {
        // Further rows of the same unit are skipped too; compared with them, a unit would get a
        // detail although no other unit shares its name.
        if (&other == &element || !isUnitRow(other) || other.block.name != element.block.name ||
            other.block.quarneId == id) {
            continue;
        }
        const QString& otherId = other.block.quarneId;
        int common = 0;
        while (common < id.size() && common < otherId.size() && id.at(common) == otherId.at(common)) {
            ++common;
        }
        // The shortest common start counts, as it is the part that all of them share. For
        // "AmpCabVerb" beside "AmpCab" (6 letters) and "AmpNoFx" (3) it is 3, and the detail reads
        // "Cab Verb".
        shared = shared < 0 ? common : std::min(shared, common);
    }
    if (shared < 0) {
        return {};
    }
    // The common part can end inside a word: "AmpCab" and "AmpCombo" share "AmpC", 4 letters, and
    // stepping back to 3 gives "Cab" for one and "Combo" for the other.
    int from = shared;
    while (!startsWord(id, from)) {
        --from;
    }
    // The whole id is shared (it is the start of another's): its last word is what it adds.
    if (from >= id.size()) {
        // For "AmpCab" beside "AmpCabVerb" all 6 letters are shared; from goes 6, 5, 4, 3 and the
        // detail is "Cab".
        --from;
        while (!startsWord(id, from)) {
            --from;
        }
    }
    return wordsOf(id, from);
}

QVariant NodeListModel::at(uint index) const
{
    if (index >= mRows.size()) {
        return {};
    }
    return QVariant::fromValue(mRows[index]);
}

int NodeListModel::blockListIndex(QString quarneId) const
{
    return findBlock(quarneId);
}

int NodeListModel::baseBlockListIndex(QString quarneId) const
{
    return findBaseBlock(quarneId);
}

int NodeListModel::nestedPresetListIndex(QString quarneId, int index) const
{
    return presetListIndex(quarneId, index, Nested);
}

int NodeListModel::standalonePresetListIndex(QString quarneId, int index) const
{
    return presetListIndex(quarneId, index, Standalone);
}

// Compares the index exactly, unlike findRow(), so a unit row with index 0 is not found under -1.
// Nested looks only at rows below an opened unit, Standalone only at the others.
int NodeListModel::presetListIndex(QString quarneId, int index, BlockType type) const
{
    for (std::size_t row = 0; row < mRows.size(); ++row) {
        const NodeListElement& element = mRows[row];
        const bool kindMatches = type == All || (type == Nested) == element.nested;
        if (kindMatches && element.block.quarneId == quarneId && element.block.presetIndex == index) {
            return static_cast<int>(row);
        }
    }
    return -1;
}

int NodeListModel::irListIndex(QString name, int irFileIndex) const
{
    const auto found = std::find_if(mRows.begin(), mRows.end(), [&](const NodeListElement& element) {
        return element.block.name == name && element.block.irFileIndex == irFileIndex;
    });
    return found == mRows.end() ? -1 : static_cast<int>(found - mRows.begin());
}

int NodeListModel::blockPresetIndex(int listIndex) const
{
    if (!indexIsValid(listIndex) || !mRows[static_cast<std::size_t>(listIndex)].nested) {
        return -1;
    }
    // Preset rows have their own preset list cleared, so the nearest row above that has presets is
    // the unit. With the unit at row 4, row 6 is preset 2.
    for (int row = listIndex - 1; row >= 0; --row) {
        if (!mRows[static_cast<std::size_t>(row)].block.presets.empty()) {
            return listIndex - row;
        }
    }
    return -1;
}

bool NodeListModel::contains(QString quarneId) const
{
    return findBlock(quarneId) >= 0;
}

bool NodeListModel::disclose(QString quarneId)
{
    return disclose(findBlock(quarneId));
}

// Opens the unit and closes those with another id. The result says whether the row has presets,
// also if it was open already. A row without presets still closes the others and returns false; an
// index out of range changes nothing.
bool NodeListModel::disclose(int index)
{
    if (!indexIsValid(index)) {
        return false;
    }
    // A copy, since inserting into mRows may move its elements.
    const NodeListElement unitRow = mRows[static_cast<std::size_t>(index)];
    const int count = static_cast<int>(unitRow.block.presets.size());
    if (count > 0 && !unitRow.opened) {
        // Qt wants the first and last new row named before they go in: index 2 with 3 presets
        // announces rows 3 to 5.
        beginInsertRows({}, index + 1, index + count);
        std::vector<NodeListElement> presetRows;
        presetRows.reserve(static_cast<std::size_t>(count));
        for (int number = 1; number <= count; ++number) {
            presetRows.push_back(presetRow(unitRow, number));
        }
        mRows.insert(mRows.begin() + index + 1, presetRows.begin(), presetRows.end());
        endInsertRows();
        setOpened(index, true);
    }
    closeAllExcept(index);
    return count > 0;
}

bool NodeListModel::close(int index)
{
    if (!indexIsValid(index)) {
        return false;
    }
    // The run of nested rows rather than the unit's preset count: the two differ only while a change is
    // under way, and rows of another unit must never go.
    const int nestedRows = nestedRunLength(index);
    if (mRows[static_cast<std::size_t>(index)].opened && nestedRows > 0) {
        // With the unit at row 2 and a run of 3, rows 3 to 5 go; the end given to erase() is one
        // past them, 6.
        beginRemoveRows({}, index + 1, index + nestedRows);
        mRows.erase(mRows.begin() + index + 1, mRows.begin() + index + 1 + nestedRows);
        endRemoveRows();
    }
    setOpened(index, false);
    return true;
}

void NodeListModel::closeAll()
{
    // Each close() shifts the rows below and invalidates the iterators, so the search starts anew.
    // It ends because close() clears the opened flag.
    for (;;) {
        const auto opened = std::find_if(mRows.begin(), mRows.end(),
                                         [](const NodeListElement& element) { return element.opened; });
        if (opened == mRows.end()) {
            return;
        }
        close(static_cast<int>(opened - mRows.begin()));
    }
}

// Takes the preset out of its rows, out of the numbering of the presets after it and out of the
// unit's own preset list. A unit's own row is refused.
void NodeListModel::removePreset(int index)
{
    if (!indexIsValid(index) || isBase(mRows[static_cast<std::size_t>(index)].block.presetIndex)) {
        return;
    }
    // Both values are copied because the row they come from is erased below.
    const QString quarneId = mRows[static_cast<std::size_t>(index)].block.quarneId;
    const int number = mRows[static_cast<std::size_t>(index)].block.presetIndex;
    sendToDevice("removing a block preset",
                 [&](IBlockPresetManager& manager) { manager.requestRemoveBlockPreset(quarneId, number); });

    const int unitRow = findBaseBlock(quarneId);
    // Finds the nested row as well as a standalone row of the same preset. Without a unit row
    // unitRow is -1 and the scan starts at row 0. After an erase, row already names the next one.
    for (int row = unitRow + 1; row < rowCount();) {
        const BlockData& block = mRows[static_cast<std::size_t>(row)].block;
        if (block.quarneId == quarneId && block.presetIndex == number) {
            eraseRow(row);
        } else {
            ++row;
        }
    }
    for (int row = unitRow + 1;
         row < rowCount() && mRows[static_cast<std::size_t>(row)].block.quarneId == quarneId; ++row) {
        BlockData& block = mRows[static_cast<std::size_t>(row)].block;
        // Later presets close the gap: after removing 2 of 4, presets 3 and 4 become 2 and 3.
        if (block.presetIndex > number) {
            --block.presetIndex;
            rowChanged(row);
        }
    }
    if (unitRow < 0) {
        return;
    }
    NodeListElement& unit = mRows[static_cast<std::size_t>(unitRow)];
    // Preset n sits at n - 1 in the list; the test keeps erase() inside a list shorter than that
    // number.
    if (number <= static_cast<int>(unit.block.presets.size())) {
        unit.block.presets.erase(unit.block.presets.begin() + (number - 1));
    }
    rowChanged(unitRow);
    if (unit.opened) {
        const int remaining = nestedRunLength(unitRow);
        if (remaining > 0) {
            rowChanged(unitRow + remaining); // its "nextNested" changed
        } else {
            setOpened(unitRow, false);
        }
    }
}

// The preset goes before the place newIndex names, counted before the move, so nestedRows + 1
// means the end. The unit must be open: the bounds come from its nested rows, and with none of
// them every move is refused.
void NodeListModel::moveBlockPreset(QString quarneId, int oldIndex, int newIndex)
{
    if (oldIndex == newIndex) {
        return;
    }
    const int unitRow = findBlock(quarneId);
    if (unitRow < 0) {
        return;
    }
    const int nestedRows = nestedRunLength(unitRow);
    if (oldIndex < 1 || oldIndex > nestedRows || newIndex < 1 || newIndex > nestedRows + 1) {
        return;
    }
    const int from = unitRow + oldIndex;
    // Taking the preset out moves the later ones up by one, hence the 1 when it moves down. With
    // the unit at row 4 and 3 presets, moving 1 to 4 gives from 5 and to 4 + 4 - 1 = 7, the last
    // nested row.
    const int to = unitRow + newIndex - (oldIndex < newIndex ? 1 : 0);
    const NodeListElement moved = mRows[static_cast<std::size_t>(from)];
    mRows.erase(mRows.begin() + from);
    mRows.insert(mRows.begin() + to, moved);
    for (int number = 1; number <= nestedRows; ++number) {
        mRows[static_cast<std::size_t>(unitRow + number)].block.presetIndex = number;
    }
    // Placing a preset at the end names the place after the last row, which is no row.
    rowsChanged(std::min(from, to), std::min(std::max(from, unitRow + newIndex), unitRow + nestedRows));
    // The device gets newIndex as given, without the correction made for the rows.
    sendToDevice("moving a block preset", [&](IBlockPresetManager& manager) {
        manager.moveBlockPreset(quarneId, oldIndex, newIndex);
    });
}

QStringList NodeListModel::getNodes() const
{
    QStringList names;
    names.reserve(rowCount());
    for (const NodeListElement& element : mRows) {
        names.append(element.block.name);
    }
    return names;
}

void NodeListModel::setBlockPresetManager(IBlockPresetManager* manager)
{
    mManager = manager;
}

void NodeListModel::setRepository(CategoryRepository* repository)
{
    mRepository = repository;
}

// Chooses the smallest update that fits: none when the units are equal, row by row when only their
// number is equal, and a full reset otherwise. The first two can keep an opened unit open; the
// reset drops all nested rows.
void NodeListModel::fill(const std::vector<BlockData>& blocks)
{
    if (containsSameBlockSequence(blocks)) {
        return;
    }
    if (containsSameSizeBlockSequence(blocks)) {
        auto block = blocks.begin();
        for (int row = 0; row < rowCount(); ++row) {
            NodeListElement& element = mRows[static_cast<std::size_t>(row)];
            if (element.nested) {
                continue;
            }
            // The iterator cannot run past the end, as containsSameSizeBlockSequence() has found
            // as many unnested rows as blocks. The opened flag stays with the row, even if the
            // block is now another unit.
            element.block = *block++;
            rowChanged(row);
        }
        updateNestedBlocks();
        return;
    }
    beginResetModel();
    mRows.clear();
    mRows.reserve(blocks.size());
    for (const BlockData& block : blocks) {
        mRows.push_back(NodeListElement{block, false, false});
    }
    endResetModel();
}

void NodeListModel::clear()
{
    beginResetModel();
    mRows.clear();
    endResetModel();
}

// Brings the nested rows in line with the opened unit's preset list: rows that exist are
// rewritten, and the difference is added or removed at the end of the run. Only the first opened
// unit is handled, as disclose() closes units with other ids.
void NodeListModel::updateNestedBlocks()
{
    const auto opened = std::find_if(mRows.begin(), mRows.end(),
                                     [](const NodeListElement& element) { return element.opened; });
    if (opened == mRows.end()) {
        return;
    }
    const int unitRow = static_cast<int>(opened - mRows.begin());
    const int nestedRows = nestedRunLength(unitRow);
    const NodeListElement unit = *opened;
    const int count = static_cast<int>(unit.block.presets.size());

    if (nestedRows < count) {
        for (int number = 1; number <= nestedRows; ++number) {
            mRows[static_cast<std::size_t>(unitRow + number)] = presetRow(unit, number);
        }
        // With the unit at row 4, 2 nested rows and 5 presets, first is 7 and rows 7 to 9 are
        // announced.
        const int first = unitRow + nestedRows + 1;
        beginInsertRows({}, first, first + count - nestedRows - 1);
        for (int number = nestedRows + 1; number <= count; ++number) {
            mRows.insert(mRows.begin() + unitRow + number, presetRow(unit, number));
        }
        endInsertRows();
        rowsChanged(unitRow + 1, first);
        return;
    }

    for (int number = 1; number <= count; ++number) {
        mRows[static_cast<std::size_t>(unitRow + number)] = presetRow(unit, number);
        rowChanged(unitRow + number);
    }
    if (nestedRows > count) {
        // With the unit at row 4, 5 nested rows and 2 presets, rows 7 to 9 go. Row 6 is then the
        // last of the run and its "nextNested" becomes empty, so it is announced again.
        const int first = unitRow + count + 1;
        beginRemoveRows({}, first, unitRow + nestedRows);
        mRows.erase(mRows.begin() + first, mRows.begin() + unitRow + nestedRows + 1);
        endRemoveRows();
        rowChanged(first - 1);
    }
    if (count == 0) {
        setOpened(unitRow, false);
    }
}

// The preset must not be an element of block.presets, because that list is cleared here before the
// cabinet ids are read. With the list empty, disclose() finds nothing to open in a preset row.
void NodeListModel::updateBlockPreset(BlockData& block, const zorv::BlockPresetData& preset, int index) const
{
    block.name = QString::fromStdString(preset.name);
    block.presetIndex = index;
    block.dualCabEnabled = preset.dualCabsEnabled;
    block.favorite = preset.favorite;
    block.presets.clear();
    // Only a dual cabinet shows the preset's own two cabinets; other blocks keep the unit's
    // images.
    if (block.isDualCabinet()) {
        block.thumbnail = mAssets.staticNodeImagePathOrPlaceholderPath(kCabinetIdPrefix +
                                                                       QString::fromStdString(preset.cab1Id));
        block.cabinetThumbnail = mAssets.staticNodeImagePathOrPlaceholderPath(
            kCabinetIdPrefix + QString::fromStdString(preset.cab2Id));
    }
}

void NodeListModel::setOpened(int index, bool opened)
{
    if (!indexIsValid(index) || mRows[static_cast<std::size_t>(index)].opened == opened) {
        return;
    }
    mRows[static_cast<std::size_t>(index)].opened = opened;
    rowChanged(index);
}

void NodeListModel::closeAllExcept(int index)
{
    if (!indexIsValid(index)) {
        return;
    }
    // Closing a row above moves the kept row, so it is known by its unit id.
    const QString kept = mRows[static_cast<std::size_t>(index)].block.quarneId;
    for (;;) {
        const auto other = std::find_if(mRows.begin(), mRows.end(), [&](const NodeListElement& element) {
            // Rows with the kept id stay as they are, so calling this with a nested row leaves
            // that row's unit open.
            return element.opened && element.block.quarneId != kept;
        });
        if (other == mRows.end()) {
            return;
        }
        close(static_cast<int>(other - mRows.begin()));
    }
}

QString NodeListModel::getOpenedBlockQuarneId() const
{
    const auto opened = std::find_if(mRows.begin(), mRows.end(),
                                     [](const NodeListElement& element) { return element.opened; });
    return opened == mRows.end() ? QString() : opened->block.quarneId;
}

bool NodeListModel::containsSameBlockSequence(const std::vector<BlockData>& blocks) const
{
    std::size_t row = 0;
    const auto skipNested = [&] {
        while (row < mRows.size() && mRows[row].nested) {
            ++row;
        }
    };
    for (const BlockData& block : blocks) {
        skipNested();
        if (row >= mRows.size() || mRows[row].block != block) {
            return false;
        }
        ++row;
    }
    // The last unit may be open; its trailing preset rows must not make the list look longer than
    // blocks.
    skipNested();
    return row == mRows.size();
}

bool NodeListModel::containsSameSizeBlockSequence(const std::vector<BlockData>& blocks) const
{
    const auto unitRows = std::count_if(mRows.begin(), mRows.end(),
                                        [](const NodeListElement& element) { return !element.nested; });
    return static_cast<std::size_t>(unitRows) == blocks.size();
}

// Gives the first row with the id, whatever its preset number, so where presets stand as rows of
// their own it can be a preset row. findBaseBlock() accepts only the unit's row.
int NodeListModel::findBlock(const QString& quarneId) const
{
    const auto found = std::find_if(mRows.begin(), mRows.end(), [&](const NodeListElement& element) {
        return element.block.quarneId == quarneId;
    });
    return found == mRows.end() ? -1 : static_cast<int>(found - mRows.begin());
}

int NodeListModel::findBaseBlock(const QString& quarneId) const
{
    const auto found = std::find_if(mRows.begin(), mRows.end(), [&](const NodeListElement& element) {
        return element.block.quarneId == quarneId && isBase(element.block.presetIndex);
    });
    return found == mRows.end() ? -1 : static_cast<int>(found - mRows.begin());
}

int NodeListModel::findBlockPreset(int from, const QString& quarneId, int index) const
{
    for (int row = std::max(from, 0); row < rowCount(); ++row) {
        const BlockData& block = mRows[static_cast<std::size_t>(row)].block;
        if (block.quarneId == quarneId && block.presetIndex == index) {
            return row;
        }
    }
    return -1;
}

bool NodeListModel::indexIsValid(int index) const
{
    return index >= 0 && index < rowCount();
}

// Counts from the first row of one id to the first row of the other, both included, along with
// nested rows between them: rows 2 and 5 give 4. A missing id or reverse order gives 0.
int NodeListModel::getBlocksCountInRange(const QString& firstQuarneId, const QString& lastQuarneId) const
{
    const int first = findBlock(firstQuarneId);
    const int last = findBlock(lastQuarneId);
    if (first < 0 || last < first) {
        return 0;
    }
    return last - first + 1;
}

int NodeListModel::findRow(const QString& quarneId, int presetIndex) const
{
    const auto found = std::find_if(mRows.begin(), mRows.end(), [&](const NodeListElement& element) {
        const int rowIndex = element.block.presetIndex;
        // Indexes of 0 and below all mean the unit's own row, so -1 finds a row that carries 0.
        return element.block.quarneId == quarneId &&
               (rowIndex == presetIndex || (isBase(rowIndex) && isBase(presetIndex)));
    });
    return found == mRows.end() ? -1 : static_cast<int>(found - mRows.begin());
}

void NodeListModel::eraseRow(int index)
{
    beginRemoveRows({}, index, index);
    mRows.erase(mRows.begin() + index);
    endRemoveRows();
}

// Does nothing without a manager. A std::exception from the request is logged and goes no further,
// so callers carry on with their own rows; other exception types pass through.
void NodeListModel::sendToDevice(const char* what,
                                 const std::function<void(IBlockPresetManager&)>& request) const
{
    if (mManager == nullptr) {
        return;
    }
    try {
        request(*mManager);
    } catch (const std::exception& error) {
        Logger::get().write(LogCategory::Backend, spdlog::level::err,
                            std::string("NodeListModel: ") + what + " failed: " + error.what());
    }
}

int NodeListModel::nestedRunLength(int index) const
{
    // Preset rows stand directly below their unit, so the first row that is not nested ends the
    // run. A closed unit gives 0.
    int count = 0;
    while (indexIsValid(index + count + 1) && mRows[static_cast<std::size_t>(index + count + 1)].nested) {
        ++count;
    }
    return count;
}

void NodeListModel::rowChanged(int index)
{
    rowsChanged(index, index);
}

void NodeListModel::rowsChanged(int first, int last)
{
    // Without a list of roles, Qt views take all roles of these rows as changed.
    emit dataChanged(this->index(first), this->index(last));
}

NodeListElement NodeListModel::presetRow(const NodeListElement& unitRow, int presetNumber) const
{
    // The number runs from 1 to the unit's preset count. The row starts as a copy of the unit, so
    // opened must be cleared, or closeAll() would take an opened unit's preset for an open row.
    NodeListElement row = unitRow;
    updateBlockPreset(row.block, unitRow.block.presets[static_cast<std::size_t>(presetNumber - 1)],
                      presetNumber);
    row.nested = true;
    row.opened = false;
    return row;
}
