#pragma once

#include "Connection/DeviceInfo.h"

#include <QMetaType>

#include <vector>

// Device descriptions as they travel between the bridge and the device list in queued connections. Kept
// apart from the bridge so that the device list can carry them without the bridge's whole header.
Q_DECLARE_METATYPE(zorv::DeviceInfo)
Q_DECLARE_METATYPE(std::vector<zorv::DeviceInfo>)
