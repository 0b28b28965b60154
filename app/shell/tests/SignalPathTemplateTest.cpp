#include "shell/SignalPathTemplate.h"

#include <QMetaEnum>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(SignalPathTemplate, EveryTemplateConvertsBothWaysToTheEqualValue)
{
    for (uint32_t value = 0; value <= 11; ++value) {
        const auto sdkType = static_cast<zorv::TemplateType>(value);
        const SignalPathTemplate::Type viewType = SignalPathTemplate::fromTemplateType(sdkType);
        EXPECT_EQ(static_cast<uint32_t>(viewType), value);
        EXPECT_EQ(SignalPathTemplate::toTemplateType(viewType), sdkType) << value;
    }
    EXPECT_EQ(SignalPathTemplate::fromTemplateType(zorv::TemplateType::GtrMicMix2),
              SignalPathTemplate::GtrMicMix2);
    EXPECT_EQ(SignalPathTemplate::toTemplateType(SignalPathTemplate::MicSplit), zorv::TemplateType::MicSplit);
}

TEST(SignalPathTemplate, ValuesOutsideTheTwelveFailEachWithItsOwnError)
{
    for (int value : {12, -1}) {
        try {
            SignalPathTemplate::toTemplateType(static_cast<SignalPathTemplate::Type>(value));
            ADD_FAILURE() << "no error for " << value;
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "Cannot match signal path template to template type");
        }
    }
    EXPECT_THROW(SignalPathTemplate::fromTemplateType(static_cast<zorv::TemplateType>(12)),
                 std::out_of_range);
}

TEST(SignalPathTemplate, EnumerationIsVisibleToTheViews)
{
    const QMetaEnum type = QMetaEnum::fromType<SignalPathTemplate::Type>();
    EXPECT_EQ(type.keyCount(), 12);
    EXPECT_EQ(type.keyToValue("GtrMicParallel"), 6);
    EXPECT_STREQ(type.valueToKey(11), "MicSplit");
}

} // namespace
