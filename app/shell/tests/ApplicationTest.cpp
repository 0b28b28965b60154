/*
 * Checks how the application object, the key logger, the input origin filter and the termination
 * signals react to input. The tests build Qt events by hand, deliver them through sendEvent or
 * straight into a filter's eventFilter, and then compare the captured log lines, the signal spies
 * or the filter's state. They share the single application object, which has to exist before the
 * first test runs. Captures and spies are therefore local to a test or a loop pass and are made
 * before the action they watch.
 */
#include "log/testing/LogCapture.h"

#include "shell/Application.h"
#include "shell/InputOrigin.h"
#include "shell/KeyLogger.h"
#include "shell/TerminationSignals.h"

#include <QFileOpenEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <signal.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Line = LogCapture::Line;

// The cast is unchecked: the running QCoreApplication must really be an Application, and it must
// already exist, since a null instance would be dereferenced here. The test program's main makes
// it before the tests are run.
Application& application()
{
    return *static_cast<Application*>(QCoreApplication::instance());
}

// The button is passed both as the cause of the event and as the set of buttons held, so even a
// release made here still reports its button as down.
QMouseEvent mouseEvent(QEvent::Type type, Qt::MouseButton button = Qt::LeftButton)
{
    return QMouseEvent(type, QPointF(4, 4), button, button, Qt::NoModifier);
}

// Drops level and logger but keeps order and repeats, so the case tables can list plain strings
// and a line written twice still fails the comparison.
std::vector<std::string> texts(const std::vector<Line>& lines)
{
    std::vector<std::string> result;
    for (const Line& line : lines) {
        result.push_back(line.text);
    }
    return result;
}

TEST(ApplicationObject, IsNamedAndOpensSignInRedirectsWithoutLoggingTheirQuery)
{
    EXPECT_EQ(application().objectName(), QStringLiteral("SarvitApplication"));

    LogCapture log;
    QSignalSpy opened(&application(), &Application::urlOpened);
    // The query and the fragment matter here: the signal has to carry them whole, while the log
    // line ends after the host, so that a sign-in code does not reach the log.
    const QUrl redirect(QStringLiteral("calvex://loggedin?code=a1b2c3&state=xyz#done"));
    QFileOpenEvent event(redirect);

    EXPECT_TRUE(QCoreApplication::sendEvent(&application(), &event));

    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(opened.at(0).at(0).toUrl(), redirect);
    EXPECT_EQ(log.take(),
              (std::vector<Line>{{spdlog::level::debug, "URL opened: calvex://loggedin", "Input"}}));
    EXPECT_EQ(log.linesContaining("a1b2c3"), 0);
}

TEST(ApplicationObject, LeavesAFileOpenWithoutUrlAlone)
{
    LogCapture log;
    QSignalSpy opened(&application(), &Application::urlOpened);
    // Braces are needed: with round brackets around QUrl() this would declare a function instead
    // of an event.
    QFileOpenEvent event{QUrl()};

    QCoreApplication::sendEvent(&application(), &event);

    EXPECT_EQ(opened.count(), 0);
    EXPECT_TRUE(log.take().empty());
}

