/*
 * Holds the included and excluded tags and judges notices by them; a change of either set also
 * raises tagsChanged().
 */
#include "notifications/MessageFilter.h"

#include "notifications/NotificationMetaTypes.h"

MessageFilter::MessageFilter(QObject* parent) : QObject(parent)
{
    registerNotificationMetaTypes();
    connect(this, &MessageFilter::includeChanged, this, &MessageFilter::tagsChanged, Qt::DirectConnection);
    connect(this, &MessageFilter::excludeChanged, this, &MessageFilter::tagsChanged, Qt::DirectConnection);
}

void MessageFilter::setInclude(const QSet<QString>& includeTags)
{
    // Writing an equal set back raises no signal and so triggers no new choice of message.
    if (includeTags == mInclude) {
        return;
    }
    mInclude = includeTags;
    emit includeChanged(mInclude);
}

void MessageFilter::setExclude(const QSet<QString>& excludeTags)
{
    if (excludeTags == mExclude) {
        return;
    }
    mExclude = excludeTags;
    emit excludeChanged(mExclude);
}

bool MessageFilter::check(const QString& tag) const
{
    return !mExclude.contains(tag) && mInclude.contains(tag);
}

bool MessageFilter::check(const QSet<QString>& tags) const
{
    // Exclusion wins: with {a, b} included and {b} excluded, {a} passes and {a, b} does not. An
    // empty tag set intersects nothing and fails.
    return !mExclude.intersects(tags) && mInclude.intersects(tags);
}
