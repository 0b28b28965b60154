/*
 * Computes evenly stepped colours between two ends. buildModel() passes the stored ends to
 * buildGradient(), which checks the size and calls lerp() once per step; a bad size travels back
 * as an exception that buildModel() turns into a log line.
 */
#include "shell/GradientLadder.h"

#include "log/Logger.h"

#include <cmath>
#include <stdexcept>

QColor lerp(QColor a, QColor b, double t)
{
    // Halfway from 0 to 255 is 127.5, which rounds to 128.
    const auto channel = [t](int from, int to) { return std::lround(from + (to - from) * t); };
    const long red = channel(a.red(), b.red());
    const long green = channel(a.green(), b.green());
    const long blue = channel(a.blue(), b.blue());
    const auto inRange = [](long value) { return value >= 0 && value <= 255; };
    // A t outside 0 to 1 can overshoot: from 0 to 255 with t = 1.5 gives 383.
    if (!inRange(red) || !inRange(green) || !inRange(blue)) {
        return QColor();
    }
    return QColor(static_cast<int>(red), static_cast<int>(green), static_cast<int>(blue));
}

std::vector<QColor> buildGradient(const QColor& begin, const QColor& end, unsigned size)
{
    if (size < 2) {
        throw std::invalid_argument("Model size should be at least 2");
    }
    if (size > GradientLadder::kMaxModelSize) {
        throw std::invalid_argument("Model size should be at most " +
                                    std::to_string(GradientLadder::kMaxModelSize));
    }
    // The size check above keeps this divisor at 1 or more. Size 5 gives a step of 0.25, so black
    // to white has the channel values 0, 64, 128, 191 and 255.
    const double step = 1.0 / (size - 1);
    std::vector<QColor> colors;
    colors.reserve(size);
    for (unsigned i = 0; i < size; ++i) {
        colors.push_back(lerp(begin, end, i * step));
    }
    return colors;
}

GradientLadder::GradientLadder(QObject* parent) : QObject(parent) {}

QColor GradientLadder::begin() const
{
    return mBegin;
}

void GradientLadder::setBegin(const QColor& color)
{
    if (color == mBegin) {
        return;
    }
    mBegin = color;
    emit beginChanged(mBegin);
}

QColor GradientLadder::end() const
{
    return mEnd;
}

void GradientLadder::setEnd(const QColor& color)
{
    if (color == mEnd) {
        return;
    }
    mEnd = color;
    emit endChanged(mEnd);
}

QVariantList GradientLadder::buildModel(uint size) const
{
    QVariantList model;
    try {
        for (const QColor& color : buildGradient(mBegin, mEnd, size)) {
            model.append(color);
        }
    } catch (const std::exception& error) {
        Logger::get().write(LogCategory::QML, spdlog::level::err, error.what());
    }
    return model;
}
