/*
 * Checks the conversions between the device's settings values and the enumerations the views use.
 * Tables of pairs go through expectRoundTrips, which converts each device value to its view value
 * and the view value back again. Values without a counterpart are checked by the kind of
 * exception: std::invalid_argument on the way to the device, where refusal turns it into text for
 * comparing messages, and std::out_of_range on the way to the views. Input impedance differs in
 * that it converts texts and reads unmatched ones as Unknown.
 */
#include "settings/FootswitchSettingsConverters.h"
#include "settings/InputImpedance.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace GS = zorv::GlobalSettings;

// A plain aggregate, so that the tables can be written as brace pairs with the device value first.
template <typename Device, typename View>
struct Pair
{
    Device device;
    View view;
};

// Every device value converts to its view value, and every view value that the device can hold converts
// back to a device value that shows as that same view value.
template <typename Device, typename View, typename ToView, typename ToDevice>
void expectRoundTrips(const std::vector<Pair<Device, View>>& pairs, ToView toView, ToDevice toDevice)
{
    for (const auto& pair : pairs) {
        // Names the device number in a failure message, which would otherwise not tell which pair
        // of the loop failed.
        SCOPED_TRACE("device value " + std::to_string(static_cast<int>(pair.device)));
        EXPECT_EQ(toView(pair.device), pair.view);
        // The comparison is made on the view side because several device values may share one view
        // value. Six preset layouts show as Unknown, and Unknown converts back to a single layout,
        // so comparing device values would fail for at least five of them.
        EXPECT_EQ(toView(toDevice(pair.view)), pair.view);
    }
}

// Runs the call and returns the message of the std::invalid_argument it throws. Another kind of
// exception is not caught here and fails the test; a call that throws nothing yields a text that
// matches no expected message.
template <typename Call>
std::string refusal(Call call)
{
    try {
        call();
    } catch (const std::invalid_argument& error) {
        return error.what();
    }
    return "nothing thrown";
}

