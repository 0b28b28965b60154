/*
 * Supplies the content and behaviour of each notice: the back end wraps an event value in an
 * Event, and the accessors here read everything else from a constant table keyed by that value.
 * The back end's notify takes text, severity, priority, tags, time-out and dismissal from it,
 * while dispose needs only the tags. The accessors share one lookup, info(), which falls back to
 * an empty row, so callers need no check for a missing event. Adding a notice therefore means
 * adding a row here for its enum value; the posting code stays as it is.
 */
#include "notifications/SnackbarMessageMailboxBackend.h"

#include <map>

namespace {

using Info = SnackbarMessageMailboxBackend::EventInfo;
using Type = MailboxEventType;
using std::chrono::milliseconds;

// Short names keep the rows below readable; they stand for the four severities the table uses.
constexpr EventSeverity::Severity C = EventSeverity::Critical;
constexpr EventSeverity::Severity Cf = EventSeverity::Confirmation;
constexpr EventSeverity::Severity I = EventSeverity::Info;
constexpr EventSeverity::Severity S = EventSeverity::Status;

// Fixed for the life of the process; nothing writes to it after it is built. Tag sets are compared as a
// whole: the backup and restore outcomes share the single tag "cloud", and both SD-card notices share
// theirs, so only one of each group is held at a time and withdrawing one withdraws the group.
const std::map<MailboxEventType::Value, Info>& eventTable()
{
    // Each row is filled by position in the order of EventInfo's fields: tags, text, severity,
    // priority, time-out, discardable. NoInternet, for instance, is critical with priority 32, has
    // time-out 0 and so stays until withdrawn, and offers no dismissal. A new field must go at the
    // end of EventInfo or every row here shifts. Keys must be unique, because a map built from a
    // list keeps just one row per key without any message. Initialization of a local static is
    // thread-safe, which matters because notices may be posted from any thread.
    static const std::map<MailboxEventType::Value, Info> table{
        {Type::ConnectionUnsuccessful,
         {{"ConnectionUnsuccessful", "hardware", "cloud", "cognito"},
          "Connection Unsuccessful. Please Try Again.",
          C,
          26,
          milliseconds(5000),
          false}},
        {Type::NoInternet,
         {{"NoInternet", "cloud"}, "No Internet Connection Detected", C, 32, milliseconds(0), false}},
        {Type::UserPresetsFull,
         {{"UserPresetsFull", "presets"}, "Preset Limit Reached", C, 48, milliseconds(5000), false}},
        {Type::ScenesLimitReached,
         {{"ScenesLimitReached", "presets", "scenes"},
          "Scenes Limit Reached",
          C,
          48,
          milliseconds(3000),
          false}},
        {Type::MyDownloadsLimitReached,
         {{"MyDownloadsLimitReached", "cloud", "downloads"},
          "Downloaded Presets Limit Reached",
          C,
          48,
          milliseconds(3000),
          true}},
        {Type::SongsFull, {{"SongsFull", "songs"}, "Song Limit Reached", C, 48, milliseconds(5000), false}},
        {Type::SetlistsFull,
         {{"SetlistsFull", "setlists"}, "Setlist Limit Reached", C, 48, milliseconds(5000), false}},
        {Type::SongsInSetlistFull,
         {{"SongsInSetlistFull", "setlists"}, "Song Limit Reached", C, 48, milliseconds(5000), false}},
        {Type::NewUploads,
         {{"NewUploads", "cloud", "uploads"},
          "New uploads may take several minutes to appear in My Uploads",
          I,
          48,
          milliseconds(0),
          false}},
        {Type::WifiConnectionFailed,
         {{"WifiConnectionFailed", "wifi"},
          "Connection failed. Please try again.",
          C,
          26,
          milliseconds(5000),
          false}},
        {Type::FootswitchPresetsModeInfo,
         {{"FootswitchPresetsModeInfo", "footswitch", "footswitch_presets_mode_info"},
          "Select Footswitch To Activate. Select Footswitch Display To Edit. Drag & Drop Footswitch To "
          "Reorder",
          I,
          64,
          milliseconds(0),
          true}},
        {Type::FootswitchEffectsModeInfo,
         {{"FootswitchEffectsModeInfo", "footswitch", "footswitch_effects_mode_info"},
          "Select Footswitch To Toggle. Select Footswitch Display To Edit. Drag & Drop Footswitch To Reorder",
          I,
          64,
          milliseconds(0),
          true}},
        {Type::BlockAssignmentConflict,
         {{"presets", "assignments"},
          "Block Can Not Be Assigned To This Assignment Type",
          C,
          48,
          milliseconds(5000),
          false}},
        {Type::PresetLocationNotSelected,
         {{"PresetLocationNotSelected", "save"}, "Select Preset Location", C, 48, milliseconds(0), false}},
        {Type::SignInFailed,
         {{"SignInFailed", "cloud", "cognito"},
          "The email address or password is incorrect. Please try again.",
          C,
          26,
          milliseconds(0),
          false}},
        {Type::IncorrectPassword,
         {{"IncorrectPassword", "cloud", "cognito"},
          "Password is incorrect. Please try again.",
          C,
          26,
          milliseconds(5000),
          false}},
        {Type::IncorrectEmail,
         {{"IncorrectEmail", "cloud", "cognito"},
          "The email address is incorrect. Please try again.",
          C,
          26,
          milliseconds(5000),
          false}},
        {Type::AccountLockout,
         {{"AccountLockout", "cloud", "cognito"},
          "Due To Failed Login Attempts, Your Account Will Be Locked For 12 Hours.",
          C,
          26,
          milliseconds(0),
          false}},
        {Type::WeakPassword,
         {{"WeakPassword", "cloud", "cognito"},
          "Password did not conform with requirements",
          C,
          26,
          milliseconds(5000),
          false}},
        {Type::UserExists,
         {{"UserExists", "cloud", "cognito"},
          "Email Address Is Already In Use. Please Use Another One.",
          C,
          26,
          milliseconds(5000),
          false}},
        {Type::AccountDeleted,
         {{"AccountDeleted", "cloud", "cognito"}, "Account Deleted", Cf, 26, milliseconds(5000), false}},
        {Type::AccountWillBeDeleted,
         {{"AccountWillBeDeleted", "cloud", "cognito"},
          "Account will be deleted within 30 days",
          Cf,
          26,
          milliseconds(5000),
          false}},
        {Type::PasswordChanged,
         {{"PasswordChanged", "cloud", "cognito"}, "Password Changed", Cf, 26, milliseconds(5000), false}},
        {Type::CodeDoesNotMatch,
         {{"CodeDoesNotMatch", "cloud", "cognito"},
          "Code Does Not Match. Please Try Again.",
          C,
          26,
          milliseconds(5000),
          false}},
        {Type::CodeSentToEmail,
         {{"CodeSentToEmail", "cloud", "cognito"}, "Code Sent To Email", Cf, 26, milliseconds(5000), false}},
        {Type::PasswordsDoNotMatch,
         {{"PasswordsDoNotMatch", "cloud", "cognito"},
          "Passwords Do Not Match",
          C,
          26,
          milliseconds(5000),
          false}},
        {Type::PasswordDoesNotMeetRequirements,
         {{"PasswordDoesNotMeetRequirements", "cloud", "cognito"},
          "Password Does Not Meet Requirements",
          C,
          26,
          milliseconds(5000),
          false}},
        {Type::IRLimitReached,
         {{"IR", "IRLimitReached"}, "IR Limit Reached", C, 48, milliseconds(5000), false}},
        {Type::IRImportFailed,
         {{"IR", "IRImportFailed"},
          "Unsupported IR Files Not Imported. See Owner's Manual for IR Specifications",
          C,
          48,
          milliseconds(5000),
          false}},
        {Type::IRImportFiles,
         {{"IR", "IRImportFiles"},
          "Drag & Drop Impulse Response Files Here To Import",
          I,
          64,
          milliseconds(0),
          false}},
        {Type::LooperPositionPre,
         {{"LooperPositionPre", "hardware", "looper"},
          "LOOPER POSITION: PRE",
          S,
          48,
          milliseconds(5000),
          false}},
        {Type::LooperPositionPost,
         {{"LooperPositionPost", "hardware", "looper"},
          "LOOPER POSITION: POST",
          S,
          48,
          milliseconds(5000),
          false}},
        {Type::BackupFailed,
         {{"cloud"}, "Backup Failed. Please Try Again.", C, 32, milliseconds(5000), false}},
        {Type::BackupSuccessful, {{"cloud"}, "Backup Successful", Cf, 32, milliseconds(5000), false}},
        {Type::RestoreFailed,
         {{"cloud"}, "Restore Failed. Please Try Again.", C, 32, milliseconds(5000), false}},
        {Type::RestoreSuccessful, {{"cloud"}, "Restore Successful", Cf, 32, milliseconds(5000), false}},
        {Type::NoSdCardInserted,
         {{"NoSdCardInserted", "hardware", "sdcard"},
          "No SD Card Inserted",
          C,
          26,
          milliseconds(5000),
          false}},
        {Type::NoSdCardInsertedPermanent,
         {{"NoSdCardInserted", "hardware", "sdcard"}, "No SD Card Inserted", C, 26, milliseconds(0), false}},
        {Type::BlockPresetLimitReached,
         {{"BlockPresetLimitReached", "block_presets", "edit_drawer"},
          "User Block Preset Limit Reached",
          C,
          48,
          milliseconds(5000),
          false}},
        {Type::PresetsExportFailed,
         {{"PresetsExportFailed", "export", "presets"},
          "Export Failed. Please Try Again.",
          C,
          32,
          milliseconds(5000),
          false}},
        {Type::CannotAddSecondMicSecondCab,
         {{"CannotAddSecondMicSecondCab", "second_mic", "second_cab", "cabinet_settings", "edit_drawer"},
          "Presets are limited to two impulse responses",
          C,
          48,
          milliseconds(3000),
          true}},
        {Type::PresetsImportFailed,
         {{"PresetsImportFailed", "import", "presets"},
          "Preset Not Imported. Please Check The File And Try Again.",
          C,
          32,
          milliseconds(5000),
          false}},
        {Type::InsecureCloudAddress,
         {{"InsecureCloudAddress", "cloud"},
          "Cloud Address Not Secure (Not https://). The Cloud Stays Offline.",
          C,
          26,
          milliseconds(0),
          true}},
        // Stays until dismissed: the user may not have watched the window when the device went.
        {Type::ConnectionLost,
         {{"ConnectionLost", "hardware"},
          "Connection to the Device Lost. Connect It Again.",
          C,
          26,
          milliseconds(0),
          true}},
        {Type::SimulatedDeviceStoreFailed,
         {{"SimulatedDeviceStoreFailed", "hardware"},
          "The Simulated Device Could Not Open Its Store. See the Log for Why.",
          C,
          26,
          milliseconds(0),
          true}},
    };
    // Handing out a reference is enough: the table lives until the process ends and is const, so
    // readers need no lock.
    return table;
}

} // namespace

