/*
 * Turns Qt messages other than debug and info into non-fatal test failures, through a process-wide
 * handler that stays until it is replaced.
 */
#include "log/testing/QtWarnings.h"

#include <QString>
#include <QtGlobal>

#include <gtest/gtest.h>

namespace {

void failOnQtWarning(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message)
{
    if (type == QtDebugMsg || type == QtInfoMsg) {
        return;
    }
    ADD_FAILURE() << "Qt message: " << message.toStdString();
}

} // namespace

void failTestsOnQtWarnings()
{
    qInstallMessageHandler(failOnQtWarning);
}
