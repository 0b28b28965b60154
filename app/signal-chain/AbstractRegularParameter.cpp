/*
 * Looks up a control's names and artwork once, at construction, and afterwards only hands them out
 * beside the value texts and control image held in the protected members. Names come from the
 * control data, images from the assets provider under the control's own ids or the placeholder's.
 * A device account is judged by comparing the value text before and after the update.
 */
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

// The base takes serviceData by move, so the later initialisers and the body read the members it
// filled.
AbstractRegularParameter::AbstractRegularParameter(ParameterServiceData serviceData,
                                                   const zorv::ControlDataVariant& controlData,
                                                   bool panelAssets)
    : AccountedParameter(std::move(serviceData), controlData), mQuarneId(QString::fromStdString(quarneId())),
      mParameterIdText(QString::fromStdString(mParameterId)), mPanelAssets(panelAssets)
{
    const zorv::DisplayNames names =
        std::visit([](const auto& data) { return data.displayStrings; }, mControlData);
    mName = nameOrFallback(names.name32);
    mShortName = nameOrFallback(names.name8);

    // Tested before mPanelAssets, so these knobs have a legend even without panel artwork, and
    // neither a shadow nor a hidden label with it.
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
    takeAccount(accounted, [&] {
        // A copy, since handleUpdate may overwrite mValue. If "3.0" is shown and the account
        // brings "5.0", the texts differ and an accounted change is marked refused.
        const QString shown = mValue;
        handleUpdate(data, false);
        return mValue != shown;
    });
}

QString AbstractRegularParameter::uiQuarneId() const
{
    return mPlaceholder ? AssetsProvider::kPlaceholderBlockId : mQuarneId;
}

QString AbstractRegularParameter::uiParameterId() const
{
    return mPlaceholder ? AssetsProvider::kPlaceholderParameterId : mParameterIdText;
}
