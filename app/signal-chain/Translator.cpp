/*
 * Converts between QVariant, the application's value variant and the zorv types, and leaves the
 * actual translation to ConnectionManager. Values from QML first pass through cast(), which
 * rejects unsupported types before the bridge is called. Results go back as a QVariant, or as the
 * zorv type for C++ callers. The object keeps no state besides the reference to the manager, which
 * must outlive it.
 */
#include "signal-chain/Translator.h"

#include "device-bridge/ConnectionManager.h"

#include <QQmlEngine>

#include <stdexcept>
#include <type_traits>

namespace {

// Merges several lambdas into one visitor. The using-declaration puts their call operators into
// one overload set; without it a call would be ambiguous between the bases.
template <typename... Ts>
struct Overloaded : Ts...
{
    using Ts::operator()...;
};
// Lets the compiler deduce the lambda types from the braces; C++17 needs this guide for an
// aggregate.
template <typename... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

std::string utf8(const QString& text)
{
    return text.toUtf8().toStdString();
}

// Each alternative converts by its type, never by its index, because the two variants order their
// alternatives differently.
zorv::WireValueVariant toWireValue(const ParameterValueVariant& value)
{
    return std::visit(
        Overloaded{[](const std::monostate&) -> zorv::WireValueVariant {
                       // cast() never yields it.
                       throw std::runtime_error("unsupported type");
                   },
                   [](const auto& alternative) -> zorv::WireValueVariant { return alternative; }},
        value);
}

QVariant toQVariant(const zorv::WireValueVariant& wire)
{
    return std::visit(Overloaded{[](int value) { return QVariant(value); },
                                 // A Float, not a Double, so that the value round-trips unchanged.
                                 [](float value) { return QVariant(value); },
                                 [](const std::string& value) {
                                     return QVariant(QString::fromUtf8(value.data(), int(value.size())));
                                 },
                                 [](bool value) { return QVariant(value); }},
                      wire);
}

} // namespace

Translator::Translator(ConnectionManager& connectionManager, QObject* parent)
    : QObject(parent), mConnectionManager(connectionManager)
{
}

QVariant Translator::translatePositionValue(const QString& quarneId, const zorv::ParameterId& parameterId,
                                            const QVariant& positionValue) const
{
    const ParameterValueVariant position = cast(positionValue);
    const zorv::QuarneId unit = utf8(quarneId);
    const zorv::WireValueVariant wire =
        std::visit(Overloaded{[](const std::monostate&) -> zorv::WireValueVariant {
                                  // cast() never yields the empty alternative, but std::visit must
                                  // compile for it. This exact overload wins over the generic one,
                                  // whose body would otherwise pass std::monostate to the bridge.
                                  throw std::runtime_error("unsupported type");
                              },
                              [&](const auto& value) -> zorv::WireValueVariant {
                                  return mConnectionManager.getWireValue(unit, parameterId, value);
                              }},
                   position);
    return toQVariant(wire);
}

QVariant Translator::translateWireValue(const QString& quarneId, const zorv::ParameterId& parameterId,
                                        const QVariant& wireValue) const
{
    const zorv::DisplayDataVariant display = getDisplayDataVariant(quarneId, parameterId, wireValue);
    // The reference points into display, which must stay alive until the QString is built. The
    // lambda's explicit return type avoids copying the string.
    const std::string& text =
        std::visit([](const auto& data) -> const std::string& { return data.displayValue.name32; }, display);
    return QVariant(QString::fromUtf8(text.data(), int(text.size())));
}

// Takes the position as a float and returns the wire variant itself, so neither cast() nor a
// QVariant is involved.
zorv::WireValueVariant Translator::translatePositionValZorv(const zorv::QuarneId& quarneId,
                                                            const std::string& parameterId,
                                                            float positionValue) const
{
    return mConnectionManager.getWireValue(quarneId, parameterId, positionValue);
}

zorv::DisplayDataVariant Translator::getDisplayDataVariant(const QString& quarneId,
                                                           const zorv::ParameterId& parameterId,
                                                           const QVariant& wireValue) const
{
    const zorv::WireValueVariant wire = toWireValue(cast(wireValue));
    return mConnectionManager.getDisplayValue(utf8(quarneId), parameterId, wire);
}

float Translator::getPositionFromDisplayValue(const QString& quarneId, const zorv::ParameterId& parameterId,
                                              float displayValue) const
{
    return mConnectionManager.getPositionFromDisplayValue(utf8(quarneId), parameterId, displayValue);
}

ParameterValueVariant Translator::cast(const QVariant& value)
{
    // userType() rather than type(): QMetaType::Float has no QVariant::Type of its own.
    switch (value.userType()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Int:
        return value.toInt();
    case QMetaType::Double:
    case QMetaType::Float:
        // A Double of 0.5 becomes the float 0.5f here. toQVariant() would return it as a Float,
        // which this same case accepts again.
        return value.toFloat();
    case QMetaType::QString:
        return utf8(value.toString());
    default:
        throw std::runtime_error("unsupported type");
    }
}

ParameterValueVariant Translator::castWireVal(const zorv::WireValueVariant& value)
{
    // Starts as the empty alternative; the assignment below then picks the alternative of the same
    // type.
    ParameterValueVariant result;
    // std::visit throws std::bad_variant_access for a valueless input.
    std::visit([&](const auto& alternative) { result = alternative; }, value);
    return result;
}

// QML can use the type's name but cannot create an instance. Call this before loading QML that
// imports the module.
void registerTranslatorQmlType()
{
    qmlRegisterUncreatableType<Translator>("com.quarne.Translator", 1, 0, "Translator",
                                           QStringLiteral("Translator is provided by the application"));
}
