#pragma once

#include "footswitches/AbstractFootswitchFunction.h"
#include "shell/NodeId.h"

#include <QVariant>

#include <functional>

// Sets one unit parameter to one value while the function is active and to another while it is not.
// While `synchronized` is false, edits from the views are stored and shown but not sent; setting it back
// to true sends the function once, as it then stands. The notify signals of the own fields arrive from the
// event loop, after the call that caused them.
class FootswitchParamChangeFunction : public AbstractFootswitchFunction
{
    Q_OBJECT
    Q_PROPERTY(NodeId node READ node WRITE writeNode NOTIFY nodeChanged)
    Q_PROPERTY(std::string parameter READ parameter WRITE writeParameter NOTIFY parameterChanged)
    Q_PROPERTY(QVariant activeValue READ activeValue WRITE writeActiveValue NOTIFY activeValueChanged)
    Q_PROPERTY(QVariant inactiveValue READ inactiveValue WRITE writeInactiveValue NOTIFY inactiveValueChanged)
    Q_PROPERTY(bool synchronized READ synchronized WRITE setSynchronized NOTIFY synchronizedChanged)

public:
    // What a value without a type reads as.
    static constexpr const char* kUninitializedValue = "Uninitialized Variant";

    explicit FootswitchParamChangeFunction(QObject* parent = nullptr);
    FootswitchParamChangeFunction(const zorv::FtswParameterChangeFunction& function,
                                  QObject* parent = nullptr);

    // Empty while the node id or the group name is empty or the group name names no group.
    NodeId node() const;
    zorv::ParameterId parameter() const;
    QVariant activeValue() const;
    QVariant inactiveValue() const;
    bool synchronized() const;

    void setNode(const NodeId& node, DataOrigin origin);
    void setParameter(const zorv::ParameterId& parameter, DataOrigin origin);
    // A bool, an integer, a floating-point number or a text; any other value is refused with an error in
    // the log, and nothing changes.
    void setActiveValue(const QVariant& value, DataOrigin origin);
    void setInactiveValue(const QVariant& value, DataOrigin origin);
    void setSynchronized(bool synchronized);

    void update(const zorv::FootswitchFunction& value) override;
    using AbstractFootswitchFunction::update;

signals:
    void nodeChanged(NodeId node);
    void parameterChanged(zorv::ParameterId parameter);
    void activeValueChanged(QVariant value);
    void inactiveValueChanged(QVariant value);
    void synchronizedChanged(bool synchronized);

private:
    void writeNode(const NodeId& node) { setNode(node, DataOrigin::User); }
    void writeParameter(const std::string& parameter) { setParameter(parameter, DataOrigin::User); }
    void writeActiveValue(const QVariant& value) { setActiveValue(value, DataOrigin::User); }
    void writeInactiveValue(const QVariant& value) { setInactiveValue(value, DataOrigin::User); }

    // Sends the held value for an edit from the views, unless sending is held back.
    void announceOwnField(DataOrigin origin);
    // The notify signal runs from the event loop, and never once the object is gone.
    void post(std::function<void()> emitSignal);
    // Stores a device value as it is, none included; true when it changed.
    bool storeReported(zorv::AssignmentParameterValue& field, const zorv::AssignmentParameterValue& next);

    zorv::FtswParameterChangeFunction& thisParamFunction();
    const zorv::FtswParameterChangeFunction& thisParamFunction() const;

    bool mSynchronized = true;
};
