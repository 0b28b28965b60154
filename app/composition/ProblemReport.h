#pragma once

#include <QObject>
#include <QString>

// "Report a problem": makes an error report with the log as it stands and says what became of it, so that
// the window never claims a report was sent when the build sends nothing. GUI thread.
class ProblemReport : public QObject
{
    Q_OBJECT
    // "" before the first report; "storing" while it is written; then "stored" (on this computer only: no
    // crash-report address is set), "sending", "sent", "kept" (could not go now, sent by a later start),
    // "refused" (removed unsent) or "notWritten".
    Q_PROPERTY(QString state READ state NOTIFY changed)
    // The identifier to quote to support.
    Q_PROPERTY(QString reportId READ reportId NOTIFY changed)
    // Where the reports are kept on this computer.
    Q_PROPERTY(QString folder READ folder NOTIFY changed)

public:
    explicit ProblemReport(QObject* parent = nullptr);

    // Makes a report (written on the crash reporter's thread); returns its identifier at once.
    Q_INVOKABLE QString send();

    QString state() const { return mState; }
    QString reportId() const { return mReportId; }
    QString folder() const { return mFolder; }

signals:
    void changed();

private:
    void settle(int report, QString state);

    QString mState;
    QString mReportId;
    QString mFolder;
    // Counts the reports: the outcome of an earlier one does not overwrite a later one's.
    int mReports = 0;
};
