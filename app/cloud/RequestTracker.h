#pragma once

#include <QNetworkReply>
#include <QObject>

// The views' handle on one outstanding cloud request: it ends once, finished or failed. The views own
// it; the reply handler that completes it holds only a guarded reference. GUI thread only.
class RequestTracker : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool finished READ finished NOTIFY finishedChanged)
    Q_PROPERTY(bool failed READ failed NOTIFY failedChanged)

public:
    explicit RequestTracker(QObject* parent = nullptr);

    // Throws std::runtime_error on a second call; the first outcome stays.
    void complete(QNetworkReply::NetworkError error);
    bool finished() const;
    bool failed() const;

signals:
    void finishedChanged(bool value);
    void failedChanged(bool value);

private:
    bool mFinished = false;
    bool mFailed = false;
};
