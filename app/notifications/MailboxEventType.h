#pragma once

#include <QMetaType>
#include <QObject>

// The notices the application can show. Posters name a notice only by its value; its text, severity,
// urgency, time-out, dismissal and tags come from the event table of the snackbar back end.
// The numbers are shared with the views and must not change.
class MailboxEventType
{
    Q_GADGET

public:
    // A fixed underlying type: the views pass plain numbers, and one outside the table must still be a
    // valid value (it reads as the empty row).
    enum Value : int
    {
        ConnectionUnsuccessful = 0,
        NoInternet = 1,
        UserPresetsFull = 2,
        ScenesLimitReached = 3,
        MyDownloadsLimitReached = 4,
        SongsFull = 5,
        SetlistsFull = 6,
        SongsInSetlistFull = 7,
        NewUploads = 8,
        WifiConnectionFailed = 9,
        FootswitchPresetsModeInfo = 10,
        FootswitchEffectsModeInfo = 11,
        BlockAssignmentConflict = 12,
        PresetLocationNotSelected = 13,
        SignInFailed = 14,
        IncorrectPassword = 15,
        IncorrectEmail = 16,
        AccountLockout = 17,
        WeakPassword = 18,
        UserExists = 19,
        AccountDeleted = 20,
        AccountWillBeDeleted = 21,
        PasswordChanged = 22,
        CodeDoesNotMatch = 23,
        CodeSentToEmail = 24,
        PasswordsDoNotMatch = 25,
        PasswordDoesNotMeetRequirements = 26,
        IRLimitReached = 27,
        IRImportFailed = 28,
        IRImportFiles = 29,
        LooperPositionPre = 30,
        LooperPositionPost = 31,
        BackupFailed = 32,
        BackupSuccessful = 33,
        RestoreFailed = 34,
        RestoreSuccessful = 35,
        NoSdCardInserted = 36,
        NoSdCardInsertedPermanent = 37,
        BlockPresetLimitReached = 38,
        PresetsExportFailed = 39,
        CannotAddSecondMicSecondCab = 40,
        PresetsImportFailed = 41,
        InsecureCloudAddress = 42,
        ConnectionLost = 43,
        SimulatedDeviceStoreFailed = 44,
    };
    Q_ENUM(Value)

    MailboxEventType() = delete;
};
