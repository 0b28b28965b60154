/*
 * Exercises the bookkeeping that decides whether another unit still fits the processor budget. A
 * provider reads a JSON document with a budget and a cost per unit, then keeps a running total as
 * units are inserted, deleted, swapped or replaced as a whole. The tests build small documents,
 * drive those notifications, and check the total, the fit questions, the change signal and the log
 * lines. The product's built-in document and the refusal of unusable ones are covered as well.
 */
#include "shell/ProcessorUtilizationProvider.h"

#include "log/testing/LogCapture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// These texts include the category and level as the capture renders them, so a message logged at
// another level no longer matches.
const char* const kInvalidEntry =
    "[Backend] [critical] The processor utilization config contains an invalid entry";
const char* const kBudgetFallback =
    "[Backend] [warning] Unable to read the utilization budget value, falling back to default";
const char* const kUpdateLine = "[Backend] [info] Processor Utilization: ";

// The budget argument brings its own leading comma and key, so passing "" leaves the budget out of
// the document altogether. The modules argument is the inside of the JSON array.
QByteArray documentWith(const char* budget, const char* modules)
{
    return QByteArray("{\"productId\": \"test\"") + budget + ", \"modules\": [" + modules + "]}";
}

// Costs chosen so that the sums land on the rounding edges.
const QByteArray kTestDocument = documentWith(", \"utilizationBudget\": 76.5",
                                              R"({"quarneId": "ACD_A", "utilizationPercentage": 13.8},
                    {"quarneId": "ACD_B", "utilizationPercentage": 18},
                    {"quarneId": "ACD_Below", "utilizationPercentage": 6.49},
                    {"quarneId": "ACD_Edge", "utilizationPercentage": 6.5},
                    {"quarneId": "ACD_Base", "utilizationPercentage": 70.0},
                    {"quarneId": "ACD_Third", "utilizationPercentage": 0.333})");

// The exact figures of the built-in document, shared by the tests that load it in different ways.
// Changing that document's budget or these costs means changing them here.
void expectTheEmbeddedCosts(const ProcessorUtilizationProvider& provider)
{
    EXPECT_EQ(provider.budget(), 76.5);
    EXPECT_EQ(provider.utilization(), 0.0);
    EXPECT_EQ(provider.capacity(QStringLiteral("ACD_AcousticSim")), 11.6);
    // The first two effects loops are not in the document and cost nothing; the others are listed at 0.
    for (const char* loop : {"ACD_FxLoop1", "ACD_FxLoop2", "ACD_FxLoop3", "ACD_FxLoop4", "ACD_FxLoop3_4"}) {
        EXPECT_EQ(provider.capacity(QString::fromLatin1(loop)), 0.0) << loop;
    }
}

TEST(ProcessorUtilizationProvider, ReadsTheProductsEmbeddedDocument)
{
    // Created before the provider so that messages from reading the document are caught too. The
    // empty log at the end also shows that the effects loops missing from the document are not
    // reported as unknown units.
    LogCapture log;
    const ProcessorUtilizationProvider provider;
    expectTheEmbeddedCosts(provider);
    EXPECT_EQ(log.text(), "");
}

// Start-up has the document parsed ahead: the provider made next takes that, the one after parses again.
TEST(ProcessorUtilizationProvider, TheDocumentParsedAheadReadsAsTheEmbeddedOne)
{
    LogCapture log;
    ProcessorUtilizationProvider::prefetchBuiltInDocument();
    // The repeated call must do no harm: the results and the empty log have to stay the same.
    ProcessorUtilizationProvider::prefetchBuiltInDocument();
    const ProcessorUtilizationProvider prefetched;
    expectTheEmbeddedCosts(prefetched);
    const ProcessorUtilizationProvider parsedAgain;
    expectTheEmbeddedCosts(parsedAgain);
    EXPECT_EQ(log.text(), "");
}

// An unknown unit is charged 20 rather than refused. With an empty chain 20 is well within 76.5,
// so it may be inserted. The question about fitting looks the cost up again, which accounts for
// the second log line.
TEST(ProcessorUtilizationProvider, UnknownUnitsCostTwentyAndAreLoggedAtEveryLookup)
{
    const ProcessorUtilizationProvider provider(kTestDocument);
    LogCapture log;
    EXPECT_EQ(provider.capacity(QStringLiteral("ACD_Nope")), 20.0);
    EXPECT_TRUE(provider.insertable(QStringLiteral("ACD_Nope")));
    EXPECT_EQ(
        log.linesContaining(
            "[Backend] [critical] There is no capacity entry for ACD_Nope, the default value will be used"),
        2);
}

