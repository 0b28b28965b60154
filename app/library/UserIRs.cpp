/*
 * Imports impulse-response files into the device and keeps the list model, the selection and the
 * current IR in step with the device's reports. Requests to add, remove or move go to the manager;
 * the rows change when the device reports back, not when the request is sent. An import runs on a
 * worker that reads one file, posts the send to the GUI thread and waits on the handshake until a
 * report, a time-out or the end of the import releases it. Moving several IRs is a chain too: each
 * report starts the next step, counted down in mPendingMoves.
 */
#include "library/UserIRs.h"

#include "device-bridge/IUserIRsManager.h"
#include "log/Logger.h"
#include "shell/TaskAsEvent.h"

#include <QFile>
#include <QFileInfo>
#include <QQmlEngine>

#include <algorithm>
#include <functional>

namespace {

void logError(LogCategory category, const std::string& text)
{
    Logger::get().write(category, spdlog::level::err, text);
}

bool isImpulseResponseFile(const QUrl& url)
{
    const QString text = url.toString();
    // Judged by the ending of the URL alone; the contents are not looked at.
    return text.endsWith(QStringLiteral(".wav"), Qt::CaseInsensitive) ||
           text.endsWith(QStringLiteral(".aif"), Qt::CaseInsensitive);
}

// The slot an IR dragged from `source` lands in when dropped before row `destination`, counted in the list
// before the move.
unsigned targetSlot(unsigned source, unsigned destination)
{
    // Taking the IR out shifts the rows after it up by one, so a move down needs no correction.
    // Slot 5 dropped before row 2 lands in slot 3; slot 2 dropped before row 5 lands in slot 5.
    return destination < source ? destination + 1 : destination;
}

} // namespace

UserIRs::UserIRs(IUserIRsManager* manager, std::chrono::milliseconds answerTimeout)
    : mManager(manager)
    , mHandshake(answerTimeout)
{
    // The model is a member, so the QML engine must not take it over and delete it.
    QQmlEngine::setObjectOwnership(&mModel, QQmlEngine::CppOwnership);
    if (!mManager) {
        return;
    }
    mManager->callOnUserIRListReceived(&mModel, [this](const std::vector<zorv::UserIRListEntry>& list) {
        onReceived(list);
    });
    mManager->callOnUserIRAdded(&mModel, [this](const std::string& name) { onAdded(name); });
    mManager->callOnUserIRMoved(&mModel, [this](unsigned from, unsigned to) { onMoved(from, to); });
    mManager->callOnUserIRRemoved(&mModel, [this](unsigned slot) { onRemoved(slot); });
    mManager->callOnAddUserIRFailed(&mModel, [this](const std::string&) { onAddFailed(); });
    mManager->callOnUserIRLimitReached(&mModel, [this] { onLimitReached(); });
}

UserIRs::~UserIRs()
{
    // The order matters: the woken worker re-reads mClosing, so it is set first, and the join then
    // ends quickly instead of lasting until the answer time-out. After the join no worker uses the
    // members any more.
    mClosing.store(true);
    mHandshake.wake();
    mImportWorker.join();
}

// --- Import ---------------------------------------------------------------------------------------------

bool UserIRs::takesFile(const QUrl& fileUrl) const
{
    return isImpulseResponseFile(fileUrl);
}

