// Colour-to-value arithmetic and value texts: whole computations from ring colours, the edges of
// the ohm / kilo-ohm / mega-ohm display, and the float-to-text conversion itself. Expected texts
// are written with a point and checked in the separator of the pinned locale.
#include "LocaleExpectation.h"
#include "Module.h"
#include "QStringPrinter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace {

struct Shown {
    const char* text;
    const char* unit;
};

// An input written as text and the value text it must give.
struct TextCase {
    const char* input;
    const char* expected;
};

struct Computation {
    const char* rings[4];
    Shown value;
    Shown lower;
    Shown upper;
};

const Computation computations[] = {
    {{"JAUNE", "VIOLET", "NOIR", "OR"}, {"47", "Ohms"}, {"44", "Omhs"}, {"49", "Omhs"}},
    {{"JAUNE", "VIOLET", "MARRON", "OR"}, {"470", "Ohms"}, {"446", "Omhs"}, {"493", "Omhs"}},
    {{"JAUNE", "VIOLET", "ROUGE", "OR"},
     {"4.69999980926514", "K.Omhs"},
     {"4.46500015258789", "K.Omhs"},
     {"4.93499994277954", "K.Omhs"}},
    {{"MARRON", "NOIR", "ORANGE", "ARGENT"}, {"10", "K.Omhs"}, {"9", "K.Omhs"}, {"11", "K.Omhs"}},
    {{"MARRON", "NOIR", "VERT", "MARRON"},
     {"1", "M.Ohms"},
     {"990", "K.Omhs"},
     {"1.00999999046326", "M.Omhs"}},
    {{"JAUNE", "VIOLET", "OR", "OR"}, {"4.70000028610229", "Ohms"}, {"4", "Omhs"}, {"4", "Omhs"}},
    {{"MARRON", "NOIR", "ARGENT", "OR"},
     {"0.0999999940395355", "Ohms"},
     {"0", "Omhs"},
     {"0", "Omhs"}},
    {{"BLANC", "BLANC", "BLANC", "OR"},
     {"99000", "M.Ohms"},
     {"94050", "M.Omhs"},
     {"103950", "M.Omhs"}},
};

void ExpectShown(const ValueText& shown, const Shown& expected) {
    EXPECT_EQ(shown.text, Localised(expected.text));
    EXPECT_EQ(shown.unit, QString::fromLatin1(expected.unit));
}

TEST(ColourToValue, WholeComputationsShowTheSinglesOwnDigits) {
    for (const Computation& c : computations) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3 %4")
                         .arg(c.rings[0], c.rings[1], c.rings[2], c.rings[3])
                         .toStdString());
        // In the page's order: value, then lower bound, then upper bound.
        const float value = RingsToValue(ColourToDigit(QString::fromLatin1(c.rings[0])),
                                         ColourToDigit(QString::fromLatin1(c.rings[1])),
                                         ColourToMultiplier(QString::fromLatin1(c.rings[2])));
        ExpectShown(FormatValue(0, value), c.value);
        const float tolerance = ColourToTolerance(QString::fromLatin1(c.rings[3]));
        ExpectShown(FormatValue(1, LowerBound(tolerance, value)), c.lower);
        ExpectShown(FormatValue(2, UpperBound(tolerance, value)), c.upper);
    }
}

TEST(ColourToValue, BoundsDropTheFractionInsteadOfRounding) {
    // 47 × 5 % = 2.35: rounding would give 45 and 49, truncation gives 44 and 49.
    EXPECT_EQ(LowerBound(5.0f, 47.0f), 44.0f);
    EXPECT_EQ(UpperBound(5.0f, 47.0f), 49.0f);
    // 4 700 × 5 % must come out as exactly 235, or 4 465 would drop to 4 464.
    EXPECT_EQ(LowerBound(5.0f, 4700.0f), 4465.0f);
    EXPECT_EQ(UpperBound(5.0f, 4700.0f), 4935.0f);
    EXPECT_EQ(RingsToValue(4, 7, 0.1f), 4.70000028610229f);
    // Violet and grey are the singles just above 0.1 % and 0.05 %: the spread is a hair above
    // 1 and 5 ohms, so the lower bound drops to 998 and 9 994. A spread rounded to single on
    // the way would give 999 and 9 995.
    EXPECT_EQ(LowerBound(ColourToTolerance(QStringLiteral("VIOLET")), 1000.0f), 998.0f);
    EXPECT_EQ(UpperBound(ColourToTolerance(QStringLiteral("VIOLET")), 1000.0f), 1001.0f);
    EXPECT_EQ(LowerBound(ColourToTolerance(QStringLiteral("GRIS")), 10000.0f), 9994.0f);
}

