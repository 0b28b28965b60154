#pragma once

#include <QObject>
#include <QTimer>

// The time one request waits for the device's word: a single-shot timer whose time a test can hold. Every
// wait of the views (a ConfirmationWatch, and the models that wait on the device themselves) runs on one,
// so a test that must look at a pending state holds them all: while held, a started wait lasts however long
// the device takes, until the test lets the waits run out (each ends as if its time were up) or releases
// them (each still waiting gets its own time from then). GUI thread only.
class ConfirmationTimer : public QObject
{
    Q_OBJECT

public:
    static constexpr int kDefaultTimeout = 3000;

    explicit ConfirmationTimer(QObject* parent = nullptr);
    ~ConfirmationTimer() override;

    int interval() const { return mTimer.interval(); }
    // A wait under way starts again with the new time, as a QTimer's does.
    void setInterval(int milliseconds);
    void start();
    void stop();
    // Started, and neither stopped nor timed out since (held or not).
    bool isWaiting() const { return mWaiting; }

    static void holdForTest(bool hold);
    static bool heldForTest();
    // Every wait under way now ends as if its time were up; later waits are held as the hold says.
    static void runOutForTest();

signals:
    void timeout();

private:
    void timeUp();

    QTimer mTimer;
    bool mWaiting = false;
    // Which wait this is: a run-out ends the waits under way when it began, not those started meanwhile.
    unsigned long long mStarts = 0;
};