void UserIRs::import(QList<QUrl> fileUrls)
{
    if (mModel.rowCount() >= mModel.getMaximumListSize()) {
        mModel.requestEmptySlotsCheck();
        return;
    }
    // One import at a time: there is one hand-over and one progress count.
    if (mModel.getIsLoading()) {
        return;
    }
    // The last import has ended and its worker was woken: it may still be leaving its body, and a user who
    // drops files right after an import must not lose them to it.
    mImportWorker.join();
    std::vector<QUrl> kept;
    for (const QUrl& url : fileUrls) {
        if (isImpulseResponseFile(url)) {
            kept.push_back(url);
        }
    }
    // Files of another type count as failures from the start. Of three files with one .txt, two
    // are imported and the failure notice follows when the worker finishes.
    mImportHadFailures.store(kept.size() != static_cast<std::size_t>(fileUrls.size()));
    if (kept.empty()) {
        // No worker will run to show the notice, so it is shown here. An empty list of files is no
        // failure and ends silently.
        if (mImportHadFailures.exchange(false)) {
            mModel.addUserIRFailed();
        }
        return;
    }
    setProblem({});
    // The loading flag has to be up before the worker starts, because importAsync takes a lowered
    // flag as the end of the import. The total counts the kept files only.
    mModel.initiateItemsLoading(static_cast<int>(kept.size()));
    mImportWorker.start([this, kept = std::move(kept)] { importAsync(kept); }, "Impulse-response import");
}

bool UserIRs::readFile(const QUrl& url, QString& name, QByteArray& data)
{
    const QString path = url.toLocalFile();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        logError(LogCategory::Generic, "Failed to open file: " + path.toStdString());
        logError(LogCategory::Generic, "Error: " + file.errorString().toStdString());
        // A file that is gone or may not be read was not imported either: the import's notice says so.
        mImportHadFailures.store(true);
        // Posted because setProblem signals the views and this runs on the worker.
        gui_thread::post(this, [this, name = QFileInfo(path).fileName()] {
            setProblem(tr("%1 could not be opened. Check that the file is still there and that you may read it, "
                          "then import it again.")
                           .arg(name));
        });
        return false;
    }
    // One byte more than the limit is enough to recognise a file that is too large without loading
    // all of it; a file of exactly the limit passes.
    data = file.read(kMaxIRFileBytes + 1);
    if (data.size() > kMaxIRFileBytes) {
        logError(LogCategory::Generic, "Impulse-response file is too large to import: " + path.toStdString());
        mImportHadFailures.store(true);
        return false;
    }
    // Drops the last suffix only: "room.v2.wav" is named "room.v2".
    name = QFileInfo(path).completeBaseName();
    return true;
}

void UserIRs::importAsync(const std::vector<QUrl>& fileUrls)
{
    // Tested before each file and again inside the wait, so closing or interrupting stops the
    // worker at either point.
    const auto ended = [this] { return mClosing.load() || !mModel.getIsLoading(); };
    for (const QUrl& url : fileUrls) {
        if (ended()) {
            break;
        }
        QString name;
        QByteArray data;
        if (!readFile(url, name, data)) {
            // Counted, so that the progress still reaches its end.
            gui_thread::post(this, [this] { countUnreadFile(); });
            continue;
        }
        mHandshake.expectAnswer();
        // The import may end before this runs on the GUI thread, so the flag is tested again and
        // nothing is sent for an ended import. Name and data are captured by value because the
        // worker's variables do not live that long.
        gui_thread::post(this, [this, name, data] {
            if (mModel.getIsLoading() && mManager) {
                mManager->addUserIR(name, data);
            }
        });
        if (mHandshake.wait(ended) == AnswerHandshake::Outcome::TimedOut) {
            gui_thread::post(this, [this] { onAnswerTimedOut(); });
            break;
        }
    }
    // The exchange reads and clears in one step, so one import gives at most one notice however
    // many files failed.
    if (mImportHadFailures.exchange(false) && !mClosing.load()) {
        mModel.addUserIRFailed();
    }
}

void UserIRs::setProblem(const QString& problem)
{
    if (problem == mProblem) {
        return;
    }
    mProblem = problem;
    emit problemChanged(mProblem);
}

void UserIRs::wakeWorker()
{
    mHandshake.answer();
}

void UserIRs::checkImportForCompletion()
{
    // An IR can also be added while no import runs; such a report must not count as progress.
    if (!mModel.getIsLoading()) {
        return;
    }
    mModel.incrementLoadedItemsCount();
    // The import is completed before the worker is released, so after the last answer the worker
    // already finds the flag down.
    if (mModel.getLoadedItemsCount() >= mModel.getItemsCountToLoad()) {
        mModel.completeItemsLoading();
    }
    wakeWorker();
}

