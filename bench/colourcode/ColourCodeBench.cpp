// The colour code's two directions as each page runs them on one click: colour-to-value
// (value, both bounds, three value texts) and value-to-colour (the five ring names).
#include "Module.h"

#include <benchmark/benchmark.h>

// The derivation below never refuses its first digit, so the message window is never asked for.
void ShowMessagePage(const QString&) {}

namespace {

void ColourToValueComputation(benchmark::State& state) {
    // Yellow, violet, red, gold: 4 700 ohms at 5 %, every text in kilo-ohms.
    const int digit1 = 4;
    const int digit2 = 7;
    const float multiplier = 100.0f;
    const float tolerance = 5.0f;
    for (auto _ : state) {
        const float value = RingsToValue(digit1, digit2, multiplier);
        ValueText valueText = FormatValue(0, value);
        ValueText lowerText = FormatValue(1, LowerBound(tolerance, value));
        ValueText upperText = FormatValue(2, UpperBound(tolerance, value));
        benchmark::DoNotOptimize(valueText);
        benchmark::DoNotOptimize(lowerText);
        benchmark::DoNotOptimize(upperText);
    }
}
BENCHMARK(ColourToValueComputation);

void ValueToColourDerivation(benchmark::State& state) {
    const QString value = QStringLiteral("4700");
    const QString tolerance = QStringLiteral("+/- 5 %");
    const QString coefficient = QStringLiteral("50");
    for (auto _ : state) {
        QString ring1 = FirstDigitColour(value);
        QString ring2 = SecondDigitColour(value);
        QString ring3 = MultiplierColour(value);
        QString ring4 = ToleranceColour(tolerance);
        QString ring5 = TempCoefficientColour(coefficient);
        benchmark::DoNotOptimize(ring1);
        benchmark::DoNotOptimize(ring2);
        benchmark::DoNotOptimize(ring3);
        benchmark::DoNotOptimize(ring4);
        benchmark::DoNotOptimize(ring5);
    }
}
BENCHMARK(ValueToColourDerivation);

} // namespace

BENCHMARK_MAIN();
