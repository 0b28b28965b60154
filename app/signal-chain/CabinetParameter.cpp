/*
 * Turns the device's cabinet control data into a list of choices and the id, names and image of
 * the current cabinet. A choice goes out through changeCabinet as updateRequested and leaves the
 * shown cabinet alone. Device updates and accounts come back through handleUpdate or
 * handleDeviceAccount, and both end in applyUpdate, which replaces the shown values and signals
 * the ones that differ. Cabinet ids are kept without the unit prefix, which is added just for name
 * and image lookups.
 */
#include "signal-chain/CabinetParameter.h"

#include "device-bridge/INodeInfoProvider.h"
#include "log/Logger.h"
#include "signal-chain/AssetsProvider.h"
#include "signal-chain/BlockData.h"
#include "signal-chain/NodeListModel.h"

#include <QQmlEngine>

#include <string>
#include <utility>
#include <vector>

namespace {

QString fromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), int(text.size()));
}

} // namespace

// The base is built first and supplies mAssetsProvider, which is dereferenced here and so must not
// be null. The current names are taken from the control data, not looked up as the list's names
// are.
CabinetParameter::CabinetParameter(ParameterServiceData serviceData, const zorv::CabControlData& controlData)
    : AccountedParameter(std::move(serviceData), controlData),
      mSupportedCabinets(new NodeListModel(*mAssetsProvider, this))
{
    QQmlEngine::setObjectOwnership(mSupportedCabinets, QQmlEngine::CppOwnership);
    std::vector<BlockData> cabinets;
    cabinets.reserve(controlData.cabList.size());
    for (const std::string& id : controlData.cabList) {
        const QString cabinetId = fromUtf8(id);
        const QString unitId = cabinetIdToQuarneId(cabinetId);
        BlockData cabinet;
        // The entry keeps the bare id, the form changeCabinet compares and sends; a prefixed id
        // would get the prefix twice there.
        cabinet.quarneId = cabinetId;
        cabinet.name = getCabinetDisplayName(unitId);
        cabinet.thumbnail = mAssetsProvider->staticNodeImagePath(unitId);
        cabinets.push_back(std::move(cabinet));
    }
    mSupportedCabinets->fill(cabinets);

    mCurrentCabinetId = fromUtf8(controlData.displayData.cabId);
    mCurrentCabinetNameShort = fromUtf8(controlData.displayData.displayValue.name8);
    mCurrentCabinetNameLong = fromUtf8(controlData.displayData.displayValue.name32);
    initCabinetImage();
    mDisplayData = controlData.displayData;
}

QString CabinetParameter::cabinetIdToQuarneId(const QString& cabinetId)
{
    return QStringLiteral("ACD_") + cabinetId;
}

NodeListModel* CabinetParameter::getSupportedCabinets() const
{
    return mSupportedCabinets;
}

QString CabinetParameter::getCurrentCabinetId() const
{
    return mCurrentCabinetId;
}

QString CabinetParameter::getCurrentCabinetNameLong() const
{
    return mCurrentCabinetNameLong;
}

QString CabinetParameter::getCurrentCabinetNameShort() const
{
    return mCurrentCabinetNameShort;
}

QString CabinetParameter::getCurrentCabinetImage() const
{
    return mCurrentCabinetImage;
}

QString CabinetParameter::getCabinetDisplayName(const QString& quarneId) const
{
    if (mNodeInfoProvider == nullptr) {
        return INodeInfoProvider::kFallbackDisplayName;
    }
    const std::string name = mNodeInfoProvider->getDisplayNames(quarneId.toStdString()).name32;
    return name.empty() ? INodeInfoProvider::kFallbackDisplayName : fromUtf8(name);
}

void CabinetParameter::initCabinetImage()
{
    QString path = mAssetsProvider->staticNodeImagePath(cabinetIdToQuarneId(mCurrentCabinetId));
    if (!AssetsProvider::assetExists(path)) {
        path = AssetsProvider::kPlaceholderBlockStaticImagePath;
    }
    // Two cabinets without an image of their own both resolve to the placeholder, so switching
    // between them emits no image signal.
    if (path != mCurrentCabinetImage) {
        mCurrentCabinetImage = path;
        emit currentCabinetImageChanged(mCurrentCabinetImage);
    }
}

void CabinetParameter::changeCabinet(const QString& cabId)
{
    if (cabId == mCurrentCabinetId) {
        return;
    }
    const QString name = getCabinetDisplayName(cabinetIdToQuarneId(cabId));
    // Called before the emit because a directly connected slot runs inside it, and the answer may
    // arrive before the emit returns.
    changedHere();
    emit updateRequested(
        zorv::CabDisplayData{zorv::DisplayNames{name.toStdString(), std::string()}, cabId.toStdString()});
}

void CabinetParameter::handleUpdate(const zorv::DisplayDataVariant& data, bool isLocal)
{
    if (!isLocal) {
        deviceSpoke();
    }
    applyUpdate(data);
}

void CabinetParameter::handleDeviceAccount(const zorv::DisplayDataVariant& data, bool accounted)
{
    // Only a choice made here that the account tells the fate of was refused; a cabinet the account moves
    // otherwise was changed elsewhere (the device's own panel) and says nothing.
    takeAccount(accounted, [&] {
        // The id alone decides whether the account moved the cabinet, so it is saved before
        // applyUpdate overwrites it; new names for the same id count as no move.
        const QString shown = mCurrentCabinetId;
        applyUpdate(data);
        return mCurrentCabinetId != shown;
    });
}

void CabinetParameter::applyUpdate(const zorv::DisplayDataVariant& data)
{
    mDisplayData = data;
    const auto* cab = std::get_if<zorv::CabDisplayData>(&data);
    if (cab == nullptr) {
        Logger::get().write(LogCategory::Backend, spdlog::level::warn,
                            "Cab: The received update doesn't match the parameter type: "
                            "zorv::DisplayDataVariant index is " +
                                std::to_string(data.index()) + " but 6 is expected");
        return;
    }
    const QString id = fromUtf8(cab->cabId);
    const QString longName = fromUtf8(cab->displayValue.name32);
    const QString shortName = fromUtf8(cab->displayValue.name8);
    // Id, names and image change one after another, so a slot on currentCabinetIdChanged still
    // reads the old names and image.
    if (id != mCurrentCabinetId) {
        mCurrentCabinetId = id;
        emit currentCabinetIdChanged(mCurrentCabinetId);
    }
    if (longName != mCurrentCabinetNameLong) {
        mCurrentCabinetNameLong = longName;
        emit currentCabinetNameChanged(mCurrentCabinetNameLong);
    }
    if (shortName != mCurrentCabinetNameShort) {
        mCurrentCabinetNameShort = shortName;
        emit currentCabinetNameChanged(mCurrentCabinetNameShort);
    }
    // Comes after the id is stored, since the path is built from mCurrentCabinetId.
    initCabinetImage();
}
