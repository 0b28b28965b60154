#pragma once

#include "signal-chain/BlockData.h"
#include "signal-chain/CategoryRepository.h"

#include <QAbstractListModel>
#include <QHash>
#include <QMetaType>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <vector>

class AssetsProvider;
class IBlockPresetManager;

// One row of a block list as the views receive it: a block-library entry plus where it sits in the list.
// A copy; writing a flag from QML changes only that copy.
struct NodeListElement
{
    Q_GADGET
    Q_PROPERTY(QString quarneId READ getQuarneId)
    Q_PROPERTY(QString name READ getName)
    Q_PROPERTY(bool dualCabinetEnabled READ isDualCabinetEnabled)
    Q_PROPERTY(bool isDualCabinet READ isDualCabinet)
    Q_PROPERTY(bool isDualCabinetBaseBlock READ isDualCabinetBaseBlock)
    Q_PROPERTY(int blockPresetCount READ getBlockPresetCount)
    Q_PROPERTY(int presetIndex READ getPresetIndex)
    Q_PROPERTY(int irFileIndex READ getIrFileIndex)
    Q_PROPERTY(bool nested MEMBER nested)
    Q_PROPERTY(bool opened MEMBER opened)

public:
    BlockData block;
    // A preset row shown directly below its opened unit row.
    bool nested = false;
    // A unit row whose preset rows are shown below it.
    bool opened = false;

    QString getQuarneId() const { return block.quarneId; }
    QString getName() const { return block.name; }
    bool isDualCabinetEnabled() const { return block.dualCabEnabled; }
    bool isDualCabinet() const { return block.isDualCabinet(); }
    bool isDualCabinetBaseBlock() const { return block.isDualCabinet() && block.isBasePreset(); }
    int getBlockPresetCount() const { return static_cast<int>(block.presets.size()); }
    int getPresetIndex() const { return block.presetIndex; }
    int getIrFileIndex() const { return block.irFileIndex; }
};

Q_DECLARE_METATYPE(NodeListElement)

// A flat list of block-library rows: unit rows, the block presets of at most one opened unit nested below
// it, and (in the search results) standalone preset and impulse-response rows. Changes to block presets go
// to the device at once and show in the rows without waiting for its answer; the device's next report
// replaces them through fill(). GUI thread only.
class NodeListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Roles
    {
        QuarneIdRole = Qt::UserRole + 1,
        NodeNameRole,
        ThumbnailRole,
        CabinetRole,
        PresetsCountRole,
        PresetIndexRole,
        NestedRole,
        NextNestedRole,
        PrevNestedRole,
        OpenedRole,
        DualCabEnabledRole,
        IsDualCabRole,
        IsFavoriteRole,
        IsFXLoopsRole,
        // Empty unless another unit row has the same name: then what tells this unit from it.
        NameDetailRole,
    };

    enum BlockType
    {
        Nested = 0,
        Standalone = 1,
        All = 2,
    };
    Q_ENUM(BlockType)

    // The assets must outlive the model.
    NodeListModel(const AssetsProvider& assets, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Index 0 or below stands for the unit itself, k for its k-th block preset.
    Q_INVOKABLE virtual void setBlockPresetFavorite(QString quarneId, int index, bool favorite);

    // Lookups answer -1 when nothing matches.
    Q_INVOKABLE QVariant at(uint index) const;
    Q_INVOKABLE int blockListIndex(QString quarneId) const;
    Q_INVOKABLE int baseBlockListIndex(QString quarneId) const;
    Q_INVOKABLE int nestedPresetListIndex(QString quarneId, int index) const;
    Q_INVOKABLE int standalonePresetListIndex(QString quarneId, int index) const;
    Q_INVOKABLE int presetListIndex(QString quarneId, int index, BlockType type = All) const;
    Q_INVOKABLE int irListIndex(QString name, int irFileIndex) const;
    // The preset number (1..n) of a nested row; -1 for any other row.
    Q_INVOKABLE int blockPresetIndex(int listIndex) const;
    Q_INVOKABLE bool contains(QString quarneId) const;

    // Shows the unit's block presets below it and closes every other opened unit; true when the unit has
    // block presets.
    Q_INVOKABLE bool disclose(QString quarneId);
    Q_INVOKABLE bool disclose(int index);
    Q_INVOKABLE bool close(int index);
    Q_INVOKABLE void closeAll();
    // Asks the device to remove the block preset of a preset row and takes it out of the rows at once.
    Q_INVOKABLE void removePreset(int index);
    // Positions count the unit's nested rows, 1 = the first; newIndex is the place the preset goes before,
    // counted before the move (one past the last places it at the end).
    Q_INVOKABLE void moveBlockPreset(QString quarneId, int oldIndex, int newIndex);
    Q_INVOKABLE QStringList getNodes() const;

    // Not owned; without one, changes stay in the rows and nothing is sent.
    void setBlockPresetManager(IBlockPresetManager* manager);
    // Kept as a weak reference; only the FX-loop role asks it.
    void setRepository(CategoryRepository* repository);

    // Replaces the unit rows, keeping the opened unit's preset rows where the number of units stays.
    void fill(const std::vector<BlockData>& blocks);
    void clear();
    // Brings the nested rows of the opened unit in line with its block presets.
    void updateNestedBlocks();
    // Turns a copy of a unit row into the row of its preset number `index`.
    void updateBlockPreset(BlockData& block, const zorv::BlockPresetData& preset, int index) const;
    void setOpened(int index, bool opened);
    void closeAllExcept(int index);
    // Empty when no row is opened.
    QString getOpenedBlockQuarneId() const;
    bool containsSameBlockSequence(const std::vector<BlockData>& blocks) const;
    bool containsSameSizeBlockSequence(const std::vector<BlockData>& blocks) const;

    int findBlock(const QString& quarneId) const;
    int findBaseBlock(const QString& quarneId) const;
    int findBlockPreset(int from, const QString& quarneId, int index) const;
    bool indexIsValid(int index) const;
    // Rows from the first row of the first unit through the first row of the second, both included; 0 when
    // either is missing or the second comes first.
    int getBlocksCountInRange(const QString& firstQuarneId, const QString& lastQuarneId) const;

    const std::vector<NodeListElement>& rows() const { return mRows; }

protected:
    // Rows whose unit id and preset number match; every number 0 or below names the unit itself.
    int findRow(const QString& quarneId, int presetIndex) const;
    void eraseRow(int index);
    IBlockPresetManager* blockPresetManager() const { return mManager; }
    CategoryRepository* repository() const { return mRepository.data(); }
    const AssetsProvider& assets() const { return mAssets; }
    // The block-preset manager's failure must not escape into QML; it is logged and the call dropped.
    // Does nothing without a manager.
    void sendToDevice(const char* what, const std::function<void(IBlockPresetManager&)>& request) const;

private:
    QString nameDetail(int row) const;
    int nestedRunLength(int index) const;
    void rowChanged(int index);
    void rowsChanged(int first, int last);
    NodeListElement presetRow(const NodeListElement& unitRow, int presetNumber) const;

    const AssetsProvider& mAssets;
    IBlockPresetManager* mManager = nullptr;
    std::vector<NodeListElement> mRows;
    QPointer<CategoryRepository> mRepository;
};
