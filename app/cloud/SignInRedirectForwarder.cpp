#include "cloud/SignInRedirectForwarder.h"

#include "cloud/CloudConfig.h"
#include "cloud/CloudLog.h"
#include "cloud/SignInAttempt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// The property that holds what a peer sent so far.
constexpr char kReceivedProperty[] = "signInRedirectBytes";

// Whether the process at the other end of a connected local socket runs as this user. A socket file in
// the folder says nothing about who listens on it: it may have been put there while the folder was open.
bool peerIsThisUser(const QLocalSocket& socket)
{
    ucred credentials{};
    socklen_t size = sizeof(credentials);
    const auto descriptor = static_cast<int>(socket.socketDescriptor());
    return descriptor >= 0 && ::getsockopt(descriptor, SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0 &&
           size == sizeof(credentials) && credentials.uid == ::getuid();
}

// Empties a folder whose content cannot be trusted. False when something stays.
bool removeEverythingIn(const QString& folder)
{
    QDir dir(folder);
    const QFileInfoList entries =
        dir.entryInfoList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    bool emptied = true;
    for (const QFileInfo& entry : entries) {
        const QByteArray path = QFile::encodeName(entry.filePath());
        // unlink takes sockets, files and links themselves, never what a link points to.
        if (::unlink(path.constData()) == 0)
            continue;
        if (entry.isDir() && !entry.isSymLink() && QDir(entry.filePath()).removeRecursively())
            continue;
        emptied = false;
    }
    return emptied;
}

} // namespace

QString SignInRedirectForwarder::privateFolder(const QString& parent)
{
    // Made here, or taken only when it is this user's own real folder: a name in a shared folder such as
    // /tmp may have been planted by another local user.
    const QByteArray path = QFile::encodeName(QDir(parent).filePath(
        QStringLiteral("calvex-vexa-editor-%1").arg(static_cast<qulonglong>(::getuid()))));
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) {
        cloudlog::warn(std::string("Sign-in redirect folder cannot be made: ") + std::strerror(errno));
        return {};
    }
    struct stat info{};
    if (::lstat(path.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid()) {
        cloudlog::warn("Sign-in redirect folder refused: not a folder of this user");
        return {};
    }
    const QString folder = QFile::decodeName(path);
    if ((info.st_mode & 07777) != 0700) {
        if (::chmod(path.constData(), 0700) != 0) {
            cloudlog::warn(std::string("Sign-in redirect folder cannot be made private: ") + std::strerror(errno));
            return {};
        }
        // While it was open anyone could have put a socket in it, and a listener on that socket would
        // receive the next sign-in's redirect: nothing it held is kept.
        const bool planted = !QDir(folder).isEmpty(QDir::AllEntries | QDir::System | QDir::Hidden |
                                                   QDir::NoDotAndDotDot);
        if (planted && !removeEverythingIn(folder)) {
            cloudlog::warn("Sign-in redirect folder refused: it was open, and what it holds cannot be removed");
            return {};
        }
        if (planted)
            cloudlog::warn("Sign-in redirect folder was open to others: what it held was removed");
    }
    return folder;
}

QString SignInRedirectForwarder::defaultServerName()
{
    QString parent = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (parent.isEmpty())
        parent = QDir::tempPath();
    const QString folder = privateFolder(parent);
    if (folder.isEmpty())
        return {};
    return QDir(folder).filePath(QStringLiteral("sign-in"));
}

bool SignInRedirectForwarder::isSignInRedirect(const QString& url)
{
    if (url.isEmpty() || url.toUtf8().size() > kMaxUrlBytes)
        return false;
    const QString prefix = QLatin1String(kUrlScheme) + QStringLiteral("://") + QLatin1String(kRedirectHost);
    if (!url.startsWith(prefix, Qt::CaseInsensitive))
        return false;
    const QString rest = url.mid(prefix.size());
    if (!rest.isEmpty() && rest.front() != QLatin1Char('/') && rest.front() != QLatin1Char('?') &&
        rest.front() != QLatin1Char('#'))
        return false;
    for (const QChar c : url) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    }
    const QUrl parsed(url, QUrl::StrictMode);
    return parsed.isValid() && parsed.scheme() == QLatin1String(kUrlScheme) &&
           parsed.host() == QLatin1String(kRedirectHost) && parsed.userInfo().isEmpty() && parsed.port() == -1 &&
           signin::isRedirectPath(parsed.path());
}

