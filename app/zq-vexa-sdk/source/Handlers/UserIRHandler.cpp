/*
 * Imports user impulse responses and keeps a local copy of the device's list in step with what the
 * device reports. An import goes through two temporary files: the audio is written to one,
 * converted into the other, read back and sent. Move, remove and add requests leave the list
 * alone; it changes when the device's message arrives. Each such change runs in the same order:
 * edit the list, rebuild the choices of the unit's "file" control, then raise the facade event, so
 * a listener finds the choices already refreshed unless the rebuild failed.
 */
#include "Handlers/UserIRHandler.h"

#include "Connection/ServerComm.h"
#include "Handlers/HandlerLog.h"
#include "Interfaces/UserIRInterface.h"
#include "Shared/MessageHelpers/UserIRMessageHelper.h"
#include "dsp4-core/CddAcdTranslator/CddAcdTranslator.h"
#include "dsp4-utility/Exception.h"
#include "dsp4-utility/QuarneDebug.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <exception>
#include <filesystem>
#include <utility>

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zorv {

namespace {

constexpr char kNameAlphabet[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
// The array's size counts the terminating null, which must not be drawn; without it 62 characters
// remain.
constexpr size_t kAlphabetSize = sizeof(kNameAlphabet) - 1;
constexpr size_t kRandomNameLength = 10;
// Names are drawn again when one exists already; this many collisions in a row mean something else is wrong.
constexpr int kMaxNameAttempts = 100;

// Ten characters drawn uniformly from the alphabet by the system's secure random source.
std::string randomName()
{
    // Bytes at or above this would favour the alphabet's first characters, so they are drawn again.
    constexpr unsigned int kUnbiasedLimit = 256 - 256 % kAlphabetSize;
    std::string name;
    while (name.size() < kRandomNameLength) {
        unsigned char bytes[32];
        // One call usually yields enough bytes for the whole name, but it may return fewer than
        // asked and some are rejected, so the outer loop asks again until the name is full.
        const ssize_t got = ::getrandom(bytes, sizeof(bytes), 0);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            ZQ_THROW("No random bytes for a temporary file name: %s", std::strerror(errno));
        }
        for (ssize_t i = 0; i < got && name.size() < kRandomNameLength; ++i) {
            if (bytes[i] < kUnbiasedLimit) {
                name.push_back(kNameAlphabet[bytes[i] % kAlphabetSize]);
            }
        }
    }
    return name;
}

// Owns one open descriptor and closes it when the scope ends, also when an exception leaves it.
// Copying is forbidden because two owners would close the same number twice. A negative number, as
// a failed open returns, is held but not closed.
class FileDescriptor
{
public:
    explicit FileDescriptor(int fd) : mFd(fd) {}
    ~FileDescriptor()
    {
        if (mFd >= 0) {
            ::close(mFd);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return mFd; }
    bool valid() const { return mFd >= 0; }
    // Closes now, so that a failed close (a late write error) can be seen.
    bool close()
    {
        const int fd = mFd;
        // Given up before the close, so that the destructor does not close the number a second
        // time; by then another thread may have been handed the same number for its own file.
        mFd = -1;
        return ::close(fd) == 0;
    }

private:
    int mFd;
};

// The file exists already (made by createTemporaryFile); it is neither created nor followed through a link.
void writeWholeFile(const std::string& path, const std::string& bytes)
{
    FileDescriptor file(::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOFOLLOW));
    if (!file.valid()) {
        ZQ_THROW("Failed to open user IR write stream.");
    }
    size_t written = 0;
    while (written < bytes.size()) {
        // A write may take only part of the data, so the next one starts after the bytes already
        // written.
        const ssize_t result = ::write(file.get(), bytes.data() + written, bytes.size() - written);
        if (result < 0) {
            if (errno == EINTR) {
                continue;
            }
            ZQ_THROW("Failed to write user IR data: %s", std::strerror(errno));
        }
        written += static_cast<size_t>(result);
    }
    // Closed by hand on the success path because the destructor would drop the result; on the
    // throwing paths above, the destructor does the closing.
    if (!file.close()) {
        ZQ_THROW("Failed to write user IR data: %s", std::strerror(errno));
    }
}

// The converted file, whole; its size is checked before anything is read.
std::string readConvertedFile(const std::string& path)
{
    // The checks below use the open descriptor rather than the path, so the size and type tested
    // belong to the very file that is read.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    struct stat status = {};
    // An empty file is what the converter leaves when it wrote nothing.
    if (!file.valid() || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode) ||
        status.st_size <= 0) {
        ZQ_THROW("Failed to open user IR read stream.");
    }
    // Bounds the allocation below. The size is known to be positive here, so the cast to unsigned
    // cannot turn a negative value into a huge one.
    if (static_cast<uint64_t>(status.st_size) > UserIRHandler::kMaxConvertedBytes) {
        ZQ_THROW("Converted user IR of %lld bytes is larger than expected.",
                 static_cast<long long>(status.st_size));
    }
    std::string bytes(static_cast<size_t>(status.st_size), '\0');
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t result = ::read(file.get(), bytes.data() + done, bytes.size() - done);
        if (result < 0 && errno == EINTR) {
            continue;
        }
        // Zero means that the file ended before the size fstat gave; it counts as a failure,
        // because the rest of the buffer would be sent as zero bytes.
        if (result <= 0) {
            ZQ_THROW("Failed to read the converted user IR.");
        }
        done += static_cast<size_t>(result);
    }
    return bytes;
}

