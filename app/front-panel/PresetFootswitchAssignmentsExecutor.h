#pragma once

#include "footswitches/FootswitchFunctionsList.h"
#include "library/ScenesManager.h"
#include "looper/LooperManager.h"
#include "shell/NodeId.h"
#include "signal-chain/SignalChainUiModel.h"
#include "signal-chain/Translator.h"

#include <QObject>
#include <QPointer>

#include <unordered_map>

class FootswitchOnOffFunction;
class FootswitchParamChangeFunction;

// Carries out the functions assigned to one footswitch when a view switches it on or off. The caller gives
// the new state; nothing here toggles or stores it. Switching a footswitch of a link group switches the
// group's other active footswitches off first, through their own "active" property. A unit switched by two
// footswitches of one press keeps its state. The sources are weak: a destroyed one counts as not set. GUI
// thread only.
class PresetFootswitchAssignmentsExecutor : public QObject
{
    Q_OBJECT
    Q_PROPERTY(
        FootswitchFunctionsList* assignments READ assignments WRITE setAssignments NOTIFY assignmentsChanged)
    Q_PROPERTY(
        SignalChainUiModel* signalChain READ signalChain WRITE setSignalChain NOTIFY signalChainChanged)
    Q_PROPERTY(Translator* translator READ translator WRITE setTranslator NOTIFY translatorChanged)
    Q_PROPERTY(
        ScenesManager* scenesManager READ scenesManager WRITE setScenesManager NOTIFY scenesManagerChanged)
    Q_PROPERTY(
        LooperManager* looperManager READ looperManager WRITE setLooperManager NOTIFY looperManagerChanged)

public:
    explicit PresetFootswitchAssignmentsExecutor(QObject* parent = nullptr);

    FootswitchFunctionsList* assignments() const { return mAssignments; }
    void setAssignments(FootswitchFunctionsList* assignments);
    SignalChainUiModel* signalChain() const { return mSignalChain; }
    void setSignalChain(SignalChainUiModel* signalChain);
    Translator* translator() const { return mTranslator; }
    void setTranslator(Translator* translator);
    ScenesManager* scenesManager() const { return mScenesManager; }
    void setScenesManager(ScenesManager* scenesManager);
    LooperManager* looperManager() const { return mLooperManager; }
    void setLooperManager(LooperManager* looperManager);

    Q_INVOKABLE void onFootswitchStateChanged(bool state);

signals:
    void assignmentsChanged(FootswitchFunctionsList* assignments);
    void signalChainChanged(SignalChainUiModel* signalChain);
    void translatorChanged(Translator* translator);
    void scenesManagerChanged(ScenesManager* scenesManager);
    void looperManagerChanged(LooperManager* looperManager);

private:
    void count(const FootswitchOnOffFunction& function);
    void deactivateLinkedFootswitches();
    void perform(AbstractFootswitchFunction& function, bool state);
    void changeParameter(const FootswitchParamChangeFunction& function, bool state);
    void switchOnOff(const FootswitchOnOffFunction& function);
    void setAmpControl(bool second, bool state);

    QPointer<FootswitchFunctionsList> mAssignments;
    QPointer<SignalChainUiModel> mSignalChain;
    QPointer<Translator> mTranslator;
    QPointer<ScenesManager> mScenesManager;
    QPointer<LooperManager> mLooperManager;
    std::unordered_map<NodeId, int> mNodeCounts;
};
