/*
 * Builds the block library, shows one category of it at a time and keeps what is shown in step
 * with the device. A device report goes through the manager's callbacks into the repository, whose
 * change signal comes back to onCategoryContentChanged and from there to loadCategory, which fills
 * the main list again and then publishes offset and length. Both lists hold a plain pointer to the
 * repository, so initialize points them at a new one before the old one goes. The favourites-only
 * flag decides whether offset and length count blocks or favourites.
 */
#include "signal-chain/CategoryNodesLoader.h"

#include "device-bridge/IBlockPresetManager.h"
#include "device-bridge/INodeInfoProvider.h"
#include "log/Logger.h"
#include "signal-chain/AssetsProvider.h"
#include "signal-chain/CategoriesRepositoryBuilder.h"
#include "signal-chain/NodeCategoriesProvider.h"

#include <QQmlEngine>

#include <algorithm>
#include <exception>
#include <string>

namespace {

const std::string kNoRepositoryMessage =
    "Failed to handle block presets update because blocks repository is empty";
const char* const kUnknownCategoryText = "no category has this display string";

// The lookup throws std::out_of_range for a category missing from the map. The two group constants
// below call this during static initialisation, where nothing could catch it, so a category used
// there needs an entry in the map.
const CategoryId& idOf(NodeCategory category)
{
    return kCategoryIdsByNodeCategory.at(category);
}

// Display strings come from the views, so an unknown one is an ordinary answer here and not an
// exception, unlike in idOf.
std::optional<CategoryId> categoryByDisplayName(const QString& name)
{
    const auto found = kCategoryIdsByDisplayName.find(name);
    if (found == kCategoryIdsByDisplayName.end()) {
        return std::nullopt;
    }
    return found->second;
}

void logWarning(const QString& text)
{
    Logger::get().write(LogCategory::Backend, spdlog::level::warn, text.toStdString());
}

// Counts over the half-open range from first up to but not including last; an empty range gives 0,
// which the callers use for categories without blocks.
unsigned countFavorites(std::vector<BlockData>::const_iterator first,
                        std::vector<BlockData>::const_iterator last)
{
    return static_cast<unsigned>(
        std::count_if(first, last, [](const BlockData& block) { return block.favorite; }));
}

} // namespace

// Needs the category map to be built already. The map is an inline constant from an included
// header, so it is initialised before this line.
const CategoryGroup CategoryNodesLoader::kAmpCategoryIds{
    idOf(NodeCategory::ComboAmps), idOf(NodeCategory::HalfStacks), idOf(NodeCategory::BassAmps)};
const CategoryGroup CategoryNodesLoader::kEffectCategoryIds{
    idOf(NodeCategory::Vexabox), idOf(NodeCategory::Modulation), idOf(NodeCategory::Delay),
    idOf(NodeCategory::Reverb),  idOf(NodeCategory::Dynamics),   idOf(NodeCategory::Eq),
    idOf(NodeCategory::Filter),  idOf(NodeCategory::Pitch),      idOf(NodeCategory::Synth)};

// mFilterModel receives the address of mModel, so mModel has to stay declared before it in the
// class: members are initialised in declaration order, not in the order written here.
CategoryNodesLoader::CategoryNodesLoader(IBlockPresetManager* manager, const AssetsProvider& assets,
                                         QObject* parent)
    : QObject(parent), mManager(manager), mAssets(assets), mModel(assets, this),
      mFilterModel(&mModel, assets, this)
{
    // Both lists are members: the QML engine must never try to delete them.
    QQmlEngine::setObjectOwnership(&mModel, QQmlEngine::CppOwnership);
    QQmlEngine::setObjectOwnership(&mFilterModel, QQmlEngine::CppOwnership);
    mModel.setBlockPresetManager(mManager);
    mFilterModel.setBlockPresetManager(mManager);
    setupConnections();
}

CategoryNodesLoader::~CategoryNodesLoader() = default;

QStringList CategoryNodesLoader::categoryNames()
{
    std::vector<CategoryId> ids;
    ids.reserve(kCategoryIdsByNodeCategory.size());
    for (const auto& entry : kCategoryIdsByNodeCategory) {
        ids.push_back(entry.second);
    }
    // The hash map yields its entries in no fixed order; sorting by category number is what makes
    // the names come out in library order.
    std::sort(ids.begin(), ids.end(),
              [](const CategoryId& left, const CategoryId& right) { return left.category < right.category; });
    QStringList names;
    for (const CategoryId& id : ids) {
        names.push_back(id.name);
    }
    return names;
}

