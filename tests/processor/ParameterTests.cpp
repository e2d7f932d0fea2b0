/*
 * Pins down what a host sees of the parameters: their order, ids, names, ranges and defaults, the
 * text shown for a value and the value read from typed text. The first test calls the formatter
 * directly with a table of units; the others build a processor and go through its parameter
 * objects. Hosts deal in normalised values from 0 to 1, so the tests convert to plain units
 * wherever they compare numbers.
 */
#include "processor/OrbelaProcessor.h"
#include "engine/ParameterTable.h"
#include "processor/UnitText.h"

#include <gtest/gtest.h>

namespace
{
using qfx::Unit;

struct TextCase
{
    Unit unit;
    float value;
    const char* text;
};

TEST(ParameterText, EveryUnitRendersAsTheHostShowsIt)
{
    // The rows sit on the edges where the format changes. Hertz turn to kHz at 1000, and the
    // number of decimals depends on the value before rounding: 9999 still gets two and reads 10.00
    // kHz, while 10000 gets one and reads 10.0 kHz. Decibels become Off at -59.5, and a small
    // negative value keeps its sign as -0.0. A whole 10 seconds loses its decimal, 12.5 keeps it.
    // Semitones that round to 0 carry no plus sign.
    const TextCase cases[] = {
        { Unit::Percent, -40.0f, "-40 %" },
        { Unit::Percent, 200.0f, "200 %" },
        { Unit::Percent, 12.5f, "12 %" },   // halves go to the even neighbour
        { Unit::Percent, 13.5f, "14 %" },
        { Unit::Percent, 0.5f, "0 %" },
        { Unit::Milliseconds, 2.5f, "2 ms" },
        { Unit::Milliseconds, 119.6f, "120 ms" },
        { Unit::Hertz, 999.4f, "999 Hz" },
        { Unit::Hertz, 1000.0f, "1.00 kHz" },
        { Unit::Hertz, 3400.0f, "3.40 kHz" },
        { Unit::Hertz, 9999.0f, "10.00 kHz" },
        { Unit::Hertz, 10000.0f, "10.0 kHz" },
        { Unit::Hertz, 22000.0f, "22.0 kHz" },
        { Unit::Decibels, -24.0f, "-24.0 dB" },
        { Unit::Decibels, 12.0f, "12.0 dB" },
        { Unit::Decibels, 0.0f, "0.0 dB" },
        { Unit::Decibels, -0.04f, "-0.0 dB" },
        { Unit::Decibels, -59.4f, "-59.4 dB" },
        { Unit::Decibels, -59.5f, "Off" },
        { Unit::Seconds, 2.45f, "2.5 s" },
        { Unit::Seconds, 9.94f, "9.9 s" },
        { Unit::Seconds, 12.5f, "12.5 s" },
        { Unit::Seconds, 10.0f, "10 s" },
        { Unit::Semitones, 0.4f, "0 st" },
        { Unit::Semitones, 7.0f, "+7 st" },
        { Unit::Semitones, -3.0f, "-3 st" },
        { Unit::Plain, 0.5f, "0.50" },
        { Unit::Plain, -1.0f, "-1.00" },
        { Unit::Pan, 0.4f, "C" },
        { Unit::Pan, -30.0f, "L 30" },
        { Unit::Pan, 12.0f, "R 12" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatUnitValue(c.unit, c.value, 2), juce::String::fromUTF8(c.text))
            << "unit " << static_cast<int>(c.unit) << " value " << c.value;
}

struct ParameterCase
{
    const char* id;
    const char* name;
    float minimum;
    float maximum;
    float defaultValue;
    const char* defaultText;
};

TEST(Parameters, HostSeesSixteenSpanishParametersInOrderWithTheirDefaults)
{
    // Row i must match the host's parameter i and entry i of kParameters, so moving a row means
    // moving the parameter itself. Accented letters are spelled as UTF-8 bytes; a hex escape
    // swallows any hex digits that follow, which is harmless before s, o and n but would not be
    // before a to f.
    const ParameterCase cases[] = {
        { "place", "Lugar", 0, 99, 10, "A trav\xc3\xa9s de la pared" },
        { "amount", "Cantidad", 0, 100, 100, "100 %" },
        { "ambience", "Ambiente", 0, 200, 100, "100 %" },
        { "size", "Tama\xc3\xb1o", -100, 100, 0, "0 %" },
        { "distance", "Distancia", -100, 100, 0, "0 %" },
        { "width", "Ancho", 0, 200, 100, "100 %" },
        { "bright", "Brillo", -100, 100, 0, "0 %" },
        { "bass", "Graves", -12, 12, 0, "0.0 dB" },
        { "leak", "Fuga", 0, 200, 100, "100 %" },
        { "lowcut", "Corte grave", -100, 100, 0, "0 %" },
        { "presence", "Presencia", -12, 12, 0, "0.0 dB" },
        { "drive", "Distorsi\xc3\xb3n", 0, 200, 100, "100 %" },
        { "comp", "Compresi\xc3\xb3n", 0, 200, 100, "100 %" },
        { "rattle", "Traqueteo", 0, 200, 100, "100 %" },
        { "noise", "Ruido", 0, 200, 100, "100 %" },
        { "out", "Salida", -24, 12, 0, "0.0 dB" },
    };
    OrbelaProcessor processor;
    const auto& parameters = processor.getParameters();
    // Stops the test on a wrong count, as the loop indexes all three lists up to 15.
    ASSERT_EQ(parameters.size(), 16);
    for (int i = 0; i < 16; ++i)
    {
        const auto& c = cases[i];
        auto* parameter = dynamic_cast<juce::RangedAudioParameter*>(parameters[i]);
        ASSERT_NE(parameter, nullptr);
        EXPECT_EQ(parameter->getParameterID(), c.id);
        EXPECT_STREQ(kParameters[static_cast<size_t>(i)].id, c.id);
        // The 100 is the longest name the caller accepts, ample for these, so none is shortened.
        EXPECT_EQ(parameter->getName(100), juce::String::fromUTF8(c.name)) << c.id;
        EXPECT_EQ(parameter->getNormalisableRange().start, c.minimum) << c.id;
        EXPECT_EQ(parameter->getNormalisableRange().end, c.maximum) << c.id;
        EXPECT_TRUE(parameter->isAutomatable());
        EXPECT_FALSE(parameter->isMetaParameter());
        // The unit is already part of the value's text, as in "100 %"; a label would make hosts
        // that append it show the unit twice.
        EXPECT_TRUE(parameter->getLabel().isEmpty());
        // paramValues holds plain units, so the default is compared without conversion.
        EXPECT_EQ(processor.paramValues.at(c.id)->load(), c.defaultValue) << c.id;
        EXPECT_EQ(parameter->getCurrentValueAsText(), juce::String::fromUTF8(c.defaultText)) << c.id;
    }
}

TEST(Parameters, PlaceOffersTheHundredSpanishNames)
{
    OrbelaProcessor processor;
    auto* place = dynamic_cast<juce::AudioParameterChoice*>(processor.apvts.getParameter(ParamId::place));
    ASSERT_NE(place, nullptr);
    // Guards the access to entry 99 below.
    ASSERT_EQ(place->choices.size(), 100);
    EXPECT_EQ(place->choices[0], "En medio de la pista");
    EXPECT_EQ(place->choices[99], "Locutor en cabina");
    EXPECT_EQ(place->getIndex(), 10);
    // The choice parameter keeps its text conversion private, so the call goes through the base
    // class, as a host's does.
    const juce::AudioProcessorParameter& hostView = *place;
    // "Patrulla" is entry 65 of 0 to 99, so its normalised value is 65/99. A name that is not in
    // the list gives 0, the first place.
    EXPECT_EQ(hostView.getValueForText("Patrulla"), place->convertTo0to1(65.0f));
    EXPECT_EQ(hostView.getValueForText("no such place"), 0.0f);
}

TEST(Parameters, TypedTextTakesItsLeadingNumberWithinRange)
{
    OrbelaProcessor processor;
    auto* width = processor.apvts.getParameter(ParamId::width);
    // Turns typed text into plain units by way of the normalised value, the path a host's text
    // field takes.
    const auto plain = [width](const char* text) { return width->convertFrom0to1(width->getValueForText(text)); };
    EXPECT_FLOAT_EQ(plain("150"), 150.0f);
    EXPECT_FLOAT_EQ(plain("150 %"), 150.0f);
    // Beyond the maximum of 200 the value stops there; text without a number counts as 0.
    EXPECT_FLOAT_EQ(plain("250"), 200.0f);
    EXPECT_FLOAT_EQ(plain("wide"), 0.0f);

    auto* out = processor.apvts.getParameter(ParamId::out);
    EXPECT_FLOAT_EQ(out->convertFrom0to1(out->getValueForText("3.5 dB")), 3.5f);
    // Normalised 0 and 1 are the ends of the range, -24 and 12 dB. The length argument of 0 does
    // not cut the text.
    EXPECT_EQ(out->getText(0.0f, 0), "-24.0 dB");
    EXPECT_EQ(out->getText(1.0f, 0), "12.0 dB");
}
} // namespace
