#pragma once

#include "front-panel/AbstractFrontPanelItem.h"
#include "signal-chain/AbstractRegularParameter.h"

#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <limits>

class KnobParameter;
class MultiParameter;
class SliderParameter;
class SwitchParameter;

// Puts one parameter of the current preset on a front-panel control: the control's screen shows the
// parameter's name and value, and the encoder's turns change it. Turns arriving within one short window are
// gathered into one change, and turns smaller than a step are carried over to the next burst. The item only
// changes the parameter object; that object asks the device. GUI thread only.
class ParameterControlFrontPanelItem : public AbstractFrontPanelItem
{
    Q_OBJECT
    Q_PROPERTY(AbstractRegularParameter* parameter READ parameter WRITE setParameter NOTIFY parameterChanged)
    Q_PROPERTY(QString topText READ topText WRITE setTopText NOTIFY topTextChanged)
    Q_PROPERTY(QString botText READ botText WRITE setBottomText NOTIFY botTextChanged)
    Q_PROPERTY(int stepSize READ stepSize WRITE writeStepSize NOTIFY stepSizeChanged)

public:
    static constexpr int kNoStep = std::numeric_limits<int>::max();
    static constexpr int kTurnWindowMs = 16;

    explicit ParameterControlFrontPanelItem(QQuickItem* parent = nullptr);

    // The screen shows only what the item composes from its parameter: the view's direct commands are
    // refused.
    using AbstractFrontPanelItem::setScreen;
    void setScreen(Formats fmt, const QString& top, const QString& bottom) override;
    void setColor(Colors color) override;
    void setTempo(uint tempoMs) override;

    AbstractRegularParameter* parameter() const { return mParameter; }
    void setParameter(AbstractRegularParameter* parameter);
    // The texts last shown.
    QString topText() const { return mTopText; }
    QString botText() const { return mBotText; }
    // Texts of the view's own that replace the parameter's name or value while not empty.
    void setTopText(const QString& text);
    void setBottomText(const QString& text);

    int stepSize() const { return mStepSize; }
    void writeStepSize(int stepSize);

    // The turn amount that makes one step of the parameter: a turn of 360 spans its whole range, within
    // 2 to 60 per step.
    static int stepSizeFor(double steps);
    void setStepSize(const KnobParameter* parameter);
    void setStepSize(const SliderParameter* parameter);
    void setStepSize(const MultiParameter* parameter);
    void setStepSize(const SwitchParameter* parameter);
    void setStepSize(float steps);

    void turnKnob(int angle);
    void turnSlider(int angle);
    void turnMulti(int angle);
    void turnSwitch(int angle);

    // The turn amount not yet turned into steps.
    int accumulatedTurn() const { return mAccumulatedTurn; }
    // Whether a burst of turns is still being gathered.
    bool turnPending() const { return mTurnWindow.isActive(); }

signals:
    void parameterChanged(AbstractRegularParameter* parameter) const;
    void topTextChanged(QString text) const;
    void botTextChanged(QString text) const;
    void stepSizeChanged(int stepSize) const;

protected:
    void setupFrontPanelControl() override;

private:
    enum class Kind
    {
        Knob,
        Slider,
        Multi,
        Switch
    };

    void turn(int angle, Kind kind);
    void apply(const QPointer<AbstractRegularParameter>& parameter, Kind kind);
    static void move(AbstractRegularParameter* target, Kind kind, int steps);
    QString composedBottomText() const;

    QString mTopText;
    QString mCustomTopText;
    QString mBotText;
    QString mCustomBotText;
    QPointer<AbstractRegularParameter> mParameter;
    int mAccumulatedTurn = 0;
    int mStepSize = kNoStep;
    QTimer mTurnWindow;
    QMetaObject::Connection mTurnConnection;
    QMetaObject::Connection mValueConnection;
    QMetaObject::Connection mWindowConnection;
};
