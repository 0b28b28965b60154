/*
 * Computes the rows of a filtered block list and hands them to the base model's fill(). refresh()
 * picks the path: with a filter text, filterBlocks() goes through the categories in kSearchOrder
 * and adds impulse responses after them; without one, filterFavoriteBlocks() lists the favourites
 * of the stored category. Both need a repository and clear the list without one. The setters for
 * the text and the category only store their value, so they must run before the refresh that is to
 * use it.
 */
#include "signal-chain/NodeListFilterModel.h"

#include "device-bridge/IBlockPresetManager.h"
#include "library/UserIRs.h"
#include "signal-chain/AssetsProvider.h"
#include "signal-chain/CategoryRepository.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// The role under which the impulse-response list names its rows.
constexpr int kIrNameRole = Qt::UserRole + 2;

// No words match any text, since all_of is true on an empty list. filterBlocks() relies on this
// when the text is only blanks in favourites mode.
bool containsAll(const QString& text, const QStringList& words)
{
    return std::all_of(words.begin(), words.end(),
                       [&](const QString& word) { return text.contains(word, Qt::CaseInsensitive); });
}

// Each word may be found in a different tag: "warm tube" matches a unit tagged "Warm" and "Tubes".
bool tagsContainAll(const QStringList& tags, const QStringList& words)
{
    return std::all_of(words.begin(), words.end(), [&](const QString& word) {
        return std::any_of(tags.begin(), tags.end(),
                           [&](const QString& tag) { return tag.contains(word, Qt::CaseInsensitive); });
    });
}

bool isBareDualCabinet(const BlockData& block)
{
    return block.isDualCabinet() && block.isBasePreset() && block.presets.empty();
}

} // namespace

// An entry taken out without lowering the 15 here and in the header would leave a
// value-initialised category at the end, which would then be searched too.
const std::array<NodeCategory, 15> NodeListFilterModel::kSearchOrder = {
    NodeCategory::ComboAmps, NodeCategory::HalfStacks, NodeCategory::BassAmps,   NodeCategory::AmpHeads,
    NodeCategory::Cabinets,  NodeCategory::Vexabox,    NodeCategory::Modulation, NodeCategory::Delay,
    NodeCategory::Reverb,    NodeCategory::Dynamics,   NodeCategory::Eq,         NodeCategory::Filter,
    NodeCategory::Pitch,     NodeCategory::Synth,      NodeCategory::FxLoops,
};

NodeListFilterModel::NodeListFilterModel(NodeListModel* source, const AssetsProvider& assets, QObject* parent)
    : NodeListModel(assets, parent), mSource(source)
{
    connect(this, &NodeListFilterModel::irSourceChanged, this, &NodeListFilterModel::onIrSourceChanged);
}

QAbstractItemModel* NodeListFilterModel::getIrSource() const
{
    return mIrSource.data();
}

void NodeListFilterModel::setIrSource(QAbstractItemModel* source)
{
    if (mIrSource == source) {
        return;
    }
    mIrSource = source;
    emit irSourceChanged(source);
}

QString NodeListFilterModel::getFilter() const
{
    return mFilter;
}

void NodeListFilterModel::setFilter(const QString& filter)
{
    mFilter = filter;
}

bool NodeListFilterModel::showFavoritesOnly() const
{
    return mShowFavoritesOnly;
}

void NodeListFilterModel::refresh()
{
    if (mFilter.isEmpty()) {
        filterFavoriteBlocks();
    } else {
        filterBlocks();
    }
}

void NodeListFilterModel::setBlockPresetFavorite(QString quarneId, int index, bool favorite)
{
    const int row = findRow(quarneId, index);
    if (row < 0) {
        return;
    }
    if (!favorite && mFilter.isEmpty()) {
        // An opened unit takes its preset rows with it, so that none is left under another unit.
        close(row);
        // close() removes only rows below this one, so row still names the same unit.
        eraseRow(row);
    }
    sendToDevice("setting a block favourite", [&](IBlockPresetManager& manager) {
        manager.setBlockPresetFavorite(quarneId, std::max(index, 0), favorite);
    });
}

void NodeListFilterModel::setCategoryId(const CategoryId& id)
{
    mCategoryId = id;
}

void NodeListFilterModel::setShowFavoritesOnly(bool showFavoritesOnly)
{
    mShowFavoritesOnly = showFavoritesOnly;
    refresh();
}

