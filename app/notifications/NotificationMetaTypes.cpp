/*
 * Teaches Qt's type system the notification types and the array conversions, in one block that
 * runs once per process. Registration by type lets these values travel in queued signals and
 * variants; the converters let a list from a view become the typed argument a method or property
 * expects.
 */
#include "notifications/NotificationMetaTypes.h"

#include "notifications/EventSeverity.h"
#include "notifications/MailboxEventType.h"
#include "notifications/SnackbarMessage.h"
#include "notifications/SnackbarMessageMailboxBackend.h"

#include <QMetaType>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <mutex>
#include <vector>

namespace {

// Another area may already have taught the type system the same conversion; registering it twice only
// produces a warning, so check first.
template <typename From, typename To, typename Convert>
void registerConverterOnce(Convert convert)
{
    // The check is made per source and target pair, so one source type may have several targets,
    // as QVariantList has below.
    if (!QMetaType::hasRegisteredConverterFunction(qMetaTypeId<From>(), qMetaTypeId<To>())) {
        QMetaType::registerConverter<From, To>(convert);
    }
}

} // namespace

void registerNotificationMetaTypes()
{
    static std::once_flag once;
    // A caller that arrives while another thread is registering waits here, so on return the types
    // are usable whoever did the work.
    std::call_once(once, [] {
        qRegisterMetaType<MailboxEventType::Value>();
        qRegisterMetaType<std::vector<MailboxEventType::Value>>();
        qRegisterMetaType<EventSeverity::Severity>();
        qRegisterMetaType<SnackbarMessage>();
        qRegisterMetaType<std::vector<std::shared_ptr<Envelope>>>();
        qRegisterMetaType<QSet<QString>>();

        // The views hand in arrays: event values for discardAllMessages, tag names for a filter.
        registerConverterOnce<QVariantList, std::vector<MailboxEventType::Value>>(
            [](const QVariantList& list) {
                std::vector<MailboxEventType::Value> values;
                values.reserve(static_cast<std::size_t>(list.size()));
                for (const QVariant& item : list) {
                    bool ok = false;
                    const int value = item.toInt(&ok);
                    // Items that do not convert to a number are left out, while order and
                    // duplicates stay: "x", 3, 3 becomes 3, 3. The number is not checked against
                    // the enum; a value without a table row reads as the empty row later.
                    if (ok) {
                        values.push_back(static_cast<MailboxEventType::Value>(value));
                    }
                }
                return values;
            });
        registerConverterOnce<QStringList, QSet<QString>>(
            [](const QStringList& list) { return QSet<QString>(list.begin(), list.end()); });
        registerConverterOnce<QVariantList, QSet<QString>>([](const QVariantList& list) {
            QSet<QString> tags;
            for (const QVariant& item : list) {
                // Equal names collapse into one tag.
                tags.insert(item.toString());
            }
            return tags;
        });
        // A QSet has no defined order, so the resulting list must not be relied on for one.
        registerConverterOnce<QSet<QString>, QStringList>(
            [](const QSet<QString>& tags) { return QStringList(tags.begin(), tags.end()); });
    });
}
