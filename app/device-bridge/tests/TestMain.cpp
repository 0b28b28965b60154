#include "device-bridge/ConnectionManager.h"

#include <QCoreApplication>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

// A Qt warning from the code under test means something was silently not done (a signal that could not be
// queued, a timer on the wrong thread), so it fails the running test.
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
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("zq-tests"));
    QCoreApplication::setApplicationName(QStringLiteral("zq_bridge_tests"));
    qInstallMessageHandler(failOnQtWarning);
    // The application registers these at start, before it makes any queued connection.
    qRegisterMetaType<zorv::DeviceInfo>("zorv::DeviceInfo");
    qRegisterMetaType<std::vector<zorv::DeviceInfo>>("std::vector<zorv::DeviceInfo>");
    qRegisterMetaType<zorv::SignalChain>("zorv::SignalChain");
    qRegisterMetaType<NodeId>("NodeId");
    qRegisterMetaType<zorv::ParameterId>("zorv::ParameterId");
    qRegisterMetaType<zorv::DisplayDataVariant>("zorv::DisplayDataVariant");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
