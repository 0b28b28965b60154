#include "footswitches/ExpPedalAssignmentFunctionsList.h"

#include "footswitches/ExpPedalMidiFunction.h"
#include "footswitches/ExpPedalOnOffFunction.h"
#include "footswitches/ExpPedalParamFunction.h"
#include "log/Logger.h"

#include <QQmlEngine>

#include <algorithm>
#include <string>

namespace {

void warnRow(const char* what, int index, std::size_t count)
{
    Logger::get().write(LogCategory::Backend, spdlog::level::warn,
                        std::string("Expression functions: cannot ") + what + " row " +
                            std::to_string(index) + " of " + std::to_string(count));
}

} // namespace

ExpPedalAssignmentFunctionsList::ExpPedalAssignmentFunctionsList(QObject* parent) : QAbstractListModel(parent)
{
}

int ExpPedalAssignmentFunctionsList::rowCount(const QModelIndex& parent) const
{
    // A list: no row has rows below it.
    return parent.isValid() ? 0 : int(mFunctions.size());
}

QVariant ExpPedalAssignmentFunctionsList::data(const QModelIndex& index, int role) const
{
    AbstractExpPedalFunction* const function = index.isValid() ? functionAt(index.row()) : nullptr;
    if (role != AssignmentFunctionRole || function == nullptr) {
        return QVariant();
    }
    static const int registered = qRegisterMetaType<AbstractExpPedalFunction*>();
    Q_UNUSED(registered)
    return QVariant::fromValue(function);
}

QHash<int, QByteArray> ExpPedalAssignmentFunctionsList::roleNames() const
{
    return {{AssignmentFunctionRole, QByteArrayLiteral("assignmentFunction")}};
}

AbstractExpPedalFunction* ExpPedalAssignmentFunctionsList::functionAt(int row) const
{
    return row >= 0 && std::size_t(row) < mFunctions.size() ? mFunctions[std::size_t(row)].get() : nullptr;
}

std::shared_ptr<AbstractExpPedalFunction>
ExpPedalAssignmentFunctionsList::make(Translator& translator, const zorv::ExpressionPedalFunction& function)
{
    std::shared_ptr<AbstractExpPedalFunction> object;
    if (const auto* midi = std::get_if<zorv::ExpMidiFunction>(&function)) {
        object = std::make_shared<ExpPedalMidiFunction>(*midi);
    } else if (const auto* onOff = std::get_if<zorv::ExpOnOffFunction>(&function)) {
        object = std::make_shared<ExpPedalOnOffFunction>(*onOff);
    } else {
        object =
            std::make_shared<ExpPedalParamFunction>(translator, std::get<zorv::ExpParamFunction>(function));
    }
    QQmlEngine::setObjectOwnership(object.get(), QQmlEngine::CppOwnership);
    // The row is looked up when the edit is made: rows move when others are removed, and an object the
    // views still hold after its row went must not edit whichever function took its place.
    const AbstractExpPedalFunction* const sender = object.get();
    connect(sender, &AbstractExpPedalFunction::functionChanged, this,
            [this, sender](const zorv::ExpressionPedalFunction& edited) {
                const int row = rowOf(sender);
                if (row >= 0) {
                    emit functionChanged(edited, row);
                }
            });
    return object;
}

int ExpPedalAssignmentFunctionsList::rowOf(const AbstractExpPedalFunction* function) const
{
    const auto found = std::find_if(mFunctions.begin(), mFunctions.end(),
                                    [function](const auto& held) { return held.get() == function; });
    return found == mFunctions.end() ? -1 : int(found - mFunctions.begin());
}

void ExpPedalAssignmentFunctionsList::append(Translator& translator,
                                             const zorv::ExpressionPedalFunction& function)
{
    mFunctions.push_back(make(translator, function));
}

void ExpPedalAssignmentFunctionsList::add(Translator& translator,
                                          const zorv::ExpressionPedalFunction& function)
{
    const int row = int(mFunctions.size());
    beginInsertRows(QModelIndex(), row, row);
    append(translator, function);
    endInsertRows();
    emit assignmentFunctionsChanged(mFunctions);
}

void ExpPedalAssignmentFunctionsList::reset(Translator& translator,
                                            const std::vector<zorv::ExpressionPedalFunction>& functions)
{
    beginResetModel();
    mFunctions.clear();
    for (const zorv::ExpressionPedalFunction& function : functions) {
        append(translator, function);
    }
    endResetModel();
    emit assignmentFunctionsChanged(mFunctions);
}

bool ExpPedalAssignmentFunctionsList::change(int index, const zorv::ExpressionPedalFunction& function)
{
    AbstractExpPedalFunction* const object = functionAt(index);
    if (object == nullptr) {
        warnRow("change", index, mFunctions.size());
        return false;
    }
    if (object->function().index() != function.index()) {
        warnRow("change the kind of", index, mFunctions.size());
        return false;
    }
    object->update(function);
    emit assignmentFunctionsChanged(mFunctions);
    return true;
}

void ExpPedalAssignmentFunctionsList::replace(Translator& translator, int index,
                                              const zorv::ExpressionPedalFunction& function)
{
    if (functionAt(index) == nullptr) {
        warnRow("replace", index, mFunctions.size());
        return;
    }
    mFunctions[std::size_t(index)] = make(translator, function);
    const QModelIndex changed = this->index(index);
    emit dataChanged(changed, changed, {AssignmentFunctionRole});
    emit assignmentFunctionsChanged(mFunctions);
}

void ExpPedalAssignmentFunctionsList::remove(int index)
{
    if (functionAt(index) == nullptr) {
        warnRow("remove", index, mFunctions.size());
        return;
    }
    beginRemoveRows(QModelIndex(), index, index);
    mFunctions.erase(mFunctions.begin() + index);
    endRemoveRows();
    emit assignmentFunctionRemoved(index);
    emit assignmentFunctionsChanged(mFunctions);
}

void ExpPedalAssignmentParamFunctionsList::setAutoOn(ExpAutoOn::Type autoOn) const
{
    // A copy: a request may come back before the loop ends.
    const Functions functions = this->functions();
    for (const auto& function : functions) {
        if (auto* const param = qobject_cast<ExpPedalParamFunction*>(function.get())) {
            param->setAutoOn(autoOn);
        }
    }
}

void ExpPedalAssignmentParamFunctionsList::setLiveMode(bool active) const
{
    const Functions functions = this->functions();
    for (const auto& function : functions) {
        if (auto* const param = qobject_cast<ExpPedalParamFunction*>(function.get())) {
            param->setLiveMode(active);
        } else if (auto* const midi = qobject_cast<ExpPedalMidiFunction*>(function.get())) {
            midi->setLiveMode(active);
        }
    }
}

ExpAutoOn::Type ExpPedalAssignmentParamFunctionsList::getAutoOn() const
{
    if (auto* const param = qobject_cast<ExpPedalParamFunction*>(functionAt(0))) {
        return param->autoOn();
    }
    return ExpAutoOn::Type::Off;
}

bool ExpPedalAssignmentParamFunctionsList::getLiveMode() const
{
    AbstractExpPedalFunction* const first = functionAt(0);
    if (auto* const param = qobject_cast<ExpPedalParamFunction*>(first)) {
        return param->liveMode();
    }
    if (auto* const midi = qobject_cast<ExpPedalMidiFunction*>(first)) {
        return midi->liveMode();
    }
    return false;
}
