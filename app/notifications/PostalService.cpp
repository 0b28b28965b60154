/*
 * Forwards event values from the views to the back end singleton, which does the lookup, locking
 * and announcing; the service itself only makes sure the meta types are registered before it is
 * used.
 */
#include "notifications/PostalService.h"

#include "notifications/NotificationMetaTypes.h"
#include "notifications/SnackbarMessageMailboxBackend.h"

#include <QPointer>

PostalService* PostalService::getInstance(QQmlEngine* /*qmlEngine*/, QJSEngine* /*jsEngine*/)
{
    // QPointer turns null when the object is deleted, which is what makes the next call create
    // another.
    static QPointer<PostalService> instance;
    if (!instance) {
        instance = new PostalService();
    }
    return instance.data();
}

PostalService::PostalService(QObject* parent) : QObject(parent)
{
    registerNotificationMetaTypes();
}

void PostalService::postMessage(MailboxEventType::Value type) const
{
    Singleton<SnackbarMessageMailboxBackend>::getInstance().notify(type);
}

void PostalService::discardMessage(MailboxEventType::Value type) const
{
    // Matching is by tag set: discarding BackupFailed also withdraws a held RestoreSuccessful.
    Singleton<SnackbarMessageMailboxBackend>::getInstance().dispose(type);
}

void PostalService::discardAllMessages(const std::vector<MailboxEventType::Value>& types) const
{
    auto& backend = Singleton<SnackbarMessageMailboxBackend>::getInstance();
    // Each dispose takes the lock by itself, so another thread may post between two of them. An
    // empty array announces nothing.
    for (const auto type : types) {
        backend.dispose(type);
    }
}
