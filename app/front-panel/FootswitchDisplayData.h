#pragma once

#include "footswitches/FootswitchFunctionsList.h"
#include "front-panel/AbstractFrontPanelItem.h"
#include "front-panel/FirstFunctionLinks.h"
#include "looper/LooperManager.h"
#include "signal-chain/SignalChainUiModel.h"

#include <QMetaObject>
#include <QPointer>
#include <QString>

// The two text lines and the screen layout of one effect footswitch on screen, from the functions assigned
// to it, the signal chain (for unit and parameter names) and the looper (for its state). Nothing is stored:
// every read computes. The sources are weak: a destroyed one counts as not set. GUI thread only.
class FootswitchDisplayData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString topText READ topText NOTIFY topTextChanged)
    Q_PROPERTY(QString bottomText READ bottomText NOTIFY bottomTextChanged)
    Q_PROPERTY(AbstractFrontPanelItem::Formats format READ format NOTIFY formatChanged)
    Q_PROPERTY(
        FootswitchFunctionsList* assignments READ assignments WRITE setAssignments NOTIFY assignmentsChanged)
    Q_PROPERTY(
        SignalChainUiModel* signalChain READ signalChain WRITE setSignalChain NOTIFY signalChainChanged)
    Q_PROPERTY(
        LooperManager* looperManager READ looperManager WRITE setLooperManager NOTIFY looperManagerChanged)

public:
    // Only the first rows are looked at when counting the functions of a footswitch.
    static constexpr int kCountedRows = 5;

    explicit FootswitchDisplayData(QObject* parent = nullptr);

    QString topText() const;
    QString bottomText() const;
    AbstractFrontPanelItem::Formats format() const;

    FootswitchFunctionsList* assignments() const { return mAssignments; }
    void setAssignments(FootswitchFunctionsList* assignments);
    SignalChainUiModel* signalChain() const { return mSignalChain; }
    void setSignalChain(SignalChainUiModel* signalChain);
    LooperManager* looperManager() const { return mLooperManager; }
    void setLooperManager(LooperManager* looperManager);

    // The functions in a row from the first, up to the first empty place, at most five; 0 without a list.
    int countAssignments(FootswitchFunctionsList* list) const;

    // Announces all three outputs, changed or not.
    void dataChanged();

signals:
    void topTextChanged(QString text);
    void bottomTextChanged(QString text);
    void formatChanged(AbstractFrontPanelItem::Formats format);
    void assignmentsChanged(FootswitchFunctionsList* assignments);
    void signalChainChanged(SignalChainUiModel* signalChain);
    void looperManagerChanged(LooperManager* looperManager);

private:
    AbstractFootswitchFunction* firstFunction() const;
    QString singleFunctionTopText(const AbstractFootswitchFunction& function) const;
    QString shortNodeName(const NodeId& node) const;
    zorv::LooperState looperState() const;
    void relink();

    QPointer<FootswitchFunctionsList> mAssignments;
    QPointer<SignalChainUiModel> mSignalChain;
    QPointer<LooperManager> mLooperManager;
    FirstFunctionLinks mLinks;
    QMetaObject::Connection mChainConnection;
    QMetaObject::Connection mLooperConnection;
};
