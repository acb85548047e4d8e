#include "Module.h"

#include <QLatin1String>
#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// One row per colour name, in the order every lookup compares. A zero stands for "no entry":
// the callers never use the result of a lookup that has none.
struct ColourEntry {
    QLatin1String name;
    int digit;
    float multiplier;
    float tolerance;
    int coefficient;
    quint32 display; // 0x00BBGGRR
};

// The float literals of gold and silver (0.1f, 0.01f, 0.05f) are the single values nearest to
// the decimal ones; the arithmetic works on exactly those.
const ColourEntry colourTable[] = {
    {QLatin1String("NOIR"), 0, 1.0f, 0.0f, 0, 0x00000000},
    {QLatin1String("MARRON"), 1, 10.0f, 1.0f, 100, 0x00000080},
    {QLatin1String("ROUGE"), 2, 100.0f, 2.0f, 50, 0x000000FF},
    {QLatin1String("ORANGE"), 3, 1e3f, 0.0f, 15, 0x001F9CFA},
    {QLatin1String("JAUNE"), 4, 1e4f, 0.0f, 25, 0x0000FFFF},
    {QLatin1String("VERT"), 5, 1e5f, 0.5f, 0, 0x00008000},
    {QLatin1String("BLEU"), 6, 1e6f, 0.25f, 10, 0x00FF0000},
    {QLatin1String("VIOLET"), 7, 1e7f, 0.1f, 5, 0x00800080},
    {QLatin1String("GRIS"), 8, 1e8f, 0.05f, 0, 0x00808080},
    {QLatin1String("BLANC"), 9, 1e9f, 0.0f, 1, 0x00FFFFFF},
    {QLatin1String("OR"), 0, 0.1f, 5.0f, 0, 0x00A9FEED},
    {QLatin1String("ARGENT"), 0, 0.01f, 10.0f, 0, 0x00C0C0C0},
};

// A shape that was never painted is white, so a name without an entry looks like no colour.
constexpr quint32 noDisplayColour = 0x00FFFFFF;

const ColourEntry* findColour(const QString& name) {
    const QString upper = QLocale::system().toUpper(name);
    for (const ColourEntry& entry : colourTable) {
        if (upper == entry.name) return &entry;
    }
    return nullptr;
}

// Indexed by digit (rings 1 and 2) and by the count of characters after the second (ring 3).
const char* const digitNames[] = {"NOIR", "MARRON", "ROUGE",  "ORANGE", "JAUNE",
                                  "VERT", "BLEU",   "VIOLET", "GRIS",   "BLANC"};

struct TextToColour {
    QLatin1String text;
    const char* colour;
};

const TextToColour toleranceTexts[] = {
    {QLatin1String("+/- 1 %"), "MARRON"},    {QLatin1String("+/- 2 %"), "ROUGE"},
    {QLatin1String("+/- 0.5 %"), "VERT"},    {QLatin1String("+/- 0.25 %"), "BLEU"},
    {QLatin1String("+/- 0.10 %"), "VIOLET"}, {QLatin1String("+/- 0.05 %"), "GRIS"},
    {QLatin1String("+/- 5 %"), "OR"},        {QLatin1String("+/- 10 %"), "ARGENT"},
};

const TextToColour coefficientTexts[] = {
    {QLatin1String("100"), "MARRON"}, {QLatin1String("50"), "ROUGE"},
    {QLatin1String("15"), "ORANGE"},  {QLatin1String("25"), "JAUNE"},
    {QLatin1String("10"), "BLEU"},    {QLatin1String("5"), "VIOLET"},
    {QLatin1String("1"), "BLANC"},
};

template <std::size_t N> QString matchText(const QString& text, const TextToColour (&table)[N]) {
    for (const TextToColour& row : table) {
        if (text == row.text) return QLatin1String(row.colour);
    }
    return QString();
}

// A value text is cut into user-visible characters (code points), so that a character outside
// the basic plane is counted once and quoted whole in the conversion error.
qsizetype characterCount(const QString& text) {
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!(text.at(i).isLowSurrogate() && i > 0 && text.at(i - 1).isHighSurrogate())) ++count;
    }
    return count;
}

QString characterAt(const QString& text, qsizetype index) {
    qsizetype i = 0;
    for (qsizetype n = 0; i < text.size(); ++n) {
        const qsizetype width =
            (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
                ? 2
                : 1;
        if (n == index) return text.mid(i, width);
        i += width;
    }
    return QString();
}

// The strict decimal conversion: exactly one ASCII digit, nothing else (no blank, no sign, no
// other script's digits).
int strictDigit(const QString& character) {
    if (character.size() == 1) {
        const char16_t c = character.at(0).unicode();
        if (c >= u'0' && c <= u'9') return c - u'0';
    }
    throw EConvertError(character);
}

} // namespace

// Lookups.

int ColourToDigit(const QString& name) {
    const ColourEntry* entry = findColour(name);
    return entry ? entry->digit : 0;
}

float ColourToMultiplier(const QString& name) {
    const ColourEntry* entry = findColour(name);
    return entry ? entry->multiplier : 0.0f;
}

float ColourToTolerance(const QString& name) {
    const ColourEntry* entry = findColour(name);
    return entry ? entry->tolerance : 0.0f;
}

int ColourToTempCoefficient(const QString& name) {
    const ColourEntry* entry = findColour(name);
    return entry ? entry->coefficient : 0;
}

quint32 ColourToDisplayColour(const QString& name) {
    const ColourEntry* entry = findColour(name);
    return entry ? entry->display : noDisplayColour;
}

// Colour-to-value arithmetic.

