/*
 * Keeps the functions of one footswitch as a list model with a fixed number of rows, where
 * placeholders fill the rows without a function. Edits travel from a function object through
 * bindRequests to the assignments manager, and the row then waits for the device's report. Reports
 * come back through onFunctionChanged and onFunctionCleared, which update, replace or move the
 * rows; if none arrives in time, the last reported values are restored. Functions stand before
 * placeholders, and the first placeholder is the one left unfrozen, so that new functions are
 * added without gaps.
 */
#include "footswitches/FootswitchFunctionsList.h"

#include "device-bridge/IPresetFootswitchAssignmentsManager.h"
#include "device-bridge/IScenesManager.h"
#include "footswitches/FootswitchAmpControlFunctions.h"
#include "footswitches/FootswitchLooperFunction.h"
#include "footswitches/FootswitchMidiFunction.h"
#include "footswitches/FootswitchMidiPCFunction.h"
#include "footswitches/FootswitchOnOffFunction.h"
#include "footswitches/FootswitchParamChangeFunction.h"
#include "footswitches/FootswitchSceneFunction.h"
#include "footswitches/PlaceholderFootswitchFunction.h"
#include "footswitches/UnsupportedFootswitchFunction.h"

#include <QQmlEngine>

#include <algorithm>
#include <string>

namespace {

// Maps each kind of device function to its model class when visited. An exact overload wins over
// the template, so a kind without an overload of its own still compiles and is shown as
// unsupported; a new editable kind needs an overload here.
struct FunctionMaker
{
    std::unique_ptr<AbstractFootswitchFunction> operator()(const zorv::FtswAmpControl1Function& f) const
    {
        return std::make_unique<FootswitchAmpControl1Function>(f);
    }
    std::unique_ptr<AbstractFootswitchFunction> operator()(const zorv::FtswAmpControl2Function& f) const
    {
        return std::make_unique<FootswitchAmpControl2Function>(f);
    }
    std::unique_ptr<AbstractFootswitchFunction> operator()(const zorv::FtswMidiFunction& f) const
    {
        return std::make_unique<FootswitchMidiFunction>(f);
    }
    std::unique_ptr<AbstractFootswitchFunction> operator()(const zorv::FtswMidiPCFunction& f) const
    {
        return std::make_unique<FootswitchMidiPCFunction>(f);
    }
    std::unique_ptr<AbstractFootswitchFunction> operator()(const zorv::FtswOnOffFunction& f) const
    {
        return std::make_unique<FootswitchOnOffFunction>(f);
    }
    std::unique_ptr<AbstractFootswitchFunction> operator()(const zorv::FtswParameterChangeFunction& f) const
    {
        return std::make_unique<FootswitchParamChangeFunction>(f);
    }
    std::unique_ptr<AbstractFootswitchFunction> operator()(const zorv::FtswSceneFunction& f) const
    {
        return std::make_unique<FootswitchSceneFunction>(f);
    }
    std::unique_ptr<AbstractFootswitchFunction> operator()(const zorv::FtswLooperFunction& f) const
    {
        return std::make_unique<FootswitchLooperFunction>(f);
    }
    // Tap, tap tuner, tuner and mode are shown but not edited.
    template <typename Function>
    std::unique_ptr<AbstractFootswitchFunction> operator()(const Function& f) const
    {
        return std::make_unique<UnsupportedFootswitchFunction>(f);
    }
};

void warn(const std::string& text)
{
    warnFootswitchFunction("footswitch functions: " + text);
}

} // namespace

// A null pointer counts as "not a placeholder", because qobject_cast passes null through.
bool isPlaceholder(const AbstractFootswitchFunction* function)
{
    return qobject_cast<const PlaceholderFootswitchFunction*>(function) != nullptr;
}

FootswitchFunctionsList::FootswitchFunctionsList(IPresetFootswitchAssignmentsManager& assignmentsManager,
                                                 IScenesManager& scenesManager,
                                                 CurrentSceneInfo& currentSceneInfo,
                                                 zorv::FootswitchAddress address)
    : mAddress(address), mAssignmentsManager(assignmentsManager), mScenesManager(scenesManager),
      mCurrentSceneInfo(currentSceneInfo)
{
    // The rows are filled before the callbacks are registered, so a report always finds an object
    // in every row. Only row 0 starts unfrozen, as the place for the first function.
    for (int index = 0; index < kSlotCount; ++index) {
        mSlots[static_cast<std::size_t>(index)] = makePlaceholder(index != 0);
    }
    mAssignmentsManager.callOnPresetFootswitchAssignmentChanged(
        this, [this](AssignmentSlot slot, const zorv::FootswitchFunction& value) {
            onFunctionChanged(slot, value);
        });
    mAssignmentsManager.callOnPresetFootswitchAssignmentCleared(
        this, [this](AssignmentSlot slot) { onFunctionCleared(slot); });
    mScenesManager.callOnSceneLoaded(this, [this](zorv::SceneSlot, const QString&) { onSceneLoaded(); });
    connect(&mSettingsTimer, &ConfirmationTimer::timeout, this, &FootswitchFunctionsList::settingsTimedOut);
}

