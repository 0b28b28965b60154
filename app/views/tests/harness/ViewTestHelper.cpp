/*
 * Backs what a view test does from QML: it collects log messages, handles files and settings, and
 * sends drag events to a window. Logging runs through one process-wide message handler that fills
 * two mutex-guarded lists; clearing the lists also puts the handler in front again, so a test
 * clears first and reads afterwards. A simulated drag keeps its file list in the helper between
 * calls, so dragFilesOver comes before dropFiles or dragFilesAway. The screen areas sit in a
 * shared list, which the function given to the window placement reads anew on each call.
 */
#include "ViewTestHelper.h"

#include "shell/ConfirmationTimer.h"

#include "dsp4-utility/UserIRPreProcessor/FloatWavWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>
#include <QStandardPaths>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSettings>

#include <cmath>
#include <cstddef>
#include <vector>

namespace {

// Messages come from any thread; the handler only adds to this list and passes every message on.
QMutex gViewWarningsMutex;
QStringList gViewWarnings;
QStringList gCriticalMessages;
QtMessageHandler gPreviousHandler = nullptr;

// A critical message from a QML document lands in both lists, a critical one from C++ only in the
// critical list, and a plain C++ warning in neither. Each lock ends with its block, before the
// previous handler runs: the mutex is not recursive, so a handler that logged in turn would
// otherwise block on it.
void recordViewWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtCriticalMsg) {
        QMutexLocker lock(&gViewWarningsMutex);
        gCriticalMessages.append(message);
    }
    if (type == QtWarningMsg || type == QtCriticalMsg) {
        const QString file = context.file != nullptr ? QString::fromUtf8(context.file) : QString();
        // The context may carry no file name, so a location inside the text, such as "Main.qml:12:
        // TypeError", counts as well.
        if (file.endsWith(QLatin1String(".qml")) || message.contains(QLatin1String(".qml:"))) {
            QMutexLocker lock(&gViewWarningsMutex);
            gViewWarnings.append(message);
        }
    }
    if (gPreviousHandler != nullptr) {
        gPreviousHandler(type, context, message);
    }
}

} // namespace

ViewTestHelper::ViewTestHelper(QString screenshotDirectory) : mScreenshotDirectory(std::move(screenshotDirectory)) {}

ViewTestHelper::~ViewTestHelper()
{
    mDraggedFiles.reset();
    const QtMessageHandler current = qInstallMessageHandler(gPreviousHandler);
    // Installing a handler is the only way to learn which one is current. If another has taken the
    // place of ours, it goes straight back.
    if (current != recordViewWarnings) {
        qInstallMessageHandler(current);
    }
    gPreviousHandler = nullptr;
}

void ViewTestHelper::startRecordingViewWarnings()
{
    // The test framework puts its own handler back at the start and end of every test case; ours goes in
    // front of whichever is in place.
    const QtMessageHandler current = qInstallMessageHandler(recordViewWarnings);
    // When ours is already in front, storing it as the previous handler would make it call itself
    // without end.
    if (current != recordViewWarnings) {
        gPreviousHandler = current;
    }
}

QStringList ViewTestHelper::viewWarnings() const
{
    QMutexLocker lock(&gViewWarningsMutex);
    return gViewWarnings;
}

void ViewTestHelper::clearViewWarnings()
{
    startRecordingViewWarnings();
    QMutexLocker lock(&gViewWarningsMutex);
    gViewWarnings.clear();
    gCriticalMessages.clear();
}

QStringList ViewTestHelper::criticalMessages() const
{
    QMutexLocker lock(&gViewWarningsMutex);
    return gCriticalMessages;
}

QString ViewTestHelper::screenshotPath(const QString& name) const
{
    // The name becomes a file name: nothing that leaves the screenshot folder.
    static QRegularExpression const kBareName(QStringLiteral("^[A-Za-z0-9_-]{1,100}$"));
    // "editor_1" passes; "a/b", "a.png" and an empty name do not.
    if (!kBareName.match(name).hasMatch())
        return {};
    QDir().mkpath(mScreenshotDirectory);
    return QDir(mScreenshotDirectory).filePath(name + QStringLiteral(".png"));
}

QString ViewTestHelper::makeFolder(const QString& name) const
{
    if (!mFiles.isValid() || name.isEmpty() || name.contains(QLatin1Char('/')) || name == QLatin1String(".") ||
        name == QLatin1String(".."))
        return {};
    QDir root(mFiles.path());
    if (root.exists(name) || !root.mkdir(name))
        return {};
    return root.filePath(name);
}

