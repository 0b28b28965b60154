#pragma once

#include "footswitches/FootswitchEnums.h"
#include "footswitches/FootswitchFunctionsList.h"
#include "front-panel/FirstFunctionLinks.h"
#include "front-panel/FootswitchLedData.h"
#include "looper/LooperManager.h"

#include <QMetaObject>
#include <QPointer>

// The light of an effect footswitch on screen, from its first function's two colours and state; a looper
// function is also lit while the looper does what it stands for. The sources are weak: a destroyed one
// counts as not set. GUI thread only.
class EffectFootswitchLedData : public FootswitchLedData
{
    Q_OBJECT
    Q_PROPERTY(FootswitchFunctionsList* assignments READ assignments WRITE setAssignments NOTIFY assignmentsChanged)
    Q_PROPERTY(LooperManager* looperManager READ looperManager WRITE setLooperManager NOTIFY looperManagerChanged)

public:
    explicit EffectFootswitchLedData(QObject* parent = nullptr);

    FootswitchColors::Rgb color() const override;
    bool initialized() const override;

    FootswitchFunctionsList* assignments() const { return mAssignments; }
    void setAssignments(FootswitchFunctionsList* assignments);
    LooperManager* looperManager() const { return mLooperManager; }
    void setLooperManager(LooperManager* looperManager);

    // Whether the looper is doing what a function of this type stands for; false without a looper manager
    // and for the single-footswitch looper and undo, which have no lasting state.
    bool looperAssignmentActive(LooperFunctionTypes::Type type) const;

signals:
    void assignmentsChanged(FootswitchFunctionsList* assignments);
    void looperManagerChanged(LooperManager* looperManager);

private:
    void relink();

    QPointer<FootswitchFunctionsList> mAssignments;
    QPointer<LooperManager> mLooperManager;
    FirstFunctionLinks mLinks;
    QMetaObject::Connection mLooperConnection;
};