// Looks the row up on every call rather than storing a pointer, so an Event holds nothing but its
// value. That makes it cheap to copy, as notify does when it captures the event in the dismissal
// action. The returned reference points to static data and stays valid after the Event is gone.
const SnackbarMessageMailboxBackend::EventInfo& SnackbarMessageMailboxBackend::Event::info() const
{
    // Takes its values from EventInfo's member defaults: no tags, empty text, critical severity,
    // priority 0, time-out 0 and not discardable. Changing those defaults changes how an event
    // without a row behaves.
    static const EventInfo kEmptyRow;
    const auto& table = eventTable();
    // Uses find because a const map has no operator[], and at() would throw for a value without a
    // row, such as a number a view passed in that matches no event.
    const auto row = table.find(mValue);
    return row == table.end() ? kEmptyRow : row->second;
}

std::set<std::string> SnackbarMessageMailboxBackend::Event::tags() const
{
    // Returns a copy that the envelope can own. The whole set is the notice's identity in the back
    // end, so sharing one tag is not enough: NoInternet has "NoInternet" and "cloud", BackupFailed
    // has only "cloud", and withdrawing one leaves the other held. The order in which a row lists
    // its tags has no effect, since a set sorts them. Events without a row all have the empty set
    // and so count as the same notice.
    return info().tags;
}