// Without a manager the device callbacks are left out, but the row connections are still made, so
// length follows the list in both cases.
void CategoryNodesLoader::setupConnections()
{
    if (mManager != nullptr) {
        mManager->callOnBlockPresetUpdated(
            this, [this](const QString& quarneId, const std::vector<zorv::BlockPresetData>& presets) {
                // A report can arrive before the first successful initialize. There is no block to
                // put it on then, so it is logged and dropped.
                if (mRepository == nullptr) {
                    Logger::get().write(LogCategory::Backend, spdlog::level::err, kNoRepositoryMessage);
                    return;
                }
                mRepository->insertNodePresetNames(quarneId, presets);
            });
        mManager->callOnAllBlockPresetsReceived(
            this, [this](const std::map<std::string, std::vector<zorv::BlockPresetData>>& presets) {
                if (mRepository == nullptr) {
                    Logger::get().write(LogCategory::Backend, spdlog::level::err, kNoRepositoryMessage);
                    return;
                }
                // Each unit whose presets or favourite flag really changed emits its own change
                // signal, so one report can refill the list several times. Units the library does
                // not hold are passed over, because the false result is not looked at.
                for (const auto& [quarneId, unitPresets] : presets) {
                    mRepository->insertNodePresetNames(QString::fromStdString(quarneId), unitPresets);
                }
            });
        mManager->callOnShowOnlyFavoriteBlocksChanged(this, [this](bool showFavoritesOnly) {
            // setShowFavoritesOnly stores the flag before it calls the manager, so a report that
            // merely echoes that call ends here. A real change is applied without being sent back,
            // which keeps the two sides from answering each other endlessly.
            if (showFavoritesOnly == mShowFavoritesOnly) {
                return;
            }
            mShowFavoritesOnly = showFavoritesOnly;
            mFilterModel.setShowFavoritesOnly(showFavoritesOnly);
            emit showFavoritesOnlyChanged(showFavoritesOnly);
        });
    }
    // The preset rows that open and close inside the loaded category's list lengthen and shorten it.
    connect(&mModel, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex& /*parent*/, int first, int last) { addToLength(last - first + 1LL); });
    // Row numbers are inclusive: removing rows 3 to 5 passes -(5 - 3 + 1) = -3. The LL suffix
    // makes the sum signed and wide enough for addToLength.
    connect(
        &mModel, &QAbstractItemModel::rowsRemoved, this,
        [this](const QModelIndex& /*parent*/, int first, int last) { addToLength(-(last - first + 1LL)); });
}

void CategoryNodesLoader::initialize(const INodeInfoProvider& provider)
{
    // Built into a local first, so that an exception leaves mRepository and both lists exactly as
    // they were.
    std::unique_ptr<CategoryRepository> repository;
    try {
        // The builder only reads the provider.
        const CategoriesRepositoryBuilder builder(&provider, &mAssets,
                                                  {kAmpCategoryIds, kEffectCategoryIds});
        repository = builder.createInstance();
    } catch (const std::exception& error) {
        Logger::get().write(LogCategory::Backend, spdlog::level::err,
                            std::string("Failed to build the block library, keeping the previous one: ") +
                                error.what());
        return;
    }
    // Both lists get the new pointer before the assignment to mRepository destroys the old
    // repository; the other order would leave them pointing at a deleted object for a moment. The
    // pointer also has to be read before the move empties the local.
    mModel.setRepository(repository.get());
    mFilterModel.setRepository(repository.get());
    mRepository = std::move(repository);
    // Qt dropped the former connection together with the old repository, so each new repository
    // needs its own.
    connect(mRepository.get(), &CategoryRepository::categoryContentChanged, this,
            &CategoryNodesLoader::onCategoryContentChanged);

    // Asked for once mRepository is set, so that even an answer delivered during the call finds
    // its blocks. A failed request costs the presets but not the library, which is still loaded
    // below.
    if (mManager != nullptr) {
        try {
            mManager->requestPresetsForAllBlocks();
        } catch (const std::exception& error) {
            Logger::get().write(LogCategory::Backend, spdlog::level::err,
                                std::string("Failed to request the block presets: ") + error.what());
        }
    }
    // The rows shown came from the replaced library: they are refilled even when the loaded category stays
    // (filling identical rows changes nothing).
    loadCategory(idOf(NodeCategory::ComboAmps).name, Reload);
    // Runs whatever loadCategory returned, since Combo Amps may have no blocks while the search
    // list still has to leave the replaced library.
    mFilterModel.refresh();
}

