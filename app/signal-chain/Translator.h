#pragma once

#include "Shared/PresetTypes.h"
#include "dsp4-core/CddAcdTranslator/DisplayData.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <string>
#include <variant>

class ConnectionManager;

// A parameter value as the application holds it. The order of the alternatives differs from
// zorv::WireValueVariant's, so conversions between the two always go by type.
using ParameterValueVariant = std::variant<std::monostate, int, float, bool, std::string>;

// Turns control positions into wire values and wire values into display data for one parameter of one
// unit. The connected device's unit catalogue does every conversion; without a device the bridge's
// placeholders ("?" display text, the int 0, position 0) come back. Errors the catalogue raises for an
// unknown unit or parameter reach the caller. GUI thread only; every call returns the answer at once.
class Translator : public QObject
{
    Q_OBJECT

public:
    explicit Translator(ConnectionManager& connectionManager, QObject* parent = nullptr);

    // The wire value of a position (a float for continuous controls, an int index, a bool state or a list
    // item's text), as a QVariant that translateWireValue accepts back.
    Q_INVOKABLE QVariant translatePositionValue(const QString& quarneId, const zorv::ParameterId& parameterId,
                                                const QVariant& positionValue) const;
    // The display text (a QString) of a wire value.
    Q_INVOKABLE QVariant translateWireValue(const QString& quarneId, const zorv::ParameterId& parameterId,
                                            const QVariant& wireValue) const;
    Q_INVOKABLE zorv::WireValueVariant translatePositionValZorv(const zorv::QuarneId& quarneId,
                                                                const std::string& parameterId,
                                                                float positionValue) const;

    zorv::DisplayDataVariant getDisplayDataVariant(const QString& quarneId,
                                                   const zorv::ParameterId& parameterId,
                                                   const QVariant& wireValue) const;
    float getPositionFromDisplayValue(const QString& quarneId, const zorv::ParameterId& parameterId,
                                      float displayValue) const;

    // Bool, Int, Double (narrowed to float), Float and String; any other type, an invalid QVariant included,
    // throws std::runtime_error "unsupported type". Never gives the empty alternative.
    static ParameterValueVariant cast(const QVariant& value);
    // Throws std::bad_variant_access for a valueless input.
    static ParameterValueVariant castWireVal(const zorv::WireValueVariant& value);

private:
    ConnectionManager& mConnectionManager;
};

void registerTranslatorQmlType();
