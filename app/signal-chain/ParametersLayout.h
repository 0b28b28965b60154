#pragma once

#include <QObject>

// Where a node's knob grid stands on its panel and how far apart its knobs are, in panel pixels.
class ParametersLayout : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int x READ x NOTIFY xChanged)
    Q_PROPERTY(int y READ y NOTIFY yChanged)
    Q_PROPERTY(int horizontalSpacing READ horizontalSpacing NOTIFY horizontalSpacingChanged)
    Q_PROPERTY(int verticalSpacing READ verticalSpacing NOTIFY verticalSpacingChanged)

public:
    explicit ParametersLayout(QObject* parent = nullptr);

    int x() const;
    int y() const;
    int horizontalSpacing() const;
    int verticalSpacing() const;

    // Announces only the values that change.
    void update(int x, int y, int horizontalSpacing, int verticalSpacing);

signals:
    void xChanged(int x);
    void yChanged(int y);
    void horizontalSpacingChanged(int spacing);
    void verticalSpacingChanged(int spacing);

private:
    int mX = 0;
    int mY = 0;
    int mHorizontalSpacing = 0;
    int mVerticalSpacing = 0;
};
