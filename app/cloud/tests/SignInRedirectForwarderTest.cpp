#include "cloud/SignInRedirectForwarder.h"
#include "log/testing/LogCapture.h"

#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include <sys/socket.h>
#include <sys/wait.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

namespace {

// Two starts of the editor in one process: the running one listens, the second forwards.
class SignInRedirectForwarderTest : public ::testing::Test
{
protected:
    QString socketName() const { return folder.filePath(QStringLiteral("editor.sock")); }

    QTemporaryDir folder;
};

TEST(SignInRedirect, AcceptsOnlyBoundedRedirectsToTheEditor)
{
    const QString longQuery = QStringLiteral("calvex://loggedin?code=") + QString(4096 - 23, QLatin1Char('a'));
    ASSERT_EQ(longQuery.toUtf8().size(), SignInRedirectForwarder::kMaxUrlBytes);
    const struct
    {
        QString url;
        bool accepted;
    } cases[] = {
        {QStringLiteral("calvex://loggedin?code=abc&state=xyz"), true},
        {QStringLiteral("calvex://loggedin"), true},
        {QStringLiteral("calvex://loggedin/?code=abc#frag"), true},
        {QStringLiteral("calvex://loggedin/other?code=abc"), false},
        {QStringLiteral("calvex://loggedin//?code=abc"), false},
        {QStringLiteral("calvex://loggedin/%2e%2e/x?code=abc"), false},
        {QStringLiteral("CALVEX://LOGGEDIN?code=abc"), true},
        {longQuery, true},
        {longQuery + QLatin1Char('a'), false},
        {QStringLiteral("calvex://loggedin.example.org?code=abc"), false},
        {QStringLiteral("calvex://loggedinx?code=abc"), false},
        {QStringLiteral("calvex://other?code=abc"), false},
        {QStringLiteral("calvex://user@loggedin?code=abc"), false},
        {QStringLiteral("calvex://loggedin:8080?code=abc"), false},
        {QStringLiteral("calvex:loggedin?code=abc"), false},
        {QStringLiteral("https://loggedin?code=abc"), false},
        {QStringLiteral("calvex://loggedin?code=a\nb"), false},
        {QStringLiteral("calvex://loggedin?code=a b"), false},
        {QString(), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SignInRedirectForwarder::isSignInRedirect(c.url), c.accepted) << c.url.left(80).toStdString();
}

TEST(SignInRedirect, TakesTheFirstArgumentOfTheScheme)
{
    EXPECT_EQ(SignInRedirectForwarder::redirectArgument(
                  {QStringLiteral("/usr/bin/editor"), QStringLiteral("--layout"), QStringLiteral("Calvex://x"),
                   QStringLiteral("calvex://loggedin?code=1")}),
              QStringLiteral("Calvex://x"));
    EXPECT_FALSE(SignInRedirectForwarder::redirectArgument({QStringLiteral("/usr/bin/editor"),
                                                            QStringLiteral("https://loggedin")}));
}

TEST_F(SignInRedirectForwarderTest, TheSecondStartHandsItsRedirectToTheRunningEditor)
{
    SignInRedirectForwarder running(socketName());
    ASSERT_TRUE(running.listen());
    QSignalSpy received(&running, &SignInRedirectForwarder::urlReceived);

    // The second start finds a live editor: it neither takes over the socket nor keeps the address.
    SignInRedirectForwarder second(socketName());
    EXPECT_FALSE(second.listen());
    const QString redirect = QStringLiteral("calvex://loggedin?code=c0de-1&state=s7at3");
    ASSERT_TRUE(SignInRedirectForwarder::forward(redirect, socketName()));

    ASSERT_TRUE(received.wait(5000));
    ASSERT_EQ(received.size(), 1);
    EXPECT_EQ(received.at(0).at(0).toUrl(), QUrl(redirect));
    EXPECT_TRUE(running.isListening());

    // The running editor keeps listening for the next sign-in.
    ASSERT_TRUE(SignInRedirectForwarder::forward(QStringLiteral("calvex://loggedin?code=2&state=s"), socketName()));
    ASSERT_TRUE(received.wait(5000));
    EXPECT_EQ(received.at(1).at(0).toUrl(), QUrl(QStringLiteral("calvex://loggedin?code=2&state=s")));
}

TEST_F(SignInRedirectForwarderTest, RefusesWhatIsNoRedirectOnBothSides)
{
    SignInRedirectForwarder running(socketName());
    ASSERT_TRUE(running.listen());
    QSignalSpy received(&running, &SignInRedirectForwarder::urlReceived);

    // The sending side does not even connect for a foreign address.
    EXPECT_FALSE(SignInRedirectForwarder::forward(QStringLiteral("https://example.org/"), socketName()));

    // Peers that skip the sending side's check: a foreign line, an endless line, then a good one.
    const auto send = [this](const QByteArray& bytes) {
        QLocalSocket peer;
        peer.connectToServer(socketName());
        ASSERT_TRUE(peer.waitForConnected(5000));
        peer.write(bytes);
        while (peer.bytesToWrite() > 0 && peer.waitForBytesWritten(5000)) {
        }
        QSignalSpy gone(&peer, &QLocalSocket::disconnected);
        // The running editor hangs up on each of them once it has read enough.
        EXPECT_TRUE(peer.state() == QLocalSocket::UnconnectedState || gone.wait(5000));
    };
    send("file:///etc/passwd\n");
    send(QByteArray(3 * SignInRedirectForwarder::kMaxUrlBytes, 'a'));
    send("calvex://loggedin?code=" + QByteArray(SignInRedirectForwarder::kMaxUrlBytes, 'b') + "\n");
    EXPECT_EQ(received.size(), 0);

    send("calvex://loggedin?code=good&state=s\nsecond line is not read\n");
    ASSERT_TRUE(received.size() == 1 || received.wait(5000));
    EXPECT_EQ(received.at(0).at(0).toUrl(), QUrl(QStringLiteral("calvex://loggedin?code=good&state=s")));
}

TEST_F(SignInRedirectForwarderTest, AStaleSocketOfACrashedEditorIsReplaced)
{
    // What a crashed editor leaves: the socket file, with nobody listening.
    const QByteArray path = QFile::encodeName(socketName());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(static_cast<std::size_t>(path.size()), sizeof(address.sun_path));
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ::close(fd);
    ASSERT_TRUE(QFile::exists(socketName()));

    // With nobody to take it, the redirect stays with the start that got it.
    EXPECT_FALSE(SignInRedirectForwarder::forward(QStringLiteral("calvex://loggedin?code=1"), socketName(), 1000));

    SignInRedirectForwarder running(socketName());
    ASSERT_TRUE(running.listen());
    QSignalSpy received(&running, &SignInRedirectForwarder::urlReceived);
    ASSERT_TRUE(SignInRedirectForwarder::forward(QStringLiteral("calvex://loggedin?code=1"), socketName()));
    ASSERT_TRUE(received.wait(5000));
}

mode_t modeOf(const QString& path)
{
    struct stat info{};
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &info), 0) << path.toStdString();
    return info.st_mode & 07777;
}

