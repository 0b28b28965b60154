#pragma once

#include "library/SongsModeLayoutProvider.h"

#include <QObject>

class IFootswitchSettingsManager;

// The songs footswitch layout as the device last reported it; Unknown until the first report. GUI thread.
class SongsModeLayoutFollower : public QObject, public SongsModeLayoutProvider
{
    Q_OBJECT

public:
    explicit SongsModeLayoutFollower(IFootswitchSettingsManager* manager, QObject* parent = nullptr);

    SongsModeLayout::Layout getSongsModeLayout() const override { return mLayout; }

signals:
    void songsModeLayoutChanged(SongsModeLayout::Layout layout);

private:
    SongsModeLayout::Layout mLayout = SongsModeLayout::Unknown;
};
