#pragma once

#include "signal-chain/MultiParameter.h"

#include <string>

// The speaker-impedance-curve choice of the impulse-response and external-cabinet units. Besides the choice
// it answers the selected curve's value at a frequency, for the response drawing.
class SicParameter : public MultiParameter
{
    Q_OBJECT
    Q_PROPERTY(bool isUserSic READ isUserSic NOTIFY isUserSicChanged)

public:
    inline static const std::string kUserSicId = "User";
    inline static const std::string kNoSicId = "None";

    SicParameter(ParameterServiceData serviceData, const zorv::MultiControlData& controlData,
                 Translator& translator, bool panelAssets);

    // A cabinet id of the cabinet table whose long or short name is the selected text, else "User" or
    // "None". A selection outside the list reads as "None".
    std::string getSicId() const;
    std::string sicId() const;
    bool isUserSic() const;
    // The selected curve at `freq` Hz; 0 for "User" and "None".
    Q_INVOKABLE float getResponseAt(float freq) const;

signals:
    void isUserSicChanged(bool isUserSic);

private:
    void updateSicId();

    std::string mSicId;
};
