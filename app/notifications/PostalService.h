#pragma once

#include "notifications/MailboxEventType.h"

#include <QObject>

#include <vector>

class QQmlEngine;
class QJSEngine;

// The views' one way to post and withdraw notices, by event value. GUI thread only.
class PostalService : public QObject
{
    Q_OBJECT

public:
    // The singleton provider for the view engine; the engines are not used. Returns the same object on
    // every call while it lives. An engine that takes the object and deletes it on its own destruction
    // leaves nothing dangling: the next call makes a new one (the service has no state).
    static PostalService* getInstance(QQmlEngine* qmlEngine, QJSEngine* jsEngine);

    explicit PostalService(QObject* parent = nullptr);

    Q_INVOKABLE void postMessage(MailboxEventType::Value type) const;
    Q_INVOKABLE void discardMessage(MailboxEventType::Value type) const;
    // Withdraws each event in array order, one announcement per event.
    Q_INVOKABLE void discardAllMessages(const std::vector<MailboxEventType::Value>& types) const;
};
