#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

class QLocalServer;
class QLocalSocket;

// The hosted sign-in ends in the browser with a redirect to "calvex://loggedin...", which the desktop hands
// to a new start of the editor. Only the editor that began the sign-in holds its PKCE verifier and state,
// so the new start forwards the address to the running editor over a local socket that only this user can
// reach, and exits. The running editor listens here and announces each accepted address. Anything but a
// sign-in redirect of a bounded size is refused on both sides. GUI thread.
class SignInRedirectForwarder : public QObject
{
    Q_OBJECT

public:
    // The longest address taken, in UTF-8 bytes.
    static constexpr int kMaxUrlBytes = 4096;
    // How long a connected peer may take to send its address.
    static constexpr int kPeerTimeoutMs = 5000;

    // The socket of this user's editors: in a folder of this user's own (mode 0700) within the runtime
    // folder, or the temporary folder where there is none. Empty when no such folder can be had.
    static QString defaultServerName();
    // The folder "calvex-vexa-editor-<uid>" in `parent`: made with mode 0700, or taken when it is this
    // user's own real folder (its mode is then set to 0700, and whatever it held while it was open is
    // removed). Empty for anything else.
    static QString privateFolder(const QString& parent);

    // True for "calvex://loggedin" with no path (or "/"), an optional query and fragment, within the size cap.
    static bool isSignInRedirect(const QString& url);
    // The first argument that begins with the scheme "calvex:", whatever it holds; nothing when none does.
    static std::optional<QString> redirectArgument(const QStringList& arguments);
    // Sends a sign-in redirect to the editor listening on `serverName`; true once the address was handed
    // over. False at once for anything that is no sign-in redirect, and when nobody listens (no editor
    // runs, or a crashed one left its socket behind), or when the listener runs as another user. Blocks for
    // at most `timeoutMs`.
    static bool forward(const QString& url, const QString& serverName = defaultServerName(), int timeoutMs = 3000);

    explicit SignInRedirectForwarder(QString serverName = defaultServerName(), QObject* parent = nullptr);
    ~SignInRedirectForwarder() override;

    // Starts receiving. A socket left by an editor that no longer runs, or listened on by another user, is
    // replaced; false when another editor of this user already listens or the socket cannot be made.
    bool listen();
    bool isListening() const;
    QString serverName() const;

signals:
    // An accepted sign-in redirect from another start of the editor.
    void urlReceived(QUrl url);

private:
    void onNewConnection();
    void onReadyRead(QLocalSocket* socket);

    QString mServerName;
    QLocalServer* mServer = nullptr;
};
