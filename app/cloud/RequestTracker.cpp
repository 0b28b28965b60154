/*
 * Records the one outcome of a request: complete sets the flag before it emits the matching
 * signal, so a slot that asks finished or failed sees the new state.
 */
#include "cloud/RequestTracker.h"

#include <stdexcept>

RequestTracker::RequestTracker(QObject* parent) : QObject(parent) {}

void RequestTracker::complete(QNetworkReply::NetworkError error)
{
    if (mFinished || mFailed)
        throw std::runtime_error("Request tracker is already completed");
    if (error != QNetworkReply::NoError) {
        mFailed = true;
        emit failedChanged(true);
    } else {
        mFinished = true;
        emit finishedChanged(true);
    }
}

bool RequestTracker::finished() const { return mFinished; }
bool RequestTracker::failed() const { return mFailed; }