// Only a JSON number counts as a budget. A missing key, a null and even the string "76.5" give the
// default of 76 with one warning each.
TEST(ProcessorUtilizationProvider, BudgetFallsBackWhenItIsNotANumber)
{
    struct Case
    {
        const char* budget;
        double expected;
        int warnings;
    };
    const Case kCases[] = {
        {", \"utilizationBudget\": 80", 80.0, 0},
        {"", 76.0, 1},
        {", \"utilizationBudget\": \"76.5\"", 76.0, 1},
        {", \"utilizationBudget\": null", 76.0, 1},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.budget);
        LogCapture log;
        // The document needs at least one valid unit, or the constructor would throw before the
        // budget could be checked.
        const ProcessorUtilizationProvider provider(
            documentWith(c.budget, R"({"quarneId": "ACD_A", "utilizationPercentage": 1})"));
        EXPECT_EQ(provider.budget(), c.expected);
        EXPECT_EQ(log.linesContaining(kBudgetFallback), c.warnings);
    }
}

// The five invalid entries are the empty id, the missing id, the negative cost, the cost given as
// text and the bare string. A missing cost is not an error and reads as 0. The second ACD_Twin is
// ignored without being counted as invalid, so the cost stays 5 and not 9.
TEST(ProcessorUtilizationProvider, InvalidEntriesAreSkippedAndTheFirstOfTwinsWins)
{
    LogCapture log;
    const ProcessorUtilizationProvider provider(documentWith(", \"utilizationBudget\": 76.5", R"(
        {"quarneId": "", "utilizationPercentage": 3},
        {"utilizationPercentage": 3},
        {"quarneId": "ACD_Negative", "utilizationPercentage": -0.5},
        {"quarneId": "ACD_Text", "utilizationPercentage": "4"},
        "ACD_NotAnObject",
        {"quarneId": "ACD_NoCost"},
        {"quarneId": "ACD_Twin", "utilizationPercentage": 5},
        {"quarneId": "ACD_Twin", "utilizationPercentage": 9},
        {"quarneId": "ACD_Free", "utilizationPercentage": 0})"));
    EXPECT_EQ(log.linesContaining(kInvalidEntry), 5);
    EXPECT_EQ(log.linesContaining("There is no capacity entry"), 0);

    // A separate capture for the lookups. Its count is taken before the skipped units are asked
    // for, because those do log a missing entry.
    LogCapture lookups;
    EXPECT_EQ(provider.capacity(QStringLiteral("ACD_NoCost")), 0.0);
    EXPECT_EQ(provider.capacity(QStringLiteral("ACD_Twin")), 5.0);
    EXPECT_EQ(provider.capacity(QStringLiteral("ACD_Free")), 0.0);
    EXPECT_EQ(lookups.linesContaining("There is no capacity entry"), 0);
    // A skipped entry is an unknown unit.
    EXPECT_EQ(provider.capacity(QStringLiteral("ACD_Negative")), 20.0);
    EXPECT_EQ(provider.capacity(QStringLiteral("ACD_Text")), 20.0);
}

// The constructor throws the same error whether the list of units is empty, holds only invalid
// entries, is absent, is an object instead of an array, is cut off, or whether the top level is an
// array or there are no bytes at all.
TEST(ProcessorUtilizationProvider, RefusesADocumentWithoutAUsableUnit)
{
    const QByteArray kDocuments[] = {
        documentWith(", \"utilizationBudget\": 76.5", ""),
        documentWith(", \"utilizationBudget\": 76.5",
                     R"({"quarneId": "ACD_A", "utilizationPercentage": -1})"),
        QByteArray(R"({"utilizationBudget": 76.5})"),
        QByteArray(R"({"utilizationBudget": 76.5, "modules": {"quarneId": "ACD_A"}})"),
        QByteArray(R"({"utilizationBudget": 76.5, "modules": [{"quarneId": "ACD_A", )"),
        QByteArray(R"([{"quarneId": "ACD_A", "utilizationPercentage": 1}])"),
        QByteArray(),
    };
    for (const QByteArray& document : kDocuments) {
        SCOPED_TRACE(document.toStdString());
        LogCapture log;
        try {
            ProcessorUtilizationProvider provider(document);
            // Reached only when the constructor accepts the document. The failure is recorded
            // without leaving the loop, so the remaining documents are still tried.
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(),
                         "Can't initialize ProcessorUtilizationProvider: json is missing or malformed");
        }
    }
}

