#pragma once

#include <QObject>
#include <QUrl>

// Receives the addresses of the application's own URL scheme (sign-in redirects) from the desktop or from
// the application shell.
class CloudClientHandler : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    void oAuth2CodeArrived(QUrl url);
};
