#pragma once

#include <QObject>

#include <functional>

class QEvent;

// Runs work posted from any thread on the thread this object lives on, in the order it was posted and
// after what is already queued there. Work still queued when this object goes is dropped unrun.
//
// Everything the posting thread did before post() is visible to the work: Qt's event queue orders it.
// That queue's lock is invisible to ThreadSanitizer (Qt is not built with it), so each hand-over is also
// announced to the sanitizer, which a functor posted with QMetaObject::invokeMethod cannot be.
class QueuedWork final : public QObject
{
public:
    explicit QueuedWork(QObject* parent = nullptr);

    void post(std::function<void()> work);

protected:
    bool event(QEvent* event) override;
};