void NodeListFilterModel::filterBlocks()
{
    static const QRegularExpression kBlanks(QStringLiteral("\\s+"));
    const QStringList words = mFilter.split(kBlanks, Qt::SkipEmptyParts);
    const CategoryRepository* blocks = repository();
    if (blocks == nullptr || (words.isEmpty() && !mShowFavoritesOnly)) {
        clear();
        return;
    }

    std::vector<BlockData> rows;
    for (NodeCategory category : kSearchOrder) {
        const CategoryId& id = kCategoryIdsByNodeCategory.at(category);
        const auto content = blocks->categoryContent(id);
        if (!content) {
            continue;
        }
        const bool categoryMatches = containsAll(id.name, words);
        for (const BlockData& block : *content) {
            // Unit rows of the FX loops category are listed in favourites mode even when they are
            // not marked; their presets still need the mark.
            const bool favoriteTest =
                !mShowFavoritesOnly || category == NodeCategory::FxLoops || block.favorite;
            // The words must all be in one place: the category name, the unit name or the tags
            // taken together. For "fox delay", a unit named "Fox" with the tag "delay" is left out
            // unless its category name holds both words.
            const bool textTest =
                categoryMatches || containsAll(block.name, words) || tagsContainAll(block.tags, words);
            if (favoriteTest && textTest) {
                rows.push_back(block);
            }
            for (std::size_t k = 0; k < block.presets.size(); ++k) {
                const zorv::BlockPresetData& preset = block.presets[k];
                // A preset is judged by its own name and mark, so it can be listed without its
                // unit, and a match on the category or unit name does not bring it in.
                if (containsAll(QString::fromStdString(preset.name), words) &&
                    (!mShowFavoritesOnly || preset.favorite)) {
                    BlockData presetRow = block;
                    // The preset is read from block, not from the copy, as updateBlockPreset()
                    // clears the copy's preset list. Numbers start at 1 because 0 stands for the
                    // unit itself: presets[2] becomes preset 3.
                    updateBlockPreset(presetRow, preset, static_cast<int>(k + 1));
                    rows.push_back(std::move(presetRow));
                }
            }
        }
        // The bare two-cabinet entry only makes sense in the cabinet list itself.
        const auto bare = std::find_if(rows.begin(), rows.end(), isBareDualCabinet);
        if (bare != rows.end()) {
            rows.erase(bare);
        }
    }
    appendImpulseResponses(words, rows);

    fill(rows);
    if (mSource != nullptr) {
        // This has to follow fill(), since disclose() looks for the unit among the new rows; a
        // unit that is not there changes nothing.
        const QString opened = mSource->getOpenedBlockQuarneId();
        if (!opened.isEmpty()) {
            disclose(opened);
        }
    }
    emit updated();
}

void NodeListFilterModel::filterFavoriteBlocks()
{
    const CategoryRepository* blocks = repository();
    if (blocks == nullptr || !mShowFavoritesOnly) {
        clear();
        return;
    }

    // The stored id may name a group. If no group has it, it is tried as a single category, and if
    // that fails too the list is filled with no rows.
    std::optional<BlockRange> candidates = blocks->categoryGroupContent(mCategoryId);
    if (!candidates) {
        candidates = blocks->categoryContent(mCategoryId);
    }
    std::vector<BlockData> rows;
    if (candidates) {
        for (const BlockData& block : *candidates) {
            if (block.favorite) {
                rows.push_back(block);
            }
            for (std::size_t k = 0; k < block.presets.size(); ++k) {
                if (block.presets[k].favorite) {
                    BlockData presetRow = block;
                    updateBlockPreset(presetRow, block.presets[k], static_cast<int>(k + 1));
                    rows.push_back(std::move(presetRow));
                }
            }
        }
    }
    fill(rows);
    emit updated();
}

void NodeListFilterModel::onIrSourceChanged(QAbstractItemModel* source)
{
    // The handles are kept so that these connections can be dropped; otherwise changes in the
    // previous list would go on refreshing this one.
    for (const QMetaObject::Connection& connection : mIrSourceConnections) {
        disconnect(connection);
    }
    mIrSourceConnections.clear();
    if (source == nullptr) {
        return;
    }
    const auto refreshOn = [&](auto signal) {
        mIrSourceConnections.push_back(connect(source, signal, this, &NodeListFilterModel::refresh));
    };
    refreshOn(&QAbstractItemModel::modelAboutToBeReset);
    refreshOn(&QAbstractItemModel::modelReset);
    refreshOn(&QAbstractItemModel::rowsAboutToBeInserted);
    refreshOn(&QAbstractItemModel::rowsInserted);
    refreshOn(&QAbstractItemModel::rowsAboutToBeRemoved);
    refreshOn(&QAbstractItemModel::rowsRemoved);
    refreshOn(&QAbstractItemModel::rowsAboutToBeMoved);
    refreshOn(&QAbstractItemModel::rowsMoved);
    refreshOn(&QAbstractItemModel::dataChanged);
}

void NodeListFilterModel::appendImpulseResponses(const QStringList& words, std::vector<BlockData>& rows) const
{
    if (mIrSource == nullptr) {
        return;
    }
    // Words found in "IR" itself list all the responses: "ir" or "r" does, while "ir hall" needs a
    // name with both words. Favourites mode does not affect these rows.
    const bool everyIr = containsAll(QStringLiteral("IR"), words);
    const int count = mIrSource->rowCount();
    for (int row = 0; row < count; ++row) {
        const QString name = mIrSource->data(mIrSource->index(row, 0), kIrNameRole).toString();
        if (!everyIr && !containsAll(name, words)) {
            continue;
        }
        BlockData ir;
        ir.quarneId = UserIRs::kQuarneId;
        ir.name = name;
        ir.thumbnail = AssetsProvider::kExternalCabinetStaticImagePath;
        // These rows share one unit id, so the source row helps to tell them apart. It holds only
        // until the source's rows shift, which is why a change there computes the list again.
        ir.irFileIndex = row;
        rows.push_back(std::move(ir));
    }
}