TEST(ApplicationObject, TracesMousePressesOnNamedObjectsOrTheirNamedParent)
{
    // Parents are declared before their children, so the children are destroyed first and leave
    // their parent's list. The other way round, the parent would delete objects that live on the
    // stack.
    QObject namedParent;
    namedParent.setObjectName(QStringLiteral("presetList"));
    QObject unnamedChild(&namedParent);
    QObject namedChild(&namedParent);
    namedChild.setObjectName(QStringLiteral("presetButton"));
    // Has neither a name nor a parent. As a target it checks the lookup with a null parent, and as
    // the parent of orphanChild it checks that an unnamed parent gives no line.
    QObject unnamedParent;
    QObject orphanChild(&unnamedParent);

    const struct
    {
        QObject* target;
        QEvent::Type type;
        std::vector<std::string> lines;
    } cases[] = {
        {&namedChild, QEvent::MouseButtonPress, {"presetButton : QEvent::Type::MouseButtonPress"}},
        {&unnamedChild, QEvent::MouseButtonPress, {"presetList : QEvent::Type::MouseButtonPress"}},
        {&orphanChild, QEvent::MouseButtonPress, {}},
        {&unnamedParent, QEvent::MouseButtonPress, {}},
        // Only presses are traced.
        {&namedChild, QEvent::MouseButtonRelease, {}},
    };
    for (const auto& c : cases) {
        // A fresh capture for each case keeps the lines of one delivery out of the next
        // comparison.
        LogCapture log;
        QMouseEvent event = mouseEvent(c.type);
        QCoreApplication::sendEvent(c.target, &event);
        const std::vector<Line> lines = log.take();
        EXPECT_EQ(texts(lines), c.lines) << "target " << c.target->objectName().toStdString();
        for (const Line& line : lines) {
            EXPECT_EQ(line.logger, "Input");
            EXPECT_EQ(line.level, spdlog::level::debug);
        }
    }
}

// Calls logEvent directly, without event delivery in between. An object with its own name is
// logged even for a release, whereas the parent's name is borrowed for a press and not for a
// release or double click.
TEST(ApplicationObject, LogEventTakesTheParentsNameForPressesOnly)
{
    QObject parent;
    parent.setObjectName(QStringLiteral("footswitch"));
    QObject child(&parent);
    QObject named;
    named.setObjectName(QStringLiteral("knob"));

    const struct
    {
        QObject* watched;
        QEvent::Type type;
        std::vector<std::string> lines;
    } cases[] = {
        {&named, QEvent::MouseButtonRelease, {"knob : QEvent::Type::MouseButtonRelease"}},
        {&child, QEvent::MouseButtonPress, {"footswitch : QEvent::Type::MouseButtonPress"}},
        {&child, QEvent::MouseButtonRelease, {}},
        {&child, QEvent::MouseButtonDblClick, {}},
    };
    for (const auto& c : cases) {
        LogCapture log;
        QMouseEvent event = mouseEvent(c.type);
        Application::logEvent(c.watched, &event);
        EXPECT_EQ(texts(log.take()), c.lines) << "event type " << c.type;
    }
}

// Throws on QEvent::User and on no other event. Everything else goes to QObject, so events that Qt
// itself sends to the object do not add error lines to the counts.
class Throwing : public QObject
{
public:
    enum class Kind
    {
        StdException,
        Other,
    };
    explicit Throwing(Kind kind) : mKind(kind) {}

protected:
    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::User) {
            return QObject::event(event);
        }
        if (mKind == Kind::StdException) {
            throw std::runtime_error("preset file is damaged");
        }
        // An int does not derive from std::exception, so it gets past a handler for that type and
        // needs a catch-all, which has no message to log.
        throw 42;
    }

private:
    Kind mKind;
};

TEST(ApplicationObject, AnExceptionDuringDeliveryIsLoggedAndTheLoopGoesOn)
{
    const struct
    {
        Throwing::Kind kind;
        std::string line;
    } cases[] = {
        {Throwing::Kind::StdException, "Error: preset file is damaged"},
        {Throwing::Kind::Other, "Unknown error"},
    };
    for (const auto& c : cases) {
        LogCapture log;
        Throwing receiver(c.kind);
        QEvent sent(QEvent::User);
        // The exception must not leave sendEvent. The false result says that the event was not
        // handled.
        EXPECT_FALSE(QCoreApplication::sendEvent(&receiver, &sent));

        // Posted: the loop delivers what was queued after the throwing event as well.
        QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
        bool after = false;
        // The queued call goes behind the posted event in the same thread's queue, so once the
        // flag is set the throwing event has already been delivered and the loop has survived it.
        QMetaObject::invokeMethod(
            &application(), [&after] { after = true; }, Qt::QueuedConnection);
        // Runs the event loop until the flag is set or the default timeout ends the wait.
        EXPECT_TRUE(QTest::qWaitFor([&after] { return after; }));

        // Two equal lines are expected for each kind: one from the event that was sent, one from
        // the event that was posted.
        EXPECT_EQ(log.take(), (std::vector<Line>{{spdlog::level::err, c.line, "Generic"},
                                                 {spdlog::level::err, c.line, "Generic"}}));
    }
}

