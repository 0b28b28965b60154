#pragma once

#include "signal-chain/AbstractParameter.h"

#include <functional>

// A control whose changes made here the device can refuse without naming them. It says when the device's
// account, asked for after such a refusal, took a change made here back (refused), and when that account
// never came, so that the control shows what was sent and the device may hold something else
// (unconfirmed).
class AccountedParameter : public AbstractParameter
{
    Q_OBJECT
    // Said until the next change made here or the device's next report.
    Q_PROPERTY(bool refused READ isRefused NOTIFY refusedChanged)
    // Said until the next change made here or the device's next word on the control.
    Q_PROPERTY(bool unconfirmed READ isUnconfirmed NOTIFY unconfirmedChanged)

public:
    using AbstractParameter::AbstractParameter;

    bool isRefused() const { return mRefused; }
    bool isUnconfirmed() const { return mUnconfirmed; }

    void handleAccountNotConfirmed() override;
    void handleChangeConfirmed(bool settled) override;

signals:
    void refusedChanged(bool refused);
    void unconfirmedChanged(bool unconfirmed);

protected:
    // A change made here: the notes go, and the device has yet to tell its fate.
    void changedHere();
    // The device's word on the control (its report): the notes go, and nothing of ours awaits its fate.
    // The report an account is taken through leaves the notes to the account.
    void deviceSpoke();
    // Takes the device's account through `apply`, which shows it and tells whether that moved what the
    // control showed. With `accounted` (see handleDeviceAccount) a move takes a change made here back.
    void takeAccount(bool accounted, const std::function<bool()>& apply);

private:
    void setRefused(bool refused);
    void setUnconfirmed(bool unconfirmed);

    bool mRefused = false;
    bool mUnconfirmed = false;
    // Changed here since the device's last word on the control (a report, an account, or the echo of the
    // last change sent).
    bool mChangedHere = false;
    bool mTakingAccount = false;
};
