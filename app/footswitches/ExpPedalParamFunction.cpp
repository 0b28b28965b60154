/*
 * Builds, reads and edits the function that lets the pedal sweep one parameter. Reads convert the
 * stored fields for the views. An edit works on a copy, or on a newly built function when the node
 * or parameter changes, and hands it to announceEdit. The kind of value held in heel and toe is
 * fixed when the function is built, and later writes are converted to that kind.
 */
#include "footswitches/ExpPedalParamFunction.h"

#include "footswitches/ExpPedalOnOffFunction.h"
#include "log/Logger.h"
#include "signal-chain/AbstractParameter.h"
#include "signal-chain/KnobParameter.h"
#include "signal-chain/MultiParameter.h"
#include "signal-chain/SliderParameter.h"
#include "signal-chain/SwitchParameter.h"
#include "signal-chain/Translator.h"

#include <stdexcept>
#include <type_traits>

namespace {

// An empty value becomes an invalid QVariant, so a view can tell "no value" from 0 or false.
QVariant toQVariant(const zorv::AssignmentParameterValue& value)
{
    return std::visit(
        [](const auto& held) -> QVariant {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return QVariant();
            } else {
                // A std::string goes under its declared metatype, registered here on first use.
                return QVariant::fromValue(held);
            }
        },
        value);
}

// T and typeId must name the same type, because constData is cast to T without a check. With int
// and QMetaType::Int, the text "12" gives 12, while "abc" does not convert and gives the fallback.
template <typename T>
T convertedOr(const QVariant& value, int typeId, T fallback)
{
    if (value.userType() == typeId) {
        return *static_cast<const T*>(value.constData());
    }
    // convert() changes the variant in place, so it works on a copy of the caller's value.
    QVariant converted = value;
    if (converted.convert(typeId)) {
        return *static_cast<const T*>(converted.constData());
    }
    return fallback;
}

// The written value in the kind the stored value holds; the kind never changes.
zorv::AssignmentParameterValue converted(const zorv::AssignmentParameterValue& stored,
                                         const QVariant& written)
{
    // Visits the stored value, not the written one, because the stored kind decides the target
    // type. With true stored, a written 0 becomes false instead of an integer.
    return std::visit(
        [&written](const auto& held) -> zorv::AssignmentParameterValue {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                // An empty stored value gives no kind to convert to, so it stays empty whatever
                // was written.
                Logger::get().write(LogCategory::Backend, spdlog::level::debug,
                                    "Uninitialized variant recieved.");
                return held;
            } else if constexpr (std::is_same_v<T, int32_t>) {
                return convertedOr<int>(written, QMetaType::Int, 0);
            } else if constexpr (std::is_same_v<T, float>) {
                return convertedOr<float>(written, QMetaType::Float, 0.0f);
            } else if constexpr (std::is_same_v<T, bool>) {
                return convertedOr<bool>(written, QMetaType::Bool, false);
            } else {
                // Text from the views arrives as a QString, which has no converter to std::string.
                if (written.userType() == QMetaType::QString || written.userType() == QMetaType::QByteArray) {
                    return written.toString().toStdString();
                }
                // A text value read through heel() or toe() comes back under this metatype and is
                // taken over without conversion.
                return convertedOr<std::string>(written, qMetaTypeId<std::string>(), std::string());
            }
        },
        stored);
}

// Unpacks whatever castWireVal returns and wraps it as the variant type that heel and toe are
// stored in.
zorv::AssignmentParameterValue fromWireValue(const zorv::WireValueVariant& wire)
{
    return std::visit([](const auto& held) -> zorv::AssignmentParameterValue { return held; },
                      Translator::castWireVal(wire));
}

} // namespace

ExpPedalParamFunction::ExpPedalParamFunction(Translator& translator, zorv::ExpParamFunction function)
    : AbstractExpPedalFunction(std::move(function)), mTranslator(translator)
{
}

// Fills in the common fields first, then picks heel and toe by the parameter's class, because that
// class decides whether they are switch states, indexes or wire values.
zorv::ExpParamFunction ExpPedalParamFunction::buildParamFunction(Translator& translator, const NodeId& node,
                                                                 AbstractParameter* parameter,
                                                                 zorv::ExpAutoOnState autoOn,
                                                                 const std::string& taper, bool liveMode)
{
    if (parameter == nullptr) {
        throw std::runtime_error("Trying to build Exp assignment with null parameter");
    }
    zorv::ExpParamFunction function;
    function.func = "param";
    // Heel and toe start empty; each branch below either sets both or throws, so no function with
    // an empty range is returned.
    function.heel = std::monostate();
    function.toe = std::monostate();
    // Set here and not taken from the caller, so a rebuilt function has this flag on whatever the
    // previous one held.
    function.expAutoOff = true;
    function.nodeId = node.id;
    function.groupId = groupToString(node.group);
    function.paramId = parameter->id();
    function.valueType = parameter->valueType();
    function.taper = taper;
    function.expAutoOn = autoOn;
    function.liveMode = liveMode;

    if (auto* const toggle = qobject_cast<SwitchParameter*>(parameter)) {
        if (function.valueType == "bool") {
            function.heel = false;
            function.toe = true;
        } else {
            function.heel = int32_t(0);
            // Heel and toe are the first and last index: a switch with three values runs from 0 to
            // 2.
            function.toe = int32_t(toggle->getValues().size()) - 1;
        }
    } else if (qobject_cast<KnobParameter*>(parameter) != nullptr ||
               qobject_cast<SliderParameter*>(parameter) != nullptr) {
        const zorv::QuarneId unit = parameter->quarneId();
        // 0.0 and 1.0 are the two ends of the control's travel. Translating them gives heel and
        // toe in wire values, the form the stored function uses for knobs and sliders.
        function.heel = fromWireValue(translator.translatePositionValZorv(unit, function.paramId, 0.0f));
        function.toe = fromWireValue(translator.translatePositionValZorv(unit, function.paramId, 1.0f));
    } else if (auto* const multi = qobject_cast<MultiParameter*>(parameter)) {
        function.heel = int32_t(0);
        // A list is swept by index, so four entries give heel 0 and toe 3.
        function.toe = int32_t(multi->getValues().size()) - 1;
    } else {
        throw std::runtime_error("Unable to set default heel and toe values");
    }
    return function;
}