// The socket's folder is this user's alone: made private, tightened when it is the user's own, refused
// when someone planted something else under its name.
TEST(SignInRedirectFolder, IsPrivateToThisUser)
{
    QTemporaryDir parent;
    const QString expected =
        QDir(parent.path()).filePath(QStringLiteral("calvex-vexa-editor-%1").arg(static_cast<qulonglong>(::getuid())));

    const QString made = SignInRedirectForwarder::privateFolder(parent.path());
    ASSERT_EQ(made, expected);
    EXPECT_EQ(modeOf(made), 0700u);

    ASSERT_EQ(::chmod(QFile::encodeName(made).constData(), 0777), 0);
    EXPECT_EQ(SignInRedirectForwarder::privateFolder(parent.path()), expected);
    EXPECT_EQ(modeOf(made), 0700u);

    ASSERT_TRUE(QDir(made).removeRecursively());
    QTemporaryDir elsewhere;
    ASSERT_TRUE(QFile::link(elsewhere.path(), expected));
    EXPECT_TRUE(SignInRedirectForwarder::privateFolder(parent.path()).isEmpty());
    EXPECT_EQ(modeOf(elsewhere.path()), 0700u) << "the link's target is left alone";

    ASSERT_TRUE(QFile::remove(expected));
    QFile plain(expected);
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    EXPECT_TRUE(SignInRedirectForwarder::privateFolder(parent.path()).isEmpty());

    // The editor's own socket lies in such a folder within the runtime folder (without one, the temporary
    // folder is the parent, taken as above).
    const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
    QTemporaryDir runtime;
    ASSERT_EQ(::chmod(QFile::encodeName(runtime.path()).constData(), 0700), 0);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    const QString name = SignInRedirectForwarder::defaultServerName();
    if (saved.isNull())
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", saved);
    ASSERT_FALSE(name.isEmpty());
    const QString folder = QFileInfo(name).path();
    EXPECT_EQ(folder, QDir(runtime.path()).filePath(QFileInfo(expected).fileName()));
    EXPECT_EQ(modeOf(folder), 0700u);
}

