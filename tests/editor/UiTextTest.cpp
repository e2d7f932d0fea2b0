/*
 * Checks the editor's text helpers: translation by the global uiLanguage, the font built for a
 * weight, capitals of accented letters, and the embedded typeface used where Avenir Next is
 * absent. The first fixture saves uiLanguage and restores it, since tests change that shared
 * global. The typeface fixture adds a running JUCE GUI and a shared EditorLookAndFeel, and skips
 * its tests where the system has the font. The final test draws letters into images and compares
 * their pixels.
 */
#include "editor/EditorLookAndFeel.h"
#include "editor/UiText.h"

#include <gtest/gtest.h>

#include <optional>

namespace
{
class UiTextTest : public ::testing::Test
{
protected:
    ~UiTextTest() override { uiLanguage = savedLanguage; }

    // Read while the fixture is being built, before a test body can change the global; the
    // destructor then restores it even when an expectation has failed.
    const int savedLanguage = uiLanguage;
};

// The plain char constructor of juce::String expects ASCII, so literals with letters such as Ñ
// have to be decoded explicitly.
juce::String utf8(const char* text)
{
    return juce::String::fromUTF8(text);
}

TEST_F(UiTextTest, TranslatesOnlyDictionaryKeysAndOnlyInEnglish)
{
    struct Case
    {
        const char* text;
        const char* english;
    };
    const Case cases[] {
        { "BRILLO", "BRIGHTNESS" },  { "DISTORSIÓN", "DRIVE" }, { "SALIDA", "OUTPUT" },
        { "RESTABLECER", "RESET" },  { "TAMAÑO", "SIZE" },      { "CORTE GRAVE", "LOW CUT" },
        { "COMPRESIÓN", "COMPRESSION" }, { "ESTUDIO", "STUDIO" }, { "LISTO", "DONE" },
        // Not keys: a place name, a key in other letter case, a key with a trailing blank.
        { "Bajo el agua", "Bajo el agua" }, { "brillo", "brillo" }, { "SALIDA ", "SALIDA " },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        uiLanguage = 0;
        EXPECT_EQ(tr(utf8(c.text)), utf8(c.text));
        uiLanguage = 1;
        EXPECT_EQ(tr(utf8(c.text)), utf8(c.english));
        uiLanguage = 2; // any non-zero value shows English
        EXPECT_EQ(tr(utf8(c.text)), utf8(c.english));
    }
}

TEST_F(UiTextTest, FontAsksForAvenirNextWithTheStyleOfItsClampedWeight)
{
    struct Case
    {
        int weight;
        const char* style;
    };
    // Weights outside 0 to 3 take the nearest end: -1 gives the style of 0, and 7 gives the style
    // of 3.
    const Case cases[] { { -1, "Ultra Light" }, { 0, "Ultra Light" }, { 1, "Regular" },
                         { 2, "Medium" },       { 3, "Demi Bold" },   { 7, "Demi Bold" } };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.weight);
        const auto font = uiFont(c.weight, 10.5f, 0.35f);
        EXPECT_EQ(font.getTypefaceName(), "Avenir Next");
        EXPECT_EQ(font.getTypefaceStyle(), c.style);
        EXPECT_FLOAT_EQ(font.getHeight(), 10.5f);
        EXPECT_FLOAT_EQ(font.getExtraKerningFactor(), 0.35f);
    }
}

TEST_F(UiTextTest, CapitalisesAccentedLettersWhateverTheLocale)
{
    EXPECT_EQ(upperCase(utf8("Al teléfono")), utf8("AL TELÉFONO"));
    EXPECT_EQ(upperCase(utf8("año, acción, pingüino, àâçèêëîïôûý")), utf8("AÑO, ACCIÓN, PINGÜINO, ÀÂÇÈÊËÎÏÔÛÝ"));
    // In Latin-1 a capital sits 0x20 below its small letter, and × (0xD7) sits 0x20 below ÷
    // (0xF7). A plain offset over the whole range would turn ÷ into ×.
    EXPECT_EQ(upperCase(utf8("3 ÷ 4 × 5")), utf8("3 ÷ 4 × 5"));
    EXPECT_EQ(upperCase({}), juce::String());
}

