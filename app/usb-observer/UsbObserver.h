#pragma once

#include <QMetaType>
#include <QObject>

#include <cstdint>
#include <memory>
#include <ostream>
#include <vector>

class UsbMonitor;

// Reports USB HID devices of a watch list as they are attached and detached. Devices already attached when
// it is built are not reported (scan for them). Build, use and destroy it on one thread with an event
// loop; the signals are emitted there.
class UsbObserver : public QObject
{
    Q_OBJECT

public:
    struct UsbId
    {
        // In a watch list, 0 means "any".
        std::uint16_t vendorId = 0;
        std::uint16_t productId = 0;

        friend bool operator==(const UsbId& left, const UsbId& right)
        {
            return left.vendorId == right.vendorId && left.productId == right.productId;
        }
        friend bool operator!=(const UsbId& left, const UsbId& right) { return !(left == right); }
        friend void PrintTo(const UsbId& id, std::ostream* out)
        {
            *out << '(' << id.vendorId << ", " << id.productId << ')';
        }
    };

    // Watches the machine's devices through udev.
    explicit UsbObserver(std::vector<UsbObserver::UsbId> ids);
    // Watches what the given monitor reports; a monitor that failed to start leaves the observer silent.
    UsbObserver(std::vector<UsbObserver::UsbId> ids, std::unique_ptr<UsbMonitor> monitor);
    ~UsbObserver() override;

    // Whether some entry has the device's vendor id or vendor id 0. Product ids are not compared here:
    // only devices that match an entry as a whole get this far.
    static bool contains_match(const std::vector<UsbObserver::UsbId>& ids, const UsbObserver::UsbId& id);

signals:
    void deviceAdded(UsbObserver::UsbId id);
    void deviceRemoved(UsbObserver::UsbId id);

private:
    class impl;
    std::unique_ptr<impl> mImpl;
};

Q_DECLARE_METATYPE(UsbObserver::UsbId)
