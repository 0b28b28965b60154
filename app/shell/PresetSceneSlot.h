#pragma once

#include <QObject>

// The application's scene slots, numbered as the device's zorv::SceneSlot: values pass between the two
// unchanged. BaseScene is the preset itself with no scene applied.
class PresetSceneSlot : public QObject
{
    Q_OBJECT

public:
    // Slots arrive unchecked from the device and from the views: the fixed underlying type makes any number
    // they carry a value of the enumeration, which code can then check.
    enum Slot : int
    {
        Scene1 = 0,
        Scene2 = 1,
        Scene3 = 2,
        Scene4 = 3,
        Scene5 = 4,
        Scene6 = 5,
        Scene7 = 6,
        Scene8 = 7,
        BaseScene = 8,
    };
    Q_ENUM(Slot)

    using QObject::QObject;
};
