#pragma once

#include <QObject>

class ITunerSettingsManager;

// The note names of the equal-tempered scale, as the tuner shows them.
class MusicalNote : public QObject
{
    Q_OBJECT

public:
    enum Note : int
    {
        Unknown = -1,
        C = 0,
        Db,
        D,
        Eb,
        E,
        F,
        Gb,
        G,
        Ab,
        A,
        Bb,
        B,
    };
    Q_ENUM(Note)

    explicit MusicalNote(QObject* parent = nullptr) : QObject(parent) {}

    // A number outside 0-11 is Unknown.
    static Note fromNumber(int number);
    // The note of a MIDI note number (0-127, middle C 60) in any octave; anything else is Unknown.
    static Note fromMidiNote(int midiNote);
    // "C", "D\u266d", ... as a player reads them; the empty text for Unknown.
    static QString name(Note note);
};

// The device's tuner for the views. A setter only sends; the values follow the device's tuner events.
// Switching off the only active input is refused without a word, so the tuner always listens somewhere.
// GUI thread only.
class TunerSettingsUiModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(bool muted READ muted WRITE setMuted NOTIFY mutedChanged)
    Q_PROPERTY(bool instrumentInputActive READ instrumentInputActive WRITE setInstrumentInputActive NOTIFY
                   instrumentInputActiveChanged)
    Q_PROPERTY(bool micLineInputActive READ micLineInputActive WRITE setMicLineInputActive NOTIFY
                   micLineInputActiveChanged)
    Q_PROPERTY(int referenceFrequency READ referenceFrequency WRITE setReferenceFrequency NOTIFY
                   referenceFrequencyChanged)
    Q_PROPERTY(float cents READ cents WRITE setCents NOTIFY centsChanged)
    Q_PROPERTY(MusicalNote::Note note READ note WRITE setNote NOTIFY noteChanged)
    // The measured note as shown, and whether the pitch is close enough to it to count as in tune.
    Q_PROPERTY(QString noteName READ noteName NOTIFY noteChanged)
    Q_PROPERTY(bool inTune READ inTune NOTIFY noteStatusChanged)

public:
    // The widest deviation, either way, that still counts as in tune.
    static constexpr float kInTuneCents = 3.0f;

    // The manager is not owned and must outlive the model.
    explicit TunerSettingsUiModel(ITunerSettingsManager* manager);

    bool active() const { return mActive; }
    bool muted() const { return mMuted; }
    bool instrumentInputActive() const { return mInstrumentInputActive; }
    bool micLineInputActive() const { return mMicLineInputActive; }
    int referenceFrequency() const { return mReferenceFrequency; }
    float cents() const { return mCents; }
    MusicalNote::Note note() const { return mNote; }
    QString noteName() const { return MusicalNote::name(mNote); }
    bool inTune() const;

    void setActive(bool on);
    void setMuted(bool on);
    void setInstrumentInputActive(bool on);
    void setMicLineInputActive(bool on);
    void setReferenceFrequency(int hz);
    // Shown values only; nothing goes to the device.
    void setCents(float cents);
    void setNote(MusicalNote::Note note);

signals:
    void activeChanged(bool active);
    void mutedChanged(bool muted);
    void instrumentInputActiveChanged(bool active);
    void micLineInputActiveChanged(bool active);
    void referenceFrequencyChanged(int hz);
    void centsChanged(float cents);
    void noteChanged(MusicalNote::Note note);
    // After a change of the note or the cents.
    void noteStatusChanged();
    // The device asks for the tuner display to be refreshed.
    void updateTunerDisplay(bool update);

private:
    ITunerSettingsManager* mManager;
    bool mActive = false;
    bool mMuted = true;
    bool mInstrumentInputActive = true;
    bool mMicLineInputActive = false;
    int mReferenceFrequency = 440;
    float mCents = 0.0f;
    MusicalNote::Note mNote = MusicalNote::Unknown;
};
