/*
 * Checks Translator's conversions between control positions, wire values and display data, first
 * without a connected device and then against the simulated device's catalogue. The describe
 * overloads flatten a result to its type and value as one string, so a comparison fails when
 * either differs, and errorOf does the same for a thrown error by reducing it to its message. The
 * tests with a device build their own Translator over the one bridge the suite shares, so they
 * depend on that connection having been made before them.
 */
#include "signal-chain/Translator.h"

#include "device-bridge/ConnectionManager.h"
#include "signal-chain/tests/SimulatedDevice.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QStringList>
#include <QVariantMap>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace {

// The type name comes first, so a float and a double of equal value stay distinct: QVariant(0.5f)
// gives "float 0.5", QVariant(0.5) gives "double 0.5".
std::string describe(const QVariant& value)
{
    return std::string(QMetaType::typeName(value.userType())) + " " + value.toString().toStdString();
}

// The leading index separates alternatives that print alike: true gives "3 1", while the integer 1
// gives "1 1".
std::string describe(const ParameterValueVariant& value)
{
    return std::to_string(value.index()) + " " +
           std::visit(
               [](const auto& alternative) -> std::string {
                   using T = std::decay_t<decltype(alternative)>;
                   // These branches must be chosen at compile time, because QString::number in the
                   // last one does not accept a monostate or a std::string.
                   if constexpr (std::is_same_v<T, std::monostate>) {
                       return "empty";
                   } else if constexpr (std::is_same_v<T, std::string>) {
                       return alternative;
                   } else {
                       // A bool is promoted to int here and prints as 1 or 0; a float is widened
                       // to double and prints with up to six significant digits.
                       return QString::number(alternative).toStdString();
                   }
               },
               value);
}

// A call that does not throw yields "no error", which differs from the messages the tests expect,
// so a missing exception fails the comparison. Exceptions not derived from std::exception pass
// through to the test framework.
std::string errorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "no error";
}

TEST(TranslatorCastTest, EachSupportedTypeBecomesItsAlternative)
{
    struct Case
    {
        QVariant input;
        std::string expected;
    };
    // For 0.1 the index 2 is what shows the narrowing, since the float and the double both print
    // as 0.1 at six digits.
    const std::vector<Case> cases = {
        {QVariant(true), "3 1"},
        {QVariant(-7), "1 -7"},
        // A double is narrowed, so 0.1 arrives as the float nearest to it.
        {QVariant(0.5), "2 0.5"},
        {QVariant(0.1), "2 " + QString::number(0.1f).toStdString()},
        {QVariant(0.25f), "2 0.25"},
        {QVariant(QStringLiteral("Größe")), "4 Größe"},
        {QVariant(QString()), "4 "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(describe(Translator::cast(c.input)), c.expected) << describe(c.input);
    }
    // Nothing is lost in the narrowing of a double that a float holds exactly.
    EXPECT_EQ(Translator::cast(QVariant(0.5)), Translator::cast(QVariant(0.5f)));
}

TEST(TranslatorCastTest, OtherTypesAreRefused)
{
    // The type itself decides, not whether the value would convert: 7u and qlonglong(7) would fit
    // an int, and a QChar or QByteArray could become a string, yet they are refused. An invalid
    // QVariant is refused too, rather than becoming the empty alternative.
    const std::vector<QVariant> unsupported = {QVariant(),
                                               QVariant(7u),
                                               QVariant(qlonglong(7)),
                                               QVariant(qulonglong(7)),
                                               QVariant(QChar('a')),
                                               QVariant(QStringList{QStringLiteral("a")}),
                                               QVariant(QVariantMap{}),
                                               QVariant(QByteArray("a"))};
    for (const QVariant& value : unsupported) {
        EXPECT_EQ(errorOf([&] { Translator::cast(value); }), "unsupported type") << value.typeName();
    }
}

TEST(TranslatorCastTest, WireValuesKeepTheirTypeAcrossTheDifferentOrder)
{
    // The expected indexes are those of ParameterValueVariant, so the conversion has to go by type
    // and not copy the source's index.
    EXPECT_EQ(describe(Translator::castWireVal(zorv::WireValueVariant(3))), "1 3");
    EXPECT_EQ(describe(Translator::castWireVal(zorv::WireValueVariant(0.75f))), "2 0.75");
    // The explicit std::string matters: under the older std::variant conversion rules a bare
    // literal could select bool instead.
    EXPECT_EQ(describe(Translator::castWireVal(zorv::WireValueVariant(std::string("mid")))), "4 mid");
    EXPECT_EQ(describe(Translator::castWireVal(zorv::WireValueVariant(true))), "3 1");
}

TEST(TranslatorWithoutDeviceTest, PlaceholdersComeBackForEveryUnitAndParameter)
{
    // No connection is requested on this bridge, so the catalogue cannot answer.
    ConnectionManager bridge;
    const Translator translator(bridge, nullptr);
    struct Case
    {
        QString unit;
        std::string parameter;
        QVariant value;
    };
    // Known, unknown and empty unit names are mixed with the four accepted value types, to show
    // that the placeholder depends on neither.
    const std::vector<Case> cases = {{QStringLiteral("ACD_KV30Brilliant"), "volume", QVariant(0.5f)},
                                     {QStringLiteral("ACD_KV30Brilliant"), "gatePreset", QVariant(2)},
                                     {QStringLiteral("ACD_NoSuchUnit"), "bypass", QVariant(true)},
                                     {QString(), "", QVariant(QStringLiteral("mid"))}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit.toStdString() + "/" + c.parameter);
        EXPECT_EQ(describe(translator.translatePositionValue(c.unit, c.parameter, c.value)), "int 0");
        EXPECT_EQ(describe(translator.translateWireValue(c.unit, c.parameter, c.value)), "QString ?");
        EXPECT_EQ(translator.getDisplayDataVariant(c.unit, c.parameter, c.value),
                  zorv::DisplayDataVariant(zorv::KnobDisplayData{{"?", "?"}, 0.0f, ""}));
        EXPECT_EQ(translator.getPositionFromDisplayValue(c.unit, c.parameter, 5.0f), 0.0f);
        EXPECT_EQ(translator.translatePositionValZorv(c.unit.toStdString(), c.parameter, 0.5f),
                  zorv::WireValueVariant(0));
    }
    // An unsupported value is refused before the bridge is asked.
    EXPECT_EQ(errorOf([&] { translator.translatePositionValue(QStringLiteral("ACD_X"), "x", QVariant(7u)); }),
              "unsupported type");
    // If the bridge were asked first, its placeholder would come back and errorOf would return "no
    // error".
    EXPECT_EQ(errorOf([&] { translator.translateWireValue(QStringLiteral("ACD_X"), "x", QVariant()); }),
              "unsupported type");
}

