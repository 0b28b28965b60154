#pragma once

#include "footswitches/AbstractFootswitchFunction.h"

// Drives the looper. It never reads as active: its light follows the looper's own state, not a flag of
// the function.
class FootswitchLooperFunction : public AbstractFootswitchFunction
{
    Q_OBJECT
    Q_PROPERTY(
        LooperFunctionTypes::Type looperType READ looperType WRITE writeLooperType NOTIFY looperTypeChanged)

public:
    explicit FootswitchLooperFunction(QObject* parent = nullptr);
    FootswitchLooperFunction(const zorv::FtswLooperFunction& function, QObject* parent = nullptr);

    LooperFunctionTypes::Type looperType() const;
    void setLooperType(LooperFunctionTypes::Type type, DataOrigin origin);

    bool active() const override;
    // A report of another kind is ignored without a word, the common fields included.
    void update(const zorv::FootswitchFunction& value) override;
    using AbstractFootswitchFunction::update;
    // Stores nothing and sends nothing; only tells the views the function is inactive.
    void setActive(bool active, DataOrigin origin) override;

    zorv::FtswLooperFunction& thisLooperFunction();
    const zorv::FtswLooperFunction& thisLooperFunction() const;

signals:
    void looperTypeChanged(LooperFunctionTypes::Type value);

private:
    void writeLooperType(LooperFunctionTypes::Type type) { setLooperType(type, DataOrigin::User); }
};
