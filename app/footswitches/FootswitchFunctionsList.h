#pragma once

#include "footswitches/AbstractFootswitchFunction.h"

#include <QAbstractListModel>
#include <QMetaObject>

#include <array>
#include <memory>
#include <vector>

class CurrentSceneInfo;
class FootswitchSceneFunction;
class IPresetFootswitchAssignmentsManager;
class IScenesManager;

// The functions of one footswitch address of the current preset: always five rows, the assigned functions
// first in the device's order, then placeholders (the first of them not frozen: that is where the next
// function can be added). The rows follow the device's reports only; the views' edits become requests to
// the device. The list owns its function objects; the views never do. GUI thread only.
class FootswitchFunctionsList : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(AbstractFootswitchFunction* firstFunction READ firstFunction NOTIFY firstFunctionChanged)

public:
    static constexpr int kSlotCount = 5;

    FootswitchFunctionsList(IPresetFootswitchAssignmentsManager& assignmentsManager,
                            IScenesManager& scenesManager, CurrentSceneInfo& currentSceneInfo,
                            zorv::FootswitchAddress address);
    ~FootswitchFunctionsList() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    zorv::FootswitchAddress address() const;

    // The device's functions for this address, in order; values beyond the fifth are dropped with a warning.
    void reset(const std::vector<zorv::FootswitchFunction>& functions);
    // Writes a whole list to the device: the values in order, then clears for the rest.
    void replaceAll(const std::vector<zorv::FootswitchFunction>& functions, bool swap);
    std::vector<AbstractFootswitchFunction*> toStdVector() const;
    void prepareNextPlaceholder(int index);
    AbstractFootswitchFunction* firstFunction() const;

    // Assigns, changes the kind of, or (with a placeholder as newFunc) removes the function in currFunc's
    // row; newFunc stays the caller's.
    Q_INVOKABLE void replace(AbstractFootswitchFunction* currFunc, AbstractFootswitchFunction* newFunc);
    // Gives every other function of the list dataSource's common fields.
    Q_INVOKABLE void setSharedData(AbstractFootswitchFunction* dataSource);
    // Every function back to what the device reported last, sending nothing: the views' edits of the
    // functions' own fields are stored at once, and this takes back those the device did not confirm.
    Q_INVOKABLE void restoreReported();
    Q_INVOKABLE void shareCurrentSceneInfo(FootswitchSceneFunction* sceneFunction);
    Q_INVOKABLE void shareScenesManager(FootswitchSceneFunction* sceneFunction);
    // Removes every function; a scene function deletes its scene instead.
    Q_INVOKABLE void clear();
    Q_INVOKABLE uint actualAssignmentsCount() const;

signals:
    void firstFunctionChanged(AbstractFootswitchFunction* function);
    void itemChanged();
    void assignmentCleared();

private:
    using FunctionPointer = std::unique_ptr<AbstractFootswitchFunction>;

    FunctionPointer makeFunction(const zorv::FootswitchFunction& value) const;
    FunctionPointer makePlaceholder(bool frozen) const;
    void bind(int index);
    void bindRequests(int index);
    void onFunctionChanged(const AssignmentSlot& slot, const zorv::FootswitchFunction& value);
    void onFunctionCleared(const AssignmentSlot& slot);
    void onSceneLoaded();
    bool isOwnReport(const AssignmentSlot& slot) const;
    AssignmentSlot slotAt(int index) const;

    zorv::FootswitchAddress mAddress;
    IPresetFootswitchAssignmentsManager& mAssignmentsManager;
    IScenesManager& mScenesManager;
    CurrentSceneInfo& mCurrentSceneInfo;
    std::array<FunctionPointer, kSlotCount> mSlots;
};

// True for a placeholder (a row that holds no function).
bool isPlaceholder(const AbstractFootswitchFunction* function);