void FootswitchFunctionsList::setConfirmationTimeout(int milliseconds)
{
    // A negative timeout is raised to 0.
    mSettingsTimer.setInterval(std::max(0, milliseconds));
}

void FootswitchFunctionsList::awaitReport(int index)
{
    // The set holds a row once however often it is edited, so two quick edits of row 2 are both
    // settled by the first report for that row.
    mUnreportedRows.insert(index);
    // A new edit withdraws the notice that an earlier one went unconfirmed.
    setSettingsUnconfirmed(false);
    setSettingsPending(true);
    mSettingsTimer.start();
}

void FootswitchFunctionsList::reported(int index)
{
    // A report for a row that was not waiting leaves the pending state and the timer alone.
    if (mUnreportedRows.erase(index) == 0) {
        return;
    }
    setSettingsUnconfirmed(false);
    // One timer serves all rows, so it stops only with the last one: with rows 0 and 2 waiting, a
    // report for row 0 leaves the list pending until row 2 is reported too.
    if (mUnreportedRows.empty()) {
        mSettingsTimer.stop();
        setSettingsPending(false);
    }
}

void FootswitchFunctionsList::settingsTimedOut()
{
    // A timeout that comes after every row has been reported has nothing to undo.
    if (mUnreportedRows.empty()) {
        return;
    }
    // One timeout gives up on all waiting rows together. Pending ends before unconfirmed is
    // raised, so the two are never shown as true at the same time.
    mUnreportedRows.clear();
    restoreReported();
    setSettingsPending(false);
    setSettingsUnconfirmed(true);
}

void FootswitchFunctionsList::setSettingsPending(bool pending)
{
    if (pending == mSettingsPending) {
        return;
    }
    mSettingsPending = pending;
    emit settingsPendingChanged(mSettingsPending);
}

void FootswitchFunctionsList::setSettingsUnconfirmed(bool unconfirmed)
{
    if (unconfirmed == mSettingsUnconfirmed) {
        return;
    }
    mSettingsUnconfirmed = unconfirmed;
    emit settingsUnconfirmedChanged(mSettingsUnconfirmed);
}

// The function objects go before the rest of the list, so nothing they emit on the way reaches a list
// half gone.
FootswitchFunctionsList::~FootswitchFunctionsList()
{
    for (FunctionPointer& function : mSlots) {
        if (function) {
            function->disconnect(this);
        }
        function.reset();
    }
}

int FootswitchFunctionsList::rowCount(const QModelIndex& parent) const
{
    // The list is flat: only the root has rows, and that number counts placeholders as well as
    // functions.
    return parent.isValid() ? 0 : kSlotCount;
}

QVariant FootswitchFunctionsList::data(const QModelIndex& index, int role) const
{
    if (role != 0 || !index.isValid() || index.row() >= kSlotCount) {
        return {};
    }
    // The view gets a plain pointer and the list keeps the object. The pointer is good only until
    // the row is replaced, which dataChanged or a model reset announces.
    return QVariant::fromValue<QObject*>(mSlots[static_cast<std::size_t>(index.row())].get());
}

QHash<int, QByteArray> FootswitchFunctionsList::roleNames() const
{
    return {{0, "footswitchFunctionModel"}};
}

zorv::FootswitchAddress FootswitchFunctionsList::address() const
{
    return mAddress;
}