TEST(FormatValue, DisplayEdgesForEveryTarget) {
    struct Edge {
        float value;
        const char* text;
        const char* units[3]; // target 0, 1, 2
    };
    const Edge edges[] = {
        {999.0f, "999", {"Ohms", "Omhs", "Omhs"}},
        // Above 999 and below 1 000: kilo-ohms, not ohms.
        {999.9f, "0.999900043010712", {"K.Omhs", "K.Omhs", "K.Omhs"}},
        {1000.0f, "1", {"K.Omhs", "K.Omhs", "K.Omhs"}},
        {999999.0f, "999.9990234375", {"K.Omhs", "K.Omhs", "K.Omhs"}},
        {1000000.0f, "1", {"M.Ohms", "M.Omhs", "M.Omhs"}},
    };
    for (const Edge& edge : edges) {
        for (int target = 0; target < 3; ++target) {
            SCOPED_TRACE(testing::Message() << edge.value << " target " << target);
            ExpectShown(FormatValue(target, edge.value), {edge.text, edge.units[target]});
        }
    }
}

TEST(FormatValue, OtherTargetsGiveTheTextWithoutUnit) {
    for (int target : {-1, 3, 42}) {
        SCOPED_TRACE(target);
        ExpectShown(FormatValue(target, 470.0f), {"470", ""});
        ExpectShown(FormatValue(target, 4700.0f), {"4.69999980926514", ""});
        ExpectShown(FormatValue(target, 1e6f), {"1", ""});
    }
}

TEST(FloatToText, ToleranceTextsOfTheEightToleranceColours) {
    const TextCase tolerances[] = {
        {"MARRON", "1"},
        {"ROUGE", "2"},
        {"VERT", "0.5"},
        {"BLEU", "0.25"},
        {"VIOLET", "0.100000001490116"},
        {"GRIS", "0.0500000007450581"},
        {"OR", "5"},
        {"ARGENT", "10"},
    };
    for (const TextCase& t : tolerances) {
        SCOPED_TRACE(t.input);
        EXPECT_EQ(FloatToText(ColourToTolerance(QString::fromLatin1(t.input))),
                  Localised(t.expected));
    }
}

TEST(FloatToText, TiesGoAwayFromZeroWherePrintfGoesToEven) {
    // 1000 + 2^-12 is exactly 1000.000244140625: sixteen significant digits ending in 5.
    const float tie = 1000.000244140625f;
    ASSERT_EQ(static_cast<double>(tie), 1000.000244140625);
    char printed[64];
    std::snprintf(printed, sizeof printed, "%.15g", static_cast<double>(tie));
    ASSERT_STREQ(printed, "1000.00024414062"); // ties-to-even: not the text we want

    EXPECT_EQ(FloatToText(tie), Localised("1000.00024414063"));
    EXPECT_EQ(FloatToText(-tie), Localised("-1000.00024414063"));
}

TEST(FloatToText, PlainPositionalNotation) {
    const TextCase cases[] = {
        {"0", "0"},
        {"-0", "0"},
        {"47", "47"},
        {"-4.7", "-4.69999980926514"},
        {"0.5", "0.5"},
        // Large and small magnitudes keep every digit: no exponent, no thousands separator.
        {"99000000000", "99000000512"},
        {"1e9", "1000000000"},
        {"1e-10", "0.000000000100000001335143"},
        {"3.4028235e38", "340282346638529000000000000000000000000"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(FloatToText(std::strtof(c.input, nullptr)), Localised(c.expected));
    }
}

} // namespace
