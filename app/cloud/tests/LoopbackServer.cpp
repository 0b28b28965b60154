/*
 * Turns the bytes arriving on loopback sockets into recorded requests and answers them from
 * registered handlers or with a set fault. A connection's bytes gather in its own buffer until a
 * request is complete; it is then recorded, checked against the faults and, if none applies,
 * passed to the first matching route. Stalled requests wait in a list until they are released, and
 * then go straight to the routes. Routes and faults are looked up when a request is answered, so
 * they must be set before that.
 */
#include "LoopbackServer.h"

#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>

namespace {

// The pairs are split before anything is decoded, so an encoded '&' or '=' stays part of its
// value. The first matching name wins; a missing name and a name without '=' both give an empty
// result.
QByteArray valueIn(const QByteArray& encoded, const QByteArray& name, bool form)
{
    for (const QByteArray& pair : encoded.split('&')) {
        const int equals = pair.indexOf('=');
        const QByteArray key = equals < 0 ? pair : pair.left(equals);
        if (QByteArray::fromPercentEncoding(key) != name)
            continue;
        QByteArray value = equals < 0 ? QByteArray() : pair.mid(equals + 1);
        // Must come before the percent decoding, or an encoded plus would turn into a blank too:
        // "a+b%2Bc" becomes "a b+c".
        if (form)
            value.replace('+', ' ');
        return QByteArray::fromPercentEncoding(value);
    }
    return {};
}

const char* reason(int status)
{
    switch (status) {
    case 200: return "OK";
    case 204: return "No Content";
    case 302: return "Found";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    default: return "Status";
    }
}

} // namespace

QByteArray LoopbackServer::Request::queryValue(const QByteArray& name) const
{
    return valueIn(query, name, false);
}

QByteArray LoopbackServer::Request::formValue(const QByteArray& name) const
{
    return valueIn(body, name, true);
}

LoopbackServer::LoopbackServer()
{
    // Port 0 lets the system pick a free port, which baseUrl() then reads back.
    mServer.listen(QHostAddress::LocalHost, 0);
    connect(&mServer, &QTcpServer::newConnection, this, &LoopbackServer::onConnection);
}

LoopbackServer::~LoopbackServer() = default;

QByteArray LoopbackServer::baseUrl() const
{
    return "http://127.0.0.1:" + QByteArray::number(mServer.serverPort());
}

void LoopbackServer::route(const QByteArray& method, const QByteArray& pathPrefix, Handler handler)
{
    // Order of registration decides, so a longer prefix must be added before a shorter one that
    // also matches.
    mRoutes.push_back(Route{method, pathPrefix, std::move(handler)});
}

void LoopbackServer::setFault(const QByteArray& pathPrefix, Fault fault)
{
    // The newest entry is found first. Setting None for "/a/b" after Fail for "/a" therefore
    // exempts "/a/b" alone.
    mFaults.prepend({pathPrefix, fault});
}

const std::vector<LoopbackServer::Request>& LoopbackServer::requests() const
{
    return mRequests;
}

std::vector<LoopbackServer::Request> LoopbackServer::requestsTo(const QByteArray& pathPrefix) const
{
    std::vector<Request> found;
    for (const auto& request : mRequests) {
        if (request.path.startsWith(pathPrefix))
            found.push_back(request);
    }
    return found;
}

LoopbackServer::Response LoopbackServer::json(const QByteArray& body, int status)
{
    Response response;
    response.status = status;
    response.body = body;
    response.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
    return response;
}

void LoopbackServer::onConnection()
{
    while (QTcpSocket* socket = mServer.nextPendingConnection()) {
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onData(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            // Drops a half-received request along with its connection.
            mBuffers.remove(socket);
            socket->deleteLater();
        });
    }
}