// The embedded stand-in only matters where Avenir Next is missing, as on Linux.
class TypefaceTest : public UiTextTest
{
protected:
    void SetUp() override
    {
        // Members are built before SetUp runs, so the GUI and the look-and-feel already exist
        // here; skipping in SetUp keeps the test body from running.
        if (juce::Font::findAllTypefaceNames().contains("Avenir Next"))
            GTEST_SKIP() << "Avenir Next is installed; the system draws it";
    }

    // Declared before lookAndFeel so that it is destroyed after it: the look-and-feel needs JUCE
    // running for its whole life. The optional lets a test give up its share early.
    juce::ScopedJuceInitialiser_GUI gui;
    std::optional<juce::SharedResourcePointer<EditorLookAndFeel>> lookAndFeel { std::in_place };
};

TEST_F(TypefaceTest, EachWeightIsDrawnWithTheMatchingEmbeddedManrope)
{
    const char* styles[] { "ExtraLight", "Regular", "Medium", "SemiBold" };
    for (int weight = 0; weight < 4; ++weight)
    {
        SCOPED_TRACE(weight);
        const auto typeface = uiFont(weight, 12.0f, 0.0f).getTypefacePtr();
        ASSERT_NE(typeface, nullptr);
        EXPECT_EQ(typeface->getName(), "Manrope");
        EXPECT_EQ(typeface->getStyle(), styles[weight]);
    }
    // Fonts other than the editor's stay with JUCE's choice.
    const auto other = juce::Font(juce::FontOptions("DejaVu Sans", 12.0f, juce::Font::plain)).getTypefacePtr();
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other->getName(), "Manrope");
}

TEST_F(TypefaceTest, StopsBeingTheDefaultWhenTheLastEditorLetsGo)
{
    auto* ours = static_cast<juce::LookAndFeel*>(lookAndFeel->operator->());
    EXPECT_EQ(&juce::LookAndFeel::getDefaultLookAndFeel(), ours);
    // Gives up the fixture's share. From here on ours may dangle, so the next check asks JUCE for
    // its current default instead of using the pointer.
    lookAndFeel.reset();
    EXPECT_EQ(dynamic_cast<EditorLookAndFeel*>(&juce::LookAndFeel::getDefaultLookAndFeel()), nullptr);
}

// Ink of text drawn white on black at 4× the editor's 20-unit size, as a mask of lit pixels.
juce::Image ink(const juce::String& text)
{
    juce::Image image(juce::Image::RGB, 120, 120, true);
    juce::Graphics g(image);
    g.setColour(juce::Colours::white);
    g.setFont(uiFont(3, 80.0f, 0.0f));
    g.drawText(text, image.getBounds().toFloat(), juce::Justification::centred, false);
    return image;
}

// Returns the image height when no pixel is lit, which is how the caller tells an empty drawing
// from a letter.
int topOfInk(const juce::Image& image)
{
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (image.getPixelAt(x, y).getBrightness() > 0.5f)
                return y;
    return image.getHeight();
}

TEST_F(TypefaceTest, AccentedCapitalsDrawTheirLetterWithAMarkAboveIt)
{
    const std::pair<const char*, const char*> pairs[] { { "Ñ", "N" }, { "Ó", "O" }, { "É", "E" } };
    for (const auto& [accented, plain] : pairs)
    {
        SCOPED_TRACE(plain);
        const auto withMark = ink(utf8(accented));
        const auto without = ink(utf8(plain));
        const auto letterTop = topOfInk(without);
        ASSERT_LT(letterTop, without.getHeight()) << "the plain letter drew nothing";
        // Rows count downwards, so a mark shows as a smaller number: with letterTop at 40, the
        // accented ink has to start at row 35 or higher up.
        EXPECT_LT(topOfInk(withMark), letterTop - 4) << "no mark above the letter";
        // Below the mark, the same letter: a missing glyph would draw a box or a fallback shape.
        int differing = 0;
        for (int y = letterTop; y < without.getHeight(); ++y)
            for (int x = 0; x < without.getWidth(); ++x)
                differing += std::abs(withMark.getPixelAt(x, y).getBrightness() - without.getPixelAt(x, y).getBrightness()) > 0.5f;
        // Allows a few pixels of difference, for instance where a mark reaches into the letter's
        // top rows.
        EXPECT_LT(differing, 20);
    }
}
} // namespace
