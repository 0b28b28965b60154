/*
 * Shows the device's tuner to the views and turns MIDI note numbers into note names. Setters for
 * the device's settings send a request through the manager, and the callbacks made in the
 * constructor store what comes back and emit the change. Note and cents are measurements: they are
 * written locally, and both feed inTune().
 */
#include "settings/TunerSettingsUiModel.h"

#include "device-bridge/ITunerSettingsManager.h"
#include "settings/SettingsGuard.h"
#include "settings/SettingsQmlTypes.h"

MusicalNote::Note MusicalNote::fromNumber(int number)
{
    return number >= C && number <= B ? static_cast<Note>(number) : Unknown;
}

// The remainder drops the octave: 69 % 12 is 9, which is A, and 60 % 12 is 0, which is C. The
// range check comes first, so 128 gives Unknown and not Ab.
MusicalNote::Note MusicalNote::fromMidiNote(int midiNote)
{
    constexpr int kHighestMidiNote = 127;
    constexpr int kNotesPerOctave = 12;
    return midiNote >= 0 && midiNote <= kHighestMidiNote ? static_cast<Note>(midiNote % kNotesPerOctave)
                                                         : Unknown;
}

QString MusicalNote::name(Note note)
{
    // Indexed by the Note value, so the order must follow the enumeration from C = 0 to B = 11.
    // The check below keeps Unknown, which is -1, from being used as an index.
    static const char* const kNames[] = {"C", "D\u266d", "D", "E\u266d", "E", "F",
                                         "G\u266d", "G", "A\u266d", "A", "B\u266d", "B"};
    return note >= C && note <= B ? QString::fromUtf8(kNames[note]) : QString();
}

TunerSettingsUiModel::TunerSettingsUiModel(ITunerSettingsManager* manager) : mManager(manager)
{
    registerSettingsMetaTypes();
    // Without a manager the model keeps its starting values and the setters for the device do
    // nothing.
    if (!mManager) {
        return;
    }
    // The cents keep their last value on switching off; inTune() still turns false because the
    // note is Unknown.
    mManager->callOnTunerActiveChanged(this, [this](bool on) {
        storeIfChanged(mActive, on, [this](bool v) { emit activeChanged(v); });
        // What the tuner heard belongs to that tuning: switched on again, it has heard nothing yet.
        if (!on)
            setNote(MusicalNote::Unknown);
    });
    mManager->callOnTunerMutedChanged(
        this, [this](bool on) { storeIfChanged(mMuted, on, [this](bool v) { emit mutedChanged(v); }); });
    mManager->callOnTunerInputsChanged(this, [this](bool instrument, bool micLine) {
        storeIfChanged(mInstrumentInputActive, instrument,
                       [this](bool v) { emit instrumentInputActiveChanged(v); });
        storeIfChanged(mMicLineInputActive, micLine, [this](bool v) { emit micLineInputActiveChanged(v); });
    });
    mManager->callOnTunerNoteStatusUpdated(this, [this](int note, float cents) {
        // Cents go first, so a slot called directly by noteChanged already reads the deviation
        // that belongs to the new note.
        setCents(cents);
        // The device measures a MIDI note number; the model keeps the note without its octave.
        setNote(MusicalNote::fromMidiNote(note));
    });
    mManager->callOnUpdateTunerDisplay(this, [this](bool update) { emit updateTunerDisplay(update); });
    mManager->callOnTunerReferenceFrequencySet(this, [this](int hz) {
        storeIfChanged(mReferenceFrequency, hz, [this](int v) { emit referenceFrequencyChanged(v); });
    });
}

void TunerSettingsUiModel::setActive(bool on)
{
    if (mManager) {
        mManager->setTunerActive(on);
    }
}

void TunerSettingsUiModel::setMuted(bool on)
{
    if (mManager) {
        mManager->setTunerMuted(on);
    }
}

void TunerSettingsUiModel::setInstrumentInputActive(bool on)
{
    // Switching on is passed on in any case. With the starting values, instrument on and mic line
    // off, a request to switch the instrument input off sends nothing.
    if (mManager && (on || mMicLineInputActive)) {
        mManager->setTunerInstrumentInputEnabled(on);
    }
}

void TunerSettingsUiModel::setMicLineInputActive(bool on)
{
    if (mManager && (on || mInstrumentInputActive)) {
        mManager->setTunerMicInputEnabled(on);
    }
}

void TunerSettingsUiModel::setReferenceFrequency(int hz)
{
    if (mManager) {
        mManager->setTunerReferenceFrequency(hz);
    }
}

bool TunerSettingsUiModel::inTune() const
{
    // Both ends count: 3.0 and -3.0 are in tune, 3.1 is not. The note test matters because the
    // cents start at 0, which would otherwise pass.
    return mNote != MusicalNote::Unknown && mCents >= -kInTuneCents && mCents <= kInTuneCents;
}

void TunerSettingsUiModel::setCents(float cents)
{
    storeIfChanged(mCents, cents, [this](float v) {
        emit centsChanged(v);
        emit noteStatusChanged();
    });
}

void TunerSettingsUiModel::setNote(MusicalNote::Note note)
{
    storeIfChanged(mNote, note, [this](MusicalNote::Note v) {
        emit noteChanged(v);
        emit noteStatusChanged();
    });
}