void FootswitchFunctionsList::reset(const std::vector<zorv::FootswitchFunction>& functions)
{
    // Only logged, not refused: the count below is cut to the number of rows and the rest of the
    // report is used.
    if (functions.size() > static_cast<std::size_t>(kSlotCount)) {
        warn("address " + std::to_string(static_cast<unsigned>(mAddress)) + " reported with " +
             std::to_string(functions.size()) + " functions; those beyond the fifth are left out");
    }
    const int count = std::min(static_cast<int>(functions.size()), kSlotCount);
    // Every function is the device's now: no edit of the old ones is left to wait for.
    mUnreportedRows.clear();
    // The timer is stopped together with clearing the waits, so an old timeout cannot mark the
    // newly reported functions as unconfirmed.
    mSettingsTimer.stop();
    setSettingsPending(false);
    setSettingsUnconfirmed(false);
    beginResetModel();
    for (int index = 0; index < count; ++index) {
        // Assigning destroys the previous function, and its connections to this list end with it.
        mSlots[static_cast<std::size_t>(index)] = makeFunction(functions[static_cast<std::size_t>(index)]);
    }
    for (int index = 0; index < count; ++index) {
        bind(index);
    }
    for (int index = count; index < kSlotCount; ++index) {
        // The first free row is unfrozen and those behind it are frozen: after two functions, row
        // 2 can take a new one while rows 3 and 4 cannot.
        mSlots[static_cast<std::size_t>(index)] = makePlaceholder(index != count);
    }
    endResetModel();
    // Sent after the reset has ended, so a receiver can already query the model.
    emit firstFunctionChanged(firstFunction());
}

// Only sends requests; the rows here change when the device reports back, and no confirmation wait
// is started. With two functions given, indexes 0 and 1 are set and index 2 is then cleared three
// times.
void FootswitchFunctionsList::replaceAll(const std::vector<zorv::FootswitchFunction>& functions, bool swap)
{
    const std::size_t count = std::min(functions.size(), static_cast<std::size_t>(kSlotCount));
    for (std::size_t index = 0; index < count; ++index) {
        mAssignmentsManager.setPresetFootswitchAssignment(slotAt(static_cast<int>(index)), functions[index],
                                                          swap);
    }
    // The device moves the entries behind a cleared one up, so every clear names the same index.
    for (std::size_t cleared = count; cleared < static_cast<std::size_t>(kSlotCount); ++cleared) {
        mAssignmentsManager.clearPresetFootswitchAssignment(slotAt(static_cast<int>(count)));
    }
}

// Returns one non-null pointer for every row, placeholders included, and callers rely on that
// fixed length. The list still owns the objects, so the pointers should not be kept across a
// report or reset.
std::vector<AbstractFootswitchFunction*> FootswitchFunctionsList::toStdVector() const
{
    std::vector<AbstractFootswitchFunction*> functions;
    for (const FunctionPointer& function : mSlots) {
        functions.push_back(function.get());
    }
    return functions;
}

void FootswitchFunctionsList::prepareNextPlaceholder(int index)
{
    // The last row has no row behind it to unfreeze.
    if (index < 0 || index + 1 >= kSlotCount) {
        return;
    }
    if (auto* placeholder =
            qobject_cast<PlaceholderFootswitchFunction*>(mSlots[static_cast<std::size_t>(index + 1)].get())) {
        placeholder->defrost();
    }
}

AbstractFootswitchFunction* FootswitchFunctionsList::firstFunction() const
{
    return mSlots[0].get();
}

// Turns the exchange into a device request. newFunc only supplies its value and is not taken into
// the list; the row changes when the report arrives. An unfrozen placeholder is replaced by a set
// request, a frozen one is left alone, and an existing function is set to the new value or cleared
// if newFunc has none.
void FootswitchFunctionsList::replace(AbstractFootswitchFunction* currFunc,
                                      AbstractFootswitchFunction* newFunc)
{
    if (currFunc == nullptr || newFunc == nullptr) {
        return;
    }
    const auto found =
        std::find_if(mSlots.begin(), mSlots.end(),
                     [currFunc](const FunctionPointer& function) { return function.get() == currFunc; });
    if (found == mSlots.end()) {
        return;
    }
    const auto index = static_cast<int>(found - mSlots.begin());
    const std::optional<zorv::FootswitchFunction> value = newFunc->data();
    if (const auto* placeholder = qobject_cast<const PlaceholderFootswitchFunction*>(currFunc)) {
        if (value && !placeholder->frozen()) {
            mAssignmentsManager.setPresetFootswitchAssignment(slotAt(index), *value, false);
        }
        return;
    }
    if (value) {
        mAssignmentsManager.setPresetFootswitchAssignment(slotAt(index), *value, false);
    } else {
        mAssignmentsManager.clearPresetFootswitchAssignment(slotAt(index));
    }
}

void FootswitchFunctionsList::restoreReported()
{
    for (const auto& function : mSlots) {
        // Placeholders stand for empty rows and have no reported value to return to.
        if (function && qobject_cast<PlaceholderFootswitchFunction*>(function.get()) == nullptr) {
            function->restoreReported();
        }
    }
}

