#pragma once

#include "Shared/CurrentPresetStructs.h"

#include <QObject>

// The views' names of the routing templates, and their conversion to and from the device's.
class SignalPathTemplate : public QObject
{
    Q_OBJECT
public:
    // Fixed underlying type: values the views pass in, valid or not, are well-defined.
    enum Type : int
    {
        GtrSeries = 0,
        GtrParallel1 = 1,
        GtrParallel2 = 2,
        GtrMicSeries = 3,
        MicSeries = 4,
        MicParallel1 = 5,
        GtrMicParallel = 6,
        GtrMicMix = 7,
        GtrMicMix2 = 8,
        GtrMicMix3 = 9,
        GtrSplit = 10,
        MicSplit = 11,
    };
    Q_ENUM(Type)

    using QObject::QObject;

    // Throws std::out_of_range for a device template outside the twelve.
    static Type fromTemplateType(zorv::TemplateType type);
    // Throws std::runtime_error "Cannot match signal path template to template type" for a value outside
    // the twelve.
    static zorv::TemplateType toTemplateType(Type type);
};
