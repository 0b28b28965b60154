#include "log/testing/LogCapture.h"

#include "shell/FileUtils.h"
#include "shell/MouseClicker.h"
#include "shell/QDeleterLater.h"
#include "shell/ScopedConnection.h"
#include "shell/Screenshot.h"
#include "shell/StringLiterals.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QImage>
#include <QMouseEvent>
#include <QPointer>
#include <QQuickItem>
#include <QQuickRenderControl>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

QString readAll(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(file.readAll());
}

void touch(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
}

class GenerateUniqueFilePath : public testing::Test
{
protected:
    QString pathOf(const QString& name) const { return QDir(mDir.path()).filePath(name); }
    QString generate(const QString& baseName) const
    {
        return generateUniqueFilePath(QDir(mDir.path()), baseName, QStringLiteral(".preset"));
    }

    QTemporaryDir mDir;
};

TEST_F(GenerateUniqueFilePath, MakesTheBaseNameSafe)
{
    const struct
    {
        QString baseName;
        QString fileName;
    } cases[] = {
        {" Lead:Tone? ", "LeadTone.preset"},
        {"...", "file.preset"},
        {"", "file.preset"},
        {" \t ", "file.preset"},
        {"nul", "nul_file.preset"},
        {"NuL", "NuL_file.preset"},
        {" con. ", "con_file.preset"},
        {"Com7", "Com7_file.preset"},
        {"LPT9", "LPT9_file.preset"},
        {"COM10", "COM10.preset"},
        {"a/b\\c*d\"e<f>g|h.i", "abcdefghi.preset"},
        {"../../etc/passwd", "etcpasswd.preset"},
        {"Line\nBreak\x7f\t", "LineBreak.preset"},
        {QString::fromUtf8("Crème brûlée"), QString::fromUtf8("Crème brûlée.preset")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(generate(c.baseName), pathOf(c.fileName)) << c.baseName.toStdString();
    }
}

TEST_F(GenerateUniqueFilePath, NumbersTheNameUntilItIsFree)
{
    EXPECT_EQ(generate("Lead"), pathOf("Lead.preset"));
    // Nothing is created: asking again gives the same path.
    EXPECT_EQ(generate("Lead"), pathOf("Lead.preset"));

    touch(pathOf("Lead.preset"));
    touch(pathOf("Lead (1).preset"));
    EXPECT_EQ(generate("Lead"), pathOf("Lead (2).preset"));

    // Any directory entry takes the name: a folder, and a link even when it leads nowhere.
    ASSERT_TRUE(QDir(mDir.path()).mkdir("Lead (2).preset"));
    ASSERT_TRUE(QFile::link(pathOf("missing"), pathOf("Lead (3).preset")));
    EXPECT_EQ(generate("Lead"), pathOf("Lead (4).preset"));
}

TEST_F(GenerateUniqueFilePath, KeepsPlaceholdersOfTheNameAsText)
{
    touch(pathOf("%1 %2.preset"));
    EXPECT_EQ(generate("%1 %2"), pathOf("%1 %2 (1).preset"));
}

TEST_F(GenerateUniqueFilePath, CapsLongNamesWithoutSplittingACharacter)
{
    const QString clef = QString::fromUtf8("\xF0\x9D\x84\x9E"); // two UTF-16 code units
    const QString name =
        generateUniqueFilePath(QDir(mDir.path()), QString(63, 'a') + clef + "tail", ".preset");
    EXPECT_EQ(name, pathOf(QString(63, 'a') + ".preset"));

    const QString longName = QString(300, QChar(0x00E9));
    const QString fileName = QFileInfo(generate(longName)).fileName();
    EXPECT_EQ(fileName, QString(64, QChar(0x00E9)) + ".preset");
    EXPECT_LT(fileName.toUtf8().size(), 255);
}

// Typed paths holding the characters a URL gives meaning to, relative paths and blanks around them: the
// URL (also as the text the views pass on) names exactly the file, and the file can be written through it.
TEST(LocalFileUrl, NamesExactlyTheTypedFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    const struct
    {
        QString typed;
        QString fileName;
    } cases[] = {
        {"Lead #2.wav", "Lead #2.wav"},
        {"what?.preset", "what?.preset"},
        {"100% gain.aif", "100% gain.aif"},
        {"%23%3F.wav", "%23%3F.wav"},
        {"  spaced name.wav \t", "spaced name.wav"},
        {"sub/../rel.wav", "rel.wav"},
    };
    for (const auto& c : cases) {
        const QString expected = QDir(dir.path()).filePath(c.fileName);
        for (const QUrl& url : {localFileUrl(c.typed), localFileUrl(dir.path() + "/" + c.typed.trimmed())}) {
            EXPECT_TRUE(url.isLocalFile()) << c.typed.toStdString();
            EXPECT_TRUE(url.host().isEmpty()) << c.typed.toStdString();
            EXPECT_EQ(url.toLocalFile(), expected) << c.typed.toStdString();
            EXPECT_EQ(QUrl(url.toString(QUrl::FullyEncoded)).toLocalFile(), expected) << c.typed.toStdString();
        }
        ASSERT_TRUE(writeToFile(localFileUrl(c.typed).toLocalFile(), "x"));
        EXPECT_TRUE(QFileInfo::exists(expected)) << c.typed.toStdString();
    }
    EXPECT_TRUE(localFileUrl(" \t").isEmpty());
    EXPECT_TRUE(localFileUrl("").isEmpty());
    QDir::setCurrent(previous);
}

TEST(WriteToFile, CreatesOrTruncatesAndWritesUtf8)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("notes.txt");
    const QString text = QString::fromUtf8("Grün\nline two\n");
    ASSERT_TRUE(writeToFile(path, QString(500, 'x')));
    ASSERT_TRUE(writeToFile(path, text));
    EXPECT_EQ(readAll(path), text);
    ASSERT_TRUE(writeToFile(path, QString()));
    EXPECT_EQ(QFileInfo(path).size(), 0);
}