NodeListModel* CategoryNodesLoader::model()
{
    return &mModel;
}

NodeListFilterModel* CategoryNodesLoader::filterModel()
{
    return &mFilterModel;
}

int CategoryNodesLoader::offset() const
{
    return mOffset;
}

uint CategoryNodesLoader::length() const
{
    return mLength;
}

bool CategoryNodesLoader::showFavoritesOnly() const
{
    return mShowFavoritesOnly;
}

// The flag is stored and announced first, so a directly connected handler already reads the new
// value while the filter list still has the old setting. If sending to the device fails, the local
// setting stays and the error is logged.
void CategoryNodesLoader::setShowFavoritesOnly(bool showFavoritesOnly)
{
    if (showFavoritesOnly != mShowFavoritesOnly) {
        mShowFavoritesOnly = showFavoritesOnly;
        emit showFavoritesOnlyChanged(showFavoritesOnly);
    }
    mFilterModel.setShowFavoritesOnly(showFavoritesOnly);
    if (mManager != nullptr) {
        try {
            mManager->setShowOnlyFavoriteBlocks(showFavoritesOnly);
        } catch (const std::exception& error) {
            Logger::get().write(LogCategory::Backend, spdlog::level::err,
                                std::string("Failed to send the favourites-only setting: ") + error.what());
        }
    }
}

bool CategoryNodesLoader::isCategoryLoaded(QString categoryDisplayName) const
{
    const auto id = categoryByDisplayName(categoryDisplayName);
    return id && *id == mLoadedCategory;
}

// In favourites-only mode the last category is the last one that still has a favourite. With
// lengths 4, 3 and 5 and favourites 1, 2 and 0, the second category spans indexes 4 to 6 and holds
// 2 favourites with none after it, so it is last; the first is not, because favourites follow it.
bool CategoryNodesLoader::isLastCategoryInGroup(QString categoryDisplayName) const
{
    const auto id = categoryByDisplayName(categoryDisplayName);
    if (!id || mRepository == nullptr) {
        return false;
    }
    if (!mShowFavoritesOnly) {
        return mRepository->isLastCategoryInGroup(*id);
    }
    for (const CategoryGroup& group : mRepository->groups()) {
        if (!group.contains(*id)) {
            continue;
        }
        const std::vector<BlockData>& blocks = group.allBlocks();
        // A category without a range falls back to length 0, counts no favourites and so cannot be
        // the last one.
        const unsigned offset = group.getCategoryOffset(*id).value_or(0);
        const unsigned length = group.getCategoryLength(*id).value_or(0);
        const auto categoryEnd = blocks.begin() + offset + length;
        return countFavorites(blocks.begin() + offset, categoryEnd) > 0 &&
               countFavorites(categoryEnd, blocks.end()) == 0;
    }
    // Reached for a loose category, which no group contains.
    return false;
}