void UserIRs::countUnreadFile()
{
    // Counts like checkImportForCompletion but does not answer the handshake. The worker never
    // waited for this file and may already be waiting for the next one, which an answer from here
    // would release too early.
    if (!mModel.getIsLoading()) {
        return;
    }
    mModel.incrementLoadedItemsCount();
    if (mModel.getLoadedItemsCount() >= mModel.getItemsCountToLoad()) {
        mModel.completeItemsLoading();
    }
}

void UserIRs::interruptImport()
{
    // Flag first, then the wake: the released worker tests the flag before its next file and
    // leaves the loop.
    mModel.completeItemsLoading();
    wakeWorker();
}

void UserIRs::onAnswerTimedOut()
{
    // This was posted by the worker, and the import may have ended in the meantime; then there is
    // nothing to stop or report.
    if (!mModel.getIsLoading()) {
        return;
    }
    logError(LogCategory::Generic, "Impulse-response import stopped: the device did not answer within " +
                                       std::to_string(mHandshake.timeout().count()) + " ms");
    interruptImport();
    // The connection itself may be fine: no notice of the table fits, so the page says what happened.
    setProblem(tr("The device did not answer, so the import stopped. Check that it is switched on and connected, "
                  "then import the rest again."));
}

void UserIRs::onAdded(const std::string& name)
{
    checkImportForCompletion();
    mModel.append(name);
    // The first IR in an empty list becomes the current one. mCurrentIndex is set before
    // resetSelectedIRs, which builds the selection from it.
    if (mCurrentIndex < 0) {
        mCurrentIndex = 0;
        resetSelectedIRs();
        emit currentIndexChanged(0);
    }
}

void UserIRs::onAddFailed()
{
    // Set before the completion check, which releases the worker: after the last file the worker
    // reads this flag to decide on the notice.
    mImportHadFailures.store(true);
    checkImportForCompletion();
}

void UserIRs::onLimitReached()
{
    // Cleared before the worker is released, so the limit notice is the only one shown, even if
    // earlier files had failed.
    mImportHadFailures.store(false);
    mModel.completeItemsLoading();
    wakeWorker();
    mModel.limitReached();
}

void UserIRs::onIsDeviceConnectedChanged(bool isConnected)
{
    if (!isConnected && mModel.getIsLoading()) {
        interruptImport();
    }
    // The rows go with the device, so the current IR and the selection are emptied too, whether or
    // not an import was running.
    if (!isConnected) {
        mModel.forgetListReceived();
        mCurrentIndex = -1;
        resetSelectedIRs();
        emit currentIndexChanged(mCurrentIndex);
    }
}

// --- The device's list ----------------------------------------------------------------------------------

void UserIRs::onReceived(const std::vector<zorv::UserIRListEntry>& list)
{
    mModel.reset(list);
    // A new list starts over: the first IR is current and selected, or none when the list is
    // empty.
    mCurrentIndex = list.empty() ? -1 : 0;
    resetSelectedIRs();
    emit currentIndexChanged(mCurrentIndex);
}

void UserIRs::onRemoved(unsigned slot)
{
    if (slot < 1 || slot > static_cast<unsigned>(mModel.rowCount())) {
        return;
    }
    const int removed = static_cast<int>(slot) - 1;
    mModel.remove(slot);

    // The rows below the removed one move up, and so do the selection and the current IR that point at them.
    QVector<int> selection;
    for (const int row : mSelectedRows) {
        if (row != removed) {
            selection.append(row > removed ? row - 1 : row);
        }
    }
    const bool selectionChanged = selection != mSelectedRows;
    mSelectedRows = selection;
    // An anchor on the removed row keeps its number and so points at the IR that moved up into its
    // place.
    if (mAnchor > removed) {
        --mAnchor;
    }
    if (selectionChanged) {
        emit indicesOfSelectedIRsChanged(mSelectedRows);
    }

    const int rows = mModel.rowCount();
    // With nothing left selected, the current IR is selected again. If it was the removed one, the
    // IR that took its row follows, or the new last one: removing row 3 of four rows gives row 2,
    // and an emptied list gives -1.
    if (mSelectedRows.isEmpty()) {
        mCurrentIndex = mCurrentIndex > removed ? mCurrentIndex - 1 : mCurrentIndex;
        if (mCurrentIndex >= rows || mCurrentIndex < 0) {
            mCurrentIndex = rows - 1;
        }
        resetSelectedIRs();
        emit currentIndexChanged(mCurrentIndex);
    } else if (mCurrentIndex > removed || mCurrentIndex >= rows) {
        // The selection survives here and only the current IR is renumbered.
        setCurrentIndex(std::min(mCurrentIndex - 1, rows - 1));
    }
}

