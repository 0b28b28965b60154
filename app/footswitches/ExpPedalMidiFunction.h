#pragma once

#include "footswitches/ExpPedalAbstractFunction.h"
#include "footswitches/ExpPedalEnums.h"

// Sends a MIDI control change that follows the pedal from the heel value to the toe value.
class ExpPedalMidiFunction : public AbstractExpPedalFunction
{
    Q_OBJECT
    Q_PROPERTY(int channel READ channel WRITE setChannel NOTIFY channelChanged)
    Q_PROPERTY(int cc READ cc WRITE setCC NOTIFY ccChanged)
    Q_PROPERTY(int heel READ heel WRITE setHeel NOTIFY heelChanged)
    Q_PROPERTY(int toe READ toe WRITE setToe NOTIFY toeChanged)
    Q_PROPERTY(Taper::Type taper READ taper WRITE setTaper NOTIFY taperChanged)
    Q_PROPERTY(bool liveMode READ liveMode WRITE setLiveMode NOTIFY liveModeChanged)

public:
    explicit ExpPedalMidiFunction(zorv::ExpMidiFunction function);

    const zorv::ExpMidiFunction& midiFunction() const { return stored<zorv::ExpMidiFunction>(); }

    int channel() const;
    int cc() const;
    int heel() const;
    int toe() const;
    Taper::Type taper() const;
    bool liveMode() const;

    // Each announces the edited copy through functionChanged; the values are passed on unchecked.
    void setChannel(int channel) const;
    void setCC(int cc) const;
    void setHeel(int heel) const;
    void setToe(int toe) const;
    // Unknown has no code and is refused.
    void setTaper(Taper::Type taper) const;
    void setLiveMode(bool liveMode) const;

signals:
    void channelChanged(int channel);
    void ccChanged(int cc);
    void heelChanged(int heel);
    void toeChanged(int toe);
    void taperChanged(Taper::Type taper);
    void liveModeChanged(bool liveMode);

protected:
    void handleUpdate() override;
};
