/*
 * Makes an error report through Sentry and follows what becomes of it. send() numbers the report,
 * publishes its id and folder and starts the capture. The outcomes come back through a callback to
 * settle(), which takes over those of the newest report alone.
 */
#include "composition/ProblemReport.h"

#include "log/Sentry.h"

#include <QDir>
#include <QPointer>
#include <QUuid>

#include <utility>

namespace {

QString stateOf(Sentry::ReportOutcome outcome)
{
    switch (outcome) {
    case Sentry::ReportOutcome::Stored:
        return QStringLiteral("stored");
    case Sentry::ReportOutcome::Sending:
        return QStringLiteral("sending");
    case Sentry::ReportOutcome::Sent:
        return QStringLiteral("sent");
    case Sentry::ReportOutcome::Kept:
        return QStringLiteral("kept");
    case Sentry::ReportOutcome::Refused:
        return QStringLiteral("refused");
    case Sentry::ReportOutcome::NotWritten:
        // Leaves the switch for the shared return below, which also answers for a value outside
        // the enumerators.
        break;
    }
    return QStringLiteral("notWritten");
}

} // namespace

ProblemReport::ProblemReport(QObject* parent) : QObject(parent) {}

QString ProblemReport::send()
{
    // Short enough to read out on the telephone; the report's own id is far longer.
    QString const id = QUuid::createUuid().toString(QUuid::WithoutBraces).left(8);
    int const report = ++mReports;
    mReportId = id;
    mFolder = QDir::toNativeSeparators(QString::fromStdString(Sentry::reportsFolder()));
    // Set before the capture starts, so that "storing" cannot overwrite an outcome.
    mState = QStringLiteral("storing");
    emit changed();
    // The callback may come after this object is gone; the QPointer is null by then.
    QPointer<ProblemReport> self(this);
    Sentry::captureReport(QStringLiteral("Error report %1").arg(id).toStdString(),
                          [self, report](Sentry::ReportOutcome outcome) {
                              if (self) {
                                  self->settle(report, stateOf(outcome));
                              }
                          });
    return id;
}

void ProblemReport::settle(int report, QString state)
{
    // After two calls of send() mReports is 2, so an outcome for report 1 is dropped.
    if (report != mReports) {
        return;
    }
    mState = std::move(state);
    emit changed();
}
