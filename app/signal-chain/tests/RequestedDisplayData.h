#pragma once

#include "dsp4-core/CddAcdTranslator/DisplayData.h"

#include <QMetaType>
#include <QSignalSpy>
#include <QVariant>

#include <gtest/gtest.h>

// updateRequested carries a type the application never puts into a QVariant of its own, so it is
// registered by name, before any spy is made, and read back from the spy's storage.
inline const int kDisplayDataType = qRegisterMetaType<zorv::DisplayDataVariant>("zorv::DisplayDataVariant");

// The display data a parameter object asked for in its `index`-th updateRequested.
inline zorv::DisplayDataVariant requested(const QSignalSpy& spy, int index = 0)
{
    const QVariant& argument = spy.at(index).at(0);
    EXPECT_EQ(argument.userType(), kDisplayDataType);
    return *static_cast<const zorv::DisplayDataVariant*>(argument.constData());
}
