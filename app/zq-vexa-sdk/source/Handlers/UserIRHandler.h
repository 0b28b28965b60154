#pragma once

#include "Models/ModelRefs.h"
#include "Shared/UserIRTypes.h"

#include "QuarneMessageZQV.pb.h"

#include <cstddef>
#include <memory>
#include <mutex>
#include <string>

namespace zorv {

class CddAcdTranslator;
class ServerComm;
class UserIRInterface;

// One import of a user impulse response, shared between the facade's queued command and the handler so
// that the audio bytes are copied only once.
struct UserIRData
{
    std::string name; // the name the impulse response gets on the device
    bool isNew = true;
    std::string irData; // the content of the audio file the user chose (WAV or AIFF)
};

// Converts the impulse-response file at inputPath into the device's format at outputPath (one channel,
// 44.1 kHz, 4096 samples, 32-bit float, peaking at -0.2 dBFS); false, with the reason logged, when nothing
// was written. Compiled apart from the handler, because the converter's error enumeration and the protocol's
// share one name.
bool convertUserIRFile(const std::string& inputPath, const std::string& outputPath);
// The largest file convertUserIRFile accepts.
size_t userIRConverterInputLimit();

// The device's user impulse responses: imports (the audio is converted to the device's format on the worker
// before it is sent), moves, removals and the device's list.
//
// The handler keeps its own copy of the device's list and, after every change of it, offers the names as
// the choices of the user impulse-response unit's "file" control in the control translator.
//
// Everything runs on the device worker, except setAppDataLocation, which the application calls once on its
// own thread before any import can be queued.
class UserIRHandler
{
public:
    static constexpr const char* TAG = "UserIRHandler";
    static constexpr const char* kUserIRUnitId = "ACD_UserIRZQV";

    // The converted file is a header and 16 KiB of samples; anything far larger is not ours.
    static constexpr size_t kMaxConvertedBytes = 1024u * 1024u;

    // Turns the user impulse-response unit's "file" control into an empty list of choices.
    UserIRHandler(ServerComm& serverComm, CddAcdTranslator& translator, UserIRInterface& facade,
                  ModelRefs models);
    UserIRHandler(const UserIRHandler&) = delete;
    UserIRHandler& operator=(const UserIRHandler&) = delete;

    // Logs the group message and passes the envelope on to the device; false when it was not queued.
    bool sendUserIRMessage(std::unique_ptr<QuarneMessageZQV> message);

    void getUserIRList();
    // Converts the audio through two temporary files, removed again whatever happens, and sends the result;
    // AddUserIRFailed with the import's name when the audio cannot be converted.
    void addUserIR(const std::shared_ptr<const UserIRData>& data);
    void moveUserIR(unsigned int oldSlot, unsigned int newSlot);
    void removeUserIR(unsigned int slot);

    // The folder for the temporary files of imports; the system's temporary folder while it is empty.
    void setAppDataLocation(const std::string& folder);

    void handleUserIRMessage(const UserIRMessage& message);

    // Offers the list's names, in slot order, as the user impulse-response unit's choices.
    void populateUserIRs(const UserIRList& list);

    // Creates a new, empty temporary file for an import, readable and writable by the user alone, and
    // returns its path. Throws zorv::Exception when no file can be created.
    std::string generateTmpFilePath();

    // The same for any folder: "file", ten random letters or digits and ".tmp", created exclusively, so no
    // existing file or planted link is ever reused.
    static std::string createTemporaryFile(const std::string& folder);
    // The list edits the device confirms, slots counting from 1: the entry at oldSlot ends at newSlot, or
    // the entry at slot goes. A slot outside the list leaves the list as it is.
    static void moveListEntry(UserIRList& list, unsigned int oldSlot, unsigned int newSlot);
    static void removeListEntry(UserIRList& list, unsigned int slot);
    // populateUserIRs on any translator. A failure is logged and leaves the unit's definitions as they were.
    static void rebuildUserIRUnit(CddAcdTranslator& translator, const UserIRList& list);

private:
    void handleUserIRError(const UserIRErrorMessage& message);
    void handleUserIRListResponse(const UserIRListResponse& response);
    void handleUserIRAdded(const UserIRAdded& message);
    void handleMoveUserIR(const MoveUserIR& message);
    void handleRemoveUserIR(const RemoveUserIR& message);

    ServerComm& mServerComm;
    UserIRInterface& mFacade;
    [[maybe_unused]] ModelRefs mModels;
    CddAcdTranslator& mTranslator;
    UserIRList mUserIRs;

    mutable std::mutex mAppDataMutex;
    std::string mAppDataLocation;
};

} // namespace zorv