QStringList ViewTestHelper::fileNames(const QString& folder) const
{
    // Subfolders are left out, and a folder that does not exist gives an empty list.
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

QString ViewTestHelper::appDataFolder() const
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString ViewTestHelper::readText(const QString& path) const
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

QString ViewTestHelper::settingsText() const
{
    QSettings settings;
    // Writes pending changes out first, so that the file read next holds them.
    settings.sync();
    return readText(settings.fileName());
}

bool ViewTestHelper::replaceSettingsText(const QString& text) const
{
    QFile file(QSettings().fileName());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // Compares bytes, not characters: "é" is one character but two bytes in UTF-8.
    return file.write(text.toUtf8()) == text.toUtf8().size();
}

QVariant ViewTestHelper::setting(const QString& key) const
{
    return QSettings().value(key);
}

void ViewTestHelper::setSetting(const QString& key, const QVariant& value) const
{
    QSettings().setValue(key, value);
}

void ViewTestHelper::removeSettings(const QStringList& groups) const
{
    QSettings settings;
    // Removing a group takes its subgroups along; an empty name would clear the whole store.
    for (const auto& group : groups)
        settings.remove(group);
}

bool ViewTestHelper::writeImpulseResponse(const QString& path) const
{
    std::vector<float> samples(512, 0.0f);
    // The sign flips with each sample while the level decays: 0.5, about -0.48, and near 0.18 at
    // sample 32.
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = std::exp(-static_cast<float>(i) / 32.0f) * (i % 2 == 0 ? 0.5f : -0.5f);
    auto const bytes = zorv::floatWavFile(48000, 1, samples);
    QFile file(path);
    // NewOnly makes a second write to the same path fail instead of replacing the file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    auto const size = static_cast<qint64>(bytes.size());
    return file.write(reinterpret_cast<const char*>(bytes.data()), size) == size;
}

// Every wait for the device's word held for a test: the views' confirmation watches and the models' own.
void ViewTestHelper::holdWatches() const
{
    ConfirmationTimer::holdForTest(true);
}

void ViewTestHelper::runOutWatches() const
{
    ConfirmationTimer::runOutForTest();
}

void ViewTestHelper::releaseWatches() const
{
    // The destructor does not end a hold, so a test that took one has to come through here.
    ConfirmationTimer::holdForTest(false);
}

bool ViewTestHelper::dragFilesOver(QQuickItem* item, qreal x, qreal y, const QStringList& urls)
{
    if (item == nullptr || item->window() == nullptr) {
        return false;
    }
    QList<QUrl> files;
    for (const QString& url : urls) {
        files.append(QUrl(url));
    }
    // The events carry only a bare pointer to this data, so it lives in the helper; a further drag
    // frees the former one's.
    mDraggedFiles = std::make_unique<QMimeData>();
    mDraggedFiles->setUrls(files);
    const QPoint at = item->mapToScene(QPointF(x, y)).toPoint();
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
    QDragEnterEvent enter(at, actions, mDraggedFiles.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(item->window(), &enter);
    QDragMoveEvent move(at, actions, mDraggedFiles.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(item->window(), &move);
    return move.isAccepted();
}

int ViewTestHelper::dropFiles(QQuickItem* item, qreal x, qreal y)
{
    if (item == nullptr || item->window() == nullptr || !mDraggedFiles) {
        return Qt::IgnoreAction;
    }
    const QPointF at = item->mapToScene(QPointF(x, y));
    QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, mDraggedFiles.get(), Qt::LeftButton,
                    Qt::NoModifier);
    QCoreApplication::sendEvent(item->window(), &drop);
    // The event can name an action even when nobody accepted it, so acceptance is checked first.
    return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
}

void ViewTestHelper::dragFilesAway(QQuickItem* item)
{
    if (item == nullptr || item->window() == nullptr) {
        return;
    }
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(item->window(), &leave);
}

void ViewTestHelper::setScreenAreas(const QVariantList& areas)
{
    // Changed in place, so that functions already handed out by screenAreas() see the new areas.
    mScreenAreas->clear();
    for (const auto& area : areas)
        mScreenAreas->push_back(area.toRect());
}

WindowPlacement::ScreenAreas ViewTestHelper::screenAreas() const
{
    // Captures the shared pointer, not the helper, so the function still works after the helper is
    // gone.
    return [areas = mScreenAreas] {
        return areas->isEmpty() ? WindowPlacement::applicationScreenAreas() : *areas;
    };
}
