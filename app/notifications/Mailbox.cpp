/*
 * Follows the shared snackbar back end and reduces its envelopes to at most one shown message. A
 * change of the list or the filter, and enabling, lead to a fresh fetch and choice, which ends in
 * setMessage(); disabling cuts both connections and clears the message.
 */
#include "notifications/Mailbox.h"

#include "notifications/SnackbarMessageMailboxBackend.h"

#include <QSet>
#include <QString>

#include <any>
#include <utility>

namespace {

SnackbarMessageMailboxBackend& backend()
{
    return Singleton<SnackbarMessageMailboxBackend>::getInstance();
}

} // namespace

Mailbox::Mailbox(QObject* parent) : QObject(parent)
{
    // Connected in the constructor, this runs before directly connected listeners added later, so
    // they find the message already updated.
    connect(
        this, &Mailbox::enabledChanged, this,
        [this](bool enabled) {
            if (enabled) {
                setupMessageSync();
            } else {
                suspend();
            }
        },
        Qt::DirectConnection);
    // The mailbox starts enabled without a signal saying so, hence the direct call.
    setupMessageSync();
}

SnackbarMessage Mailbox::message() const
{
    return mMessage.value_or(SnackbarMessage());
}

void Mailbox::setEnabled(bool enabled)
{
    if (enabled == mEnabled) {
        return;
    }
    // Stored before the signal, because process() reads the flag during the emission and would do
    // nothing if it were still false.
    mEnabled = enabled;
    emit enabledChanged(mEnabled);
}

void Mailbox::setupMessageSync()
{
    // Without these, a repeated call would leave doubled connections of which only the newer could
    // be cut.
    disconnect(mEnvelopesConnection);
    disconnect(mTagsConnection);
    processCurrentEnvelopes();
    // A list queued from another thread may be older than a change made since on this thread, so every
    // announcement only triggers a fresh choice from the current list; a late list can never bring back
    // a withdrawn notice.
    mEnvelopesConnection = connect(&backend(), &SnackbarMessageMailboxBackend::envelopesChanged, this,
                                   [this] { processCurrentEnvelopes(); });
    mTagsConnection = connect(
        &mTags, &MessageFilter::tagsChanged, this, [this] { processCurrentEnvelopes(); },
        Qt::DirectConnection);
}

void Mailbox::suspend()
{
    disconnect(mEnvelopesConnection);
    disconnect(mTagsConnection);
    setMessage(std::nullopt);
}

void Mailbox::process(const std::vector<std::shared_ptr<Envelope>>& envelopes)
{
    if (!mEnabled) {
        return;
    }
    std::optional<SnackbarMessage> chosen;
    for (const auto& envelope : envelopes) {
        if (!envelope) {
            continue;
        }
        QSet<QString> tags;
        for (const auto& tag : envelope->tags()) {
            tags.insert(QString::fromStdString(tag));
        }
        if (!mTags.check(tags)) {
            continue;
        }
        // The pointer form yields null for another payload type, and the search goes on.
        if (const auto* message = std::any_cast<SnackbarMessage>(&envelope->payload())) {
            chosen = *message;
            break;
        }
    }
    setMessage(std::move(chosen));
}

void Mailbox::setMessage(std::optional<SnackbarMessage>&& message)
{
    // Testing !message first keeps *mMessage from being read when both are empty.
    if (message.has_value() == mMessage.has_value() && (!message || *message == *mMessage)) {
        return;
    }
    mMessage = std::move(message);
    // Also emitted when one message replaces another and emptiness stays the same.
    emit isEmptyChanged(isEmpty());
    emit messageChanged(this->message());
}

void Mailbox::processCurrentEnvelopes()
{
    process(backend().envelopes());
}
