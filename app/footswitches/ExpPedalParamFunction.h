#pragma once

#include "footswitches/ExpPedalAbstractFunction.h"
#include "footswitches/ExpPedalEnums.h"
#include "shell/NodeId.h"

#include <QString>
#include <QVariant>

class AbstractParameter;
class Translator;

// Sweeps one parameter of a unit between a heel value and a toe value. For a knob or a slider the values
// are the parameter's wire values; for a switch or a list they are positions (a bool for a two-position
// switch, an index otherwise).
class ExpPedalParamFunction : public AbstractExpPedalFunction
{
    Q_OBJECT
    Q_PROPERTY(NodeId nodeId READ nodeId NOTIFY nodeIdChanged)
    Q_PROPERTY(zorv::ParameterId parameterId READ parameterId NOTIFY parameterIdChanged)
    Q_PROPERTY(QString valueType READ valueType NOTIFY valueTypeChanged)
    Q_PROPERTY(QVariant heel READ heel WRITE setHeel NOTIFY heelChanged)
    Q_PROPERTY(QVariant toe READ toe WRITE setToe NOTIFY toeChanged)
    Q_PROPERTY(Taper::Type taper READ taper WRITE setTaper NOTIFY taperChanged)
    Q_PROPERTY(ExpAutoOn::Type autoOn READ autoOn WRITE setAutoOn NOTIFY autoOnChanged)
    Q_PROPERTY(bool liveMode READ liveMode WRITE setLiveMode NOTIFY liveModeChanged)

public:
    // The translator outlives the object.
    ExpPedalParamFunction(Translator& translator, zorv::ExpParamFunction function);

    const zorv::ExpParamFunction& paramFunction() const { return stored<zorv::ExpParamFunction>(); }

    // A function for the parameter of a node that keeps the given auto-on state, taper and live mode, with
    // the parameter's full range as heel and toe. Throws std::runtime_error for a null parameter or one
    // without a range (a cabinet, a meter, a bypass), std::out_of_range for a node whose group has no name,
    // and whatever the translator raises.
    static zorv::ExpParamFunction buildParamFunction(Translator& translator, const NodeId& node,
                                                     AbstractParameter* parameter,
                                                     zorv::ExpAutoOnState autoOn, const std::string& taper,
                                                     bool liveMode);

    // An empty NodeId when the reported group has no name the application knows.
    NodeId nodeId() const;
    zorv::ParameterId parameterId() const;
    QString valueType() const;
    // Invalid while the value is empty; a std::string value is held under the "std::string" metatype.
    QVariant heel() const;
    QVariant toe() const;
    Taper::Type taper() const;
    ExpAutoOn::Type autoOn() const;
    bool liveMode() const;

    // The written value takes the kind the stored heel (or toe) holds; what does not convert becomes 0,
    // 0.0, false or the empty text.
    void setHeel(const QVariant& heel) const;
    void setToe(const QVariant& toe) const;
    // Unknown has no device value and is refused.
    void setTaper(Taper::Type taper) const;
    void setAutoOn(ExpAutoOn::Type autoOn) const;
    void setLiveMode(bool liveMode) const;

    // Announce a function for another node's parameter (or another parameter of this node) that keeps this
    // one's auto-on state, taper and live mode. A parameter without a range is logged and nothing is sent.
    Q_INVOKABLE void changeNode(NodeId nodeId, AbstractParameter* parameter) const;
    Q_INVOKABLE void changeParameter(AbstractParameter* parameter) const;

signals:
    void nodeIdChanged(NodeId nodeId);
    void parameterIdChanged(zorv::ParameterId parameterId);
    void valueTypeChanged(QString valueType);
    void heelChanged(QVariant heel);
    void toeChanged(QVariant toe);
    void taperChanged(Taper::Type taper);
    void autoOnChanged(ExpAutoOn::Type autoOn);
    void liveModeChanged(bool liveMode);

protected:
    void handleUpdate() override;

private:
    Translator& mTranslator;
};
