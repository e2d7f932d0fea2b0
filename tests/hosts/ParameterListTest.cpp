/*
 * Compares what a host sees of each bundle's parameters with a table of the expected ones and, for
 * the place names, with the list orbela-render prints. Each test makes its own instance and finds
 * parameters by plug-in id through findHostedParameter, so only the order test depends on where
 * they stand in the host's list. Differences between the formats come from the FormatUnderTest
 * flags, which choose the expected order, the expected texts and how place names are decoded.
 */
#include "tests/hosts/HostTestSupport.h"
#include "tools/host/HostedParameters.h"

#include <algorithm>
#include <vector>

// The parameter list a host reads from each bundle: which parameters, in which order, with which
// names, ranges, defaults and texts.
namespace
{
// A float parameter as the plug-in defines it, with the texts it shows at the ends of its range and
// at its default.
struct ExpectedFloat
{
    const char* id;
    const char* name;
    // The range and default are in plain units such as % or dB; the tests turn them into the
    // host's 0 to 1 scale.
    float minimum;
    float maximum;
    float defaultValue;
    // These texts are UTF-8 and are compared only for a format that carries the plug-in's own
    // texts.
    const char* minimumText;
    const char* maximumText;
    const char* defaultText;
};

// Kept out of the float table because it is a discrete choice, with a test of its own.
constexpr const char* kPlaceId = "place";

// Host order, after the place.
const std::vector<ExpectedFloat> kFloats {
    { "amount", "Cantidad", 0, 100, 100, "0 %", "100 %", "100 %" },
    { "ambience", "Ambiente", 0, 200, 100, "0 %", "200 %", "100 %" },
    { "size", "Tamaño", -100, 100, 0, "-100 %", "100 %", "0 %" },
    { "distance", "Distancia", -100, 100, 0, "-100 %", "100 %", "0 %" },
    { "width", "Ancho", 0, 200, 100, "0 %", "200 %", "100 %" },
    { "bright", "Brillo", -100, 100, 0, "-100 %", "100 %", "0 %" },
    { "bass", "Graves", -12, 12, 0, "-12.0 dB", "12.0 dB", "0.0 dB" },
    { "leak", "Fuga", 0, 200, 100, "0 %", "200 %", "100 %" },
    { "lowcut", "Corte grave", -100, 100, 0, "-100 %", "100 %", "0 %" },
    { "presence", "Presencia", -12, 12, 0, "-12.0 dB", "12.0 dB", "0.0 dB" },
    { "drive", "Distorsión", 0, 200, 100, "0 %", "200 %", "100 %" },
    { "comp", "Compresión", 0, 200, 100, "0 %", "200 %", "100 %" },
    { "rattle", "Traqueteo", 0, 200, 100, "0 %", "200 %", "100 %" },
    { "noise", "Ruido", 0, 200, 100, "0 %", "200 %", "100 %" },
    { "out", "Salida", -24, 12, 0, "-24.0 dB", "12.0 dB", "0.0 dB" },
};

std::vector<juce::String> idsInHostOrder()
{
    // The place comes first, then the 15 floats in table order: 16 ids.
    std::vector<juce::String> ids { kPlaceId };
    for (const auto& parameter : kFloats)
        ids.emplace_back(parameter.id);
    return ids;
}

// The text a host shows: the plug-in's own, or, where the format carries none, the plain number.
juce::String expectedText(const FormatUnderTest& format, const char* pluginText, float plainValue)
{
    return format.valueTextsFromPlugin ? juce::String::fromUTF8(pluginText) : juce::String(plainValue);
}

class HostedParameterList : public HostedPluginTest
{
protected:
    // The plug-in id of each hosted parameter other than the bypass, in the host's order; an
    // unknown parameter shows as "?".
    std::vector<juce::String> listedIds(juce::AudioPluginInstance& instance)
    {
        std::vector<juce::String> listed;
        for (auto* parameter : instance.getParameters())
        {
            if (parameter == instance.getBypassParameter())
                continue;
            const auto ids = idsInHostOrder();
            // Works backwards from the hosted parameter: each known id is looked up until one
            // leads to this same object. A parameter that no id leads to still takes a slot as
            // "?", so an unexpected one makes the comparison fail instead of going unnoticed.
            const auto match = std::find_if(ids.begin(), ids.end(), [&](const juce::String& id)
                                            { return findHostedParameter(instance, kind(), id) == parameter; });
            listed.push_back(match != ids.end() ? *match : juce::String("?"));
        }
        return listed;
    }
};

TEST_P(HostedParameterList, HoldsTheSixteenParametersBesideTheHostBypassInTheFormatsOrder)
{
    const auto instance = newInstance();
    ASSERT_NE(instance, nullptr);
    ASSERT_NE(instance->getBypassParameter(), nullptr) << "both formats add a bypass of their own";

    auto expected = idsInHostOrder();
    // Sorting by id matches sorting by URI as long as the URIs differ only in the id. "ambience"
    // then comes before "amount", and "place" moves from first to between "out" and "presence".
    if (GetParam().parameterOrder == ParameterOrder::byUri)
        std::sort(expected.begin(), expected.end());
    EXPECT_EQ(listedIds(*instance), expected);
}

TEST_P(HostedParameterList, FloatParametersHaveTheirSpanishNamesRangesAndDefaults)
{
    const auto instance = newInstance();
    ASSERT_NE(instance, nullptr);
    for (const auto& expected : kFloats)
    {
        SCOPED_TRACE(expected.id);
        auto* parameter = findHostedParameter(*instance, kind(), expected.id);
        // A missing parameter ends the whole test, as the checks below dereference it; a failed
        // EXPECT lets the rest of the table run.
        ASSERT_NE(parameter, nullptr);
        EXPECT_EQ(parameter->getName(256), juce::String::fromUTF8(expected.name));
        EXPECT_FALSE(parameter->isDiscrete());
        EXPECT_TRUE(parameter->isAutomatable());

        // Assumes a linear range: "out" runs from -24 to 12 with default 0, so 24 / 36 gives about
        // 0.667, and "bass" gives 12 / 24 = 0.5.
        const float defaultNormalised = (expected.defaultValue - expected.minimum) / (expected.maximum - expected.minimum);
        EXPECT_FLOAT_EQ(parameter->getDefaultValue(), defaultNormalised);
        EXPECT_FLOAT_EQ(parameter->getValue(), defaultNormalised) << "a fresh instance stands at the default";

        // 0 and 1 are the normalised ends of the range, so the texts belong to its minimum and
        // maximum.
        EXPECT_EQ(parameter->getText(0.0f, 256), expectedText(GetParam(), expected.minimumText, expected.minimum));
        EXPECT_EQ(parameter->getText(1.0f, 256), expectedText(GetParam(), expected.maximumText, expected.maximum));
        EXPECT_EQ(parameter->getText(defaultNormalised, 256),
                  expectedText(GetParam(), expected.defaultText, expected.defaultValue));
    }
}

TEST_P(HostedParameterList, PlaceOffersTheHundredPlacesInIndexOrderAndStartsAtThroughTheWall)
{
    const auto names = placeNamesFromRenderer();
    // Checked before the names are indexed, so a failed renderer run is reported as such and not
    // as a hundred wrong names.
    ASSERT_EQ(names.size(), 100) << "orbela-render --list";
    const auto instance = newInstance();
    ASSERT_NE(instance, nullptr);
    auto* place = findHostedParameter(*instance, kind(), kPlaceId);
    ASSERT_NE(place, nullptr);

    EXPECT_EQ(place->getName(256), "Lugar");
    EXPECT_TRUE(place->isDiscrete());
    EXPECT_TRUE(place->isAutomatable());
    ASSERT_EQ(place->getNumSteps(), 100);

    const auto shown = [&](float normalised)
    {
        const auto text = place->getText(normalised, 256);
        return GetParam().choiceNamesReadAsLatin1 ? rereadAsUtf8(text) : text;
    };
    // A hundred choices leave 99 gaps, so index 0 is 0.0, index 10 is about 0.101 and index 99 is
    // exactly 1.0.
    for (int index = 0; index < 100; ++index)
        EXPECT_EQ(shown(static_cast<float>(index) / 99.0f), names[index]) << "choice " << index;

    // The literal name pins the default place itself. Comparing with the renderer's list alone
    // would still pass if both lists were reordered in the same way.
    EXPECT_EQ(shown(place->getDefaultValue()), juce::String::fromUTF8("A través de la pared"));
    EXPECT_EQ(shown(place->getValue()), names[10]);
}

INSTANTIATE_TEST_SUITE_P(Formats, HostedParameterList, ::testing::ValuesIn(kFormatsUnderTest), formatTestName);
} // namespace