// The total runs 13.8, 31.8, 18, 6.49, 51.8 and 0, which makes six log lines for six
// notifications. Replacing the whole chain is logged once, however many units it brings.
TEST(ProcessorUtilizationProvider, TotalFollowsTheChainAndIsLoggedAfterEveryChange)
{
    ProcessorUtilizationProvider provider(kTestDocument);
    LogCapture log;
    provider.onUnitInserted(QStringLiteral("ACD_A"));
    provider.onUnitInserted(QStringLiteral("ACD_B"));
    EXPECT_DOUBLE_EQ(provider.utilization(), 31.8);
    provider.onUnitDeleted(QStringLiteral("ACD_A"));
    EXPECT_EQ(provider.utilization(), 18.0);
    provider.onUnitSwapped(QStringLiteral("ACD_B"), QStringLiteral("ACD_Below"));
    EXPECT_EQ(provider.utilization(), 6.49);
    // ACD_Nope is not in the document and counts with the default: 13.8 + 18 + 20 = 51.8.
    provider.onAllUnitsReplaced(
        {QStringLiteral("ACD_A"), QStringLiteral("ACD_B"), QStringLiteral("ACD_Nope")});
    EXPECT_EQ(provider.utilization(), 51.8);
    provider.onAllUnitsReplaced({});
    EXPECT_EQ(provider.utilization(), 0.0);

    EXPECT_EQ(log.linesContaining(kUpdateLine), 6);
    // Starting the text with the fixed prefix pins the whole number, and shows that 18 and 0 are
    // printed without decimals.
    EXPECT_EQ(log.linesContaining(kUpdateLine + std::string("13.8/76.5")), 1);
    EXPECT_EQ(log.linesContaining(kUpdateLine + std::string("18/76.5")), 1);
    EXPECT_EQ(log.linesContaining(kUpdateLine + std::string("6.49/76.5")), 1);
    EXPECT_EQ(log.linesContaining(kUpdateLine + std::string("0/76.5")), 1);
}

// Each step is rounded to hundredths, so three units of 0.333 give 0.33, 0.66 and 0.99. Rounding
// once at the end would turn 0.999 into 1.00, and replacing the whole chain has to agree with
// inserting one by one.
TEST(ProcessorUtilizationProvider, TotalIsKeptInCentsAndNeverClamped)
{
    ProcessorUtilizationProvider provider(kTestDocument);
    for (int i = 0; i < 3; ++i) {
        provider.onUnitInserted(QStringLiteral("ACD_Third"));
    }
    EXPECT_EQ(provider.utilization(), 0.99);
    provider.onAllUnitsReplaced(
        {QStringLiteral("ACD_Third"), QStringLiteral("ACD_Third"), QStringLiteral("ACD_Third")});
    EXPECT_EQ(provider.utilization(), 0.99);

    // ACD_B was not inserted. Its cost is subtracted all the same, 0.99 - 18 = -17.01, so callers
    // must report only units that are in the chain.
    provider.onUnitDeleted(QStringLiteral("ACD_B"));
    EXPECT_EQ(provider.utilization(), -17.01);
}

// The rounded total is compared with the unrounded budget. A total of 76.5 therefore does not fit
// although it equals the budget, because it rounds to 77, while 76 stays below 76.5.
TEST(ProcessorUtilizationProvider, ANewTotalFitsWhenItRoundsToAWholePercentWithinTheBudget)
{
    ProcessorUtilizationProvider provider(kTestDocument);
    provider.onUnitInserted(QStringLiteral("ACD_Base"));
    EXPECT_TRUE(provider.insertable(QStringLiteral("ACD_Below"))); // 76.49 rounds to 76
    EXPECT_FALSE(provider.insertable(QStringLiteral("ACD_Edge"))); // 76.5 rounds to 77

    provider.onUnitInserted(QStringLiteral("ACD_Below"));
    // From a total of 76.49, the first swap gives 76.49 - 6.49 + 6.5 = 76.5 and fails. The second
    // gives 76.48 and fits; ACD_Edge is not in the chain, but the answer is plain arithmetic on
    // the two costs. The third drops to 20.29.
    EXPECT_FALSE(provider.swappable(QStringLiteral("ACD_Below"), QStringLiteral("ACD_Edge")));
    EXPECT_TRUE(provider.swappable(QStringLiteral("ACD_Edge"), QStringLiteral("ACD_Below")));
    EXPECT_TRUE(provider.swappable(QStringLiteral("ACD_Base"), QStringLiteral("ACD_A")));
    // Questions change nothing.
    EXPECT_EQ(provider.utilization(), 76.49);
}

