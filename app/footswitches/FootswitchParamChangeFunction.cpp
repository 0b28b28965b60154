/*
 * Holds one parameter-change function and translates between its typed values and the QVariants
 * that the views read and write. The field setters follow one path: compare with the held value,
 * store, let announceOwnField() decide about sending, then post() the notify signal. A device
 * report takes a parallel path through update(), which copies strings and values as they came and
 * then hands the report to the base class. All accessors work on the one held value reached
 * through thisParamFunction(), so no field has a second copy.
 */
#include "footswitches/FootswitchParamChangeFunction.h"

#include "log/Logger.h"

#include <QTimer>

#include <optional>
#include <stdexcept>

namespace {

// The alternative is chosen from the type the QVariant holds, not from what it could be converted
// to: the text "5" stays a text, while the integer 5 becomes an int32_t. An empty result means
// that no alternative fits, which is also the answer for an invalid QVariant.
std::optional<zorv::AssignmentParameterValue> toParameterValue(const QVariant& value)
{
    switch (static_cast<QMetaType::Type>(value.userType())) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        // The integer types share one alternative, so a Short 7 and a LongLong 7 give equal values
        // and the second write counts as no change.
        return static_cast<int32_t>(value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        // A script number such as 0.1 arrives as a double and is held as the nearest float. Later
        // writes are converted before they are compared, so writing 0.1 again changes nothing.
        return value.toFloat();
    case QMetaType::QString:
        return value.toString().toStdString();
    default:
        return std::nullopt;
    }
}

QVariant toVariant(const zorv::AssignmentParameterValue& value)
{
    // The overloads take the exact alternative types, so a bool is not read as a number.
    // std::visit needs an overload for every alternative, so a type added to the variant must get
    // one here.
    struct Converter
    {
        QVariant operator()(std::monostate) const
        {
            // This text does not convert back: toParameterValue() would make it a string value,
            // never the empty alternative.
            return QString::fromLatin1(FootswitchParamChangeFunction::kUninitializedValue);
        }
        QVariant operator()(int32_t number) const { return number; }
        QVariant operator()(float number) const { return number; }
        QVariant operator()(bool flag) const { return flag; }
        QVariant operator()(const std::string& text) const { return QString::fromStdString(text); }
    };
    return std::visit(Converter{}, value);
}

} // namespace

// Starts from an empty function of the right type, because thisParamFunction() relies on the held
// variant having that alternative.
FootswitchParamChangeFunction::FootswitchParamChangeFunction(QObject* parent)
    : FootswitchParamChangeFunction(zorv::FtswParameterChangeFunction{}, parent)
{
}

FootswitchParamChangeFunction::FootswitchParamChangeFunction(
    const zorv::FtswParameterChangeFunction& function, QObject* parent)
    : AbstractFootswitchFunction(function, parent)
{
}

NodeId FootswitchParamChangeFunction::node() const
{
    const auto& function = thisParamFunction();
    // An empty id or group gives the empty node without a warning; only a group name that fails
    // the lookup is logged.
    if (function.nodeId.empty() || function.groupId.empty()) {
        return {};
    }
    // The exception must end here: node() serves as a property getter and also runs in a callback
    // posted by update(), where it would escape into Qt's event loop.
    try {
        return NodeId(function.nodeId, function.groupId);
    } catch (const std::out_of_range&) {
        warnFootswitchFunction("parameter-change function: node " + function.nodeId + " of unknown group '" +
                               function.groupId + "'");
        return {};
    }
}

zorv::ParameterId FootswitchParamChangeFunction::parameter() const
{
    return thisParamFunction().parameterId;
}

QVariant FootswitchParamChangeFunction::activeValue() const
{
    return toVariant(thisParamFunction().valueA);
}

QVariant FootswitchParamChangeFunction::inactiveValue() const
{
    return toVariant(thisParamFunction().valueB);
}

bool FootswitchParamChangeFunction::synchronized() const
{
    return mSynchronized;
}

void FootswitchParamChangeFunction::setNode(const NodeId& node, DataOrigin origin)
{
    // The group name is worked out before anything is stored, so a refused node leaves both held
    // strings as they were.
    std::string group;
    try {
        group = groupToString(node.group);
    } catch (const std::out_of_range&) {
        warnFootswitchFunction("parameter-change function: a node of a group without a name refused");
        return;
    }
    auto& function = thisParamFunction();
    if (function.nodeId == node.id && function.groupId == group) {
        return;
    }
    function.nodeId = node.id;
    function.groupId = std::move(group);
    announceOwnField(origin);
    // The node is captured by copy, since the caller's reference may be gone when the event loop
    // runs the callback.
    post([this, node] { emit nodeChanged(node); });
}

