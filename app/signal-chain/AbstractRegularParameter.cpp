#include "signal-chain/AbstractRegularParameter.h"

#include "signal-chain/AssetsProvider.h"

#include <string>
#include <utility>
#include <variant>

namespace {


QString nameOrFallback(const std::string& name)
{
    return name.empty() ? AbstractParameter::kFallbackParameterName : QString::fromStdString(name);
}

} // namespace

AbstractRegularParameter::AbstractRegularParameter(ParameterServiceData serviceData,
                                                   const zorv::ControlDataVariant& controlData,
                                                   bool panelAssets)
    : AbstractParameter(std::move(serviceData), controlData), mQuarneId(QString::fromStdString(quarneId())),
      mParameterIdText(QString::fromStdString(mParameterId)), mPanelAssets(panelAssets)
{
    const zorv::DisplayNames names =
        std::visit([](const auto& data) { return data.displayStrings; }, mControlData);
    mName = nameOrFallback(names.name32);
    mShortName = nameOrFallback(names.name8);

    if (isDualCabParameter(mParameterIdText)) {
        mLegend = QUrl(mAssetsProvider->cabinetSettingsParameterLegend(uiParameterId()));
    } else if (mPanelAssets) {
        mLegend = QUrl(mAssetsProvider->parameterLegend(uiQuarneId(), uiParameterId()));
        mShadow = QUrl(mAssetsProvider->parameterShadow(uiQuarneId(), uiParameterId()));
        mIsLabelHidden = mAssetsProvider->isParameterLabelHidden(uiQuarneId(), uiParameterId());
    }
}

QString AbstractRegularParameter::getName() const
{
    return mName;
}

QString AbstractRegularParameter::getShortName() const
{
    return mShortName;
}

QString AbstractRegularParameter::getValue() const
{
    return mValue;
}

QString AbstractRegularParameter::getDisplayText() const
{
    return mValue;
}

QString AbstractRegularParameter::getShortValue() const
{
    return mShortValue;
}

QString AbstractRegularParameter::getQuarneId() const
{
    return mQuarneId;
}

QString AbstractRegularParameter::getParameterId() const
{
    return mParameterIdText;
}

QUrl AbstractRegularParameter::getControl() const
{
    return mControl;
}

QUrl AbstractRegularParameter::getLegend() const
{
    return mLegend;
}

QUrl AbstractRegularParameter::getShadow() const
{
    return mShadow;
}

bool AbstractRegularParameter::isLabelHidden() const
{
    return mIsLabelHidden;
}

void AbstractRegularParameter::handleDeviceAccount(const zorv::DisplayDataVariant& data, bool accounted)
{
    // Every kind changes its text exactly when it moves, so the text tells whether the account moved it.
    const QString shown = mValue;
    mTakingAccount = true;
    handleUpdate(data, false);
    mTakingAccount = false;
    // A control nobody changed here that the account moves was moved by someone else (the device's own
    // panel, say); one changed after the request shows that change, which the account holds.
    if (accounted) {
        setRefused(mRefused || mValue != shown);
        mChangedHere = false;
    }
    setUnconfirmed(false);
}

void AbstractRegularParameter::handleAccountNotConfirmed()
{
    if (mChangedHere) {
        setUnconfirmed(true);
    }
}

void AbstractRegularParameter::handleChangeConfirmed(bool settled)
{
    if (!settled) {
        return;
    }
    mChangedHere = false;
    setUnconfirmed(false);
}

void AbstractRegularParameter::changedHere()
{
    setRefused(false);
    setUnconfirmed(false);
    mChangedHere = true;
}

void AbstractRegularParameter::deviceSpoke()
{
    if (mTakingAccount) {
        return;
    }
    setRefused(false);
    setUnconfirmed(false);
    mChangedHere = false;
}

void AbstractRegularParameter::setUnconfirmed(bool unconfirmed)
{
    if (unconfirmed == mUnconfirmed) {
        return;
    }
    mUnconfirmed = unconfirmed;
    emit unconfirmedChanged(mUnconfirmed);
}

void AbstractRegularParameter::setRefused(bool refused)
{
    if (refused == mRefused) {
        return;
    }
    mRefused = refused;
    emit refusedChanged(mRefused);
}

QString AbstractRegularParameter::uiQuarneId() const
{
    return mPlaceholder ? AssetsProvider::kPlaceholderBlockId : mQuarneId;
}

QString AbstractRegularParameter::uiParameterId() const
{
    return mPlaceholder ? AssetsProvider::kPlaceholderParameterId : mParameterIdText;
}
