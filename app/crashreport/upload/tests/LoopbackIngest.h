#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QTcpServer>

class QTcpSocket;

// A crash-report ingest endpoint on 127.0.0.1 for tests: it reads each HTTP request whole and answers it as
// told, or not at all.
class LoopbackIngest : public QObject
{
    Q_OBJECT

public:
    enum class Answer
    {
        Accept,     // 200 with a small JSON body
        Unavailable, // 503
        Silent,     // reads the request and never answers
        Endless,    // 200, then a body far beyond any answer a client should read
    };

    struct Request
    {
        QByteArray method;
        QByteArray path;
        QList<QPair<QByteArray, QByteArray>> headers; // names in lower case
        QByteArray body;

        QByteArray header(QByteArray const& name) const;
    };

    LoopbackIngest();
    quint16 port() const { return mServer.serverPort(); }

    Answer answer = Answer::Accept;
    QList<Request> requests;
    // How many body bytes an Endless answer had written when the client went away.
    qint64 endlessBytesWritten = 0;
    bool endlessClientLeft = false;

signals:
    void requestReceived();

private:
    void onReadyRead(QTcpSocket* socket);
    void keepWriting(QTcpSocket* socket);

    QTcpServer mServer;
};
