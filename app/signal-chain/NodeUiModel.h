#pragma once

#include "shell/NodeCategory.h"
#include "shell/Node.h"

#include <QObject>
#include <QString>

#include <string>

class INodeInfoProvider;

// The QML model of one block of the current chain. The views and the block's parameters model ask it
// what kind of unit it holds; the answers follow from three facts only (the unit id, its category and its
// panel style), which a fill from the device's node data sets all at once.
class NodeUiModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(PanelStyle panelStyle READ getPanelStyle NOTIFY panelStyleChanged)
    Q_PROPERTY(bool isAmp READ isAmp NOTIFY isAmpChanged)
    Q_PROPERTY(bool isEffect READ isEffect NOTIFY isEffectChanged)
    Q_PROPERTY(bool isEqPedal READ isEqPedal NOTIFY isEqPedalChanged)
    Q_PROPERTY(bool isSynthPedal READ isSynthPedal NOTIFY isSynthPedalChanged)
    Q_PROPERTY(bool isIR READ isIR NOTIFY isIRChanged)
    Q_PROPERTY(bool isExternalCabinet READ isExternalCabinet NOTIFY isExternalCabinetChanged)
    Q_PROPERTY(bool isStandaloneCabinet READ isStandaloneCabinet NOTIFY isStandaloneCabinetChanged)
    Q_PROPERTY(bool isDualCabinet READ isDualCabinet NOTIFY isDualCabinetChanged)
    Q_PROPERTY(bool isSplitMix READ isSplitMix NOTIFY isSplitMixChanged)
    Q_PROPERTY(bool isFXLoop READ isFXLoop NOTIFY isFXLoopChanged)
    Q_PROPERTY(bool hasCabinet READ hasCabinet NOTIFY hasCabinetChanged)
    Q_PROPERTY(bool isParametricEq READ isParametricEq NOTIFY isParametricEqChanged)
    Q_PROPERTY(bool isUnknown READ isUnknown NOTIFY isUnknownChanged)

public:
    // The numbers are shared with the views.
    enum PanelStyle
    {
        Unknown = 0,
        Combo = 1,
        Preamp = 2,
        Head = 3,
        Pedal = 4,
        WidePedal = 5,
        SynthPedal = 6,
        Mixer = 7,
        Splitter = 8,
        PedalEQ = 9,
        WidePedalEQ = 10,
        AmpEQ = 11,
        IR = 12,
        ParametricEq = 13,
    };
    Q_ENUM(PanelStyle)

    inline static const std::string kDualCabinetQuarneId = "ACD_CabSimZQV";
    inline static const std::string kExternalCabinetQuarneId = "ACD_ExternalCab";
    inline static const std::string kUnknownQuarneId = "PLOV_Unknown";

    // A new model holds no unit: an empty node, category 0 and the Unknown panel style.
    explicit NodeUiModel(INodeInfoProvider& nodeInfo, QObject* parent = nullptr);

    // The exact style names of the UI extender document. Any other text, the empty one included, is logged
    // and drawn as a Head; Unknown, Mixer, Splitter and AmpEQ never come from text.
    static PanelStyle panelStyleFromString(const QString& text);

    // The unit's category as the connected device lists it. A unit the device does not list is logged and
    // treated as Unknown, so that it is still drawn and edited as an effect.
    NodeCategory categoryOf(const std::string& quarneId) const;

    // These store without announcing anything: a fill sets all three and then announces every property
    // at once, and a split or mix point is set up before any view sees it.
    void setNode(const Node& node);
    void setCategory(NodeCategory category);
    void setPanelStyle(PanelStyle panelStyle);

    const Node& node() const;
    NodeCategory category() const;
    PanelStyle getPanelStyle() const;

    bool isAmp() const;
    bool isEffect() const;
    bool isEqPedal() const;
    bool isSynthPedal() const;
    bool isIR() const;
    bool isExternalCabinet() const;
    bool isStandaloneCabinet() const;
    bool isDualCabinet() const;
    bool isSplitMix() const;
    bool isFXLoop() const;
    bool hasCabinet() const;
    bool isParametricEq() const;
    bool isUnknown() const;

    // Units whose panels the views draw in a drawing of their own.
    Q_INVOKABLE bool isSeventyTumbrelPedal() const;
    Q_INVOKABLE bool isStepPedal() const;
    Q_INVOKABLE bool isStepFilterDelayPedal() const;
    Q_INVOKABLE bool isHaddow100Pedal() const;
    Q_INVOKABLE bool isRackMultiplyDelayPedal() const;
    Q_INVOKABLE bool isOlvenarAmp() const;
    Q_INVOKABLE bool isGlanVospAmp() const;
    Q_INVOKABLE bool isGaddock800Amp() const;

signals:
    void panelStyleChanged(NodeUiModel::PanelStyle panelStyle);
    void isAmpChanged(bool isAmp);
    void isEffectChanged(bool isEffect);
    void isEqPedalChanged(bool isEqPedal);
    void isSynthPedalChanged(bool isSynthPedal);
    void isIRChanged(bool isIR);
    void isExternalCabinetChanged(bool isExternalCabinet);
    void hasCabinetChanged(bool hasCabinet);
    void isStandaloneCabinetChanged(bool isStandaloneCabinet);
    void isDualCabinetChanged(bool isDualCabinet);
    void isSplitMixChanged(bool isSplitMix);
    void isFXLoopChanged(bool isFXLoop);
    void isUnknownChanged(bool isUnknown);
    void isParametricEqChanged(bool isParametricEq);

private:
    int categoryNumber() const;

    INodeInfoProvider& mNodeInfo;
    Node mNode;
    NodeCategory mCategory = NodeCategory::ComboAmps;
    PanelStyle mPanelStyle = Unknown;
};
