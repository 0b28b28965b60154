#pragma once

#include "shell/GroupType.h"
#include "shell/ProcessorUtilizationProvider.h"
#include "signal-chain/NodeCategoriesProvider.h"
#include "signal-chain/SignalChainUiModel.h"

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>

#include <unordered_map>
#include <vector>

// Whether the block the user is about to insert, or to put in place of another, may be selected: the
// device's rules on the processor budget, the effects loops, convolution reverbs, cabinets and loopers,
// checked against the current chain. The views create one, set its inputs and bind to canBeSelected, which
// follows every change of an input or of the chain. It changes nothing itself. GUI thread only.
class NodeSelectionRestrictions : public QObject
{
    Q_OBJECT
    Q_PROPERTY(
        SignalChainUiModel* signalChain READ signalChain WRITE setSignalChain NOTIFY signalChainChanged)
    Q_PROPERTY(QString quarneId READ quarneId WRITE setQuarneId NOTIFY quarneIdChanged)
    Q_PROPERTY(QString quarneIdToReplace READ quarneIdToReplace WRITE setQuarneIdToReplace NOTIFY
                   quarneIdToReplaceChanged)
    Q_PROPERTY(GroupType::Type signalChainLineType READ signalChainLineType WRITE setSignalChainLineType
                   NOTIFY signalChainLineTypeChanged)
    Q_PROPERTY(bool dualCabEnabled READ dualCabEnabled WRITE setDualCabEnabled NOTIFY dualCabEnabledChanged)
    Q_PROPERTY(bool blockToReplaceDualCabEnabled READ blockToReplaceDualCabEnabled WRITE
                   setBlockToReplaceDualCabEnabled NOTIFY blockToReplaceDualCabEnabledChanged)
    Q_PROPERTY(QList<NodeSelectionRestrictions::Restriction> enabledRestrictions READ enabledRestrictions
                   WRITE setEnabledRestriction NOTIFY enabledRestrictionsChanged)
    Q_PROPERTY(NodeCategoriesProvider* categoriesProvider READ categoriesProvider WRITE setCategoriesProvider
                   NOTIFY categoriesProviderChanged)
    Q_PROPERTY(ProcessorUtilizationProvider* utilizationProvider READ utilizationProvider WRITE
                   setUtilizationProvider NOTIFY utilizationProviderChanged)
    Q_PROPERTY(bool canBeSelected READ canBeSelected NOTIFY canBeSelectedChanged)
    Q_PROPERTY(bool enableAutomaticRecalculations READ enableAutomaticRecalculations WRITE
                   setEnableAutomaticRecalculations NOTIFY enableAutomaticRecalculationsChanged)

public:
    enum Restriction
    {
        ProcessorUtilization = 0,
        FXLoopCoexistence = 1,
        ConvolutionReverbLimit = 2,
        ComboHalfStackCabinetsLimit = 3,
        SnevvelEffectsLimit = 4,
    };
    Q_ENUM(Restriction)

    using Predicate = bool (NodeSelectionRestrictions::*)() const;

    explicit NodeSelectionRestrictions(QObject* parent = nullptr);

    SignalChainUiModel* signalChain() const { return mSignalChain; }
    QString quarneId() const { return mQuarneId; }
    QString quarneIdToReplace() const { return mQuarneIdToReplace; }
    GroupType::Type signalChainLineType() const { return mSignalChainLineType; }
    bool dualCabEnabled() const { return mDualCabEnabled; }
    bool blockToReplaceDualCabEnabled() const { return mBlockToReplaceDualCabEnabled; }
    QList<Restriction> enabledRestrictions() const { return mEnabledRestrictions; }
    NodeCategoriesProvider* categoriesProvider() const { return mCategoriesProvider; }
    ProcessorUtilizationProvider* utilizationProvider() const { return mUtilizationProvider; }
    bool enableAutomaticRecalculations() const { return mEnableAutomaticRecalculations; }

    void setSignalChain(SignalChainUiModel* signalChain);
    void setQuarneId(const QString& quarneId);
    void setQuarneIdToReplace(const QString& quarneId);
    void setSignalChainLineType(GroupType::Type type);
    void setDualCabEnabled(bool enabled);
    void setBlockToReplaceDualCabEnabled(bool enabled);
    // Only the listed rules stay active, in the order given; an empty list leaves none.
    void setEnabledRestriction(const QList<Restriction>& restrictions);
    void setCategoriesProvider(NodeCategoriesProvider* provider);
    void setUtilizationProvider(ProcessorUtilizationProvider* provider);
    void setEnableAutomaticRecalculations(bool enabled);

    // Computed afresh on every call. False while a candidate, the chain or a provider is missing.
    Q_INVOKABLE bool canBeSelected() const;

    // Each rule's predicate.
    static const std::unordered_map<Restriction, Predicate> kRestrictionPredicates;

signals:
    void signalChainChanged(SignalChainUiModel* signalChain);
    void quarneIdChanged(QString quarneId);
    void signalChainLineTypeChanged(int signalChainLineType);
    void quarneIdToReplaceChanged(QString quarneId);
    void dualCabEnabledChanged(bool enabled);
    void blockToReplaceDualCabEnabledChanged(bool enabled);
    void enabledRestrictionsChanged(QList<NodeSelectionRestrictions::Restriction> restrictions);
    void categoriesProviderChanged(NodeCategoriesProvider* categoriesProvider);
    void utilizationProviderChanged(ProcessorUtilizationProvider* utilizationProvider);
    void canBeSelectedChanged(bool canBeSelected);
    void enableAutomaticRecalculationsChanged(bool enabled);

private:
    bool checkProcessorUtilization() const;
    bool checkFxLoopCoexistenceRules() const;
    bool checkConvolutionReverbLimit() const;
    bool checkComboHalfStackCabinetsLimit() const;
    bool checkSnevvelEffectsLimit() const;

    void setUpConnections();
    void connectChain();
    void recalculate();
    bool chainContains(const QString& quarneId) const;
    // A cabinet-bearing unit other than the external cabinet weighs one. Throws when the category of the
    // unit is unknown.
    int cabinetWeight(const QString& quarneId) const;

    QList<Predicate> mActivePredicates;
    QList<Restriction> mEnabledRestrictions;
    QPointer<SignalChainUiModel> mSignalChain;
    QPointer<ProcessorUtilizationProvider> mUtilizationProvider;
    QPointer<NodeCategoriesProvider> mCategoriesProvider;
    QString mQuarneId;
    QString mQuarneIdToReplace;
    GroupType::Type mSignalChainLineType = GroupType::Guitar;
    bool mDualCabEnabled = false;
    bool mBlockToReplaceDualCabEnabled = false;
    bool mCanBeSelected = false;
    bool mEnableAutomaticRecalculations = true;
    // The recalculation connections; the chain's own ones are renewed with every chain.
    std::vector<QMetaObject::Connection> mConnections;
    std::vector<QMetaObject::Connection> mChainConnections;
};

Q_DECLARE_METATYPE(QList<NodeSelectionRestrictions::Restriction>)

// Registers the creatable type and the list of restrictions the views pass.
void registerNodeSelectionRestrictionsQmlTypes();
