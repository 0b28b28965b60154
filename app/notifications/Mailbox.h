#pragma once

#include "notifications/Envelope.h"
#include "notifications/MessageFilter.h"
#include "notifications/SnackbarMessage.h"

#include <QMetaObject>
#include <QObject>

#include <memory>
#include <optional>
#include <vector>

// A place in the views where a snackbar may appear. It follows every notice held by the snackbar back
// end and shows the one that suits its filter best: the greatest envelope when it passes, otherwise the
// first passing one in storage order. GUI thread only.
class Mailbox : public QObject
{
    Q_OBJECT
    Q_PROPERTY(MessageFilter* tags READ filter CONSTANT)
    Q_PROPERTY(SnackbarMessage message READ message NOTIFY messageChanged)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY isEmptyChanged)

public:
    explicit Mailbox(QObject* parent = nullptr);

    MessageFilter* filter() { return &mTags; }
    // The held message, or the default message (empty, Critical, not discardable) when none is held.
    SnackbarMessage message() const;
    bool isEmpty() const { return !mMessage.has_value(); }
    bool enabled() const { return mEnabled; }
    void setEnabled(bool enabled);

    // Starts following the back end and chooses at once.
    void setupMessageSync();
    // Stops following the back end and clears the message.
    void suspend();
    // Chooses the message from the given envelopes (nothing while disabled).
    void process(const std::vector<std::shared_ptr<Envelope>>& envelopes);
    // A message with the same text and severity as the held one does not replace it.
    void setMessage(std::optional<SnackbarMessage>&& message);

signals:
    void messageChanged(const SnackbarMessage& message);
    void enabledChanged(bool enabled);
    void isEmptyChanged(bool isEmpty);

private:
    void processCurrentEnvelopes();

    std::optional<SnackbarMessage> mMessage;
    MessageFilter mTags;
    bool mEnabled = true;
    QMetaObject::Connection mEnvelopesConnection;
    QMetaObject::Connection mTagsConnection;
};
