/*
 * Runs parseHidId over a table of texts and compares the bus and ids it returns with the expected
 * ones. Well-formed texts give ids whatever their bus, while malformed ones give an unknown bus
 * and no ids.
 */
#include "usb-observer/HidId.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using UsbId = UsbObserver::UsbId;

TEST(HidIdTest, ReadsBusVendorAndProduct)
{
    // The rejected rows cover null and empty text, a missing, extra or empty field, a "0x" prefix,
    // a minus sign, a twelve-digit field, a non-hex digit and a leading space.
    const struct
    {
        const char* text;
        HidId::Bus bus;
        std::optional<UsbId> ids;
    } cases[] = {
        {"0003:0000046D:0000C52B", HidId::Bus::Usb, UsbId{0x046d, 0xc52b}},
        {"0003:0000abcd:00000001", HidId::Bus::Usb, UsbId{0xabcd, 0x0001}},
        // Bluetooth and I2C devices are not USB devices.
        {"0005:0000046D:0000B01A", HidId::Bus::Other, UsbId{0x046d, 0xb01a}},
        {"0018:000004F3:00003057", HidId::Bus::Other, UsbId{0x04f3, 0x3057}},
        // Ids wider than USB's are cut to 16 bits.
        {"0003:0001046D:0002C52B", HidId::Bus::Usb, UsbId{0x046d, 0xc52b}},
        {nullptr, HidId::Bus::Unknown, std::nullopt},
        {"", HidId::Bus::Unknown, std::nullopt},
        {"0003:0000046D", HidId::Bus::Unknown, std::nullopt},
        {"0003:0000046D:0000C52B:0001", HidId::Bus::Unknown, std::nullopt},
        {"0003:0000046D:", HidId::Bus::Unknown, std::nullopt},
        {"0003:0x46D:0000C52B", HidId::Bus::Unknown, std::nullopt},
        {"0003:-0000046:0000C52B", HidId::Bus::Unknown, std::nullopt},
        {"0003:00000000046D:0000C52B", HidId::Bus::Unknown, std::nullopt},
        {"0003:0000046D:0000C52G", HidId::Bus::Unknown, std::nullopt},
        {" 0003:0000046D:0000C52B", HidId::Bus::Unknown, std::nullopt},
    };
    // The checks do not stop the loop, so the streamed text tells which row failed.
    for (const auto& c : cases) {
        const HidId id = parseHidId(c.text);
        EXPECT_EQ(id.bus, c.bus) << (c.text ? c.text : "(null)");
        EXPECT_EQ(id.ids, c.ids) << (c.text ? c.text : "(null)");
    }
}

} // namespace
