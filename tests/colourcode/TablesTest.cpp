// The five colour lookups: the whole table as the lookups give it, and the rules for the letter
// case and the blanks of a name.
#include "Module.h"
#include "QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

struct ColourRow {
    const char* name;
    int digit;
    float multiplier;
    float tolerance;
    int coefficient;
    quint32 display;
};

// Zero where the name has no entry in a table.
const ColourRow colourCode[] = {
    {"NOIR", 0, 1.0f, 0.0f, 0, 0x00000000},
    {"MARRON", 1, 10.0f, 1.0f, 100, 0x00000080},
    {"ROUGE", 2, 100.0f, 2.0f, 50, 0x000000FF},
    {"ORANGE", 3, 1000.0f, 0.0f, 15, 0x001F9CFA},
    {"JAUNE", 4, 10000.0f, 0.0f, 25, 0x0000FFFF},
    {"VERT", 5, 100000.0f, 0.5f, 0, 0x00008000},
    {"BLEU", 6, 1000000.0f, 0.25f, 10, 0x00FF0000},
    {"VIOLET", 7, 10000000.0f, 0.100000001490116f, 5, 0x00800080},
    {"GRIS", 8, 100000000.0f, 0.0500000007450581f, 0, 0x00808080},
    {"BLANC", 9, 1000000000.0f, 0.0f, 1, 0x00FFFFFF},
    {"OR", 0, 0.100000001490116f, 5.0f, 0, 0x00A9FEED},
    {"ARGENT", 0, 0.00999999977648258f, 10.0f, 0, 0x00C0C0C0},
};

TEST(ColourLookups, GiveEveryEntryOfTheColourCode) {
    for (const ColourRow& row : colourCode) {
        SCOPED_TRACE(row.name);
        const QString name = QString::fromLatin1(row.name);
        EXPECT_EQ(ColourToDigit(name), row.digit);
        // Exact comparison: the arithmetic multiplies with these very singles.
        EXPECT_EQ(ColourToMultiplier(name), row.multiplier);
        EXPECT_EQ(ColourToTolerance(name), row.tolerance);
        EXPECT_EQ(ColourToTempCoefficient(name), row.coefficient);
        EXPECT_EQ(ColourToDisplayColour(name), row.display);
    }
}

TEST(ColourLookups, AcceptAnyLetterCase) {
    for (const char* name : {"ROUGE", "Rouge", "rouge", "rOuGe"}) {
        SCOPED_TRACE(name);
        const QString text = QString::fromLatin1(name);
        EXPECT_EQ(ColourToDigit(text), 2);
        EXPECT_EQ(ColourToMultiplier(text), 100.0f);
        EXPECT_EQ(ColourToTolerance(text), 2.0f);
        EXPECT_EQ(ColourToTempCoefficient(text), 50);
        EXPECT_EQ(ColourToDisplayColour(text), 0x000000FFu);
    }
    EXPECT_EQ(ColourToMultiplier(QStringLiteral("Argent")), 0.01f);
    EXPECT_EQ(ColourToDisplayColour(QStringLiteral("or")), 0x00A9FEEDu);
}

TEST(ColourLookups, NamesWithoutAnEntryGiveZeroAndWhite) {
    // No trimming, no partial match, no other language; the white of an unpainted shape.
    for (const char* name : {"", " ROUGE", "ROUGE ", "RED", "ROUG", "ROUGES", "R", "NOIR\t"}) {
        SCOPED_TRACE(name);
        const QString text = QString::fromLatin1(name);
        EXPECT_EQ(ColourToDigit(text), 0);
        EXPECT_EQ(ColourToMultiplier(text), 0.0f);
        EXPECT_EQ(ColourToTolerance(text), 0.0f);
        EXPECT_EQ(ColourToTempCoefficient(text), 0);
        EXPECT_EQ(ColourToDisplayColour(text), 0x00FFFFFFu);
    }
}

} // namespace
