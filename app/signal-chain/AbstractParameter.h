#pragma once

#include "Shared/PresetTypes.h"
#include "dsp4-core/CddAcdTranslator/DisplayData.h"
#include "signal-chain/ParameterServiceData.h"

#include <QObject>
#include <QString>

#include <string>

class AssetsProvider;
class INodeInfoProvider;

// One control of one node as the views see it. The device's updates arrive through handleUpdate; a
// change the user asks for leaves through updateRequested as the display data of the wanted state, which
// the device side turns into a wire value. Owned on the native side, without a QObject parent.
class AbstractParameter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(zorv::ParameterId id READ id CONSTANT)
    Q_PROPERTY(std::string quarneId READ quarneId CONSTANT)

public:
    // Shown in place of an empty control name.
    inline static const QString kFallbackParameterName = QStringLiteral("?");

    AbstractParameter(ParameterServiceData serviceData, const zorv::ControlDataVariant& controlData);

    zorv::ParameterId id() const;
    // Read through the node's identification data, so it follows a node that gets a new id.
    std::string quarneId() const;
    // The display data received last, whatever its kind.
    zorv::DisplayDataVariant displayData() const;
    // "float", "int", "bool" or "string": the kind of wire value the control takes.
    std::string valueType() const;

    // The blend and pan knobs of the dual-cabinet unit, drawn with the cabinet-settings artwork.
    static bool isDualCabParameter(const QString& id);

    // `isLocal` marks the device's echo of a change this application asked for.
    virtual void handleUpdate(const zorv::DisplayDataVariant& data, bool isLocal) = 0;
    // The device's own account of the control, asked for after it refused a change that it did not name:
    // taken as its report. With `accounted` the account tells the fate of a change made here on this
    // control (sent before the request): a kind that can say so marks the control refused when the account
    // moves what it shows. Otherwise (a control nobody changed here, or one changed after the request,
    // which the account holds already) the control only follows it. A refusal said stays said.
    virtual void handleDeviceAccount(const zorv::DisplayDataVariant& data, bool accounted)
    {
        static_cast<void>(accounted);
        handleUpdate(data, false);
    }
    // The device's account did not come in its time: a control changed here since the device's last word
    // on it keeps what was sent and says that the device did not confirm it. Most kinds have nothing to say.
    virtual void handleAccountNotConfirmed() {}
    // The device echoed a change made here, so it took it; with `settled` no later change of the control
    // made here waits for its echo, and the device holds what is shown: nothing is left to account for.
    virtual void handleChangeConfirmed(bool settled) { static_cast<void>(settled); }

signals:
    void updateRequested(zorv::DisplayDataVariant data);
    // The device echoed a change made here: it took it. A wait for the device's word on the change ends.
    void confirmed();

protected:
    const IdentificationData* mIdentificationData;
    const AssetsProvider* mAssetsProvider;
    INodeInfoProvider* mNodeInfoProvider;
    std::string mParameterId;
    bool mPlaceholder;
    zorv::ControlDataVariant mControlData;
    // Starts as the placeholder knob display ("?" texts, position 0) until a subclass stores its own.
    zorv::DisplayDataVariant mDisplayData;
};
