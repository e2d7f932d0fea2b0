/*
 * Picks a text form by unit, with whole numbers or fixed decimals before the suffix. Hertz,
 * decibels and seconds also change form with the size of the value.
 */
#include "processor/UnitText.h"

namespace
{
// Whole-number rendering: roundToInt sends halves to the even neighbour (2.5 -> 2).
juce::String rounded(float value)
{
    return juce::String(juce::roundToInt(value));
}

// Fixed decimals in the classic locale, as juce::String renders a double.
juce::String fixed(float value, int decimals)
{
    return juce::String(value, decimals);
}
} // namespace

juce::String formatUnitValue(qfx::Unit unit, float value, int /*maximumLength*/)
{
    using qfx::Unit;
    switch (unit)
    {
        case Unit::Percent:
            return rounded(value) + " %";
        case Unit::Milliseconds:
            return rounded(value) + " ms";
        case Unit::Hertz:
            if (value < 1000.0f)
                return rounded(value) + " Hz";
            // Two decimals below 10 kHz and one from there up: 1500 gives "1.50 kHz", 12000 gives
            // "12.0 kHz".
            return fixed(value / 1000.0f, value < 10000.0f ? 2 : 1) + " kHz";
        case Unit::Decibels:
            if (value <= -59.5f)
                return "Off";
            return fixed(value, 1) + " dB";
        case Unit::Seconds:
            return (value < 10.0f ? fixed(value, 1) : juce::String(value, 0)) + " s";
        case Unit::Semitones:
        {
            const int r = juce::roundToInt(value);
            // Tested after rounding, so 0.3 and -0.4 both read "0 st" with no sign.
            if (r == 0)
                return "0 st";
            // Only the plus is added by hand, as a negative number brings its own minus: "+3 st",
            // "-3 st".
            return (r > 0 ? "+" : "") + juce::String(r) + " st";
        }
        case Unit::Plain:
            return fixed(value, 2);
        case Unit::Pan:
        {
            const int r = juce::roundToInt(value);
            if (r == 0)
                return "C";
            // The letter replaces the sign, hence the abs: -30 gives "L 30".
            return (r < 0 ? "L " : "R ") + juce::String(std::abs(r));
        }
    }
    return {};
}