NodeId ExpPedalParamFunction::nodeId() const
{
    return expFunctionNode(paramFunction().nodeId, paramFunction().groupId);
}

zorv::ParameterId ExpPedalParamFunction::parameterId() const
{
    return paramFunction().paramId;
}

QString ExpPedalParamFunction::valueType() const
{
    return QString::fromStdString(paramFunction().valueType);
}

QVariant ExpPedalParamFunction::heel() const
{
    return toQVariant(paramFunction().heel);
}

QVariant ExpPedalParamFunction::toe() const
{
    return toQVariant(paramFunction().toe);
}

Taper::Type ExpPedalParamFunction::taper() const
{
    return Taper::fromSdkValue(paramFunction().taper);
}

ExpAutoOn::Type ExpPedalParamFunction::autoOn() const
{
    return ExpAutoOn::fromSdkValue(paramFunction().expAutoOn);
}

bool ExpPedalParamFunction::liveMode() const
{
    return paramFunction().liveMode;
}

void ExpPedalParamFunction::setHeel(const QVariant& heel) const
{
    zorv::ExpParamFunction edited = paramFunction();
    // The old heel in the copy supplies the kind and is then overwritten, so the kind survives any
    // number of edits.
    edited.heel = converted(edited.heel, heel);
    announceEdit(std::move(edited));
}

void ExpPedalParamFunction::setToe(const QVariant& toe) const
{
    zorv::ExpParamFunction edited = paramFunction();
    edited.toe = converted(edited.toe, toe);
    announceEdit(std::move(edited));
}

void ExpPedalParamFunction::setTaper(Taper::Type taper) const
{
    announceConverted(&zorv::ExpParamFunction::taper, "taper", [&] { return Taper::toSdkValue(taper); });
}

void ExpPedalParamFunction::setAutoOn(ExpAutoOn::Type autoOn) const
{
    // The conversion runs inside announceConverted, so an auto-on value without a device state is
    // refused there and does not throw into the view.
    announceConverted(&zorv::ExpParamFunction::expAutoOn, "auto-on",
                      [&] { return ExpAutoOn::toSdkValue(autoOn); });
}

void ExpPedalParamFunction::setLiveMode(bool liveMode) const
{
    announceField(&zorv::ExpParamFunction::liveMode, liveMode);
}

void ExpPedalParamFunction::changeNode(NodeId nodeId, AbstractParameter* parameter) const
{
    // This refers to the stored function itself, so everything needed from it is read before
    // announceEdit is called.
    const zorv::ExpParamFunction& current = paramFunction();
    zorv::ExpParamFunction built;
    try {
        // Throws for a null parameter, one without a range, or a node whose group has no name; the
        // return in the handler keeps the empty function in "built" from being announced.
        built = buildParamFunction(mTranslator, nodeId, parameter, current.expAutoOn, current.taper,
                                   current.liveMode);
    } catch (const std::exception& error) {
        // Called from the views: nothing may escape, and nothing is sent.
        Logger::get().write(LogCategory::Backend, spdlog::level::critical, error.what());
        return;
    }
    announceEdit(std::move(built));
}

void ExpPedalParamFunction::changeParameter(AbstractParameter* parameter) const
{
    const zorv::ExpParamFunction& current = paramFunction();
    NodeId node;
    try {
        // Built directly and not through nodeId(), which turns an unknown group into an empty
        // node. Here an unknown group has to stop the edit.
        node = NodeId(current.nodeId, current.groupId);
    } catch (const std::out_of_range&) {
        Logger::get().write(LogCategory::Backend, spdlog::level::critical,
                            "Cannot change the parameter of an expression function whose group is unknown: " +
                                current.groupId);
        return;
    }
    // The rest is the same as moving to another node, including the handling of a null or
    // unsuitable parameter.
    changeNode(node, parameter);
}

void ExpPedalParamFunction::handleUpdate()
{
    // The node, parameter and value type are announced before heel and toe, so a view handling a
    // new heel has already been told what the value belongs to.
    emit nodeIdChanged(nodeId());
    emit parameterIdChanged(parameterId());
    emit valueTypeChanged(valueType());
    emit heelChanged(heel());
    emit toeChanged(toe());
    emit taperChanged(taper());
    emit autoOnChanged(autoOn());
    emit liveModeChanged(liveMode());
}