// True means the category has content and offset and length now describe it. With IfChanged and
// the same category the list is not refilled, but offset and length are still computed and
// announced again.
bool CategoryNodesLoader::loadCategory(QString categoryDisplayName, LoadOption loadOption)
{
    const auto found = categoryByDisplayName(categoryDisplayName);
    if (!found) {
        logWarning(QStringLiteral("Failed to load category ") + categoryDisplayName + QStringLiteral(": ") +
                   QString::fromLatin1(kUnknownCategoryText));
        return false;
    }
    const CategoryId id = *found;
    // A group category has no content while it has no blocks. Leaving here keeps the previous
    // category, list, offset and length.
    if (mRepository == nullptr || !mRepository->categoryContent(id)) {
        return false;
    }
    // Decided once, because the list and the length must leave out the same entry or the length
    // would be one too large.
    const bool skipDualCabinet = startsWithBareDualCabinet(id);

    if (loadOption == Reload || mLoadedCategory != id) {
        // Recorded before the blocks are looked at, so a category that turns out empty still
        // counts as loaded and is loaded again when its content changes.
        mLoadedCategory = id;
        mFilterModel.setCategoryId(id);
        // This is a copy, so erasing its first entry leaves the repository untouched. Cabinets is
        // named in neither group constant, so for it the copy is the category's own list and the
        // front is the entry that was tested.
        std::vector<BlockData> blocks = containerOf(id);
        if (skipDualCabinet && !blocks.empty()) {
            blocks.erase(blocks.begin());
        }
        // Happens for an empty loose category or one holding just the bare dual cabinet. The zeros
        // are announced only if the values were different.
        if (blocks.empty()) {
            setOffset(0, false);
            setLength(0, false);
            return false;
        }
        mModel.fill(blocks);
    }

    // Offset and length are positions within the filled list. In a group with categories of 4, 3
    // and 2 blocks, the second gets offset 4 and length 3.
    int offset = 0;
    uint length = 0;
    if (!mShowFavoritesOnly) {
        const auto categoryOffset = mRepository->getCategoryOffset(id);
        offset = categoryOffset ? static_cast<int>(*categoryOffset) : -1;
        const unsigned categoryLength = mRepository->getCategoryLength(id).value_or(0);
        // The check for a length above 0 keeps the unsigned subtraction from wrapping round to a
        // huge number.
        length = skipDualCabinet && categoryLength > 0 ? categoryLength - 1 : categoryLength;
    } else {
        // Counted in favourites instead of blocks: if 2 of the 4 blocks before the category are
        // favourites, its offset is 2 and not 4.
        offset = favoriteOffset(id);
        length = favoriteLength(id, skipDualCabinet);
    }
    // The rows counted while filling belonged to the list, not to the category.
    setOffset(offset, true);
    // Follows the offset, so a direct handler of offsetChanged that reads length still gets the
    // value from before this line.
    setLength(length, true);
    return true;
}

QString CategoryNodesLoader::getNodeCategoryName(QString quarneId) const
{
    if (mRepository == nullptr) {
        return {};
    }
    return mRepository->getNodeCategory(quarneId).name;
}

// The count leaves out the unit's own entry, which the repository strips from the device's list: a
// list of three entries gives 2. An unknown unit, or one reported before the library exists, gives
// 0.
uint CategoryNodesLoader::getPresetsCount(QString quarneId) const
{
    if (mRepository == nullptr) {
        return 0;
    }
    const auto content = mRepository->categoryContent(mRepository->getNodeCategory(quarneId));
    if (!content) {
        return 0;
    }
    const auto block = std::find_if(content->begin(), content->end(), [&](const BlockData& candidate) {
        return candidate.quarneId == quarneId;
    });
    return block == content->end() ? 0U : static_cast<uint>(block->presets.size());
}

NodeListModel* CategoryNodesLoader::getNodesListModelForCategory(QString categoryDisplayName)
{
    const auto id = categoryByDisplayName(categoryDisplayName);
    if (!id) {
        logWarning(QStringLiteral("Failed to get blocks for category ") + categoryDisplayName +
                   QStringLiteral(": ") + QString::fromLatin1(kUnknownCategoryText));
        return nullptr;
    }
    if (mRepository == nullptr || !mRepository->categoryContent(*id)) {
        return nullptr;
    }
    std::vector<BlockData> blocks = containerOf(*id);
    // Unlike loadCategory, this leaves out a leading dual cabinet even when it has presets.
    if (!blocks.empty() && blocks.front().isDualCabinet()) {
        blocks.erase(blocks.begin());
    }
    // This list is filled once from a copy and is given neither the repository nor the manager
    // that mModel gets.
    auto* model = new NodeListModel(mAssets);
    model->fill(blocks);
    // The list has no parent, so garbage collection is what frees it; C++ code must not keep the
    // pointer.
    QQmlEngine::setObjectOwnership(model, QQmlEngine::JavaScriptOwnership);
    return model;
}

// Names just the category's own blocks, not those of its whole group, and keeps a leading dual
// cabinet that the lists may leave out.
QStringList CategoryNodesLoader::getNodesForCategory(QString categoryDisplayName) const
{
    const auto id = categoryByDisplayName(categoryDisplayName);
    if (!id || mRepository == nullptr) {
        return {};
    }
    QStringList names;
    if (const auto content = mRepository->categoryContent(*id)) {
        for (const BlockData& block : *content) {
            names.append(block.name);
        }
    }
    return names;
}