TEST(WriteToFile, ReportsFailuresInTheLog)
{
    QTemporaryDir dir;
    {
        LogCapture log;
        EXPECT_FALSE(writeToFile(dir.filePath("no-such-folder/notes.txt"), "text"));
        EXPECT_EQ(log.linesContaining("[Backend] [error] Unable to open file: "), 1) << log.text();
    }
    if (QFile::exists("/dev/full")) {
        LogCapture log;
        EXPECT_FALSE(writeToFile("/dev/full", "text that does not fit"));
        EXPECT_EQ(log.linesContaining("[Backend] [error] Failed to write to file: "), 1) << log.text();
    }
}

TEST(Screenshot, SavesThePngAndLogsWhere)
{
    // The offscreen platform's windows cannot be grabbed; a window drawn through a render control can.
    QQuickRenderControl control;
    QQuickWindow window(&control);
    window.resize(48, 32);
    window.setColor(Qt::darkCyan);
    control.initialize(nullptr);
    control.polishItems();
    control.sync();

    LogCapture log;
    tryCaptureScreenshot(&window);
    control.invalidate(); // releases the scene graph built for the grab
    const std::string text = log.text();
    const std::string prefix = "[Server] [info] Screenshot saved as: ";
    const auto start = text.find(prefix);
    ASSERT_NE(start, std::string::npos) << text;
    const std::string rest = text.substr(start + prefix.size());
    const QString path = QString::fromStdString(rest.substr(0, rest.find('\n')));

    EXPECT_TRUE(path.startsWith("/tmp/screenshots/screenshot-")) << path.toStdString();
    EXPECT_TRUE(path.endsWith(".png"));
    const QImage image(path, "PNG");
    EXPECT_FALSE(image.isNull());
    EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2), QColor(Qt::darkCyan));
    QFile::remove(path);
}

TEST(Screenshot, NullWindowIsAWarningNotAnException)
{
    LogCapture log;
    EXPECT_NO_THROW(tryCaptureScreenshot(nullptr));
    EXPECT_EQ(log.linesContaining("[Server] [warning] Screenshot capturing failed"), 1) << log.text();
}

TEST(ScopedConnection, DisconnectsAtTheEndOfItsScope)
{
    QObject sender;
    int calls = 0;
    QMetaObject::Connection raw = QObject::connect(&sender, &QObject::objectNameChanged, [&] { ++calls; });
    {
        ScopedConnection scoped(std::move(raw));
        EXPECT_FALSE(raw);
        sender.setObjectName("a");
        EXPECT_EQ(calls, 1);
    }
    sender.setObjectName("b");
    EXPECT_EQ(calls, 1);
}