// A listener of another user, started in a child process: it binds `path` and takes connections until it
// is killed. Only root can be another user; elsewhere the tests that need one are skipped.
class ForeignListener
{
public:
    explicit ForeignListener(const QString& path)
    {
        const QByteArray file = QFile::encodeName(path);
        int ready[2];
        if (::pipe(ready) != 0)
            return;
        mChild = ::fork();
        if (mChild == 0) {
            ::close(ready[0]);
            // Only async-signal-safe calls from here on.
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            std::memcpy(address.sun_path, file.constData(), static_cast<std::size_t>(file.size()));
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            const bool listening = ::setgid(65534) == 0 && ::setuid(65534) == 0 && fd >= 0 &&
                                   ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
                                   ::chmod(file.constData(), 0777) == 0 && ::listen(fd, 8) == 0;
            const char answer = listening ? 'y' : 'n';
            (void)!::write(ready[1], &answer, 1);
            while (listening) {
                const int peer = ::accept(fd, nullptr, nullptr);
                if (peer >= 0)
                    ::close(peer);
            }
            ::_exit(0);
        }
        ::close(ready[1]);
        char answer = 'n';
        mListening = mChild > 0 && ::read(ready[0], &answer, 1) == 1 && answer == 'y';
        ::close(ready[0]);
    }
    ~ForeignListener()
    {
        if (mChild > 0) {
            ::kill(mChild, SIGKILL);
            ::waitpid(mChild, nullptr, 0);
        }
    }
    ForeignListener(const ForeignListener&) = delete;
    ForeignListener& operator=(const ForeignListener&) = delete;
    bool listening() const { return mListening; }

private:
    pid_t mChild = -1;
    bool mListening = false;
};

// A folder the user once left open may hold another user's socket, and its listener would take the next
// sign-in: tightening the folder removes it, and neither the forwarding start nor the running editor takes
// a listener of another user for an editor.
TEST(SignInRedirectFolder, AnotherUsersListenerNeverReceivesASignIn)
{
    if (::getuid() != 0)
        GTEST_SKIP() << "only root can listen as another user";
    QTemporaryDir parent;
    ASSERT_EQ(::chmod(QFile::encodeName(parent.path()).constData(), 0755), 0);
    const QString folder = SignInRedirectForwarder::privateFolder(parent.path());
    ASSERT_FALSE(folder.isEmpty());
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
    const QString name = QDir(folder).filePath(QStringLiteral("sign-in"));
    const QString url = QStringLiteral("calvex://loggedin?code=1");

    {
        ForeignListener planted(name);
        ASSERT_TRUE(planted.listening());
        // Its listener answers, but it is nobody's editor.
        EXPECT_FALSE(SignInRedirectForwarder::forward(url, name, 1000));

        LogCapture log;
        EXPECT_EQ(SignInRedirectForwarder::privateFolder(parent.path()), folder);
        EXPECT_FALSE(QFile::exists(name));
        EXPECT_EQ(log.linesContaining("Sign-in redirect folder was open to others"), 1) << log.text();

        SignInRedirectForwarder running(name);
        ASSERT_TRUE(running.listen());
        QSignalSpy received(&running, &SignInRedirectForwarder::urlReceived);
        ASSERT_TRUE(SignInRedirectForwarder::forward(url, name));
        ASSERT_TRUE(received.wait(5000));
    }

    // A listener of another user met without the folder's help (the socket planted after the fact) is
    // replaced by the running editor.
    QTemporaryDir open;
    ASSERT_EQ(::chmod(QFile::encodeName(open.path()).constData(), 0777), 0);
    const QString openName = QDir(open.path()).filePath(QStringLiteral("sign-in"));
    ForeignListener squatter(openName);
    ASSERT_TRUE(squatter.listening());
    LogCapture log;
    SignInRedirectForwarder running(openName);
    ASSERT_TRUE(running.listen());
    EXPECT_EQ(log.linesContaining("Sign-in redirect socket of another user replaced"), 1) << log.text();
    QSignalSpy received(&running, &SignInRedirectForwarder::urlReceived);
    ASSERT_TRUE(SignInRedirectForwarder::forward(url, openName));
    ASSERT_TRUE(received.wait(5000));
}

TEST_F(SignInRedirectForwarderTest, NobodyListening)
{
    EXPECT_FALSE(SignInRedirectForwarder::forward(QStringLiteral("calvex://loggedin?code=1"), socketName(), 1000));
}

} // namespace
