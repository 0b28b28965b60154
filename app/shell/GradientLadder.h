#pragma once

#include <QColor>
#include <QObject>
#include <QVariantList>

#include <vector>

// The colour t of the way from a to b (t = 0 gives a, 1 gives b), each channel rounded half away from
// zero, always opaque; the inputs' alpha is ignored. A channel outside 0-255 gives an invalid colour.
QColor lerp(QColor a, QColor b, double t);

// `size` colours stepping evenly from begin to end, both included. Throws std::invalid_argument for a
// size below 2 or above GradientLadder::kMaxModelSize.
std::vector<QColor> buildGradient(const QColor& begin, const QColor& end, unsigned size);

// A list of colours stepping evenly from one colour to another, for the views. GUI thread only.
class GradientLadder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QColor begin READ begin WRITE setBegin NOTIFY beginChanged)
    Q_PROPERTY(QColor end READ end WRITE setEnd NOTIFY endChanged)

public:
    // A negative size from a view arrives as a huge unsigned number; no view needs more steps than this.
    static constexpr unsigned kMaxModelSize = 65536;

    explicit GradientLadder(QObject* parent = nullptr);

    QColor begin() const;
    void setBegin(const QColor& color);
    QColor end() const;
    void setEnd(const QColor& color);

    // The colours as a list the views can read; an invalid size gives an empty list and a log line
    // instead of an exception, which must not reach the QML engine.
    Q_INVOKABLE QVariantList buildModel(uint size) const;

signals:
    void beginChanged(QColor color);
    void endChanged(QColor color);

private:
    QColor mBegin{QStringLiteral("black")};
    QColor mEnd{QStringLiteral("white")};
};
