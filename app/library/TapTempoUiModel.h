#pragma once

#include <QObject>

class ITapTempoManager;

// The device's tap tempo in beats per minute, for the views. Requests go to the device; the shown tempo
// changes only when the device reports one, so a refused or lost request leaves it where it was. GUI thread
// only.
class TapTempoUiModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(float tapTempoBpm READ tapTempoBpm WRITE setTapTempoBpm NOTIFY tapTempoBpmChanged)

public:
    // Subscribes to the manager's tempo reports for its own lifetime; the manager must outlive it.
    explicit TapTempoUiModel(ITapTempoManager& manager, QObject* parent = nullptr);

    float tapTempoBpm() const;
    // Sends the tempo unless it is, within float precision, the one already shown.
    void setTapTempoBpm(float bpm);
    // The answer arrives as an ordinary tempo report.
    void requestCurrentTapTempoBPM();

    Q_INVOKABLE void tempoButtonTap();

signals:
    void tapTempoBpmChanged(float bpm) const;

private:
    void onTapTempoBpmReported(float bpm);

    ITapTempoManager& mManager;
    float mTapTempoBpm = 0.0f;
};
