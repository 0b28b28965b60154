#include "ViewTestHelper.h"

#include <QDir>
#include <QRegularExpression>

ViewTestHelper::ViewTestHelper(QString screenshotDirectory) : mScreenshotDirectory(std::move(screenshotDirectory)) {}

QString ViewTestHelper::screenshotPath(const QString& name) const
{
    // The name becomes a file name: nothing that leaves the screenshot folder.
    static QRegularExpression const kBareName(QStringLiteral("^[A-Za-z0-9_-]{1,100}$"));
    if (!kBareName.match(name).hasMatch())
        return {};
    QDir().mkpath(mScreenshotDirectory);
    return QDir(mScreenshotDirectory).filePath(name + QStringLiteral(".png"));
}