void FootswitchFunctionsList::setSharedData(AbstractFootswitchFunction* dataSource)
{
    if (dataSource == nullptr) {
        return;
    }
    // All the shared values are read before any function is updated, so every row gets the same
    // set even if an update has effects on the source.
    const auto colorA = dataSource->colorA();
    const auto colorB = dataSource->colorB();
    const QString label = dataSource->label();
    const auto method = dataSource->switchType();
    const auto link = dataSource->switchLink();
    const bool active = dataSource->active();
    for (const FunctionPointer& function : mSlots) {
        // The source already has these values, and a placeholder has to stay empty.
        if (function.get() != dataSource && !isPlaceholder(function.get())) {
            function->update(colorA, colorB, label, method, link, active);
        }
    }
}

void FootswitchFunctionsList::shareCurrentSceneInfo(FootswitchSceneFunction* sceneFunction)
{
    // For scene functions handed in from outside; those in the list's own rows are given this in
    // bind().
    if (sceneFunction != nullptr) {
        sceneFunction->setCurrentSceneInfoProvider(&mCurrentSceneInfo);
    }
}

void FootswitchFunctionsList::shareScenesManager(FootswitchSceneFunction* sceneFunction)
{
    if (sceneFunction != nullptr) {
        sceneFunction->setScenesManager(&mScenesManager);
    }
}

void FootswitchFunctionsList::clear()
{
    const auto firstPlaceholder =
        std::find_if(mSlots.begin(), mSlots.end(),
                     [](const FunctionPointer& function) { return isPlaceholder(function.get()); });
    // Functions fill the rows from the front, so the position of the first placeholder is also
    // their number. With no placeholder the search ends past the last row and gives the full
    // count.
    const auto count = static_cast<int>(firstPlaceholder - mSlots.begin());
    for (int index = count - 1; index >= 0; --index) {
        // The device erases index 0 and moves the rest up, so each request names index 0.
        if (auto* scene =
                qobject_cast<FootswitchSceneFunction*>(mSlots[static_cast<std::size_t>(index)].get())) {
            scene->deleteAssociatedScene();
        } else {
            mAssignmentsManager.clearPresetFootswitchAssignment(slotAt(0));
        }
    }
}

uint FootswitchFunctionsList::actualAssignmentsCount() const
{
    return static_cast<uint>(std::count_if(mSlots.begin(), mSlots.end(), [](const FunctionPointer& function) {
        return !isPlaceholder(function.get());
    }));
}

FootswitchFunctionsList::FunctionPointer
FootswitchFunctionsList::makeFunction(const zorv::FootswitchFunction& value) const
{
    FunctionPointer function = std::visit(FunctionMaker{}, value);
    // The object has no parent, and QML may take ownership of such an object when an invokable
    // method returns it. Its garbage collector could then delete what the unique_ptr still holds.
    QQmlEngine::setObjectOwnership(function.get(), QQmlEngine::CppOwnership);
    return function;
}

FootswitchFunctionsList::FunctionPointer FootswitchFunctionsList::makePlaceholder(bool frozen) const
{
    FunctionPointer placeholder = std::make_unique<PlaceholderFootswitchFunction>(frozen);
    QQmlEngine::setObjectOwnership(placeholder.get(), QQmlEngine::CppOwnership);
    return placeholder;
}

// Meant for a newly made function, once for each object. The label connection is not removed
// first, so a second call would make every label change emit itemChanged twice; a function that
// merely moves goes through bindRequests instead.
void FootswitchFunctionsList::bind(int index)
{
    bindRequests(index);
    if (auto* scene = qobject_cast<FootswitchSceneFunction*>(mSlots[static_cast<std::size_t>(index)].get())) {
        // A scene's label can change without a report for this row, so the list passes that on as
        // an item change itself.
        connect(scene, &AbstractFootswitchFunction::labelChanged, this,
                &FootswitchFunctionsList::itemChanged);
        scene->setCurrentSceneInfoProvider(&mCurrentSceneInfo);
        scene->setScenesManager(&mScenesManager);
    }
}

void FootswitchFunctionsList::bindRequests(int index)
{
    AbstractFootswitchFunction* function = mSlots[static_cast<std::size_t>(index)].get();
    // The lambda below keeps the row number it was made with. Without dropping the old connection,
    // a function that moved from row 2 to row 1 would send each edit to both indexes.
    disconnect(function, &AbstractFootswitchFunction::dataChanged, this, nullptr);
    connect(function, &AbstractFootswitchFunction::dataChanged, this,
            [this, index](const zorv::FootswitchFunction& value) {
                mAssignmentsManager.setPresetFootswitchAssignment(slotAt(index), value, false);
                awaitReport(index);
            });
}