TEST(FootswitchSettingsConverters, DeviceValuesShowAsTheirViewValuesAndBack)
{
    using L = GS::PresetFootswitchModeLayout;
    // The first two template arguments are spelled out because they cannot be deduced from a
    // nested brace list. The songs table below is a finished vector, so its call needs none.
    expectRoundTrips<L, PresetModeLayout::Layout>(
        {{L::_6Presets, PresetModeLayout::SixPresets},
         {L::_3Effects3Presets, PresetModeLayout::ThreeEffectsThreePresets},
         // Listed twice in the table; the first pair wins.
         {L::_3Presets3Effects, PresetModeLayout::ThreePresetsThreeEffects},
         {L::_4Presets4Effects, PresetModeLayout::Unknown},
         {L::_4Effects4Presets, PresetModeLayout::Unknown},
         {L::_5Presets5Effects, PresetModeLayout::Unknown},
         {L::_5Effects5Presets, PresetModeLayout::Unknown},
         {L::_8Presets, PresetModeLayout::Unknown},
         {L::_10Presets, PresetModeLayout::Unknown}},
        PresetModeLayout::fromSDKLayout, PresetModeLayout::toSDKLayout);

    using S = GS::SongsFootswitchModeLayoutAuto;
    std::vector<Pair<S, SongsModeLayout::Layout>> songs;
    // The view numbers run one ahead of the device numbers: device 0 pairs with view 1, and device
    // 6 with view 7.
    for (int device = 0; device <= 6; ++device) {
        songs.push_back({static_cast<S>(device), static_cast<SongsModeLayout::Layout>(device + 1)});
    }
    expectRoundTrips(songs, SongsModeLayout::fromSDKLayout, SongsModeLayout::toSDKLayout);

    using D = GS::SongsLabelDisplay;
    expectRoundTrips<D, SongsLabelDisplay::Display>({{D::LabelAndPreset, SongsLabelDisplay::LabelAndPreset},
                                                     {D::LabelOnly, SongsLabelDisplay::LabelOnly}},
                                                    SongsLabelDisplay::fromSDKDisplay,
                                                    SongsLabelDisplay::toSDKDisplay);

    using E = GS::EffectsFootswitchModeLayout;
    expectRoundTrips<E, EffectsModeLayout::Layout>(
        {{E::_6Effects, EffectsModeLayout::SixEffects}, {E::_8Effects, EffectsModeLayout::EightEffects}},
        EffectsModeLayout::fromSDKLayout, EffectsModeLayout::toSDKLayout);

    using M = GS::ModeLayout;
    expectRoundTrips<M, ModeLayout::Layout>(
        {{M::Preset, ModeLayout::Preset}, {M::Effect, ModeLayout::Effect}}, ModeLayout::fromSDKLayout,
        ModeLayout::toSDKLayout);

    using T = GS::TapLed;
    expectRoundTrips<T, TapLed::Value>(
        {{T::On, TapLed::On}, {T::Momentary, TapLed::Momentary}, {T::Off, TapLed::Off}},
        TapLed::fromSDKTapLed, TapLed::toSDKTapLed);

    using P = GS::TapTempoMode;
    expectRoundTrips<P, TapTempoMode::Mode>(
        {{P::Global, TapTempoMode::Global}, {P::Preset, TapTempoMode::Preset}},
        TapTempoMode::fromSDKTapTempoMode, TapTempoMode::toSDKTapTempoMode);

    using C = GS::DefaultFootswitchColorActive;
    // Off, Dim and the full shades listed here are the colours with a device value; white and the
    // dimmed shades are checked as refused further down.
    expectRoundTrips<C, FootswitchColors::Rgb>({{C::Off, FootswitchColors::Off},
                                                {C::Dim, FootswitchColors::Dim},
                                                {C::Pink, FootswitchColors::PinkFull},
                                                {C::Red, FootswitchColors::RedFull},
                                                {C::Orange, FootswitchColors::OrangeFull},
                                                {C::Yellow, FootswitchColors::YellowFull},
                                                {C::Green, FootswitchColors::GreenFull},
                                                {C::Cyan, FootswitchColors::CyanFull},
                                                {C::Blue, FootswitchColors::BlueFull},
                                                {C::Purple, FootswitchColors::PurpleFull}},
                                               DefaultFootswitchColor::fromSDKColor,
                                               DefaultFootswitchColor::toSDKColor);

    using B = GS::SceneChangeBehavior;
    expectRoundTrips<B, SceneChangeBehavior::Behavior>(
        {{B::Retain, SceneChangeBehavior::Retain}, {B::Revert, SceneChangeBehavior::Revert}},
        SceneChangeBehavior::fromSDKSceneBehavior, SceneChangeBehavior::toSDKSceneBehavior);
}

// Unlike the Unknown of the songs and effects layouts, this one is accepted on the way back. The
// test leaves open which layout comes out, as long as it is none of the three that have a view
// value of their own.
TEST(FootswitchSettingsConverters, UnknownPresetLayoutGoesBackAsALayoutWithoutAViewOfItsOwn)
{
    const GS::PresetFootswitchModeLayout device = PresetModeLayout::toSDKLayout(PresetModeLayout::Unknown);
    EXPECT_NE(device, GS::PresetFootswitchModeLayout::_6Presets);
    EXPECT_NE(device, GS::PresetFootswitchModeLayout::_3Presets3Effects);
    EXPECT_NE(device, GS::PresetFootswitchModeLayout::_3Effects3Presets);
}

