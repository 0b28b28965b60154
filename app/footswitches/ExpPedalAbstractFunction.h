#pragma once

#include "footswitches/ExpPedalMetaTypes.h"

#include <QObject>

#include <stdexcept>
#include <utility>

#include <string>
#include <utility>

// One function of an expression input as the views see it. It shows only what the device confirmed: a
// property write announces a changed copy through functionChanged, which the owning list sends to the
// device, and the stored value changes only when the device's report comes back through update.
//
// The kind (MIDI, on/off or parameter) is fixed at creation. Made without a QObject parent; the owning
// list holds it by shared ownership and keeps it native-owned for the QML engine. GUI thread only.
class AbstractExpPedalFunction : public QObject
{
    Q_OBJECT

public:
    explicit AbstractExpPedalFunction(zorv::ExpressionPedalFunction function);

    const zorv::ExpressionPedalFunction& function() const { return mFunction; }

    // Stores the device's value and re-announces every property, changed or not. A value of another kind
    // is refused with a warning: the object's kind never changes.
    void update(const zorv::ExpressionPedalFunction& function);

signals:
    void functionChanged(zorv::ExpressionPedalFunction function) const;

protected:
    virtual void handleUpdate() = 0;

    template <typename Kind>
    const Kind& stored() const
    {
        return std::get<Kind>(mFunction);
    }

    template <typename Kind>
    void announceEdit(Kind edited) const
    {
        emit functionChanged(zorv::ExpressionPedalFunction(std::move(edited)));
    }

    // Asks the device for the function with one field changed.
    template <typename Kind, typename Field, typename Value>
    void announceField(Field Kind::*field, Value value) const
    {
        Kind edited = stored<Kind>();
        edited.*field = std::move(value);
        announceEdit(std::move(edited));
    }

    // The same for a field the views name by an enumeration of their own: a value the device cannot hold
    // is refused with a warning, and nothing is sent.
    template <typename Kind, typename Field, typename Convert>
    void announceConverted(Field Kind::*field, const char* what, Convert convert) const
    {
        Kind edited = stored<Kind>();
        try {
            edited.*field = convert();
        } catch (const std::invalid_argument& error) {
            warnRefused(what, error.what());
            return;
        }
        announceEdit(std::move(edited));
    }

    // A refused view edit: the object stays as it is.
    static void warnRefused(const std::string& what, const std::string& reason);

private:
    zorv::ExpressionPedalFunction mFunction;
};