// An empty path stands for a file that was never created, and a file already gone is no failure.
// Other errors are only logged, so cleaning up cannot stop the import from reporting its outcome.
void removeIfExists(const std::string& path)
{
    if (!path.empty() && ::unlink(path.c_str()) != 0 && errno != ENOENT) {
        ZQ_WARN("Failed to remove temporary file %s: %s", path.c_str(), std::strerror(errno));
    }
}

} // namespace

UserIRHandler::UserIRHandler(ServerComm& serverComm, CddAcdTranslator& translator, UserIRInterface& facade,
                             ModelRefs models)
    : mServerComm(serverComm), mFacade(facade), mModels(models), mTranslator(translator)
{
    // Registers the unit under the id that rebuildUserIRUnit later looks up, so it has to happen
    // before the first list arrives.
    mTranslator.addUserIRs(kUserIRUnitId);
}

bool UserIRHandler::sendUserIRMessage(std::unique_ptr<QuarneMessageZQV> message)
{
    if (message) {
        logSending(TAG, message->userirmessage());
    }
    return mServerComm.encodeAndSend(std::move(message));
}

void UserIRHandler::getUserIRList()
{
    sendUserIRMessage(UserIRMessageHelper::getUserIRListRequest());
}

void UserIRHandler::moveUserIR(unsigned int oldSlot, unsigned int newSlot)
{
    sendUserIRMessage(UserIRMessageHelper::getMoveUserIR(oldSlot, newSlot));
}

void UserIRHandler::removeUserIR(unsigned int slot)
{
    sendUserIRMessage(UserIRMessageHelper::getRemoveUserIR(slot));
}

void UserIRHandler::setAppDataLocation(const std::string& folder)
{
    std::lock_guard<std::mutex> lock(mAppDataMutex);
    mAppDataLocation = folder;
}

std::string UserIRHandler::generateTmpFilePath()
{
    std::string folder;
    {
        // Held just long enough to copy the folder: the file is created outside the lock, and
        // setAppDataLocation does not wait for the disk.
        std::lock_guard<std::mutex> lock(mAppDataMutex);
        folder = mAppDataLocation;
    }
    return createTemporaryFile(folder);
}

std::string UserIRHandler::createTemporaryFile(const std::string& folder)
{
    std::string directory = folder.empty() ? std::filesystem::temp_directory_path().string() : folder;
    // The name is appended directly, so "/data" must become "/data/" to give a path such as
    // "/data/fileXXXXXXXXXX.tmp".
    if (directory.empty() || directory.back() != '/') {
        directory.push_back('/');
    }
    for (int attempt = 0; attempt < kMaxNameAttempts; ++attempt) {
        const std::string path = directory + "file" + randomName() + ".tmp";
        // O_EXCL makes the existence test and the creation one step, so two callers cannot end up
        // with the same path. The file stays behind empty after the close and thereby reserves its
        // name.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd >= 0) {
            ::close(fd);
            return path;
        }
        // Only a taken name is worth another draw; a missing folder or a refused permission would
        // fail the same way each time.
        if (errno != EEXIST) {
            ZQ_THROW("Failed to create a temporary file in %s: %s", directory.c_str(), std::strerror(errno));
        }
    }
    ZQ_THROW("No free temporary file name in %s.", directory.c_str());
}

