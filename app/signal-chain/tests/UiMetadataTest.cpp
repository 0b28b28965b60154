// The built-in UI extender document against the unit catalogue it is generated from: every registered unit
// has a record of its own, laid out from its control definition unless a hand-made record replaces it.
#include "signal-chain/AssetsProvider.h"

#include "dsp4-acd/AcdDatabase/AcdDspUnitDatabase.h"
#include "dsp4-acd/Acds/AcdDefinitionTexts.h"
#include "dsp4-acd/FxLoops/FxLoopEntries.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

QJsonObject parseFile(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError)
        << path.toStdString() << ": " << error.errorString().toStdString();
    EXPECT_TRUE(document.isObject()) << path.toStdString();
    return document.object();
}

// The controls the editor shows for a unit, in its control definition's order; the bypass is the footswitch.
QStringList visibleControls(const std::string& unitId)
{
    QStringList ids;
    const char* text = zorv::cddDefinitionText(unitId);
    if (text == nullptr) {
        return ids;
    }
    const QJsonArray ui = QJsonDocument::fromJson(QByteArray(text)).object().value("ui").toArray();
    for (const QJsonValue control : ui) {
        const QString id = control.toObject().value("controlId").toString();
        if (id != QLatin1String("bypass")) {
            ids.append(id);
        }
    }
    return ids;
}

QStringList strings(const QJsonValue& value)
{
    QStringList list;
    for (const QJsonValue element : value.toArray()) {
        list.append(element.toString());
    }
    return list;
}

class UiMetadataTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The effects loops do not register themselves; the current-preset model adds them.
        for (const AcdDatabaseEntry* entry : {&dbACD_FxLoop3, &dbACD_FxLoop4, &dbACD_FxLoop3_4}) {
            AcdDspUnitDatabase::instance()->add(entry);
        }
    }

    void SetUp() override
    {
        mModules = parseFile(AssetsProvider::kDefaultDocumentPath).value("modules").toObject();
        mHandmade = parseFile(QStringLiteral(ZQ_UI_METADATA_HANDMADE)).value("modules").toObject();
    }

    bool generated(const QString& unit) const { return !mHandmade.contains(unit); }

    const AssetsProvider mAssets{std::nullopt};
    QJsonObject mModules;
    QJsonObject mHandmade;
};

TEST_F(UiMetadataTest, EveryRegisteredUnitHasARecordListingItsVisibleControlsInOrder)
{
    const std::set<std::string> ids = AcdDspUnitDatabase::instance()->getIds();
    ASSERT_GT(ids.size(), 300u);
    for (const char* loop : {"ACD_FxLoop3", "ACD_FxLoop4", "ACD_FxLoop3_4"}) {
        EXPECT_EQ(ids.count(loop), 1u) << loop;
    }
    int generatedCount = 0;
    for (const std::string& id : ids) {
        const QString unit = QString::fromStdString(id);
        ASSERT_TRUE(mModules.value(unit).isObject()) << id;
        if (!generated(unit)) {
            continue;
        }
        ++generatedCount;
        const QJsonObject area = mModules.value(unit).toObject().value("parameters").toObject();
        const QStringList expected = visibleControls(id);
        EXPECT_EQ(strings(area.value("order")), expected) << id;
        const QJsonObject controls = area.value("controls").toObject();
        EXPECT_EQ(controls.size(), expected.size()) << id;
        for (const QString& control : expected) {
            EXPECT_TRUE(controls.value(control).isObject()) << id << " " << control.toStdString();
        }
    }
    EXPECT_GT(generatedCount, 300);
}

// Every unit definition of the catalogue, not only the ones with a unit class, has its record.
TEST_F(UiMetadataTest, EveryCatalogueDefinitionHasARecord)
{
    for (const zorv::AcdDefinitionText& definition : zorv::kListedAcdTexts) {
        EXPECT_TRUE(mModules.value(definition.quarneId).isObject()) << definition.quarneId;
    }
    for (const zorv::AcdDefinitionText& definition : zorv::kListedCddTexts) {
        const QString unit = definition.quarneId;
        if (generated(unit)) {
            EXPECT_EQ(mAssets.parametersList(unit), visibleControls(definition.quarneId))
                << definition.quarneId;
        }
    }
}

TEST_F(UiMetadataTest, AHandMadeRecordIsShippedAsWritten)
{
    ASSERT_FALSE(mHandmade.isEmpty());
    for (auto it = mHandmade.begin(); it != mHandmade.end(); ++it) {
        EXPECT_EQ(mModules.value(it.key()), it.value()) << it.key().toStdString();
    }
    // A catalogue unit with a hand-made record keeps its own order, which is not the definition's.
    ASSERT_TRUE(mHandmade.contains("ACD_Pewtrel"));
    EXPECT_NE(mAssets.parametersList("ACD_Pewtrel"), visibleControls("ACD_Pewtrel"));
    EXPECT_EQ(mAssets.staticNodeImagePath("ACD_Boost"), "qrc:/vexaapp-assets/boost");
}

