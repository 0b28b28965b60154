#pragma once

#include <string>

namespace zorv {

// A transport device that is opened by an id before frames can move over it.
class IDevice
{
public:
    virtual ~IDevice() = default;

    virtual bool openDevice(const std::string& id) = 0;
    virtual bool isOpen() = 0;
    virtual void closeDevice() = 0;
};

} // namespace zorv