void LoopbackServer::onData(QTcpSocket* socket)
{
    QByteArray& buffer = mBuffers[socket];
    buffer += socket->readAll();
    // One read may bring part of a request or several at once. An incomplete one stays in the
    // buffer and is parsed again from its start when more arrives.
    for (;;) {
        const int end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        Request request;
        const QList<QByteArray> lines = buffer.left(end).split('\n');
        const QList<QByteArray> first = lines.front().trimmed().split(' ');
        if (first.size() < 2)
            return;
        request.method = first[0];
        request.target = first[1];
        const int question = request.target.indexOf('?');
        request.path = question < 0 ? request.target : request.target.left(question);
        request.query = question < 0 ? QByteArray() : request.target.mid(question + 1);
        for (int i = 1; i < lines.size(); ++i) {
            const int colon = lines[i].indexOf(':');
            if (colon > 0)
                request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
        }
        // A missing or unreadable length counts as 0. With the blank line at 50 and a length of
        // 10, the request is complete at 64 bytes.
        const int length = request.header("content-length").toInt();
        if (buffer.size() < end + 4 + length)
            return;
        request.body = buffer.mid(end + 4, length);
        buffer.remove(0, end + 4 + length);
        // Recorded before the fault is looked up, so failed, stalled and dropped requests count as
        // well.
        mRequests.push_back(request);
        answer(socket, request);
        emit requestReceived();
    }
}

void LoopbackServer::answer(QTcpSocket* socket, const Request& request)
{
    Fault fault = Fault::None;
    for (const auto& [prefix, set] : mFaults) {
        if (request.path.startsWith(prefix)) {
            fault = set;
            break;
        }
    }
    switch (fault) {
    case Fault::Stall:
        mStalled.emplace_back(socket, request);
        return;
    case Fault::Fail:
        send(socket, json("{\"message\":\"server failure\"}", 500));
        return;
    case Fault::Garbage: {
        Response response;
        response.body = "<html>\x01\x02 not what you asked for {";
        send(socket, response);
        return;
    }
    // With the default size the body is 9437184 + 14 = 9437198 bytes, the 14 being the JSON around
    // the padding.
    case Fault::Oversized:
    case Fault::OversizedUnannounced: {
        // A JSON text that would parse if it were taken whole.
        Response response = json("{\"padding\":\"" + QByteArray(static_cast<int>(oversizedBytes), 'x') + "\"}");
        send(socket, response, fault == Fault::Oversized);
        return;
    }
    case Fault::Unreachable:
        // Later: the request's bytes are still being read from this socket's buffer.
        QTimer::singleShot(0, socket, [socket] { socket->abort(); });
        return;
    case Fault::None:
        send(socket, routed(request));
        return;
    }
}

int LoopbackServer::releaseStalled()
{
    // Taken out first, so a request that stalls while the handlers run waits for the next release.
    auto stalled = std::move(mStalled);
    mStalled.clear();
    for (auto& [socket, request] : stalled) {
        // Skips the fault lookup, so a Stall still set does not hold the request again. The
        // handler runs even when the client is gone, and its side effects happen.
        const Response response = routed(request);
        if (socket && socket->state() == QAbstractSocket::ConnectedState)
            send(socket, response);
    }
    return static_cast<int>(stalled.size());
}

LoopbackServer::Response LoopbackServer::routed(const Request& request)
{
    for (const auto& route : mRoutes) {
        if (route.method == request.method && request.path.startsWith(route.prefix))
            return route.handler(request);
    }
    Response response;
    response.status = 404;
    return response;
}

void LoopbackServer::send(QTcpSocket* socket, const Response& response, bool announceLength)
{
    QByteArray text = "HTTP/1.1 " + QByteArray::number(response.status) + " " + reason(response.status) + "\r\n";
    for (const auto& [name, value] : response.headers)
        text += name + ": " + value + "\r\n";
    // Without this header the client finds the end of the body only when the connection closes.
    if (announceLength)
        text += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    text += "Connection: close\r\n\r\n";
    text += response.body;
    socket->write(text);
    // Closes only after the pending bytes are written, whereas abort() would discard them.
    socket->disconnectFromHost();
}