const std::string& SnackbarMessageMailboxBackend::Event::text() const
{
    // The reference stays usable even when the Event was a temporary, because the string belongs
    // to the table or to the static empty row. The back end decodes it as UTF-8 when it builds the
    // message.
    return info().text;
}

EventSeverity::Severity SnackbarMessageMailboxBackend::Event::severity() const
{
    // Copied into the message when the notice is posted, and part of the message's equality
    // together with the text.
    return info().severity;
}

int32_t SnackbarMessageMailboxBackend::Event::priority() const
{
    // Goes to the envelope, not to the message, so the views do not get it as a role of the list.
    return info().priority;
}

std::chrono::milliseconds SnackbarMessageMailboxBackend::Event::ttl() const
{
    // Zero makes the back end skip the timer altogether, so the notice stays until it is
    // withdrawn. The two SD-card rows show the difference: one has 5000 ms, the other 0, with
    // equal tags. Whichever is posted first is held with its own time-out, and a post of the other
    // is dropped meanwhile. The time-outs in the table other than zero are 3000 and 5000 ms, both
    // above the 2000 ms from which the back end uses a coarse timer.
    return info().ttl;
}

bool SnackbarMessageMailboxBackend::Event::discardable() const
{
    // When true, notify gives the message an action that disposes of this event, and that action
    // is what makes the message report itself as discardable. It is independent of the time-out:
    // MyDownloadsLimitReached goes after 3000 ms or on dismissal, whichever comes first.
    return info().discardable;
}