TEST(TranslatorQmlTypeTest, TheViewsCanNameTheTypeButNotCreateIt)
{
    // The type has to be registered before setData compiles the document, or the import itself
    // would fail.
    registerTranslatorQmlType();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQml 2.15\nimport com.quarne.Translator 1.0\nTranslator {}", QUrl());
    // An error alone proves little, as a failed import would also raise one; the message checked
    // next ties it to the refused creation.
    EXPECT_TRUE(component.isError());
    EXPECT_TRUE(component.errorString().contains(QStringLiteral("Translator is provided by the application")))
        << component.errorString().toStdString();
}

// The conversions of a real unit's controls, answered by the simulated device's catalogue.
class TranslatorWithDeviceTest : public SimulatedDeviceSuite
{
protected:
    const QString mAmp = QString::fromStdString(SimulatedDevice::kAmp);
};

TEST_F(TranslatorWithDeviceTest, PositionsBecomeWireValuesThatTranslateBackToTheirText)
{
    const Translator translator(sDevice->manager(), nullptr);
    struct Case
    {
        std::string parameter;
        QVariant position;
        std::string wire;
        std::string text;
        // Index of the expected alternative in DisplayDataVariant: 0 for the volume, 1 for the
        // gate preset and 3 for the bypass.
        std::size_t displayAlternative;
    };
    // The gate preset can be given as a number or as its display text: 2 becomes the wire value
    // "mid", shown as "Mid", and "Super" becomes "super".
    const std::vector<Case> cases = {
        {"volume", QVariant(0.5f), "float 0.5", "5.0", 0},
        // A double position is the same position.
        {"volume", QVariant(0.25), "float 0.25", "2.5", 0},
        {"gatePreset", QVariant(2), "QString mid", "Mid", 1},
        {"gatePreset", QVariant(QStringLiteral("Super")), "QString super", "Super", 1},
        {"bypass", QVariant(true), "bool true", "On", 3},
        {"bypass", QVariant(false), "bool false", "Off", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parameter + " " + describe(c.position));
        // The wire value produced here is the input of the two calls below, so a volume of 0.5
        // goes out as float 0.5 and must read back as "5.0".
        const QVariant wire = translator.translatePositionValue(mAmp, c.parameter, c.position);
        EXPECT_EQ(describe(wire), c.wire);
        EXPECT_EQ(describe(translator.translateWireValue(mAmp, c.parameter, wire)), "QString " + c.text);
        EXPECT_EQ(translator.getDisplayDataVariant(mAmp, c.parameter, wire).index(), c.displayAlternative);
    }
    EXPECT_EQ(translator.translatePositionValZorv(SimulatedDevice::kAmp, "volume", 0.5f),
              zorv::WireValueVariant(0.5f));
}

// The inverse direction: a displayed volume of 5.0 lies at position 0.5, and 10.0 at the end of
// the range, 1.0.
TEST_F(TranslatorWithDeviceTest, DisplayNumbersGiveTheirPositions)
{
    const Translator translator(sDevice->manager(), nullptr);
    EXPECT_FLOAT_EQ(translator.getPositionFromDisplayValue(mAmp, "volume", 5.0f), 0.5f);
    EXPECT_FLOAT_EQ(translator.getPositionFromDisplayValue(mAmp, "volume", 10.0f), 1.0f);
}

// With a device connected, an unknown unit or control throws instead of giving the placeholder
// that a bridge without a device returns.
TEST_F(TranslatorWithDeviceTest, CatalogueErrorsReachTheCallerButUnsupportedTypesFailFirst)
{
    const Translator translator(sDevice->manager(), nullptr);
    EXPECT_ANY_THROW(
        translator.translatePositionValue(QStringLiteral("ACD_NoSuchUnit"), "volume", QVariant(0.5f)));
    EXPECT_ANY_THROW(translator.translateWireValue(mAmp, "noSuchControl", QVariant(0.5f)));
    // Both the unit and the value type are wrong here, so the message reveals which check runs
    // first.
    EXPECT_EQ(errorOf([&] {
                  translator.translatePositionValue(QStringLiteral("ACD_NoSuchUnit"), "volume",
                                                    QVariant(qlonglong(1)));
              }),
              "unsupported type");
}

} // namespace