// Runs the import from the raw audio to the sent message. Exceptions from the steps end in the one
// catch block, so cleanup and the failure event are written once. Success raises no event here:
// UserIRAdded follows when the device confirms.
void UserIRHandler::addUserIR(const std::shared_ptr<const UserIRData>& data)
{
    // Without the data there is no name to put into AddUserIRFailed, so this case is only logged.
    if (!data) {
        ZQ_ERROR("Asked to add a user IR without its data.");
        return;
    }

    // Declared outside the try block because the cleanup needs both paths. If creating the second
    // file throws, outputPath is still empty and removeIfExists skips it.
    std::string inputPath;
    std::string outputPath;
    std::string converted;
    bool convertedOk = false;
    try {
        // The converter would refuse it anyway; no need to put it on disk first.
        if (data->irData.size() > userIRConverterInputLimit()) {
            ZQ_THROW("User IR file of %zu bytes is too large to import.", data->irData.size());
        }
        inputPath = generateTmpFilePath();
        outputPath = generateTmpFilePath();
        writeWholeFile(inputPath, data->irData);
        // A conversion that fails leaves the output file empty, which the read below refuses.
        convertUserIRFile(inputPath, outputPath);
        converted = readConvertedFile(outputPath);
        // Set last, so that an exception in any step before it leaves the import marked as failed.
        convertedOk = true;
    } catch (...) {
        // Whatever went wrong, the import as a whole fails below; the converter logs its own reasons.
    }

    // Removed before anyone hears of the outcome, so that no slot sees the files still there.
    removeIfExists(inputPath);
    removeIfExists(outputPath);

    if (!convertedOk) {
        ZQ_WARN("Failed to add user IR.");
        mFacade.AddUserIRFailed(data->name);
        return;
    }
    sendUserIRMessage(UserIRMessageHelper::getAddUserIR(data->name, converted));
}

// Hands a device message to the handler for its type. A move or removal comes back in the same
// message type that requests it, and here it means that the device has done it.
void UserIRHandler::handleUserIRMessage(const UserIRMessage& message)
{
    logReceived(TAG, message);
    switch (message.type_case()) {
    case UserIRMessage::kUserIRError:
        handleUserIRError(message.userirerror());
        break;
    case UserIRMessage::kUserIRListResponse:
        handleUserIRListResponse(message.userirlistresponse());
        break;
    case UserIRMessage::kUserIRAdded:
        handleUserIRAdded(message.useriradded());
        break;
    case UserIRMessage::kMoveUserIR:
        handleMoveUserIR(message.moveuserir());
        break;
    case UserIRMessage::kRemoveUserIR:
        handleRemoveUserIR(message.removeuserir());
        break;
    // The device's refusal raises the same event as a failed conversion in addUserIR, so a
    // listener handles both in one place.
    case UserIRMessage::kAddUserIRFailed:
        mFacade.AddUserIRFailed(message.adduserirfailed().irname());
        break;
    default:
        ZQ_ERROR("Received unexpected message type while waiting for control message. Type: %u",
                 groupMemberNumber(message));
        break;
    }
}

void UserIRHandler::handleUserIRError(const UserIRErrorMessage& message)
{
    // The wire value is cast unchecked; a number without a case of its own lands in the default
    // branch.
    switch (static_cast<UserIRError>(message.error())) {
    case UserIRError::None:
        break;
    case UserIRError::LimitReached:
        mFacade.UserIRLimitReached();
        break;
    case UserIRError::MoveFailed:
        mFacade.MoveUserIRFailed();
        break;
    case UserIRError::RemoveFailed:
        mFacade.RemoveUserIRFailed();
        break;
    default:
        ZQ_ERROR("Unhandled user IR error received.");
        break;
    }
}

