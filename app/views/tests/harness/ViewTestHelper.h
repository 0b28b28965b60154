#pragma once

#include <QObject>
#include <QString>

// The "viewTest" root-context property of the view tests: where a test's screenshots go.
class ViewTestHelper : public QObject
{
    Q_OBJECT

public:
    explicit ViewTestHelper(QString screenshotDirectory);

    // The file for the screenshot `name` (a bare name, without folder or extension); empty for any other
    // name. The folder exists once this returns.
    Q_INVOKABLE QString screenshotPath(const QString& name) const;

private:
    QString mScreenshotDirectory;
};