// A key that types a visible character or a space leaves no line, which keeps typed text out of
// the log. Return and Tab also carry text, but control characters, and are written like the keys
// without text. The code is the decimal Qt::Key value: Key_Return is 0x01000004, so 16777220. A
// value without an enumerator gives an empty name, and a key release gives nothing.
TEST(KeyLoggerFilter, WritesKeysWithoutTypedTextAndMouseButtonsButNeverHandles)
{
    KeyLogger keyLogger;
    QObject target;
    const auto press = [](Qt::Key key, const QString& text) {
        return QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text);
    };
    const struct
    {
        QKeyEvent event;
        std::vector<std::string> lines;
    } keys[] = {
        {press(Qt::Key_A, QStringLiteral("a")), {}},
        {press(Qt::Key_7, QStringLiteral("7")), {}},
        {press(Qt::Key_Space, QStringLiteral(" ")), {}},
        {press(Qt::Key_Return, QStringLiteral("\r")), {"KeyLogger - Name: Key_Return, Code: 16777220"}},
        {press(Qt::Key_Tab, QStringLiteral("\t")), {"KeyLogger - Name: Key_Tab, Code: 16777217"}},
        {press(Qt::Key_F5, QString()), {"KeyLogger - Name: Key_F5, Code: 16777268"}},
        {press(Qt::Key_Shift, QString()), {"KeyLogger - Name: Key_Shift, Code: 16777248"}},
        {press(static_cast<Qt::Key>(0x01ff0000), QString()), {"KeyLogger - Name: , Code: 33488896"}},
        {QKeyEvent(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier), {}},
    };
    for (const auto& c : keys) {
        LogCapture log;
        // The table is const while eventFilter takes a pointer to a mutable event, so a copy is
        // passed.
        QKeyEvent event = c.event;
        EXPECT_FALSE(keyLogger.eventFilter(&target, &event));
        const std::vector<Line> lines = log.take();
        EXPECT_EQ(texts(lines), c.lines) << "key " << c.event.key();
        for (const Line& line : lines) {
            EXPECT_EQ(line.logger, "Input");
            EXPECT_EQ(line.level, spdlog::level::info);
        }
    }

    LogCapture log;
    QMouseEvent left = mouseEvent(QEvent::MouseButtonPress, Qt::LeftButton);
    QMouseEvent right = mouseEvent(QEvent::MouseButtonPress, Qt::RightButton);
    EXPECT_FALSE(keyLogger.eventFilter(&target, &left));
    EXPECT_FALSE(keyLogger.eventFilter(&target, &right));
    EXPECT_EQ(log.take(),
              (std::vector<Line>{{spdlog::level::info, "KeyLogger - Name: LeftButton, Code: 1", "Input"},
                                 {spdlog::level::info, "KeyLogger - Name: RightButton, Code: 2", "Input"}}));
}

