/*
 * Keeps one function list per footswitch address and serves the lists as the rows of a Qt model.
 * Reports come in through the callbacks registered in the constructor: a full report is dealt out
 * to the lists by reset, while single-slot reports are only passed on as signals. swap and replace
 * go the other way, copying values out of the lists and calling back into them. The page index
 * leaves the rows alone; it only decides which address a physical footswitch stands for.
 */
#include "footswitches/PresetFootswitchAssignments.h"

#include "device-bridge/IPresetFootswitchAssignmentsManager.h"

#include <QQmlEngine>

namespace {

// What a list holds to send, in row order; placeholders give nothing.
std::vector<zorv::FootswitchFunction> valuesOf(const FootswitchFunctionsList& list)
{
    std::vector<zorv::FootswitchFunction> values;
    // The order of the functions is kept, so the first value sent is that of the first row holding
    // one.
    for (const AbstractFootswitchFunction* function : list.toStdVector()) {
        if (std::optional<zorv::FootswitchFunction> value = function->data()) {
            values.push_back(std::move(*value));
        }
    }
    return values;
}

} // namespace

PresetFootswitchAssignments::PresetFootswitchAssignments(IPresetFootswitchAssignmentsManager& manager,
                                                         IScenesManager& scenes,
                                                         CurrentSceneInfo& currentScene, QObject* parent)
    : QAbstractListModel(parent), mManager(manager)
{
    for (int address = 0; address < kAddressCount; ++address) {
        auto& list = mLists[static_cast<std::size_t>(address)];
        // The row number is cast straight to the address, so a list's position in mLists must stay
        // equal to its device address.
        list = std::make_unique<FootswitchFunctionsList>(manager, scenes, currentScene,
                                                         static_cast<zorv::FootswitchAddress>(address));
        // mLists owns the lists. getFunctionsList hands them to QML from an invokable, and without
        // this mark the engine could take such an object for its own and delete it too.
        QQmlEngine::setObjectOwnership(list.get(), QQmlEngine::CppOwnership);
        connect(list.get(), &FootswitchFunctionsList::itemChanged, this,
                &PresetFootswitchAssignments::assignmentsChanged);
    }
    // After the lists' own subscriptions, so that a list already shows a single-function report when it is
    // passed on here.
    mManager.callOnPresetFootswitchAssignmentsChanged(
        this, [this](const zorv::FootswitchAssignments& assignments) { reset(assignments); });
    mManager.callOnPresetFootswitchAssignmentChanged(
        this, [this](AssignmentSlot slot, const zorv::FootswitchFunction& function) {
            emit assignmentChanged(slot, function);
        });
    mManager.callOnPresetFootswitchAssignmentCleared(
        this, [this](AssignmentSlot slot) { emit assignmentCleared(slot); });
    mManager.callOnAssignmentsModifiedFromAnotherDevice(
        this, [this] { emit assignmentsModifiedFromAnotherDevice(); });
}

PresetFootswitchAssignments::~PresetFootswitchAssignments() = default;

int PresetFootswitchAssignments::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kAddressCount;
}

QVariant PresetFootswitchAssignments::data(const QModelIndex& index, int role) const
{
    // Role 0 is the one role named in roleNames. The row check keeps the array access below in
    // range.
    if (role != 0 || !index.isValid() || index.row() >= kAddressCount) {
        return {};
    }
    // Wrapped as a plain QObject pointer, the type isAssignmentsPageEmpty reads back before it
    // casts to the list class.
    return QVariant::fromValue<QObject*>(mLists[static_cast<std::size_t>(index.row())].get());
}

QHash<int, QByteArray> PresetFootswitchAssignments::roleNames() const
{
    return {{0, "footswitchAssignmentsModel"}};
}

QVector<QVariant> PresetFootswitchAssignments::getAssignmentsForPage(unsigned page) const
{
    QVector<QVariant> lists;
    // Checked before the multiplication below, so the address can neither overflow nor pass the
    // last row.
    if (page >= getPagesCount()) {
        return lists;
    }
    for (unsigned footswitch = 0; footswitch < kFootswitchesPerPage; ++footswitch) {
        // Footswitch 3 of page 1 has address 1 * 10 + 3 = 13.
        lists.append(getFunctionsList(page * kFootswitchesPerPage + footswitch));
    }
    return lists;
}

QVector<QVariant> PresetFootswitchAssignments::getPage1Assignments() const
{
    return getAssignmentsForPage(0);
}

QVector<QVariant> PresetFootswitchAssignments::getPage2Assignments() const
{
    return getAssignmentsForPage(1);
}

