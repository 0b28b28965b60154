/*
 * Gives QML a read-only, observable description of how parameter labels look. The properties have
 * no WRITE, so a view can bind to them while only C++ code calling reset() changes them, and each
 * change reaches the bindings through its own NOTIFY signal. Until the first reset() the object
 * shows the member defaults.
 */
#pragma once

#include <QColor>
#include <QFont>
#include <QObject>

// How the labels of a node's parameters are drawn on its panel.
class ParameterLabel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Positions position READ position NOTIFY positionChanged)
    Q_PROPERTY(int inset READ inset NOTIFY insetChanged)
    Q_PROPERTY(int shadowSamples READ shadowSamples NOTIFY shadowSamplesChanged)
    Q_PROPERTY(QFont font READ font NOTIFY fontChanged)
    Q_PROPERTY(QColor color READ color NOTIFY colorChanged)
    Q_PROPERTY(QColor shadowColor READ shadowColor NOTIFY shadowColorChanged)
    Q_PROPERTY(bool shadowEnabled READ shadowEnabled NOTIFY shadowEnabledChanged)
    Q_PROPERTY(bool uppercase READ uppercase NOTIFY uppercaseChanged)

public:
    // The numbers are shared with the views.
    enum Positions
    {
        TopPosition = 0,
        BottomPosition = 1,
    };
    // Puts the enum into the meta-object, which lets QML use its names once the class is
    // registered there.
    Q_ENUM(Positions)

    explicit ParameterLabel(QObject* parent = nullptr);

    Positions position() const;
    int inset() const;
    int shadowSamples() const;
    QFont font() const;
    QColor color() const;
    QColor shadowColor() const;
    bool shadowEnabled() const;
    bool uppercase() const;

    // Announces only the values that change, in the order of the arguments.
    void reset(Positions position, int inset, int shadowSamples, const QFont& font, const QColor& color,
               const QColor& shadowColor, bool shadowEnabled, bool uppercase);

signals:
    void positionChanged(ParameterLabel::Positions position);
    void insetChanged(int inset);
    void shadowSamplesChanged(int shadowSamples);
    void fontChanged(QFont font);
    void colorChanged(QColor color);
    void shadowColorChanged(QColor shadowColor);
    void shadowEnabledChanged(bool shadowEnabled);
    void uppercaseChanged(bool uppercase);

private:
    Positions mPosition = TopPosition;
    int mInset = 0;
    int mShadowSamples = 0;
    QFont mFont;
    // A default QColor is invalid, so a first reset() that passes another default-built colour
    // finds no difference and emits no colorChanged.
    QColor mColor;
    QColor mShadowColor;
    bool mShadowEnabled = false;
    bool mUppercase = false;
};
