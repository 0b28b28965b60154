#pragma once

#include "notifications/AbstractMailbox.h"
#include "notifications/EventSeverity.h"
#include "notifications/MailboxEventType.h"
#include "shell/Singleton.h"

#include <QMetaType>
#include <QObject>

#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

// The one place where notices are posted and withdrawn, from any thread. Each notice is looked up in the
// event table, held in the mailbox (one per tag set) and, when its row has a time-out, withdrawn that
// long after it was posted by a timer on the GUI thread. Every change of the held list is announced with
// envelopesChanged, emitted while the lock is held so that lists arrive in the order of the changes;
// receivers on the emitting thread may post or withdraw again (the mutex is recursive).
class SnackbarMessageMailboxBackend : public QObject, public Singleton<SnackbarMessageMailboxBackend>
{
    Q_OBJECT

public:
    // One row of the event table.
    struct EventInfo
    {
        std::set<std::string> tags;
        std::string text; // UTF-8
        EventSeverity::Severity severity = EventSeverity::Critical;
        int32_t priority = 0;
        std::chrono::milliseconds ttl{0}; // 0: held until withdrawn
        bool discardable = false;
    };

    // A notice event with its row of the table. A value without a row reads as the empty row (no tags,
    // no text, never expires).
    class Event
    {
    public:
        explicit Event(MailboxEventType::Value value) : mValue(value) {}

        MailboxEventType::Value value() const { return mValue; }
        std::set<std::string> tags() const;
        const std::string& text() const;
        EventSeverity::Severity severity() const;
        int32_t priority() const;
        std::chrono::milliseconds ttl() const;
        bool discardable() const;

    private:
        const EventInfo& info() const;

        MailboxEventType::Value mValue;
    };

    // A copy of the held list in storage order.
    std::vector<std::shared_ptr<Envelope>> envelopes() const;

    // Posts the notice of the event. A post is dropped silently while a notice with an equal tag set is
    // held; that notice keeps its own time-out, text and dismissal.
    void notify(MailboxEventType::Value type);
    void notify(Event event);

    // Withdraws every held notice whose tag set equals the event's, which may belong to another event
    // that shares the tag set. Announces the list even when nothing was withdrawn.
    void dispose(MailboxEventType::Value type);
    void dispose(Event event);
    // Withdraws exactly this envelope, if anything still holds it (the time-out path).
    void dispose(std::weak_ptr<Envelope> envelope);

signals:
    void envelopesChanged(const std::vector<std::shared_ptr<Envelope>>& envelopes);

private:
    friend class Singleton<SnackbarMessageMailboxBackend>;

    SnackbarMessageMailboxBackend();
    ~SnackbarMessageMailboxBackend() override;

    // Hands the timer over to the GUI thread, where this object lives, so that it runs there whichever
    // thread posted the notice.
    void scheduleTimeout(const std::shared_ptr<Envelope>& envelope, std::chrono::milliseconds ttl);
    // Announces a snapshot, not the live list, so that a receiver that posts again while it walks the
    // list does not walk a vector that changes under it.
    void emitEnvelopesChanged();

    AbstractMailbox mMailbox;
    mutable std::recursive_mutex mMutex;
};

Q_DECLARE_METATYPE(std::vector<std::shared_ptr<Envelope>>)
