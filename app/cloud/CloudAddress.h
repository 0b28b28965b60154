#pragma once

#include <QNetworkAccessManager>
#include <QStringList>
#include <QUrl>

struct CloudConfig;

// The cloud's requests carry bearer and refresh tokens and passwords, so they only go out encrypted: an
// address is taken when it is https://, or http:// to a loopback host (the tests' own services, which
// never leave the machine).
namespace cloudaddress {

bool isSecure(const QUrl& url);

// The text of an address as a log line may show it: a user and password written into it are left out,
// whatever the text's form (with or without "//", with or without a scheme, percent-encoded, no address
// at all). Where they cannot be told from the rest, only the scheme is kept.
QString loggable(const QString& address);

// The names of the configuration's service addresses (API, sign-in, user service, user pool) that are
// refused, each with a log line.
QStringList refusedServices(const CloudConfig& config);

// Every request's address is built here from its service's setting. A refused setting gives no address
// at all: its text with a path after it can read as another, valid address ("https:/" and "/oauth2/token"
// make the host "oauth2"), so the check is on the setting, never on the address built from it. A request
// without an address fails at once, offline, as a request that found no network does, and its caller
// reports it the way it always does.
class ServiceAddresses
{
public:
    enum class Service
    {
        Api,
        SignIn,
        UserService,
    };

    // Logs each refused setting once.
    explicit ServiceAddresses(const CloudConfig& config);

    // The names of the refused settings, those of `refusedServices`.
    const QStringList& refused() const { return mRefused; }
    bool isRefused(Service service) const;
    // The address of an already percent-encoded path and query on the service; an empty one when the
    // service's setting was refused, said once per service.
    QUrl url(Service service, const QByteArray& encodedPathAndQuery) const;

private:
    struct Entry
    {
        const char* setting;
        QByteArray base;
        bool refused;
        mutable bool heldBackSaid;
    };
    const Entry& entry(Service service) const;

    QStringList mRefused;
    Entry mEntries[3];
};

} // namespace cloudaddress

// The cloud's network access: a request to an address that is not secure is refused here, so that
// nothing, whichever part of the cloud side asks, leaves the machine in clear. The reply to a refused
// request fails at once without touching the network. `exempt` names addresses that carry nothing
// (the connectivity check) and may stay plain http://.
class GuardedNetworkAccessManager : public QNetworkAccessManager
{
    Q_OBJECT

public:
    explicit GuardedNetworkAccessManager(QList<QUrl> exempt = {}, QObject* parent = nullptr);

protected:
    QNetworkReply* createRequest(Operation operation, const QNetworkRequest& request,
                                 QIODevice* outgoingData) override;

private:
    const QList<QUrl> mExempt;
};
