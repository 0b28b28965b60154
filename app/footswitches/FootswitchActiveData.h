#pragma once

#include "footswitches/FootswitchEnums.h"
#include "footswitches/FootswitchFunctionsList.h"

#include <QObject>
#include <QPointer>

// Follows the active state and activation method of the first function of one footswitch's list, and
// toggles the list's functions together. GUI thread only.
class FootswitchActiveData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(
        FootswitchFunctionsList* assignments READ assignments WRITE setAssignments NOTIFY assignmentsChanged)
    Q_PROPERTY(
        SwitchTypes::ActivationMethod activationMethod READ activationMethod NOTIFY activationMethodChanged)
    Q_PROPERTY(bool active READ active NOTIFY activeChanged)

public:
    explicit FootswitchActiveData(QObject* parent = nullptr);

    // Null once the list is gone.
    FootswitchFunctionsList* assignments() const;
    void setAssignments(FootswitchFunctionsList* assignments);
    SwitchTypes::ActivationMethod activationMethod() const;
    bool active() const;

    // Sets every function up to the first empty row to the opposite of the followed active state; each
    // change goes to the device. A looper first, or a lone on/off function of at most one node, is left
    // alone.
    Q_INVOKABLE void toggleActive();

signals:
    void assignmentsChanged(FootswitchFunctionsList* assignments);
    void activationMethodChanged(SwitchTypes::ActivationMethod activationMethod);
    void activeChanged(bool active);

private:
    void follow();
    void onFollowedActiveChanged(bool active);
    void onFollowedSwitchTypeChanged(SwitchTypes::ActivationMethod method);

    QPointer<FootswitchFunctionsList> mAssignments;
    SwitchTypes::ActivationMethod mActivationMethod = SwitchTypes::Latching;
    bool mActive = false;
};
