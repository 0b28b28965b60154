#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

#include <gtest/gtest.h>

// Gives the application settings and a data folder of its own for as long as it lives: settings objects
// made while it lives write into its folder, and the application's data folder lies beneath it.
class TemporaryHome
{
public:
    TemporaryHome() : mOldDataHome(qgetenv("XDG_DATA_HOME"))
    {
        EXPECT_TRUE(mFolder.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, mFolder.filePath("config"));
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, mFolder.filePath("config"));
        qputenv("XDG_DATA_HOME", QFile::encodeName(mFolder.filePath("data")));
    }

    ~TemporaryHome() { qputenv("XDG_DATA_HOME", mOldDataHome); }

    TemporaryHome(const TemporaryHome&) = delete;
    TemporaryHome& operator=(const TemporaryHome&) = delete;

    QString dataFolder() const { return mFolder.filePath("data"); }

private:
    QTemporaryDir mFolder;
    QByteArray mOldDataHome;
};
