#pragma once

namespace zorv {

// The current preset as the device last reported it. Written and read on the device object's worker thread.
class CurrentPresetModel
{
public:
    // Set when the device reports the current preset's information and its data.
    void setInfoReceived() { mInfoReceived = true; }
    void setDataReceived() { mDataReceived = true; }

    // Both the information and the data have arrived since construction.
    bool isFullyInitialized() const { return mInfoReceived && mDataReceived; }

    // Identifies this editor's own changes when the device echoes them back.
    int getOriginatorId() const { return mOriginatorId; }
    void setOriginatorId(int originatorId) { mOriginatorId = originatorId; }

private:
    bool mInfoReceived = false;
    bool mDataReceived = false;
    int mOriginatorId = 1;
};

} // namespace zorv
