#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

// A Qt warning here means something was silently not done (a property the engine could not assign, a
// timer on the wrong thread), so it fails the running test.
void failOnQtWarning(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message)
{
    if (type == QtDebugMsg || type == QtInfoMsg) {
        return;
    }
    ADD_FAILURE() << "Qt message: " << message.toStdString();
}

} // namespace

int main(int argc, char** argv)
{
    // The mailbox hands its notice time-outs to the application's thread.
    QCoreApplication application(argc, argv);
    qInstallMessageHandler(failOnQtWarning);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
