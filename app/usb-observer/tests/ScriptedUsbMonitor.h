#pragma once

#include "usb-observer/UsbMonitor.h"

#include <memory>
#include <optional>
#include <utility>

// Stands in for udev: a test attaches and detaches devices by hand. It tells the test, through a shared
// flag, when its owner has destroyed it.
class ScriptedUsbMonitor final : public UsbMonitor
{
public:
    struct Script
    {
        Listener listener;
        bool destroyed = false;

        void attach(std::optional<UsbObserver::UsbId> ids) { notify(Change::Attached, ids); }
        void detach(std::optional<UsbObserver::UsbId> ids) { notify(Change::Detached, ids); }

    private:
        void notify(Change change, std::optional<UsbObserver::UsbId> ids)
        {
            if (!destroyed && listener) {
                listener(change, ids);
            }
        }
    };

    explicit ScriptedUsbMonitor(std::shared_ptr<Script> script) : mScript(std::move(script)) {}
    ~ScriptedUsbMonitor() override
    {
        mScript->destroyed = true;
        mScript->listener = nullptr;
    }

    void start(Listener listener) override { mScript->listener = std::move(listener); }

private:
    std::shared_ptr<Script> mScript;
};
