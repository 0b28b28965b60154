#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QTcpServer>

#include <functional>
#include <utility>
#include <vector>

class QTcpSocket;

// A small HTTP/1.1 server on the loopback interface that speaks as the cloud services in the tests. Each
// route answers by its handler; a route can be told to fail (500), stall (answer only when released),
// answer garbage, answer more than any client takes or drop the connection unanswered. Every request is
// recorded. GUI thread.
class LoopbackServer : public QObject
{
    Q_OBJECT

public:
    struct Request
    {
        QByteArray method;
        QByteArray target; // encoded path and query, as sent
        QByteArray path;   // encoded path
        QByteArray query;  // encoded query, without '?'
        QMap<QByteArray, QByteArray> headers; // lower-case names
        QByteArray body;

        QByteArray header(const QByteArray& name) const { return headers.value(name.toLower()); }
        // A query or form value, fully decoded ('+' read as a blank only in forms).
        QByteArray queryValue(const QByteArray& name) const;
        QByteArray formValue(const QByteArray& name) const;
    };
    struct Response
    {
        int status = 200;
        QByteArray body;
        QList<QPair<QByteArray, QByteArray>> headers;
    };
    enum class Fault
    {
        None,
        Fail,
        Stall,
        Garbage,
        // 200 with a body of oversizedBytes, its length announced in the header.
        Oversized,
        // The same body, its length never announced: the client learns the size only as it arrives.
        OversizedUnannounced,
        // The connection is dropped unanswered, as by a service that cannot be reached: no status at all.
        Unreachable,
    };
    using Handler = std::function<Response(const Request&)>;

    LoopbackServer();
    ~LoopbackServer() override;

    QByteArray baseUrl() const; // "http://127.0.0.1:<port>"
    // The first route whose method matches and whose path begins with the prefix answers.
    void route(const QByteArray& method, const QByteArray& pathPrefix, Handler handler);
    // Applies to the routes whose prefix begins the path (empty: every route) until changed.
    void setFault(const QByteArray& pathPrefix, Fault fault);

    // Answers the stalled requests as their routes would; those whose client hung up meanwhile are
    // answered into the void. Returns how many were held.
    int releaseStalled();

    const std::vector<Request>& requests() const;
    std::vector<Request> requestsTo(const QByteArray& pathPrefix) const;

    static Response json(const QByteArray& body, int status = 200);

    // More than any of the client's caps (8 MiB for the API).
    qint64 oversizedBytes = 9 * 1024 * 1024;

signals:
    void requestReceived();

private:
    void onConnection();
    void onData(QTcpSocket* socket);
    void answer(QTcpSocket* socket, const Request& request);
    Response routed(const Request& request);
    static void send(QTcpSocket* socket, const Response& response, bool announceLength = true);

    struct Route
    {
        QByteArray method;
        QByteArray prefix;
        Handler handler;
    };

    QTcpServer mServer;
    std::vector<Route> mRoutes;
    QList<QPair<QByteArray, Fault>> mFaults;
    std::vector<Request> mRequests;
    QMap<QTcpSocket*, QByteArray> mBuffers;
    std::vector<std::pair<QPointer<QTcpSocket>, Request>> mStalled;
};