// The views bind to the total and the budget: every change of the total is announced once, with the new
// total, and an update that leaves it where it was announces nothing.
TEST(ProcessorUtilizationProvider, ViewsReadTheTotalAndTheBudgetAndLearnOfEveryChange)
{
    ProcessorUtilizationProvider provider(kTestDocument);
    EXPECT_EQ(provider.property("budget").toDouble(), 76.5);
    EXPECT_EQ(provider.property("utilization").toDouble(), 0.0);
    QSignalSpy changes(&provider, &ProcessorUtilizationProvider::utilizationChanged);

    provider.onAllUnitsReplaced({QStringLiteral("ACD_A"), QStringLiteral("ACD_B")});
    provider.onUnitInserted(QStringLiteral("ACD_Below"));
    provider.onUnitSwapped(QStringLiteral("ACD_Below"), QStringLiteral("ACD_Edge"));
    provider.onUnitDeleted(QStringLiteral("ACD_A"));
    // Fatal on purpose: the lines below index into the recorded signals and would read past the
    // end if one were missing.
    ASSERT_EQ(changes.count(), 4);
    // The totals are 13.8 + 18 = 31.8, then + 6.49 = 38.29, then - 6.49 + 6.5 = 38.3, then - 13.8
    // = 24.5. Replacing the chain with two units signals once, with the final sum.
    EXPECT_DOUBLE_EQ(changes.at(0).at(0).toDouble(), 31.8);
    EXPECT_DOUBLE_EQ(changes.at(1).at(0).toDouble(), 38.29);
    EXPECT_DOUBLE_EQ(changes.at(2).at(0).toDouble(), 38.3);
    EXPECT_DOUBLE_EQ(changes.at(3).at(0).toDouble(), 24.5);
    EXPECT_DOUBLE_EQ(provider.property("utilization").toDouble(), 24.5);

    // The same chain loaded again, and a swap of a unit for itself, leave the total unchanged.
    changes.clear();
    // 18 + 6.5 is 24.5 again, the total already held.
    provider.onAllUnitsReplaced({QStringLiteral("ACD_B"), QStringLiteral("ACD_Edge")});
    provider.onUnitSwapped(QStringLiteral("ACD_B"), QStringLiteral("ACD_B"));
    EXPECT_EQ(changes.count(), 0);
}

// Calls by name fail at run time, not at compile time, when a method is renamed or no longer
// invokable, so each one is asserted.
TEST(ProcessorUtilizationProvider, ReachableThroughTheMetaObjectAndTheInterface)
{
    ProcessorUtilizationProvider provider(kTestDocument);
    ASSERT_TRUE(
        QMetaObject::invokeMethod(&provider, "onUnitInserted", Q_ARG(QString, QStringLiteral("ACD_Base"))));
    // Replaces the ACD_Base inserted above instead of adding to it: the total stays 70, not 140.
    ASSERT_TRUE(QMetaObject::invokeMethod(&provider, "onAllUnitsReplaced",
                                          Q_ARG(QStringList, QStringList{QStringLiteral("ACD_Base")})));
    // Starts as the opposite of the expected answer, so the false must come from the call. The
    // next call then has to turn it back to true: 70 - 70 + 18 = 18.
    bool fits = true;
    ASSERT_TRUE(QMetaObject::invokeMethod(&provider, "insertable", Q_RETURN_ARG(bool, fits),
                                          Q_ARG(QString, QStringLiteral("ACD_Edge"))));
    EXPECT_FALSE(fits);
    ASSERT_TRUE(QMetaObject::invokeMethod(&provider, "swappable", Q_RETURN_ARG(bool, fits),
                                          Q_ARG(QString, QStringLiteral("ACD_Base")),
                                          Q_ARG(QString, QStringLiteral("ACD_B"))));
    EXPECT_TRUE(fits);
    EXPECT_EQ(provider.utilization(), 70.0);

    // Deleting through the base class must reach the same running total.
    AbstractProcessorUtilizationProvider& asInterface = provider;
    asInterface.onUnitDeleted(QStringLiteral("ACD_Base"));
    EXPECT_EQ(provider.utilization(), 0.0);
}

} // namespace