void UserIRs::onMoved(unsigned from, unsigned to)
{
    const int rows = mModel.rowCount();
    if (from < 1 || to < 1 || from > static_cast<unsigned>(rows) || to > static_cast<unsigned>(rows)) {
        return;
    }
    mModel.move(from, to);
    const int f = static_cast<int>(from) - 1;
    const int t = static_cast<int>(to) - 1;
    // Gives a row's position after the move. From slot 2 to slot 5, row 1 becomes 4 and rows 2 to
    // 4 become 1 to 3; in the other direction the rows between move down by one.
    const auto mapped = [f, t](int row) {
        if (row == f) {
            return t;
        }
        if (f < row && row <= t) {
            return row - 1;
        }
        if (t <= row && row < f) {
            return row + 1;
        }
        return row;
    };
    // Changed in place without sorting, because continueIRMoving finds the next IR by its position
    // in this list.
    for (int& row : mSelectedRows) {
        row = mapped(row);
    }
    mAnchor = mAnchor < 0 ? mAnchor : mapped(mAnchor);
    // The current IR stays on the same IR, selected or not.
    if (mCurrentIndex >= 0) {
        setCurrentIndex(mapped(mCurrentIndex));
    }
    emit indicesOfSelectedIRsChanged(mSelectedRows);

    // This report finishes one step of a group move. The next step follows after the rows above
    // are renumbered, since it reads its slot from them.
    if (mPendingMoves > 0) {
        const int before = mPendingMoves--;
        if (before > 1) {
            continueIRMoving(to);
        }
    }
}

void UserIRs::setCurrentIndex(int index)
{
    if (mCurrentIndex == index) {
        return;
    }
    mCurrentIndex = index;
    emit currentIndexChanged(index);
}

// --- Removal and moves ----------------------------------------------------------------------------------

void UserIRs::removeSelected()
{
    if (!mManager) {
        return;
    }
    // Highest slot first: each slot is still right when the device reaches it.
    std::sort(mSelectedRows.begin(), mSelectedRows.end(), std::greater<int>());
    // A copy, because onRemoved replaces mSelectedRows as the reports come in.
    const QVector<int> rows = mSelectedRows;
    for (const int row : rows) {
        mManager->removeUserIR(static_cast<unsigned>(row + 1));
    }
}

void UserIRs::move(uint sourceIndex, uint destinationIndex)
{
    // The source is a slot counted from 1, the destination a row to drop before. When every IR is
    // selected there is nothing to move them past.
    if (mSelectedRows.size() >= mModel.rowCount() || sourceIndex < 1) {
        return;
    }
    // Dragging an IR outside the selection moves that one alone.
    if (!mSelectedRows.contains(static_cast<int>(sourceIndex) - 1)) {
        processIndicesAndMove(sourceIndex, destinationIndex);
        return;
    }
    // The selected IRs move from the top down, which keeps their relative order. With slots 2 and
    // 4 dropped before row 5, slot 2 goes to 5; the other, now in slot 3, follows to 5 and pushes
    // the first up to 4.
    std::sort(mSelectedRows.begin(), mSelectedRows.end());
    mPendingMoves = mSelectedRows.size();
    const unsigned first = static_cast<unsigned>(mSelectedRows.front()) + 1;
    const unsigned target = targetSlot(first, destinationIndex);
    if (target == first) {
        finishMoveStep(first);
    } else if (mManager) {
        mManager->moveUserIR(first, target);
    }
}

