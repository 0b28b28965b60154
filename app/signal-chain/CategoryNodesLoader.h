#pragma once

#include "signal-chain/CategoryGroup.h"
#include "signal-chain/CategoryId.h"
#include "signal-chain/CategoryRepository.h"
#include "signal-chain/NodeListFilterModel.h"
#include "signal-chain/NodeListModel.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class AssetsProvider;
class IBlockPresetManager;
class INodeInfoProvider;

// The block library's controller. Each product profile of the device rebuilds the library from the units
// the device offers, asks the device for every unit's block presets and keeps the library up to date with
// its reports. The views load one category at a time: the main list then holds the whole group the
// category belongs to (or the category alone), and offset/length tell where the category lies in it. GUI
// thread only.
class CategoryNodesLoader : public QObject
{
    Q_OBJECT
    Q_PROPERTY(NodeListModel* model READ model CONSTANT)
    Q_PROPERTY(NodeListFilterModel* filterModel READ filterModel CONSTANT)
    Q_PROPERTY(int offset READ offset NOTIFY offsetChanged)
    Q_PROPERTY(uint length READ length NOTIFY lengthChanged)
    Q_PROPERTY(bool showFavoritesOnly READ showFavoritesOnly WRITE setShowFavoritesOnly NOTIFY
                   showFavoritesOnlyChanged)
    // The display strings of the library's categories, Combo Amps to FX Loops in category order: the names
    // the invokable methods take.
    Q_PROPERTY(QStringList categoryNames READ categoryNames CONSTANT)

public:
    enum LoadOption
    {
        // Loads only when another category is loaded.
        IfChanged = 0,
        Reload = 1,
    };
    Q_ENUM(LoadOption)

    // The categories the views show as one continuous list each, in list order, without blocks yet.
    static const CategoryGroup kAmpCategoryIds;
    static const CategoryGroup kEffectCategoryIds;

    // Neither the manager nor the assets are owned; both must outlive the loader.
    CategoryNodesLoader(IBlockPresetManager* manager, const AssetsProvider& assets,
                        QObject* parent = nullptr);
    ~CategoryNodesLoader() override;

    // Rebuilds the library from the units the device offers; a library that cannot be built is logged and
    // the previous one kept.
    void initialize(const INodeInfoProvider& provider);

    NodeListModel* model();
    NodeListFilterModel* filterModel();
    int offset() const;
    uint length() const;
    bool showFavoritesOnly() const;
    static QStringList categoryNames();
    // Also sends the setting to the device and recomputes the favourites, even when it is unchanged.
    void setShowFavoritesOnly(bool showFavoritesOnly);

    // Categories are named by their display strings; a string that names no category is never loaded.
    Q_INVOKABLE bool isCategoryLoaded(QString categoryDisplayName) const;
    Q_INVOKABLE bool isLastCategoryInGroup(QString categoryDisplayName) const;
    Q_INVOKABLE bool loadCategory(QString categoryDisplayName, LoadOption loadOption = IfChanged);
    Q_INVOKABLE QString getNodeCategoryName(QString quarneId) const;
    Q_INVOKABLE uint getPresetsCount(QString quarneId) const;
    // A list of its own for the category's group; the QML engine owns it. Null for no such category.
    Q_INVOKABLE NodeListModel* getNodesListModelForCategory(QString categoryDisplayName);
    Q_INVOKABLE QStringList getNodesForCategory(QString categoryDisplayName) const;

signals:
    void offsetChanged(int offset);
    void lengthChanged(uint length);
    void showFavoritesOnlyChanged(bool showFavoritesOnly);

private:
    void setupConnections();
    void onCategoryContentChanged(const CategoryId& id);
    // The blocks of the group the category lies in, or the category's own for a loose one.
    std::vector<BlockData> containerOf(const CategoryId& id) const;
    bool startsWithBareDualCabinet(const CategoryId& id) const;
    int favoriteOffset(const CategoryId& id) const;
    unsigned favoriteLength(const CategoryId& id, bool skipFirst) const;
    void setOffset(int offset, bool announceAlways);
    void setLength(uint length, bool announceAlways);
    void addToLength(long long rows);

    IBlockPresetManager* mManager;
    const AssetsProvider& mAssets;
    std::unique_ptr<CategoryRepository> mRepository;
    NodeListModel mModel;
    NodeListFilterModel mFilterModel;
    CategoryId mLoadedCategory;
    int mOffset = 0;
    uint mLength = 0;
    bool mShowFavoritesOnly = false;
};

// The block library's types, for the views.
void registerBlockLibraryQmlTypes();
