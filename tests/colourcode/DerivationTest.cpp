// Value-to-colour derivation: ring names from value texts, the refused leading 0, the conversion
// error of a missing or non-digit character, and the exact matching of the list texts.
#include "Module.h"
#include "QStringPrinter.h"
#include "RecordingMessagePage.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

const QString firstDigitMessage =
    QStringLiteral("Le premier chiffre de la valeur de R ne peut être 0 !");

std::string ConversionErrorText(const char* failedUtf8) {
    return std::string("'") + failedUtf8 + "' n'est pas une valeur enti\xC3\xA8re correcte";
}

class ValueToColour : public testing::Test {
protected:
    void SetUp() override { RecordedMessages().clear(); }
};

struct Rings {
    const char* value;
    const char* ring1;
    const char* ring2;
    const char* ring3;
};

TEST_F(ValueToColour, RingsFromTheValueText) {
    const Rings cases[] = {
        {"10", "MARRON", "NOIR", "NOIR"},
        {"91", "BLANC", "MARRON", "NOIR"},
        {"100", "MARRON", "NOIR", "MARRON"},
        {"4700", "JAUNE", "VIOLET", "ROUGE"},
        // Only the first two characters are read: 4 712 and 4 750 give the rings of 4 700.
        {"4712", "JAUNE", "VIOLET", "ROUGE"},
        {"4750", "JAUNE", "VIOLET", "ROUGE"},
        {"2345678", "ROUGE", "ORANGE", "VERT"},
        {"86", "GRIS", "BLEU", "NOIR"},
        {"47000000000", "JAUNE", "VIOLET", "BLANC"}, // 11 characters: 10^9
        {"470000000000", "JAUNE", "VIOLET", ""},     // 12 characters: no multiplier colour
    };
    for (const Rings& c : cases) {
        SCOPED_TRACE(c.value);
        const QString value = QString::fromLatin1(c.value);
        EXPECT_EQ(FirstDigitColour(value), QLatin1String(c.ring1));
        EXPECT_EQ(SecondDigitColour(value), QLatin1String(c.ring2));
        EXPECT_EQ(MultiplierColour(value), QLatin1String(c.ring3));
    }
    EXPECT_TRUE(RecordedMessages().isEmpty());
}

TEST_F(ValueToColour, LeadingZeroIsRefusedWithAMessage) {
    const QString value = QStringLiteral("047");
    EXPECT_EQ(FirstDigitColour(value), QString());
    EXPECT_EQ(RecordedMessages(), QStringList{firstDigitMessage});
    // The other rings go on as usual.
    EXPECT_EQ(SecondDigitColour(value), QStringLiteral("JAUNE"));
    EXPECT_EQ(MultiplierColour(value), QStringLiteral("MARRON"));
    EXPECT_EQ(RecordedMessages().size(), 1);
}

struct Failure {
    const char* value;                // UTF-8
    std::optional<const char*> ring1; // empty when ring 1 already fails
    const char* failed;               // the character quoted by the error (UTF-8)
    const char* ring3;                // ring 3 never fails
    bool message;                     // the leading-0 message comes first
};

TEST_F(ValueToColour, MissingOrNonDigitCharactersRaiseTheConversionError) {
    const Failure cases[] = {
        {"", std::nullopt, "", "NOIR", false},
        {"5", "VERT", "", "NOIR", false},
        {"0", "", "", "NOIR", true},
        {"4.7", "JAUNE", ".", "MARRON", false},
        {"4a7", "JAUNE", "a", "MARRON", false},
        {"4 7", "JAUNE", " ", "MARRON", false},
        {" 47", std::nullopt, " ", "MARRON", false},
        {"+47", std::nullopt, "+", "MARRON", false},
        {"-47", std::nullopt, "-", "MARRON", false},
        // Digits of other scripts are not decimal digits here.
        {"\xD9\xA4\xD9\xA7", std::nullopt, "\xD9\xA4", "NOIR", false}, // Arabic-Indic 47
        {"\xEF\xBC\x94\xEF\xBC\x97", std::nullopt, "\xEF\xBC\x94", "NOIR", false}, // full-width 47
        {"4\xC2\xB2", "JAUNE", "\xC2\xB2", "NOIR", false},                         // 4 squared
        // A character outside the basic plane is one character, quoted whole.
        {"\xF0\x9F\x98\x80\x37\x30", std::nullopt, "\xF0\x9F\x98\x80", "MARRON", false},
    };
    for (const Failure& c : cases) {
        SCOPED_TRACE(c.value);
        RecordedMessages().clear();
        const QString value = QString::fromUtf8(c.value);
        const std::string expected = ConversionErrorText(c.failed);
        try {
            if (c.ring1) {
                EXPECT_EQ(FirstDigitColour(value), QLatin1String(*c.ring1));
                SecondDigitColour(value);
                ADD_FAILURE() << "ring 2 gave no conversion error";
            } else {
                FirstDigitColour(value);
                ADD_FAILURE() << "ring 1 gave no conversion error";
            }
        } catch (const EConvertError& error) {
            EXPECT_EQ(std::string(error.what()), expected);
        }
        EXPECT_EQ(RecordedMessages(), c.message ? QStringList{firstDigitMessage} : QStringList{});
        EXPECT_EQ(MultiplierColour(value), QLatin1String(c.ring3));
    }
}

struct Listed {
    const char* text;
    const char* colour;
};

TEST(ListTextsToColour, ToleranceTextsMatchExactly) {
    const Listed cases[] = {
        {"+/- 1 %", "MARRON"},
        {"+/- 2 %", "ROUGE"},
        {"+/- 0.5 %", "VERT"},
        {"+/- 0.25 %", "BLEU"},
        {"+/- 0.10 %", "VIOLET"},
        {"+/- 0.05 %", "GRIS"},
        {"+/- 5 %", "OR"},
        {"+/- 10 %", "ARGENT"},
        // Close but not the list's text: the empty name.
        {"+/- 0.1 %", ""},
        {"+/-  5 %", ""},
        {"+/- 5%", ""},
        {" +/- 5 %", ""},
        {"+/- 5 % ", ""},
        {"+/- 0,5 %", ""},
        {"5", ""},
        {"", ""},
    };
    for (const Listed& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ToleranceColour(QString::fromLatin1(c.text)), QLatin1String(c.colour));
    }
}

TEST(ListTextsToColour, TemperatureCoefficientTextsMatchExactly) {
    const Listed cases[] = {
        {"100", "MARRON"},
        {"50", "ROUGE"},
        {"15", "ORANGE"},
        {"25", "JAUNE"},
        {"10", "BLEU"},
        {"5", "VIOLET"},
        {"1", "BLANC"},
        // No row: zero, the colours without a coefficient, and near misses.
        {"", ""},
        {"0", ""},
        {"20", ""},
        {"250", ""},
        {"01", ""},
        {" 1", ""},
        {"1 ", ""},
        {"+/- 1 %", ""},
    };
    for (const Listed& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TempCoefficientColour(QString::fromLatin1(c.text)), QLatin1String(c.colour));
    }
}

} // namespace