void UserIRs::finishMoveStep(unsigned last)
{
    // For a step that needs no move: the device will send no report, so the step is counted here
    // and the chain goes on.
    if (mPendingMoves > 0 && --mPendingMoves > 0) {
        continueIRMoving(last);
    }
}

void UserIRs::processIndicesAndMove(unsigned source, unsigned destination)
{
    requestToMove(source, targetSlot(source, destination));
}

void UserIRs::requestToMove(unsigned from, unsigned to)
{
    if (from == to) {
        finishMoveStep(from);
    } else if (mManager) {
        mManager->moveUserIR(from, to);
    }
}

void UserIRs::continueIRMoving(unsigned last)
{
    while (mPendingMoves > 0) {
        // The finished steps are the front part of the list: with three selected and two pending,
        // the next is at position 1. If the selection has shrunk below the pending count, the
        // position is negative and the chain is dropped.
        const int position = mSelectedRows.size() - mPendingMoves;
        if (position < 0 || position >= mSelectedRows.size()) {
            mPendingMoves = 0;
            return;
        }
        const unsigned next = static_cast<unsigned>(mSelectedRows[position]) + 1;
        // `last` is the slot where the previous IR landed. An IR from further down goes right
        // after it; one from above takes that very slot, as its removal shifts the previous one
        // up.
        const unsigned target = last < next ? last + 1 : last;
        if (target != next) {
            if (mManager) {
                mManager->moveUserIR(next, target);
            }
            // One request at a time: onMoved continues once the device has reported this move. IRs
            // already in place are passed over by the loop.
            return;
        }
        --mPendingMoves;
        last = next;
    }
}

// --- Selection ------------------------------------------------------------------------------------------

void UserIRs::resetSelectedIRs()
{
    // Callers set mCurrentIndex first: the selection becomes that row alone, or empty at -1, and
    // the anchor goes with it.
    mSelectedRows.clear();
    if (mCurrentIndex >= 0) {
        mSelectedRows.append(mCurrentIndex);
    }
    mAnchor = mCurrentIndex;
    emit indicesOfSelectedIRsChanged(mSelectedRows);
}

void UserIRs::selectIR(int index)
{
    mCurrentIndex = index;
    resetSelectedIRs();
    emit currentIndexChanged(index);
}

void UserIRs::addIRToSelection(int index)
{
    // As with songs, the IR selected first cannot be toggled off. The current IR does not change.
    const int position = mSelectedRows.indexOf(index);
    if (position < 0) {
        mSelectedRows.append(index);
        emit indicesOfSelectedIRsChanged(mSelectedRows);
    } else if (position > 0) {
        mSelectedRows.removeAt(position);
        emit indicesOfSelectedIRsChanged(mSelectedRows);
    }
    mAnchor = mSelectedRows.isEmpty() ? 0 : mSelectedRows.back();
}

void UserIRs::addManyIRsToSelection(int index)
{
    const int anchor = mAnchor;
    // Drops the unbroken run of selected rows next to the anchor, which is the previous range, but
    // passes over the current IR and leaves it selected. With anchor and current IR on row 2, rows
    // 2 to 4 selected and index 0, rows 3 and 4 go and the result is {2, 0, 1}.
    const auto dropRun = [this](int row, int step) {
        while (mSelectedRows.contains(row)) {
            if (row != mCurrentIndex) {
                mSelectedRows.removeAll(row);
            }
            row += step;
        }
    };
    dropRun(anchor + 1, 1);
    dropRun(anchor - 1, -1);
    for (int row = std::min(anchor, index); row <= std::max(anchor, index); ++row) {
        if (!mSelectedRows.contains(row)) {
            mSelectedRows.append(row);
        }
    }
    emit indicesOfSelectedIRsChanged(mSelectedRows);
}
