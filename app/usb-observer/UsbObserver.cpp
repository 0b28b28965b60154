#include "usb-observer/UsbObserver.h"

#include "usb-observer/UdevUsbMonitor.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace {

// The platform's matching criteria: a device matches an entry when each of the entry's non-zero ids equals
// the device's.
bool matchesSomeEntry(const std::vector<UsbObserver::UsbId>& ids, const UsbObserver::UsbId& id)
{
    return std::any_of(ids.begin(), ids.end(), [&id](const UsbObserver::UsbId& entry) {
        return (entry.vendorId == 0 || entry.vendorId == id.vendorId) &&
               (entry.productId == 0 || entry.productId == id.productId);
    });
}

} // namespace

class UsbObserver::impl
{
public:
    using Callback = std::function<void(UsbId)>;

    impl(std::vector<UsbId> ids, Callback attached, Callback detached, std::unique_ptr<UsbMonitor> monitor)
        : mIds(std::move(ids)), mAttached(std::move(attached)), mDetached(std::move(detached)),
          mMonitor(std::move(monitor))
    {
        if (mMonitor) {
            mMonitor->start([this](UsbMonitor::Change change, std::optional<UsbId> ids) {
                if (change == UsbMonitor::Change::Attached) {
                    onDeviceAdded(ids);
                } else {
                    onDeviceRemoved(ids);
                }
            });
        }
    }

    // A device whose ids cannot be read passes the platform matching (it cannot be told apart) and is
    // reported with ids (0, 0): on attach only to a list that takes any vendor, on detach always, so that
    // the owner can look again at what is left.
    void onDeviceAdded(const std::optional<UsbId>& read)
    {
        if (read && !matchesSomeEntry(mIds, *read)) {
            return;
        }
        const UsbId id = read.value_or(UsbId{});
        if (contains_match(mIds, id)) {
            mAttached(id);
        }
    }

    void onDeviceRemoved(const std::optional<UsbId>& read)
    {
        if (read && !matchesSomeEntry(mIds, *read)) {
            return;
        }
        mDetached(read.value_or(UsbId{}));
    }

private:
    std::vector<UsbId> mIds;
    Callback mAttached;
    Callback mDetached;
    // Last, so that it goes first: no notice arrives once the rest is being destroyed.
    std::unique_ptr<UsbMonitor> mMonitor;
};

UsbObserver::UsbObserver(std::vector<UsbObserver::UsbId> ids)
    : UsbObserver(std::move(ids), std::make_unique<UdevUsbMonitor>())
{
}

UsbObserver::UsbObserver(std::vector<UsbObserver::UsbId> ids, std::unique_ptr<UsbMonitor> monitor)
{
    qRegisterMetaType<UsbObserver::UsbId>("UsbObserver::UsbId");
    mImpl = std::make_unique<impl>(
        std::move(ids), [this](UsbId id) { emit deviceAdded(id); },
        [this](UsbId id) { emit deviceRemoved(id); }, std::move(monitor));
}

UsbObserver::~UsbObserver() = default;

bool UsbObserver::contains_match(const std::vector<UsbObserver::UsbId>& ids, const UsbObserver::UsbId& id)
{
    return std::any_of(ids.begin(), ids.end(), [&id](const UsbObserver::UsbId& entry) {
        return entry.vendorId == 0 || entry.vendorId == id.vendorId;
    });
}
