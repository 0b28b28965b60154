/*
 * Extends a multiple-choice parameter with the id of the chosen impedance curve. The id is worked
 * out from the selected text, kept in mSicId and renewed at each selection change, so that drawing
 * a response needs no search through the cabinet table.
 */
#include "signal-chain/SicParameter.h"

#include "ResponseMaths/SpeakerImpedanceCurves.h"
#include "dsp4-core/Constants/CabinetTable.h"

#include <utility>

SicParameter::SicParameter(ParameterServiceData serviceData, const zorv::MultiControlData& controlData,
                           Translator& translator, bool panelAssets)
    : MultiParameter(std::move(serviceData), controlData, translator, panelAssets), mSicId(getSicId())
{
    // Connected once mSicId has its first value, so construction itself announces nothing.
    connect(this, &MultiParameter::selectedIndexChanged, this, &SicParameter::updateSicId);
}

std::string SicParameter::getSicId() const
{
    if (mSelectedIndex < 0 || mSelectedIndex >= int(mValues.size())) {
        return kNoSicId;
    }
    const std::string text = mValues[std::size_t(mSelectedIndex)].toStdString();
    // The table is searched before the text is compared with "User"; the first row with a matching
    // long or short name decides.
    for (const CabinetEntry& row : kCabinetTable) {
        if (row.longName == text || row.shortName == text) {
            return row.id;
        }
    }
    return text == kUserSicId ? kUserSicId : kNoSicId;
}

std::string SicParameter::sicId() const
{
    return mSicId;
}

bool SicParameter::isUserSic() const
{
    return mSicId == kUserSicId;
}

float SicParameter::getResponseAt(float freq) const
{
    const zorv::SpeakerImpedanceCurve& curve = zorv::getSpeakerImpedanceCurve(mSicId);
    const std::uint64_t index = zorv::frequencyToIndex(freq);
    // A frequency beyond the end of the curve reads as 0.
    return index < curve.size() ? curve[index] : 0.0f;
}

void SicParameter::updateSicId()
{
    std::string id = getSicId();
    if (id == mSicId) {
        return;
    }
    // Read before mSicId changes, because isUserSic looks at mSicId. Going from one cabinet to
    // another renews the id without a signal.
    const bool wasUser = isUserSic();
    mSicId = std::move(id);
    if (isUserSic() != wasUser) {
        emit isUserSicChanged(isUserSic());
    }
}