// The node model draws a unit as the placeholder when its panel image is the placeholder's or does not exist;
// its controls then come from the placeholder's "param". A generated record avoids all of that.
TEST_F(UiMetadataTest, GeneratedRecordsAreDrawnAsThemselves)
{
    const QString placeholderPanel = mAssets.detailedNodeImagePath(AssetsProvider::kPlaceholderBlockId);
    const QSet<QString> panelStyles{"Combo", "Preamp", "Head", "Pedal",        "WidePedal",
                                    "EQ",    "WideEQ", "IR",   "ParametricEQ", "SynthPedal"};
    for (auto it = mModules.begin(); it != mModules.end(); ++it) {
        const QString unit = it.key();
        if (!generated(unit)) {
            continue;
        }
        const std::string id = unit.toStdString();
        const QString detailed = mAssets.detailedNodeImagePath(unit);
        EXPECT_NE(detailed, placeholderPanel) << id;
        EXPECT_TRUE(AssetsProvider::assetExists(detailed)) << id;
        EXPECT_NE(mAssets.staticNodeImagePathOrPlaceholderPath(unit),
                  AssetsProvider::kPlaceholderBlockStaticImagePath)
            << id;
        EXPECT_FALSE(mAssets.isCombo(unit)) << id;
        EXPECT_TRUE(panelStyles.contains(mAssets.nodePanelStyle(unit))) << id;
        const auto [rows, perRow] = mAssets.parametersLayoutData(mAssets.parametersLayout(unit));
        EXPECT_GT(rows, 0) << id;
        EXPECT_GT(perRow, 0) << id;
        for (const QString& control : mAssets.parametersList(unit)) {
            EXPECT_NE(control, AssetsProvider::kPlaceholderParameterId) << id;
            EXPECT_TRUE(mAssets.retrieveParametersControlProperty(unit, control, "asset").isString())
                << id << " " << control.toStdString();
            EXPECT_FALSE(mAssets.parameterLegend(unit, control).isEmpty())
                << id << " " << control.toStdString();
        }
    }
}

// The widget a control is drawn with follows its display type, and the pickers follow the control's role.
TEST_F(UiMetadataTest, ControlsAreDrawnWithTheWidgetTheirKindCallsFor)
{
    struct Case
    {
        const char* unit;
        const char* control;
        const char* asset;
    };
    const Case kCases[] = {
        {"ACD_ZFQ1176", "input", "knob_pedal_black"},
        {"ACD_ZFQ1176", "ratio", "knob_chicken_black"},
        {"ACD_ZFQ1176", "metermode", "switch_toggle_chrome"},
        {"ACD_ZFQ1176", "displaymetervalue", "meter_vu_needle"},
        {"ACD_StepFilter", "filtertype", "switch_three_way_chrome"},
        {"ACD_StepFilter", "step1fc", "slider_handle_chrome"},
        {"ACD_TenBandEQMono", "band10", "slider_handle_chrome"},
        {"ACD_BluesVzkIVCabIR", "gain", "knob_amp_chrome"},
        {"ACD_BluesVzkIVCabIR", "cabsimid", "picker_cabinet"},
        {"ACD_BluesVzkIVCabIR", "micposition", "picker_mic"},
        {"ACD_UserIRZQV", "sicid", "picker_ir"},
        {"ACD_FiveBandParamEQ", "filter2gaindb", "knob_eq_grey"},
    };
    for (const Case& c : kCases) {
        ASSERT_TRUE(generated(c.unit)) << c.unit;
        EXPECT_EQ(mAssets.retrieveParametersControlProperty(c.unit, c.control, "asset").toString(), c.asset)
            << c.unit << " " << c.control;
    }

    const std::pair<const char*, const char*> kPanels[] = {
        {"ACD_BigFuzz", "Pedal"},        {"ACD_StepFilter", "WidePedal"},
        {"ACD_BluesVzkIVCabIR", "Head"}, {"ACD_TenBandEQMono", "WideEQ"},
        {"ACD_ZqBassGraphicEQ7", "EQ"},  {"ACD_FiveBandParamEQ", "ParametricEQ"},
        {"ACD_UserIRZQV", "IR"},         {"ACD_GuitarSynth", "SynthPedal"},
    };
    for (const auto& [unit, style] : kPanels) {
        EXPECT_EQ(mAssets.nodePanelStyle(unit), style) << unit;
    }
    // Pedals carry their footswitch; amps do not.
    EXPECT_TRUE(mAssets.hasFootswitch("ACD_BigFuzz"));
    EXPECT_FALSE(mAssets.hasFootswitch("ACD_BluesVzkIVCabIR"));
    // An EQ's bands stand in one row; a unit with few controls gets a small grid.
    EXPECT_EQ(mAssets.parametersLayout("ACD_TenBandEQMono"), "oneRowEq");
    EXPECT_EQ(mAssets.parametersLayout("ACD_BigFuzz"), "oneRowOfFour");
}

} // namespace