// The main list holds the loaded category's whole group, so a change in a neighbour matters too:
// with Combo Amps loaded, a new favourite in Half Stacks changes a row of the same list. The
// search list is refreshed for every change.
void CategoryNodesLoader::onCategoryContentChanged(const CategoryId& id)
{
    if (id == mLoadedCategory || mRepository->locatedInOneGroup(mLoadedCategory, id)) {
        loadCategory(mLoadedCategory.name, Reload);
    }
    mFilterModel.refresh();
}

// Callers check mRepository first. The blocks are copied because the ranges stop being valid when
// the repository changes and because callers erase from the result.
std::vector<BlockData> CategoryNodesLoader::containerOf(const CategoryId& id) const
{
    auto content = mRepository->categoryGroupContent(id);
    if (!content) {
        content = mRepository->categoryContent(id);
    }
    if (!content) {
        return {};
    }
    return std::vector<BlockData>(content->begin(), content->end());
}

// Once the device reports presets for that entry this turns false, and the reload started by the
// change signal puts the entry into the list and into the length.
bool CategoryNodesLoader::startsWithBareDualCabinet(const CategoryId& id) const
{
    if (id.category != static_cast<int>(NodeCategory::Cabinets)) {
        return false;
    }
    const auto content = mRepository->categoryContent(id);
    return content && !content->empty() && content->begin()->isDualCabinet() &&
           content->begin()->presets.empty();
}

// Adds up the favourites in front of the category inside its group. A loose category has a list to
// itself and starts at 0.
int CategoryNodesLoader::favoriteOffset(const CategoryId& id) const
{
    for (const CategoryGroup& group : mRepository->groups()) {
        if (group.contains(id)) {
            const std::vector<BlockData>& blocks = group.allBlocks();
            return static_cast<int>(
                countFavorites(blocks.begin(), blocks.begin() + group.getCategoryOffset(id).value_or(0)));
        }
    }
    return 0;
}

unsigned CategoryNodesLoader::favoriteLength(const CategoryId& id, bool skipFirst) const
{
    const auto content = mRepository->categoryContent(id);
    // An empty range has to leave here, because stepping past its first entry below would be
    // undefined.
    if (!content || content->empty()) {
        return 0;
    }
    // The entry left out of the list only counts when it would have been counted.
    return countFavorites(skipFirst ? content->begin() + 1 : content->begin(), content->end());
}

// A load announces even an equal offset: going from Combo Amps to Vexabox keeps it at 0, yet the
// list behind it is a different one.
void CategoryNodesLoader::setOffset(int offset, bool announceAlways)
{
    if (offset == mOffset && !announceAlways) {
        return;
    }
    mOffset = offset;
    emit offsetChanged(mOffset);
}

void CategoryNodesLoader::setLength(uint length, bool announceAlways)
{
    if (length == mLength && !announceAlways) {
        return;
    }
    mLength = length;
    emit lengthChanged(mLength);
}

// With length 5, opening three preset rows gives 8 and closing them gives 5 again. With length 2,
// removing three rows stops at 0.
void CategoryNodesLoader::addToLength(long long rows)
{
    // Rows of a unit opened before another category was loaded may close later; the length never wraps.
    const long long length = std::max(0LL, static_cast<long long>(mLength) + rows);
    mLength = static_cast<uint>(length);
    emit lengthChanged(mLength);
}

// Has to run before a QML file imports these modules. The uncreatable types can be used from QML,
// including enums such as LoadOption, but trying to create one there reports the given text;
// NodeCategoriesProvider is the one type QML may create itself.
void registerBlockLibraryQmlTypes()
{
    qRegisterMetaType<NodeListElement>();
    qmlRegisterUncreatableType<NodeListModel>("com.quarne.NodeListModel", 1, 0, "NodeListModel",
                                              QStringLiteral("Block lists come from the block library"));
    qmlRegisterUncreatableType<NodeListElement>("com.quarne.NodeListModel", 1, 0, "NodeListElement",
                                                QStringLiteral("Rows come from NodeListModel.at()"));
    qmlRegisterUncreatableType<NodeListFilterModel>(
        "com.quarne.NodeListModel", 1, 0, "NodeListFilterModel",
        QStringLiteral("The search list comes from the block library"));
    qmlRegisterUncreatableType<CategoryNodesLoader>(
        "com.quarne.CategoryNodesLoader", 1, 0, "CategoryNodesLoader",
        QStringLiteral("The block library belongs to the device model"));
    qmlRegisterType<NodeCategoriesProvider>("com.quarne.NodeCategoriesProvider", 1, 0,
                                            "NodeCategoriesProvider");
}