std::optional<QString> SignInRedirectForwarder::redirectArgument(const QStringList& arguments)
{
    const QString scheme = QLatin1String(kUrlScheme) + QLatin1Char(':');
    for (const QString& argument : arguments) {
        if (argument.startsWith(scheme, Qt::CaseInsensitive))
            return argument;
    }
    return std::nullopt;
}

bool SignInRedirectForwarder::forward(const QString& url, const QString& serverName, int timeoutMs)
{
    if (serverName.isEmpty() || !isSignInRedirect(url))
        return false;
    QLocalSocket socket;
    socket.connectToServer(serverName, QIODevice::WriteOnly);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    if (!peerIsThisUser(socket)) {
        cloudlog::warn("Sign-in redirect not forwarded: the listener is not this user's editor");
        socket.abort();
        return false;
    }
    socket.write(url.toUtf8() + '\n');
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(timeoutMs))
            return false;
    }
    socket.disconnectFromServer();
    return true;
}

SignInRedirectForwarder::SignInRedirectForwarder(QString serverName, QObject* parent)
    : QObject(parent), mServerName(std::move(serverName))
{
}

SignInRedirectForwarder::~SignInRedirectForwarder() = default;

bool SignInRedirectForwarder::listen()
{
    if (isListening())
        return true;
    if (mServerName.isEmpty())
        return false;
    // Listening would take the name over even from a live editor (the socket is put in place by a rename),
    // so a live one is asked first. A socket that nobody answers on is what a crashed editor leaves behind.
    QLocalSocket probe;
    probe.connectToServer(mServerName);
    if (probe.waitForConnected(1000)) {
        const bool ours = peerIsThisUser(probe);
        probe.abort();
        if (ours) {
            cloudlog::info("Sign-in redirects go to the editor that is already running");
            return false;
        }
        // Whoever listens there is no editor of this user, and must not receive a sign-in.
        cloudlog::warn("Sign-in redirect socket of another user replaced");
    }
    QLocalServer::removeServer(mServerName);
    auto* server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(mServerName)) {
        cloudlog::warn("Sign-in redirects cannot be received: " + server->errorString().toStdString());
        delete server;
        return false;
    }
    connect(server, &QLocalServer::newConnection, this, &SignInRedirectForwarder::onNewConnection);
    mServer = server;
    return true;
}

bool SignInRedirectForwarder::isListening() const { return mServer && mServer->isListening(); }

QString SignInRedirectForwarder::serverName() const { return mServerName; }

void SignInRedirectForwarder::onNewConnection()
{
    while (QLocalSocket* socket = mServer->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        // A peer that never finishes its line is dropped.
        QTimer::singleShot(kPeerTimeoutMs, socket, [socket] { socket->abort(); });
        if (socket->bytesAvailable() > 0)
            onReadyRead(socket);
    }
}

void SignInRedirectForwarder::onReadyRead(QLocalSocket* socket)
{
    QByteArray received = socket->property(kReceivedProperty).toByteArray();
    // One byte more than the longest address and its line end: enough to tell an oversized one.
    received += socket->read(kMaxUrlBytes + 2 - received.size());
    const int end = received.indexOf('\n');
    if (end < 0) {
        if (received.size() > kMaxUrlBytes) {
            cloudlog::warn("Sign-in redirect refused: too long");
            socket->abort();
        } else {
            socket->setProperty(kReceivedProperty, received);
        }
        return;
    }
    // One address per connection; whatever follows it is not read.
    const QString text = QString::fromUtf8(received.left(end));
    socket->setProperty(kReceivedProperty, QVariant());
    disconnect(socket, &QLocalSocket::readyRead, this, nullptr);
    socket->disconnectFromServer();
    if (!isSignInRedirect(text)) {
        // The address is not logged: it may carry an authorization code.
        cloudlog::warn("Sign-in redirect refused: not a sign-in address");
        return;
    }
    emit urlReceived(QUrl(text, QUrl::StrictMode));
}
