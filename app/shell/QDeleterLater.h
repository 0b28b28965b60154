#pragma once

#include <QObject>

// Deleter for owning smart pointers to Qt objects that may still have events or signals in flight: the
// object is deleted by the event loop of its thread.
struct QDeleterLater
{
    void operator()(QObject* object) const
    {
        if (object) {
            object->deleteLater();
        }
    }
};
