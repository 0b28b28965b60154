#pragma once

#include "shell/WindowPlacement.h"

#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>
#include <QVector>

#include <memory>

class QMimeData;
class QQuickItem;

// The "viewTest" root-context property of the view tests: where a test's screenshots go, and the files a
// test hands to the views (in a temporary folder of its own, removed with the helper).
class ViewTestHelper : public QObject
{
    Q_OBJECT

public:
    explicit ViewTestHelper(QString screenshotDirectory);
    ~ViewTestHelper() override;

    // The file for the screenshot `name` (a bare name, without folder or extension); empty for any other
    // name. The folder exists once this returns.
    Q_INVOKABLE QString screenshotPath(const QString& name) const;

    // A new, empty folder of that name (any characters but "/") in the temporary folder; empty when it
    // cannot be made or already exists.
    Q_INVOKABLE QString makeFolder(const QString& name) const;
    // The names of the files in the folder, sorted.
    Q_INVOKABLE QStringList fileNames(const QString& folder) const;
    // The application's data folder (the crash-report database is its "sentry-database").
    Q_INVOKABLE QString appDataFolder() const;
    // The whole file as UTF-8 text; empty when it cannot be read.
    Q_INVOKABLE QString readText(const QString& path) const;
    // Writes a short impulse response (a decaying click, 48 kHz mono float WAV) to the path; false when it
    // cannot be written.
    Q_INVOKABLE bool writeImpulseResponse(const QString& path) const;

    // Files dragged from the desktop, as the platform delivers such a drag to the window: the file URLs
    // (`urls`, "file:///...") come over the point (x, y) of `item`; true when what lies there takes them.
    // dropFiles lets them go there and returns the action taken (Qt.IgnoreAction when refused);
    // dragFilesAway takes them out of the window again.
    Q_INVOKABLE bool dragFilesOver(QQuickItem* item, qreal x, qreal y, const QStringList& urls);
    Q_INVOKABLE int dropFiles(QQuickItem* item, qreal x, qreal y);
    Q_INVOKABLE void dragFilesAway(QQuickItem* item);

    // The editor's per-user settings store, as a run before this one left it: its file, its whole text
    // (replaced as a damaged store would be; false when it cannot be written) and single values.
    Q_INVOKABLE QString settingsText() const;
    Q_INVOKABLE bool replaceSettingsText(const QString& text) const;
    Q_INVOKABLE QVariant setting(const QString& key) const;
    Q_INVOKABLE void setSetting(const QString& key, const QVariant& value) const;
    // Forgets the groups, as before a first run.
    Q_INVOKABLE void removeSettings(const QStringList& groups) const;

    // The warnings and errors that views (QML documents) wrote to the log since the last clear, in order:
    // a binding's TypeError and the like, which the test framework itself lets pass. The first clear starts
    // the recording: by then the test framework has put its own message handler in place, which this one
    // passes every message on to.
    Q_INVOKABLE QStringList viewWarnings() const;
    Q_INVOKABLE void clearViewWarnings();
    // Every critical message since clearViewWarnings, from QML or from C++ (a Qt module's "ERROR: ...").
    Q_INVOKABLE QStringList criticalMessages() const;

    // Every wait for the device's word (the views' confirmation watches and the models' own waits, all on a
    // ConfirmationTimer) held for a test that must look at a pending state (see ViewTestCase's holdWatches):
    // while held, every request waits for the device however long it takes; runOutWatches ends the waiting
    // ones as if their time were up; releaseWatches gives every watch its own time again.
    Q_INVOKABLE void holdWatches() const;
    Q_INVOKABLE void runOutWatches() const;
    Q_INVOKABLE void releaseWatches() const;

    // The screens the desktop window is fitted to as it opens, their available areas ("rect"s, the primary
    // first), in place of the offscreen platform's one screen of 800 x 600; an empty list gives the
    // platform's own again. screenAreas() is what the window's placement asks, for as long as it lives.
    Q_INVOKABLE void setScreenAreas(const QVariantList& areas);
    WindowPlacement::ScreenAreas screenAreas() const;

private:
    void startRecordingViewWarnings();

    QString mScreenshotDirectory;
    QTemporaryDir mFiles;
    // What the drag under way carries: the window reads it until the drop or the leave.
    std::unique_ptr<QMimeData> mDraggedFiles;
    std::shared_ptr<QVector<QRect>> mScreenAreas = std::make_shared<QVector<QRect>>();
};