// Here the logger runs as an installed filter. The letter is not logged, yet it still has to reach
// the target, so two keys are counted for one log line.
TEST(KeyLoggerFilter, InstalledOnAnObjectLetsEveryKeyThrough)
{
    class KeyCounter : public QObject
    {
    public:
        int keys = 0;

    protected:
        bool event(QEvent* event) override
        {
            if (event->type() == QEvent::KeyPress) {
                ++keys;
                return true;
            }
            return QObject::event(event);
        }
    } target;
    KeyLogger keyLogger;
    target.installEventFilter(&keyLogger);

    LogCapture log;
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier, QStringLiteral("q"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(&target, &letter);
    QCoreApplication::sendEvent(&target, &enter);

    EXPECT_EQ(target.keys, 2);
    EXPECT_EQ(texts(log.take()), (std::vector<std::string>{"KeyLogger - Name: Key_Return, Code: 16777220"}));
}

// A SIGTERM sent twice a moment apart (to the process, then to its process group, as timeout(1) and service
// managers do) is one request for an orderly end: the second does not end the process by itself.
TEST(TerminationSignals, ARepeatedSigtermIsOneRequestForAnOrderlyEnd)
{
    // Has to exist before the first raise: with the default action in place, SIGTERM would end the
    // test process. The assertion on isActive stops the test early for the same reason.
    TerminationSignals handled;
    ASSERT_TRUE(handled.isActive());
    QSignalSpy requested(&handled, &TerminationSignals::terminationRequested);
    ASSERT_EQ(::raise(SIGTERM), 0);
    ASSERT_EQ(::raise(SIGTERM), 0);
    // The count is looked at first because wait() reports only signals emitted after it was
    // called, and the request may already have arrived.
    EXPECT_TRUE(requested.count() > 0 || requested.wait(5000));
    // Gives a second request the chance to be delivered, so that the count of one below means
    // something.
    QCoreApplication::processEvents();
    ASSERT_EQ(requested.count(), 1);
    EXPECT_EQ(requested.at(0).at(0).toInt(), SIGTERM);
}

} // namespace

// What last moved the focus, as the events reach the application: a key press or a Tab move of the focus
// is the keyboard; a press, release or touch of a pointer is not, whatever the focus event that follows says.
TEST(InputOriginFilter, TellsTheKeyboardFromThePointerAndNeverHandles)
{
    application();
    InputOrigin origin;
    QSignalSpy changes(&origin, &InputOrigin::keyboardChanged);
    EXPECT_TRUE(origin.keyboard()) << "before any input";
    QObject target;
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier);
    QMouseEvent press = mouseEvent(QEvent::MouseButtonPress, Qt::LeftButton);
    QMouseEvent letGo = mouseEvent(QEvent::MouseButtonRelease, Qt::LeftButton);
    QFocusEvent byTab(QEvent::FocusIn, Qt::TabFocusReason);
    QFocusEvent byBacktab(QEvent::FocusIn, Qt::BacktabFocusReason);
    QFocusEvent other(QEvent::FocusIn, Qt::OtherFocusReason);
    QFocusEvent byMouse(QEvent::FocusIn, Qt::MouseFocusReason);
    // An event and the state expected after it. The steps share one filter, so each result also
    // depends on the steps before it.
    struct Step
    {
        QEvent* event;
        bool keyboard;
    };
    // The same event can leave different states: a focus change for another reason keeps false
    // after the press and keeps true after the Tab key. The release of a key changes nothing.
    Step const steps[] = {
        {&press, false}, {&other, false}, {&byMouse, false}, {&letGo, false}, {&release, false},
        {&tab, true},    {&other, true},  {&press, false},   {&byTab, true},  {&letGo, false},
        {&byBacktab, true},
    };
    int step = 0;
    for (auto const& s : steps) {
        EXPECT_FALSE(origin.eventFilter(&target, s.event)) << "step " << step;
        EXPECT_EQ(origin.keyboard(), s.keyboard) << "step " << step;
        ++step;
    }
    // Starting from true, the state flips at press, tab, press, byTab, letGo and byBacktab, which
    // makes six changes. The other five steps confirm the current state and must not signal.
    EXPECT_EQ(changes.count(), 6) << "a change is told once";

    // Installed on the application when made: it sees what is sent to any object.
    QCoreApplication::sendEvent(&target, &press);
    // The steps above called eventFilter by hand. Here the events go only to the target, so the
    // state can change only through the filter on the application.
    EXPECT_FALSE(origin.keyboard());
    QCoreApplication::sendEvent(&target, &tab);
    EXPECT_TRUE(origin.keyboard());
}
