/*
 * Turns the back end's held envelopes into list rows by comparing a filtered copy with the rows
 * already shown. A back-end announcement and a filter change both lead to processCurrentEnvelopes,
 * which reads the list again and hands it to process; that changes the rows first, then reports
 * the count, then the newest row. Dismissal runs the other way: discard only triggers the notice's
 * action, and the row goes once the back end announces a list without it.
 */
#include "notifications/NoticeList.h"

#include "notifications/SnackbarMessage.h"
#include "notifications/SnackbarMessageMailboxBackend.h"

#include <QSet>
#include <QString>

#include <algorithm>
#include <any>

namespace {

SnackbarMessageMailboxBackend& backend()
{
    return Singleton<SnackbarMessageMailboxBackend>::getInstance();
}

const SnackbarMessage* messageOf(const std::shared_ptr<Envelope>& envelope)
{
    // The pointer form of any_cast gives null instead of throwing when the payload is of another
    // type. The result points into the envelope, so it must not outlive it.
    return envelope ? std::any_cast<SnackbarMessage>(&envelope->payload()) : nullptr;
}

} // namespace

NoticeList::NoticeList(QObject* parent) : QAbstractListModel(parent)
{
    // A list queued from another thread may be older than a change made since on this thread: every
    // announcement only triggers a fresh look at the current list.
    connect(&backend(), &SnackbarMessageMailboxBackend::envelopesChanged, this,
            [this] { processCurrentEnvelopes(); });
    connect(
        &mTags, &MessageFilter::tagsChanged, this, [this] { processCurrentEnvelopes(); },
        Qt::DirectConnection);
    processCurrentEnvelopes();
}

int NoticeList::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant NoticeList::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= count())
        return {};
    const auto* message = messageOf(mRows[static_cast<size_t>(index.row())]);
    if (!message)
        return {};
    switch (role) {
    case TextRole:
        return message->text();
    case SeverityRole:
        return static_cast<int>(message->severity());
    case DiscardableRole:
        return message->discardable();
    default:
        return {};
    }
}

QHash<int, QByteArray> NoticeList::roleNames() const
{
    return {{TextRole, "text"}, {SeverityRole, "severity"}, {DiscardableRole, "discardable"}};
}

void NoticeList::discard(int row)
{
    if (row < 0 || row >= count())
        return;
    if (const auto* message = messageOf(mRows[static_cast<size_t>(row)])) {
        // Works on a copy because discard() changes the message, and because the action may
        // withdraw the envelope and re-enter process, which erases this row while the action still
        // runs.
        auto copy = *message;
        copy.discard();
    }
}

QVariantMap NoticeList::get(int row) const
{
    if (row < 0 || row >= count())
        return {};
    return {{QStringLiteral("text"), data(index(row), TextRole)},
            {QStringLiteral("severity"), data(index(row), SeverityRole)},
            {QStringLiteral("discardable"), data(index(row), DiscardableRole)}};
}

void NoticeList::process(const std::vector<std::shared_ptr<Envelope>>& envelopes)
{
    std::vector<std::shared_ptr<Envelope>> wanted;
    for (const auto& envelope : envelopes) {
        if (!messageOf(envelope))
            continue;
        QSet<QString> tags;
        for (const auto& tag : envelope->tags())
            tags.insert(QString::fromStdString(tag));
        if (mTags.check(tags))
            wanted.push_back(envelope);
    }
    // Envelopes are compared by pointer, so a notice posted again with the same text still counts
    // as a new row.
    if (wanted == mRows)
        return;
    const auto before = count();

    // Withdrawn notices leave first, then each position takes its envelope, moved up from further down or
    // inserted when new: a notice that stays keeps its row object in the views.
    for (int row = count() - 1; row >= 0; --row) {
        // Walking from the bottom up keeps the row numbers still to be visited unchanged after an
        // erase.
        if (std::find(wanted.begin(), wanted.end(), mRows[static_cast<size_t>(row)]) == wanted.end()) {
            beginRemoveRows({}, row, row);
            mRows.erase(mRows.begin() + row);
            endRemoveRows();
        }
    }
    // Rows above `row` already match. With rows A, B, C and wanted C, D, A, the first loop leaves
    // A, C; then C moves from 1 to 0, D is inserted at 1, and A already stands at 2.
    for (int row = 0; row < static_cast<int>(wanted.size()); ++row) {
        const auto& envelope = wanted[static_cast<size_t>(row)];
        if (row < count() && mRows[static_cast<size_t>(row)] == envelope)
            continue;
        const auto found = std::find(mRows.begin() + row, mRows.end(), envelope);
        if (found != mRows.end()) {
            const auto from = static_cast<int>(found - mRows.begin());
            beginMoveRows({}, from, from, {}, row);
            // Copied before the erase, which invalidates `found`.
            auto moved = *found;
            mRows.erase(found);
            mRows.insert(mRows.begin() + row, std::move(moved));
            endMoveRows();
        } else {
            beginInsertRows({}, row, row);
            mRows.insert(mRows.begin() + row, envelope);
            endInsertRows();
        }
    }
    // One notice leaving while another arrives keeps the count, so nothing is emitted then.
    if (count() != before)
        emit countChanged(count());
    updateNewestRow();
}

void NoticeList::processCurrentEnvelopes()
{
    process(backend().envelopes());
}

void NoticeList::updateNewestRow()
{
    int newest = -1;
    for (int row = 0; row < count(); ++row) {
        // Strictly later wins, so equal times keep the upper row: times 5, 9, 9 give row 1. No
        // rows give -1.
        if (newest < 0 ||
            mRows[static_cast<size_t>(row)]->time() > mRows[static_cast<size_t>(newest)]->time())
            newest = row;
    }
    if (newest == mNewestRow)
        return;
    mNewestRow = newest;
    emit newestRowChanged(mNewestRow);
}
