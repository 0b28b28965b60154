/*
 * Plays the service's side of an upload on the event loop of the test's thread, which must run for
 * anything to happen. Bytes gather in a property of their socket until a request is whole; it is
 * then recorded, answered as the answer field says, and announced by requestReceived. An Endless
 * answer is carried on by the socket's own bytesWritten signals.
 */
#include "crashreport/upload/tests/LoopbackIngest.h"

#include <QTcpSocket>

namespace {

constexpr qint64 kEndlessChunk = 256 * 1024;
// Also the announced body length: 2048 chunks of 256 KiB fill it exactly.
constexpr qint64 kEndlessLimit = 512LL * 1024 * 1024;

} // namespace

QByteArray LoopbackIngest::Request::header(QByteArray const& name) const
{
    for (auto const& entry : headers) {
        // Stored names are in lower case, so lowering the argument makes the lookup ignore case.
        // The first of several equal names wins.
        if (entry.first == name.toLower())
            return entry.second;
    }
    return {};
}

LoopbackIngest::LoopbackIngest()
{
    // With no port given the system picks a free one, which port() reports.
    mServer.listen(QHostAddress::LocalHost);
    connect(&mServer, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = mServer.nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

void LoopbackIngest::onReadyRead(QTcpSocket* socket)
{
    QByteArray buffer = socket->property("buffer").toByteArray() + socket->readAll();
    socket->setProperty("buffer", buffer);
    int const headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return;
    Request request;
    // Splitting at the line feed leaves a carriage return on each line, which the trimmed() calls
    // remove.
    auto const lines = buffer.left(headerEnd).split('\n');
    auto const requestLine = lines.value(0).trimmed().split(' ');
    request.method = requestLine.value(0);
    request.path = requestLine.value(1);
    qint64 length = 0;
    for (int i = 1; i < lines.size(); ++i) {
        int const colon = lines[i].indexOf(':');
        if (colon < 0)
            continue;
        QByteArray const name = lines[i].left(colon).trimmed().toLower();
        QByteArray const value = lines[i].mid(colon + 1).trimmed();
        request.headers.append({name, value});
        if (name == "content-length")
            length = value.toLongLong();
    }
    // The 4 is the blank-line separator. With headerEnd 100 and length 20, fewer than 124 bytes
    // mean waiting for the next readyRead, which parses the headers again.
    if (buffer.size() - headerEnd - 4 < length)
        return;
    request.body = buffer.mid(headerEnd + 4, static_cast<int>(length));
    // Bytes beyond the body are kept as the start of the connection's next request.
    socket->setProperty("buffer", buffer.mid(headerEnd + 4 + static_cast<int>(length)));
    requests.append(request);

    switch (answer) {
    case Answer::Accept: {
        QByteArray const body = "{\"id\":\"accepted\"}";
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                      QByteArray::number(body.size()) + "\r\n\r\n" + body);
        break;
    }
    case Answer::Unavailable:
        socket->write("HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\n\r\n");
        break;
    case Answer::Silent:
        break;
    case Answer::Endless:
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                      QByteArray::number(kEndlessLimit) + "\r\n\r\n");
        connect(socket, &QTcpSocket::bytesWritten, this, [this, socket] { keepWriting(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this] { endlessClientLeft = true; });
        keepWriting(socket);
        break;
    }
    emit requestReceived();
}

void LoopbackIngest::keepWriting(QTcpSocket* socket)
{
    // One more chunk is queued only while at most one is waiting, so the socket holds 512 KiB at
    // most and a client that stops reading also stops the writing.
    if (socket->state() != QAbstractSocket::ConnectedState || socket->bytesToWrite() > kEndlessChunk ||
        endlessBytesWritten >= kEndlessLimit)
        return;
    socket->write(QByteArray(kEndlessChunk, ' '));
    endlessBytesWritten += kEndlessChunk;
}