void FootswitchFunctionsList::onFunctionChanged(const AssignmentSlot& slot,
                                                const zorv::FootswitchFunction& value)
{
    if (!isOwnReport(slot)) {
        return;
    }
    const auto index = static_cast<int>(slot.functionIndex);
    // Any report for the row settles its wait, whatever value it carries.
    reported(index);
    FunctionPointer& current = mSlots[slot.functionIndex];
    const std::optional<zorv::FootswitchFunction> held = current->data();
    // With the same kind of function the object is kept and updated in place, so views and
    // connections that hold it stay valid. A placeholder or another kind has to be replaced by a
    // new object.
    if (held && held->index() == value.index()) {
        current->update(value);
        emit itemChanged();
        return;
    }
    // This destroys the old object. The signals below make the views fetch the new one, and for
    // row 0 they also let followers of the first function switch over.
    current = makeFunction(value);
    bind(index);
    emit itemChanged();
    const QModelIndex row = this->index(index);
    emit dataChanged(row, row);
    if (index == 0) {
        emit firstFunctionChanged(firstFunction());
    }
    // Once this row is filled, the next one becomes the place where a function can be added.
    prepareNextPlaceholder(index);
}

void FootswitchFunctionsList::onFunctionCleared(const AssignmentSlot& slot)
{
    if (!isOwnReport(slot)) {
        return;
    }
    const auto index = static_cast<int>(slot.functionIndex);
    // The function is gone, and the ones behind it move up a row, their waits with them.
    reported(index);
    // Waits behind the cleared row move with their functions: with row 1 cleared, waits for rows 2
    // and 4 become waits for rows 1 and 3. The wait of row 1 itself had to be removed first, or it
    // would be confused with the one moving up from row 2.
    std::set<int> moved;
    for (const int row : mUnreportedRows) {
        moved.insert(row > index ? row - 1 : row);
    }
    mUnreportedRows = std::move(moved);
    // Puts a placeholder in the cleared row and moves the later functions in front of it in their
    // old order. Clearing row 1 of A, B, C and two empty rows gives A, C and three empty rows; the
    // objects only change rows.
    mSlots[slot.functionIndex] = makePlaceholder(true);
    std::stable_partition(mSlots.begin() + index, mSlots.end(),
                          [](const FunctionPointer& function) { return !isPlaceholder(function.get()); });
    bool defrosted = false;
    int firstPlaceholder = kSlotCount;
    // Leaves exactly one placeholder unfrozen, the first: in that example row 2 is unfrozen and
    // rows 3 and 4 are frozen. The cleared row guarantees that there is one to find.
    for (int row = index; row < kSlotCount; ++row) {
        auto* placeholder =
            qobject_cast<PlaceholderFootswitchFunction*>(mSlots[static_cast<std::size_t>(row)].get());
        if (placeholder == nullptr) {
            continue;
        }
        if (!defrosted) {
            placeholder->defrost();
            defrosted = true;
            firstPlaceholder = row;
        } else {
            placeholder->freeze();
        }
    }
    // The functions that moved up must send their later edits with their new index.
    for (int row = 0; row < firstPlaceholder; ++row) {
        // Rows in front of the cleared one are bound again too, which changes nothing for them
        // because bindRequests replaces the connection.
        bindRequests(row);
    }
    emit itemChanged();
    // Every row from the cleared one to the end may now hold a different object, so all of them
    // are reported as changed.
    emit dataChanged(this->index(index), this->index(kSlotCount - 1));
    emit assignmentCleared();
    if (index == 0) {
        emit firstFunctionChanged(firstFunction());
    }
}

void FootswitchFunctionsList::onSceneLoaded()
{
    for (const FunctionPointer& function : mSlots) {
        if (auto* scene = qobject_cast<FootswitchSceneFunction*>(function.get())) {
            // The name and state a scene function shows depend on the current scene, so each one
            // is refreshed after a load, whichever scene was loaded.
            scene->rerfeshNameAndState();
        }
    }
}

// Filters reports before their index is used on mSlots. The address is compared first, so an index
// out of range is logged only by the list it was addressed to.
bool FootswitchFunctionsList::isOwnReport(const AssignmentSlot& slot) const
{
    if (slot.footswitchAddress != mAddress) {
        return false;
    }
    if (slot.functionIndex >= static_cast<uint32_t>(kSlotCount)) {
        warn("report for function index " + std::to_string(slot.functionIndex) + " of address " +
             std::to_string(static_cast<unsigned>(mAddress)) + " ignored");
        return false;
    }
    return true;
}

AssignmentSlot FootswitchFunctionsList::slotAt(int index) const
{
    // A row number is also the device's function index, which is why rows have to be renumbered
    // whenever the device moves its entries.
    return {mAddress, static_cast<uint32_t>(index)};
}
