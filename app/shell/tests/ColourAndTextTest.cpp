/*
 * Checks colour interpolation, the gradient built from it and the cutting of text to a width. The
 * ladder spreads a given number of colours evenly between its begin and end colours, and turns a
 * bad size into an empty list and a log line where the free function throws. The text cutter
 * recomputes its output when font, text or width limit changes, and signals when the output
 * differs. The fixture measures with the same font it gives the cutter, so no pixel widths are
 * written into the tests.
 */
#include "log/testing/LogCapture.h"

#include "shell/GradientLadder.h"
#include "shell/TextCutter.h"

#include <QFontMetrics>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

QColor rgb(int red, int green, int blue)
{
    return QColor(red, green, blue);
}

TEST(Lerp, RoundsHalvesAwayFromZeroAndIsAlwaysOpaque)
{
    const QColor translucent(10, 20, 30, 40);
    // Position 0 gives the begin colour but not its alpha of 40, as the next check shows: the
    // result is opaque.
    EXPECT_EQ(lerp(translucent, Qt::white, 0), rgb(10, 20, 30));
    EXPECT_EQ(lerp(translucent, Qt::white, 0).alpha(), 255);
    EXPECT_EQ(lerp(Qt::black, Qt::white, 0.5), rgb(128, 128, 128));
    EXPECT_EQ(lerp(Qt::white, Qt::black, 0.5), rgb(128, 128, 128)); // 127.5 also rounds up from above
    // Each channel moves on its own: red is 0 + 0.25 * 100 = 25, green is 100 - 0.25 * 100 = 75,
    // and blue stays at 200.
    EXPECT_EQ(lerp(rgb(0, 100, 200), rgb(100, 0, 200), 0.25), rgb(25, 75, 200));
    // Beyond the end colours a channel leaves 0-255.
    EXPECT_FALSE(lerp(Qt::black, Qt::white, 1.5).isValid());
    // The channels come to 255 - 1.5 * 255 = -127.5 here and to 382.5 in the line before. Both lie
    // outside the range, and the colour is invalid instead of being clamped.
    EXPECT_FALSE(lerp(Qt::white, Qt::black, 1.5).isValid());
}

TEST(GradientLadder, BuildsEvenStepsFromBeginToEnd)
{
    GradientLadder ladder;
    EXPECT_EQ(ladder.begin(), QColor("black"));
    EXPECT_EQ(ladder.end(), QColor("white"));
    EXPECT_EQ(ladder.buildModel(2), (QVariantList{QColor(Qt::black), QColor(Qt::white)}));
    EXPECT_EQ(ladder.buildModel(3), (QVariantList{QColor(Qt::black), rgb(128, 128, 128), QColor(Qt::white)}));

    // With 256 colours there are 255 steps, so step i sits at i / 255 and its channel is exactly
    // i. Dividing by 256 would miss white at the end.
    const QVariantList steps = ladder.buildModel(256);
    ASSERT_EQ(steps.size(), 256);
    for (int i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i].value<QColor>(), rgb(i, i, i));
    }

    // The alpha of 10 must not show up in the gradient, whose first colour is compared with opaque
    // red.
    ladder.setBegin(QColor(255, 0, 0, 10));
    ladder.setEnd(rgb(0, 0, 255));
    const QVariantList ends = ladder.buildModel(50);
    EXPECT_EQ(ends.front().value<QColor>(), rgb(255, 0, 0));
    EXPECT_EQ(ends.back().value<QColor>(), rgb(0, 0, 255));
}

TEST(GradientLadder, ColoursAnnounceOnlyChanges)
{
    GradientLadder ladder;
    QSignalSpy beginSpy(&ladder, &GradientLadder::beginChanged);
    QSignalSpy endSpy(&ladder, &GradientLadder::endChanged);
    // Black is already the default, so this call must not signal. Of the two calls with red only
    // the first is a change, hence a count of one.
    ladder.setBegin(QColor("black"));
    ladder.setBegin(Qt::red);
    ladder.setBegin(Qt::red);
    ladder.setEnd(Qt::green);
    ASSERT_EQ(beginSpy.count(), 1);
    EXPECT_EQ(beginSpy.at(0).at(0).value<QColor>(), QColor(Qt::red));
    EXPECT_EQ(endSpy.count(), 1);
    EXPECT_EQ(ladder.property("end").value<QColor>(), QColor(Qt::green));
}

TEST(GradientLadder, SizesOutsideTheRangeGiveNoColours)
{
    EXPECT_THROW(buildGradient(Qt::black, Qt::white, 1), std::invalid_argument);
    // Written out by hand because EXPECT_THROW checks the type of the exception but not its text.
    try {
        buildGradient(Qt::black, Qt::white, 0);
        FAIL() << "no exception";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Model size should be at least 2");
    }

    GradientLadder ladder;
    LogCapture log;
    EXPECT_TRUE(ladder.buildModel(1).isEmpty());
    // A view's -1 arrives as the largest unsigned number.
    EXPECT_TRUE(ladder.buildModel(static_cast<uint>(-1)).isEmpty());
    // The largest allowed size is itself valid, so the upper check must not refuse it.
    EXPECT_EQ(ladder.buildModel(GradientLadder::kMaxModelSize).size(), int(GradientLadder::kMaxModelSize));
    // One line comes from the size 1 and the other from the converted -1. The calls that threw ran
    // before the capture began.
    EXPECT_EQ(log.linesContaining("[QML] [error] Model size should be at least 2"), 1) << log.text();
    EXPECT_EQ(log.linesContaining("[QML] [error] Model size should be at most"), 1) << log.text();
}

