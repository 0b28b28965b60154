#pragma once

#include <QObject>

#include <memory>

class QSocketNotifier;

// Turns SIGINT (Ctrl+C in the terminal) and SIGTERM into an orderly end of the event loop: the handler only
// writes the signal's number into a pipe (all a signal handler may safely do), and a socket notifier on the
// pipe's other end, on the thread that built this object, logs the signal and quits the application with
// exit code 0, so that shutdown runs its usual steps. A second SIGINT ends the process at once, by the
// signal's default action: the way out of a shutdown that hangs (Ctrl+C once more). A SIGTERM after the
// first signal is taken as the same request again. The previous actions come back when the object goes.
// One at a time per process.
class TerminationSignals : public QObject
{
    Q_OBJECT

public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;

    // False when the pipe or the handlers could not be set up (logged): the signals then end the process as
    // they always did.
    bool isActive() const { return mActive; }

signals:
    void terminationRequested(int signalNumber);

private:
    void onReadable();

    std::unique_ptr<QSocketNotifier> mNotifier;
    bool mActive = false;
    bool mOwnsPipe = false;
    bool mQuitting = false;
};
