// The Module unit: the colour code of fixed resistors as free functions with no state.
//
// Colour names travel as texts ("ROUGE", "Rouge", ...); the lookups upper-case them with
// the locale-aware upper-casing and compare exactly, without trimming. Colour-to-value:
// the page looks up each ring, then calls RingsToValue, LowerBound, UpperBound and
// FormatValue, which hands back the text and the unit label for the page to set.
// Value-to-colour: the five *Colour functions turn the page's three texts into ring names.
//
// How the figures stay exact: every multiplier, tolerance, value and bound is a float, as the
// values the user reads are the floats' own digits (4 700 ohms shows 4.69999980926514 K).
// The arithmetic between them runs in long double (the x87 80-bit format, 64-bit significand)
// with 0.01, 0.001 and 0.000001 held as long double constants, and is rounded to float exactly
// where a result is stored. FloatToText does not use printf: printf rounds the exact binary
// value ties-to-even, while the displayed text rounds it to 15 significant digits with ties
// away from zero, so the digits are produced from the exact decimal expansion of the float.
#pragma once

#include <QString>
#include <QtGlobal>
#include <exception>
#include <string>

// Colour name -> numbers. A name without an entry gives 0 (or 0x00FFFFFF for the display
// colour); callers never show such a result.
int ColourToDigit(const QString& name);
float ColourToMultiplier(const QString& name);
float ColourToTolerance(const QString& name);
int ColourToTempCoefficient(const QString& name);
quint32 ColourToDisplayColour(const QString& name); // 0x00BBGGRR

// Colour-to-value arithmetic.
float RingsToValue(int digit1, int digit2, float multiplier);
float LowerBound(float tolerance, float value);
float UpperBound(float tolerance, float value);

// A value scaled to ohms, kilo-ohms or mega-ohms, with the unit label that goes with it.
struct ValueText {
    QString text;
    // The label of target 0 (value), 1 (lower bound) or 2 (upper bound); empty for other targets.
    QString unit;
};
ValueText FormatValue(int target, float value);

// The float-to-text conversion: 15 significant digits, ties away from zero, positional,
// no trailing zeros, the decimal separator of the user's regional settings.
QString FloatToText(float value);

// Value-to-colour derivation. A value text is read by characters (code points): rings 1 and 2
// convert its first and second, ring 3 counts those after the second.
QString FirstDigitColour(const QString& valueText);
QString SecondDigitColour(const QString& valueText);
QString MultiplierColour(const QString& valueText);
QString ToleranceColour(const QString& toleranceText);
QString TempCoefficientColour(const QString& coefficientText);

// Raised when a character of the value text is not a decimal digit (or is missing).
class EConvertError : public std::exception {
public:
    explicit EConvertError(const QString& failedText);
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_; // UTF-8
};

// Shows a text in the message window, modally; defined beside the message window.
void ShowMessagePage(const QString& text);

// The machine-wide preference store; defined beside the player control.
QString ReadPreference(const QString& name);
bool WritePreference(const QString& name, const QString& value);