uint PresetFootswitchAssignments::getPagesCount() const
{
    return kAddressCount / kFootswitchesPerPage;
}

uint PresetFootswitchAssignments::getPageIndex() const
{
    return mPageIndex;
}

void PresetFootswitchAssignments::setPageIndex(uint index)
{
    // Index 5 becomes page 1. Holding mPageIndex to 0 or 1 keeps the mapping of footswitches 0 to
    // 9 within the twenty addresses.
    const uint32_t page = index != 0 ? 1 : 0;
    if (page == mPageIndex) {
        return;
    }
    mPageIndex = page;
    emit pageIndexChanged(page);
}

void PresetFootswitchAssignments::resetPageIndex()
{
    setPageIndex(0);
}

unsigned PresetFootswitchAssignments::hwFootswitchIndexToAssignmentIndex(unsigned hwFootswitchIndex) const
{
    // With the second page shown, footswitch 4 maps to 4 + 10 * 1 = 14. The argument counts from 0
    // and is not checked here.
    return hwFootswitchIndex + kFootswitchesPerPage * mPageIndex;
}

bool PresetFootswitchAssignments::isAssignmentsPageEmpty(unsigned page) const
{
    for (const QVariant& entry : getAssignmentsForPage(page)) {
        // Each entry comes from data() and wraps one of mLists, which is why the cast is used
        // without a null test.
        if (qobject_cast<FootswitchFunctionsList*>(entry.value<QObject*>())->actualAssignmentsCount() != 0) {
            return false;
        }
    }
    return true;
}

std::vector<std::vector<AbstractFootswitchFunction*>> PresetFootswitchAssignments::toStdVector() const
{
    std::vector<std::vector<AbstractFootswitchFunction*>> functions;
    for (const auto& list : mLists) {
        functions.push_back(list->toStdVector());
    }
    return functions;
}

std::vector<std::vector<AbstractFootswitchFunction*>>
PresetFootswitchAssignments::link(SwitchLink::Link group) const
{
    std::vector<std::vector<AbstractFootswitchFunction*>> linked;
    if (group == SwitchLink::Off) {
        return linked;
    }
    for (const auto& list : mLists) {
        // The first function decides for the whole footswitch; the groups of later functions are
        // not looked at, though the list is returned whole.
        if (list->firstFunction()->switchLink() == group) {
            linked.push_back(list->toStdVector());
        }
    }
    return linked;
}

void PresetFootswitchAssignments::reset(const zorv::FootswitchAssignments& assignments)
{
    // The position in the report is the address, so the report must have an entry for each of the
    // twenty lists.
    const auto& lists = assignments.getUnderlying();
    for (std::size_t address = 0; address < mLists.size(); ++address) {
        mLists[address]->reset(lists[address]);
    }
}

void PresetFootswitchAssignments::sendMidiCCMessage(unsigned channel, unsigned number, unsigned value)
{
    mManager.sendMidiCCMessage(channel, number, value);
}

void PresetFootswitchAssignments::sendMidiPCMessage(unsigned channel, unsigned number)
{
    mManager.sendMidiPCMessage(channel, number);
}

void PresetFootswitchAssignments::swap(FootswitchFunctionsList* source, FootswitchFunctionsList* target)
{
    if (source == nullptr || target == nullptr) {
        return;
    }
    // Both sets of values are copied before either list is touched, so target receives what source
    // held before the exchange, whatever the first replaceAll does to source.
    const auto sourceValues = valuesOf(*source);
    const auto targetValues = valuesOf(*target);
    source->replaceAll(targetValues, true);
    target->replaceAll(sourceValues, true);
}

void PresetFootswitchAssignments::replace(FootswitchFunctionsList* source, FootswitchFunctionsList* target)
{
    // Onto itself the move would only delete the scenes of the footswitch's scene functions.
    if (source == nullptr || target == nullptr || source == target) {
        return;
    }
    // Copied before clear(), so the values to move do not depend on what clearing does to the
    // list. With A and B on source and C on target, target is given A and B.
    const auto sourceValues = valuesOf(*source);
    source->clear();
    target->replaceAll(sourceValues, false);
}

QVariant PresetFootswitchAssignments::getFunctionsList(uint index) const
{
    // An index of 20 has no row, so index() returns an invalid model index and data() answers it
    // with an empty variant.
    return data(this->index(static_cast<int>(index)), 0);
}

QVariant PresetFootswitchAssignments::getFunctionsListForHwFootswitch(uint hwFootswitchIndex) const
{
    return getFunctionsList(hwFootswitchIndexToAssignmentIndex(hwFootswitchIndex));
}
