#pragma once

#include "signal-chain/AccountedParameter.h"
#include "signal-chain/NodeListModel.h"

#include <QString>

// The cabinet of an amp or cabinet node, with the list of cabinets the control offers. A user's choice is
// only a request: the cabinet changes when the device's update arrives.
class CabinetParameter : public AccountedParameter
{
    Q_OBJECT
    Q_PROPERTY(NodeListModel* supportedCabinets READ getSupportedCabinets CONSTANT)
    Q_PROPERTY(QString currentCabinetId READ getCurrentCabinetId NOTIFY currentCabinetIdChanged)
    Q_PROPERTY(QString currentCabinetNameLong READ getCurrentCabinetNameLong NOTIFY currentCabinetNameChanged)
    Q_PROPERTY(
        QString currentCabinetNameShort READ getCurrentCabinetNameShort NOTIFY currentCabinetNameChanged)
    Q_PROPERTY(QString currentCabinetImage READ getCurrentCabinetImage NOTIFY currentCabinetImageChanged)
    Q_PROPERTY(
        QString currentCabinetParallelImage READ getCurrentCabinetImage NOTIFY currentCabinetImageChanged)

public:
    CabinetParameter(ParameterServiceData serviceData, const zorv::CabControlData& controlData);

    // Cabinet ids leave the unit prefix out; the catalogue's unit ids carry it.
    static QString cabinetIdToQuarneId(const QString& cabinetId);

    NodeListModel* getSupportedCabinets() const;
    QString getCurrentCabinetId() const;
    QString getCurrentCabinetNameLong() const;
    QString getCurrentCabinetNameShort() const;
    QString getCurrentCabinetImage() const;

    // The device's long name of a cabinet unit, "?" when the device gives none.
    QString getCabinetDisplayName(const QString& quarneId) const;
    void initCabinetImage();

    Q_INVOKABLE void changeCabinet(const QString& cabId);

    void handleUpdate(const zorv::DisplayDataVariant& data, bool isLocal) override;
    // Marks the choice refused when the account shows another cabinet than the one shown.
    void handleDeviceAccount(const zorv::DisplayDataVariant& data, bool accounted) override;

signals:
    void currentCabinetIdChanged(QString currentCabinetId);
    // Carries whichever of the two names changed.
    void currentCabinetNameChanged(QString name);
    void currentCabinetImageChanged(QString currentCabinetImage);

private:
    void applyUpdate(const zorv::DisplayDataVariant& data);

    NodeListModel* mSupportedCabinets;
    QString mCurrentCabinetId;
    QString mCurrentCabinetNameLong;
    QString mCurrentCabinetNameShort;
    QString mCurrentCabinetImage;
};