TEST(ScopedConnection, MoveAssignmentHandsTheOldConnectionToTheSource)
{
    QObject sender;
    int older = 0;
    int newer = 0;
    ScopedConnection target(QObject::connect(&sender, &QObject::objectNameChanged, [&] { ++older; }));
    {
        ScopedConnection source(QObject::connect(&sender, &QObject::objectNameChanged, [&] { ++newer; }));
        target = std::move(source);
        // The older connection lives on inside the moved-from object until it goes out of scope.
        sender.setObjectName("a");
        EXPECT_EQ(older, 1);
        EXPECT_EQ(newer, 1);
    }
    sender.setObjectName("b");
    EXPECT_EQ(older, 1);
    EXPECT_EQ(newer, 2);

    ScopedConnection moved(std::move(target));
    sender.setObjectName("c");
    EXPECT_EQ(newer, 3);
}

TEST(ScopedConnection, OutlivingTheSenderOrReceiverIsHarmless)
{
    auto sender = std::make_unique<QObject>();
    auto receiver = std::make_unique<QObject>();
    ScopedConnection bySender(QObject::connect(sender.get(), &QObject::objectNameChanged, [] {}));
    ScopedConnection byReceiver(
        QObject::connect(sender.get(), &QObject::objectNameChanged, receiver.get(), [] {}));
    receiver.reset();
    sender.reset();
    // Destruction of both scoped connections follows, with nothing left to disconnect.
}

TEST(QDeleterLater, DeletesThroughTheEventLoop)
{
    QPointer<QObject> watched;
    {
        std::unique_ptr<QObject, QDeleterLater> owner(new QObject);
        watched = owner.get();
    }
    EXPECT_FALSE(watched.isNull());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watched.isNull());

    std::unique_ptr<QObject, QDeleterLater> empty;
    QDeleterLater()(nullptr);
}

TEST(StringLiterals, QsStopsAtNulAndQl1sKeepsTheWholeLiteral)
{
    EXPECT_EQ("Gr\xC3\xBCn"_qs, QString::fromUtf8("Grün"));
    EXPECT_EQ("ab\0cd"_qs, QStringLiteral("ab"));
    const QLatin1String latin = "ab\0cd"_ql1s;
    EXPECT_EQ(latin.size(), 5);
    EXPECT_EQ("Lead"_ql1s, QLatin1String("Lead"));
}

class RecordingItem : public QQuickItem
{
public:
    struct Click
    {
        QEvent::Type type;
        QPointF position;
        Qt::MouseButton button;
        Qt::MouseButtons buttons;
        Qt::KeyboardModifiers modifiers;
    };
    std::vector<Click> clicks;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            clicks.push_back(
                {event->type(), mouse->localPos(), mouse->button(), mouse->buttons(), mouse->modifiers()});
            return true;
        }
        return QQuickItem::event(event);
    }
};

TEST(MouseClicker, PostsALeftPressThenReleaseAtThePoint)
{
    MouseClicker clicker;
    RecordingItem item;
    clicker.simulateClick(&item, 12, 7);
    EXPECT_TRUE(item.clicks.empty()); // delivered later, through the event queue

    QCoreApplication::sendPostedEvents(&item);
    ASSERT_EQ(item.clicks.size(), 2u);
    EXPECT_EQ(item.clicks[0].type, QEvent::MouseButtonPress);
    EXPECT_EQ(item.clicks[1].type, QEvent::MouseButtonRelease);
    for (const auto& click : item.clicks) {
        EXPECT_EQ(click.position, QPointF(12, 7));
        EXPECT_EQ(click.button, Qt::LeftButton);
        EXPECT_EQ(click.buttons, Qt::MouseButtons(Qt::LeftButton));
        EXPECT_EQ(click.modifiers, Qt::NoModifier);
    }
}

TEST(MouseClicker, NullItemPostsNothing)
{
    MouseClicker clicker;
    EXPECT_NO_THROW(clicker.simulateClick(nullptr, 10, 10));
    EXPECT_TRUE(QMetaObject::invokeMethod(&clicker, "simulateClick", Q_ARG(QQuickItem*, nullptr),
                                          Q_ARG(int, 1), Q_ARG(int, 1)));
}

} // namespace
