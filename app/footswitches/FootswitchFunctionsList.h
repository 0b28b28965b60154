#pragma once

#include "footswitches/AbstractFootswitchFunction.h"
#include "shell/ConfirmationTimer.h"

#include <QAbstractListModel>
#include <QMetaObject>

#include <array>
#include <memory>
#include <set>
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
    // An edit of the functions' own fields is shown at once and waits for the device's report of each
    // function it sent. The wait is the list's, not the view's: a view that shows another footswitch, or
    // none, leaves it running. Unreported in time, every function goes back to what the device reported and
    // `settingsUnconfirmed` says so until the next edit or report.
    Q_PROPERTY(bool settingsPending READ settingsPending NOTIFY settingsPendingChanged)
    Q_PROPERTY(bool settingsUnconfirmed READ settingsUnconfirmed NOTIFY settingsUnconfirmedChanged)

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

    bool settingsPending() const { return mSettingsPending; }
    bool settingsUnconfirmed() const { return mSettingsUnconfirmed; }
    // How long an edit waits for the device's report (ConfirmationWatch's time unless a test changes it).
    Q_INVOKABLE void setConfirmationTimeout(int milliseconds);

signals:
    void settingsPendingChanged(bool pending);
    void settingsUnconfirmedChanged(bool unconfirmed);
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
    // The settings watch: an edit of the function at `index` sent, that function reported (or gone).
    void awaitReport(int index);
    void reported(int index);
    void settingsTimedOut();
    void setSettingsPending(bool pending);
    void setSettingsUnconfirmed(bool unconfirmed);

    zorv::FootswitchAddress mAddress;
    IPresetFootswitchAssignmentsManager& mAssignmentsManager;
    IScenesManager& mScenesManager;
    CurrentSceneInfo& mCurrentSceneInfo;
    std::array<FunctionPointer, kSlotCount> mSlots;
    // The rows whose edits the device has not reported yet.
    std::set<int> mUnreportedRows;
    ConfirmationTimer mSettingsTimer;
    bool mSettingsPending = false;
    bool mSettingsUnconfirmed = false;
};

// True for a placeholder (a row that holds no function).
bool isPlaceholder(const AbstractFootswitchFunction* function);