class TextCutterTest : public testing::Test
{
protected:
    TextCutterTest() : mFont(QStringLiteral("DejaVu Sans"), 12), mMetrics(mFont) {}

    int widthOf(const QString& text) const { return mMetrics.boundingRect(text).width(); }

    // The output is the longest beginning of the text that fits the limit (never below one character).
    void expectLongestFittingPrefix(const TextCutter& cutter, int limit) const
    {
        const QString text = cutter.text();
        const QString output = cutter.output();
        // A limit below the widest character is raised to that character's width. A limit of 0 is
        // a case of its own with empty output, so it is not passed to this check.
        const int effective = std::max(limit, mMetrics.maxWidth());
        ASSERT_TRUE(text.startsWith(output));
        EXPECT_LE(widthOf(output), effective);
        if (output.size() < text.size()) {
            // One more character must be too wide, otherwise the cutter stopped too early. The
            // check is skipped when the whole text is kept, as there is no next character.
            EXPECT_GT(widthOf(text.left(output.size() + 1)), effective) << output.toStdString();
        }
    }

    // Must stay before the metrics: members are initialised in the order of declaration, and the
    // metrics are built from this font.
    QFont mFont;
    QFontMetrics mMetrics;
};

TEST_F(TextCutterTest, CutsFromTheEndToFitTheLimit)
{
    TextCutter cutter;
    cutter.setFont(mFont);
    cutter.setText(QStringLiteral("Overdrive into a British stack"));
    // Made after the font and the text are set, so it counts only what the calls below cause.
    QSignalSpy outputSpy(&cutter, &TextCutter::outputChanged);

    const int limit = widthOf(QStringLiteral("Overdrive into"));
    cutter.setWidthLimit(limit);
    expectLongestFittingPrefix(cutter, limit);
    EXPECT_TRUE(cutter.output().startsWith(QStringLiteral("Overdrive into")));
    // The text is simply cut, with no ellipsis added.
    EXPECT_FALSE(cutter.output().endsWith(QStringLiteral("…")));
    ASSERT_EQ(outputSpy.count(), 1);
    EXPECT_EQ(outputSpy.at(0).at(0).toString(), cutter.output());

    // A limit the whole text fits.
    cutter.setWidthLimit(widthOf(cutter.text()) + 10);
    EXPECT_EQ(cutter.output(), cutter.text());

    // Narrower than the widest character: as much as fits that character's width stays.
    cutter.setWidthLimit(1);
    EXPECT_FALSE(cutter.output().isEmpty());
    expectLongestFittingPrefix(cutter, 1);

    cutter.setWidthLimit(0);
    EXPECT_TRUE(cutter.output().isEmpty());
    cutter.setWidthLimit(500);
    cutter.setText(QString());
    EXPECT_TRUE(cutter.output().isEmpty());
    // The six changes are the first limit, the wide limit, the limit of 1, the limit of 0, the
    // return of the text at 500, and the empty text.
    EXPECT_EQ(outputSpy.count(), 6);
}

TEST_F(TextCutterTest, SettersAnnounceAndRecomputeOnlyOnChange)
{
    TextCutter cutter;
    QSignalSpy fontSpy(&cutter, &TextCutter::fontChanged);
    QSignalSpy textSpy(&cutter, &TextCutter::textCanged);
    QSignalSpy limitSpy(&cutter, &TextCutter::widthLimitChanged);
    QSignalSpy outputSpy(&cutter, &TextCutter::outputChanged);

    // Without a font nothing is measured yet.
    cutter.setText(QStringLiteral("Reverb"));
    cutter.setWidthLimit(1000);
    EXPECT_TRUE(cutter.output().isEmpty());
    // An unset font reads as the default font, so the getter cannot tell whether a font was ever
    // set.
    EXPECT_EQ(cutter.font(), QFont());

    // The first font always counts as a change, even the default one.
    cutter.setFont(QFont());
    // The text and limit given earlier were kept, so the font alone is enough to produce the
    // output.
    EXPECT_EQ(cutter.output(), QStringLiteral("Reverb"));
    cutter.setFont(QFont());
    cutter.setText(QStringLiteral("Reverb"));
    cutter.setWidthLimit(1000);

    // One signal each: the repeated calls with equal values add nothing, and neither do they
    // change the output.
    EXPECT_EQ(fontSpy.count(), 1);
    EXPECT_EQ(textSpy.count(), 1);
    EXPECT_EQ(limitSpy.count(), 1);
    EXPECT_EQ(outputSpy.count(), 1);

    cutter.setFont(mFont);
    EXPECT_EQ(fontSpy.count(), 2);
    EXPECT_EQ(cutter.property("font").value<QFont>(), mFont);
}

TEST_F(TextCutterTest, NeverKeepsHalfACharacter)
{
    // Four UTF-8 bytes become one character stored as two QChars, a high surrogate followed by a
    // low one, so a cut by QChar could fall between them.
    const QString clef = QString::fromUtf8("\xF0\x9D\x84\x9E");
    TextCutter cutter;
    cutter.setFont(mFont);
    cutter.setText(QStringLiteral("ab") + clef + clef + clef + clef + clef + clef);
    // Starts at 1 because a limit of 0 empties the output. The small steps move the cut through
    // the row of pairs.
    for (int limit = 1; limit < widthOf(cutter.text()); limit += 3) {
        cutter.setWidthLimit(limit);
        ASSERT_FALSE(cutter.output().isEmpty());
        const QString output = cutter.output();
        // A high surrogate at the end would mean that the second half of its pair was cut off.
        EXPECT_FALSE(output.at(output.size() - 1).isHighSurrogate()) << limit;
    }
}

} // namespace