void FootswitchParamChangeFunction::setParameter(const zorv::ParameterId& parameter, DataOrigin origin)
{
    auto& stored = thisParamFunction().parameterId;
    if (stored == parameter) {
        return;
    }
    stored = parameter;
    announceOwnField(origin);
    post([this, parameter] { emit parameterChanged(parameter); });
}

void FootswitchParamChangeFunction::setActiveValue(const QVariant& value, DataOrigin origin)
{
    const auto next = toParameterValue(value);
    if (!next) {
        Logger::get().write(LogCategory::Backend, spdlog::level::err,
                            "An unsupported QVariant type was provided");
        return;
    }
    auto& stored = thisParamFunction().valueA;
    // The comparison covers the type as well as the number: an integer 1 written over a held float
    // 1.0 is a different alternative and counts as a change.
    if (stored == *next) {
        return;
    }
    stored = *next;
    announceOwnField(origin);
    post([this, value] { emit activeValueChanged(value); });
}

// The counterpart of setActiveValue() for valueB; the two must stay alike in conversion, refusal
// and order of steps.
void FootswitchParamChangeFunction::setInactiveValue(const QVariant& value, DataOrigin origin)
{
    const auto next = toParameterValue(value);
    if (!next) {
        Logger::get().write(LogCategory::Backend, spdlog::level::err,
                            "An unsupported QVariant type was provided");
        return;
    }
    auto& stored = thisParamFunction().valueB;
    if (stored == *next) {
        return;
    }
    stored = *next;
    announceOwnField(origin);
    post([this, value] { emit inactiveValueChanged(value); });
}

void FootswitchParamChangeFunction::setSynchronized(bool synchronized)
{
    if (mSynchronized == synchronized) {
        return;
    }
    mSynchronized = synchronized;
    // Emitted at once, unlike the signals of the other fields, so listeners hear of the new mode
    // before the held value goes out.
    emit synchronizedChanged(synchronized);
    // Edits held back while unsynchronized go out together, as the function now stands.
    if (synchronized) {
        emit dataChanged(value());
    }
}

void FootswitchParamChangeFunction::update(const zorv::FootswitchFunction& value)
{
    // The type is checked before any field is touched, so a report of another function type leaves
    // this one unchanged.
    const auto* reported = std::get_if<zorv::FtswParameterChangeFunction>(&value);
    if (reported == nullptr) {
        warnFootswitchFunction("FootswitchParamChangeFunction update type mismatch");
        return;
    }
    // The node is taken as the strings the device sent, so that a group name this editor does not know
    // neither stops the report nor loses the device's value.
    auto& function = thisParamFunction();
    if (function.nodeId != reported->nodeId || function.groupId != reported->groupId) {
        function.nodeId = reported->nodeId;
        function.groupId = reported->groupId;
        // The node is read when the callback runs, so a group name that names no group is
        // announced as the empty node.
        post([this] { emit nodeChanged(node()); });
    }
    setParameter(reported->parameterId, DataOrigin::Device);
    // A value without a type stays one: read as text it would go back to the device as a text parameter.
    if (storeReported(function.valueA, reported->valueA)) {
        post([this] { emit activeValueChanged(activeValue()); });
    }
    if (storeReported(function.valueB, reported->valueB)) {
        post([this] { emit inactiveValueChanged(inactiveValue()); });
    }
    // Comes after the own fields are stored, so anything the base class signals finds them already
    // up to date.
    AbstractFootswitchFunction::update(value);
}

// Setters store before they call this, so three edits made while unsynchronized leave as a single
// dataChanged once synchronization returns.
void FootswitchParamChangeFunction::announceOwnField(DataOrigin origin)
{
    if (mSynchronized) {
        announce(origin);
    }
}

void FootswitchParamChangeFunction::post(std::function<void()> emitSignal)
{
    // A zero delay still waits for the event loop, so listeners do not run inside the setter. With
    // this object as context, Qt drops the call if the object is destroyed first.
    QTimer::singleShot(0, this, std::move(emitSignal));
}

bool FootswitchParamChangeFunction::storeReported(zorv::AssignmentParameterValue& field,
                                                  const zorv::AssignmentParameterValue& next)
{
    if (field == next) {
        return false;
    }
    field = next;
    return true;
}

// std::get throws std::bad_variant_access for any other alternative. The constructors put the
// right one in, and update() turns other types away before the base class sees them.
zorv::FtswParameterChangeFunction& FootswitchParamChangeFunction::thisParamFunction()
{
    return std::get<zorv::FtswParameterChangeFunction>(value());
}

const zorv::FtswParameterChangeFunction& FootswitchParamChangeFunction::thisParamFunction() const
{
    return std::get<zorv::FtswParameterChangeFunction>(value());
}
