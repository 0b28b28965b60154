#include "signal-chain/AccountedParameter.h"

void AccountedParameter::handleAccountNotConfirmed()
{
    if (mChangedHere) {
        setUnconfirmed(true);
    }
}

void AccountedParameter::handleChangeConfirmed(bool settled)
{
    // The device echoed the last change made here: no later account has anything to tell of it.
    if (!settled) {
        return;
    }
    mChangedHere = false;
    setUnconfirmed(false);
}

void AccountedParameter::changedHere()
{
    setRefused(false);
    setUnconfirmed(false);
    mChangedHere = true;
}

void AccountedParameter::deviceSpoke()
{
    if (mTakingAccount) {
        return;
    }
    setRefused(false);
    setUnconfirmed(false);
    mChangedHere = false;
}

void AccountedParameter::takeAccount(bool accounted, const std::function<bool()>& apply)
{
    mTakingAccount = true;
    const bool moved = apply();
    mTakingAccount = false;
    // A control nobody changed here that the account moves was moved by someone else (the device's own
    // panel, say); one changed after the request shows that change, which the account holds.
    if (accounted) {
        setRefused(mRefused || moved);
        mChangedHere = false;
    }
    setUnconfirmed(false);
}

void AccountedParameter::setUnconfirmed(bool unconfirmed)
{
    if (unconfirmed == mUnconfirmed) {
        return;
    }
    mUnconfirmed = unconfirmed;
    emit unconfirmedChanged(mUnconfirmed);
}

void AccountedParameter::setRefused(bool refused)
{
    if (refused == mRefused) {
        return;
    }
    mRefused = refused;
    emit refusedChanged(mRefused);
}