void UserIRHandler::handleUserIRListResponse(const UserIRListResponse& response)
{
    UserIRList list;
    list.reserve(static_cast<size_t>(response.record_size()));
    for (const UserIRListRecord& record : response.record()) {
        list.push_back(UserIRListEntry{record.name(), record.exists()});
    }
    // The reply replaces the whole copy. Records marked as not existing are kept too, so an
    // entry's position still gives its slot.
    mUserIRs = std::move(list);
    populateUserIRs(mUserIRs);
    mFacade.UserIRListReceived(mUserIRs);
}

void UserIRHandler::handleUserIRAdded(const UserIRAdded& message)
{
    // No slot is read from the message; the new entry takes the place after the last one.
    mUserIRs.push_back(UserIRListEntry{message.name(), true});
    populateUserIRs(mUserIRs);
    mFacade.UserIRAdded(message.name());
}

void UserIRHandler::handleMoveUserIR(const MoveUserIR& message)
{
    moveListEntry(mUserIRs, message.oldslot(), message.newslot());
    populateUserIRs(mUserIRs);
    mFacade.UserIRMoved(message.oldslot(), message.newslot());
}

void UserIRHandler::handleRemoveUserIR(const RemoveUserIR& message)
{
    removeListEntry(mUserIRs, message.slot());
    populateUserIRs(mUserIRs);
    mFacade.UserIRRemoved(message.slot());
}

void UserIRHandler::moveListEntry(UserIRList& list, unsigned int oldSlot, unsigned int newSlot)
{
    // Slots count from 1 and are widened to signed 64 bits first, so slot 0 becomes -1 and is
    // refused instead of wrapping round to a large index.
    const int64_t from = static_cast<int64_t>(oldSlot) - 1;
    const int64_t to = static_cast<int64_t>(newSlot) - 1;
    const auto count = static_cast<int64_t>(list.size());
    if (from < 0 || from >= count || to < 0 || to >= count) {
        return;
    }
    UserIRListEntry entry = std::move(list[static_cast<size_t>(from)]);
    // Erasing first makes "to" the final position in both directions. Moving slot 1 to 3 in A B C
    // D gives from 0 and to 2: the list shrinks to B C D, and inserting at 2 yields B C A D. The
    // largest "to" equals the shortened size, which is a valid insert at the end.
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(entry));
}

void UserIRHandler::removeListEntry(UserIRList& list, unsigned int slot)
{
    const int64_t index = static_cast<int64_t>(slot) - 1;
    if (index >= 0 && index < static_cast<int64_t>(list.size())) {
        list.erase(list.begin() + index);
    }
}

void UserIRHandler::populateUserIRs(const UserIRList& list)
{
    rebuildUserIRUnit(mTranslator, list);
}

// Takes copies of the unit's two definitions, swaps the choices of the "file" control in both and
// puts the pair back as the last step. A missing key throws before that step. The exception stops
// here, so the calling handler still raises its facade event.
void UserIRHandler::rebuildUserIRUnit(CddAcdTranslator& translator, const UserIRList& list)
{
    try {
        // One step under the translator's exclusive lock: readers see the old choices or the new, never half.
        translator.updateDatabase([&list](CddAcdDatabase& database) {
            // Through JSON, so that the rewritten definitions are read by the same rules as every other.
            nlohmann::json cdd = database.cddAt(kUserIRUnitId);
            nlohmann::json acd = database.acdAt(kUserIRUnitId);

            nlohmann::json choices = nlohmann::json::array();
            nlohmann::json names = nlohmann::json::array();
            // Both arrays are filled in the same pass, so one index means the same entry in the
            // displayed items and in the parameter's list.
            for (const UserIRListEntry& entry : list) {
                choices.push_back({{"name32", entry.name}, {"name8", ""}});
                names.push_back(entry.name);
            }
            for (nlohmann::json& element : cdd.at("ui")) {
                if (element.at("controlId") == "file") {
                    element["displayListItems"] = std::move(choices);
                    // The loop must end here, since the choices have been moved out and a second
                    // match would receive an emptied value.
                    break;
                }
            }
            for (nlohmann::json& parameter : acd.at("parameters")) {
                if (parameter.at("controlId") == "file") {
                    parameter["listItems"] = std::move(names);
                    break;
                }
            }
            database.addAcdCddPair(std::move(cdd), std::move(acd));
        });
    } catch (const std::exception& e) {
        ZQ_ERROR("Failed to populate user IRs in CDD/ACD database: %s.", e.what());
    }
}

} // namespace zorv
