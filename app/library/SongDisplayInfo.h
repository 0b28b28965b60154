#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

#include <cstdint>

// One song of the device's song library as the views show it.
struct SongDisplayInfo
{
    QString name;
    QString notes;
    // The song's place in the device's list, counted from 1.
    uint32_t slot = 0;
    // The song's own tempo is used instead of the preset's.
    bool bpmActive = false;
    float bpm = 120.0f;
};

Q_DECLARE_METATYPE(SongDisplayInfo)
Q_DECLARE_METATYPE(QList<SongDisplayInfo>)