float RingsToValue(int digit1, int digit2, float multiplier) {
    // A whole number below 100 times a 24-bit significand fits the 64-bit one: the product is
    // exact and rounded once, to single.
    const long double whole = 10 * digit1 + digit2;
    return static_cast<float>(whole * static_cast<long double>(multiplier));
}

namespace {

long double toleranceSpread(float tolerance, float value) {
    const long double product = static_cast<long double>(value) * tolerance; // exact
    return product * 0.01L;
}

} // namespace

float LowerBound(float tolerance, float value) {
    // The fraction is dropped, not rounded: 47 ohms at 5 % gives 44.
    const long double bound = static_cast<long double>(value) - toleranceSpread(tolerance, value);
    return static_cast<float>(std::trunc(bound));
}

float UpperBound(float tolerance, float value) {
    const long double bound = static_cast<long double>(value) + toleranceSpread(tolerance, value);
    return static_cast<float>(std::trunc(bound));
}

ValueText FormatValue(int target, float value) {
    const bool isValue = target == 0;
    const bool hasLabel = target >= 0 && target <= 2;
    ValueText result;
    float working = value;
    if (working < 1000.0f) {
        result.text = FloatToText(working);
        if (hasLabel) result.unit = isValue ? QStringLiteral("Ohms") : QStringLiteral("Omhs");
    }
    // Strictly above 999, not from 1 000: a value between 999 and 1 000 reads in kilo-ohms,
    // replacing the ohm text above.
    if (working > 999.0f && working < 1000000.0f) {
        working = static_cast<float>(static_cast<long double>(working) * 0.001L);
        result.text = FloatToText(working);
        if (hasLabel) result.unit = QStringLiteral("K.Omhs");
    }
    if (working > 999999.0f) {
        working = static_cast<float>(static_cast<long double>(working) * 0.000001L);
        result.text = FloatToText(working);
        if (hasLabel) result.unit = isValue ? QStringLiteral("M.Ohms") : QStringLiteral("M.Omhs");
    }
    return result;
}

QString FloatToText(float value) {
    if (!std::isfinite(value)) {
        char buffer[8];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
        return QString::fromLatin1(buffer, end - buffer);
    }
    if (value == 0.0f) return QStringLiteral("0");

    // The exact decimal expansion of the single, as d.ddd...e±x: a single has at most 112
    // significant digits (the smallest subnormal), so 120 digits after the first lose nothing
    // and no rounding happens here.
    constexpr int expansionDigits = 120;
    char expansion[expansionDigits + 16];
    const char* const expansionEnd =
        std::to_chars(expansion, expansion + sizeof expansion, std::fabs(value),
                      std::chars_format::scientific, expansionDigits)
            .ptr;
    const char* exponentText = expansion + 2 + expansionDigits + 1; // past "d.", digits, 'e'
    if (*exponentText == '+') ++exponentText;
    int exponent = 0;
    std::from_chars(exponentText, expansionEnd, exponent);

    // 15 significant digits, a tie going away from zero: on the magnitude, a 16th digit of 5 or
    // more rounds up, whatever follows it.
    constexpr int significant = 15;
    char digits[significant];
    digits[0] = expansion[0];
    std::copy(expansion + 2, expansion + 2 + significant - 1, digits + 1);
    if (expansion[2 + significant - 1] >= '5') {
        int i = significant;
        while (i > 0 && digits[i - 1] == '9')
            digits[--i] = '0';
        if (i == 0) { // 999...9 became 1000...0
            digits[0] = '1';
            ++exponent;
        } else {
            ++digits[i - 1];
        }
    }
    int digitCount = significant;
    while (digitCount > 1 && digits[digitCount - 1] == '0')
        --digitCount;

    // Positional notation: the digits stand for d.ddd × 10^exponent.
    QString text;
    if (value < 0.0f) text += QLatin1Char('-');
    const QLatin1String kept(digits, digitCount);
    if (exponent >= 0) {
        const int integerDigits = exponent + 1;
        if (digitCount <= integerDigits) {
            text += kept;
            text += QString(integerDigits - digitCount, QLatin1Char('0'));
        } else {
            text += kept.left(integerDigits);
            text += QLocale::system().decimalPoint();
            text += kept.mid(integerDigits);
        }
    } else {
        text += QLatin1Char('0');
        text += QLocale::system().decimalPoint();
        text += QString(-exponent - 1, QLatin1Char('0'));
        text += kept;
    }
    return text;
}

// Value-to-colour derivation.

QString FirstDigitColour(const QString& valueText) {
    const int digit = strictDigit(characterAt(valueText, 0));
    if (digit == 0) {
        ShowMessagePage(QStringLiteral("Le premier chiffre de la valeur de R ne peut être 0 !"));
        return QString();
    }
    return QLatin1String(digitNames[digit]);
}

QString SecondDigitColour(const QString& valueText) {
    return QLatin1String(digitNames[strictDigit(characterAt(valueText, 1))]);
}

QString MultiplierColour(const QString& valueText) {
    // The characters after the second only count by their number; none is read.
    const qsizetype count = std::max<qsizetype>(characterCount(valueText) - 2, 0);
    if (count > 9) return QString();
    return QLatin1String(digitNames[count]);
}

QString ToleranceColour(const QString& toleranceText) {
    return matchText(toleranceText, toleranceTexts);
}

QString TempCoefficientColour(const QString& coefficientText) {
    return matchText(coefficientText, coefficientTexts);
}

EConvertError::EConvertError(const QString& failedText)
    : message_((QLatin1Char('\'') + failedText +
                QStringLiteral("' n'est pas une valeur entière correcte"))
                   .toStdString()) {}