TEST(FootswitchSettingsConverters, ViewValuesTheDeviceCannotHoldAreRefusedByName)
{
    // The messages end in the mangled name of the view type, as the Itanium C++ ABI spells it:
    // N10ModeLayout6LayoutE is ModeLayout::Layout, with each name preceded by its length. Renaming
    // one of these enumerations, or building with another mangling scheme, changes the expected
    // text.
    const std::string prefix = "Cannot retrieve map key for a given value of type ";
    EXPECT_EQ(refusal([] { ModeLayout::toSDKLayout(ModeLayout::Daw); }), prefix + "N10ModeLayout6LayoutE");
    EXPECT_EQ(refusal([] { ModeLayout::toSDKLayout(ModeLayout::Unknown); }),
              prefix + "N10ModeLayout6LayoutE");
    EXPECT_EQ(refusal([] { SongsModeLayout::toSDKLayout(SongsModeLayout::Unknown); }),
              prefix + "N15SongsModeLayout6LayoutE");
    EXPECT_EQ(refusal([] { SongsLabelDisplay::toSDKDisplay(SongsLabelDisplay::Unknown); }),
              prefix + "N17SongsLabelDisplay7DisplayE");
    EXPECT_EQ(refusal([] { EffectsModeLayout::toSDKLayout(EffectsModeLayout::Unknown); }),
              prefix + "N17EffectsModeLayout6LayoutE");
    for (const FootswitchColors::Rgb color :
         {FootswitchColors::RedDimmed, FootswitchColors::PinkDimmed, FootswitchColors::WhiteFull,
          FootswitchColors::WhiteDimmed, FootswitchColors::Default}) {
        SCOPED_TRACE(color);
        EXPECT_EQ(refusal([color] { DefaultFootswitchColor::toSDKColor(color); }),
                  prefix + "N16FootswitchColors3RgbE");
    }
    // A number outside the enumeration, as a view may write one.
    EXPECT_EQ(refusal([] { TapLed::toSDKTapLed(static_cast<TapLed::Value>(3)); }),
              prefix + "N6TapLed5ValueE");
}

TEST(FootswitchSettingsConverters, DeviceValuesWithoutAPairAreOutOfRange)
{
    // The numbers 3, 9 and 10 match the count of pairs listed above for tap LED, preset layouts
    // and colours, so each is the first number past its table when the device counts from 0
    // without gaps.
    EXPECT_THROW(TapLed::fromSDKTapLed(static_cast<GS::TapLed>(3)), std::out_of_range);
    EXPECT_THROW(PresetModeLayout::fromSDKLayout(static_cast<GS::PresetFootswitchModeLayout>(9)),
                 std::out_of_range);
    EXPECT_THROW(DefaultFootswitchColor::fromSDKColor(static_cast<GS::DefaultFootswitchColorActive>(10)),
                 std::out_of_range);
}

TEST(InputImpedance, TextsConvertExactlyAndUnknownHasNoText)
{
    const std::vector<std::pair<std::string, InputImpedance::Value>> modes = {
        {"auto", InputImpedance::Auto},
        {"22k", InputImpedance::Fixed22k},
        {"22k+330p", InputImpedance::Fixed22kPlusCap},
        {"330k", InputImpedance::Fixed330k},
        {"330k+330p", InputImpedance::Fixed330kPlusCap},
        {"1M", InputImpedance::Fixed1m},
        {"1M+330p", InputImpedance::Fixed1mPlusCap},
    };
    for (const auto& [text, value] : modes) {
        SCOPED_TRACE(text);
        EXPECT_EQ(InputImpedance::fromSDKValue(text), value);
        EXPECT_EQ(InputImpedance::toSDKValue(value), text);
    }
    // Near misses: matching is exact in case and spacing, so "Auto", "1m" and "22k " with its
    // trailing space all read as Unknown instead of the value they resemble.
    for (const char* text : {"", "Auto", "1m", "22k ", "330k+330P", "unknown"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(InputImpedance::fromSDKValue(text), InputImpedance::Unknown);
    }
    const std::string refused = "Cannot retrieve map key for a given value of type N14InputImpedance5ValueE";
    // Unknown works in one direction only. A text that read as Unknown cannot be written back, so
    // a caller has to expect the exception.
    EXPECT_EQ(refusal([] { InputImpedance::toSDKValue(InputImpedance::Unknown); }), refused);
}

} // namespace
