/*
 * Builds and lays out a titled card of knobs, one per row of a constant table, each bound to a
 * parameter in the processor's tree. The constructor walks that table once per row title and files
 * each knob into its row's group, which resized() later turns into grid positions. Row titles are
 * kept untranslated and go through tr() on each paint. The reset button works on the parameters,
 * not on the knobs.
 */
#include "editor/Advanced.h"

#include "editor/UiText.h"
#include "processor/OrbelaProcessor.h"
#include "engine/ParameterTable.h"
#include "stage/Palette.h"

#include <array>

namespace
{
// Here row indexes kRowTitles: an entry with a row outside 0 to 3 would get no knob, yet reset
// would still change its parameter.
struct KnobEntry
{
    int row;
    const char* id;
    const char* label; // Spanish, UTF-8
};

// Left to right within each row; this is also the order in which RESET announces the values.
constexpr std::array<KnobEntry, 14> kKnobs { {
    { 0, ParamId::ambience, "AMBIENTE" },
    { 0, ParamId::size, "TAMAÑO" },
    { 0, ParamId::distance, "DISTANCIA" },
    { 0, ParamId::width, "ANCHO" },
    { 1, ParamId::bright, "BRILLO" },
    { 1, ParamId::bass, "GRAVES" },
    { 1, ParamId::leak, "FUGA" },
    { 2, ParamId::lowcut, "CORTE GRAVE" },
    { 2, ParamId::presence, "PRESENCIA" },
    { 2, ParamId::drive, "DISTORSIÓN" },
    { 2, ParamId::comp, "COMPRESIÓN" },
    { 3, ParamId::rattle, "TRAQUETEO" },
    { 3, ParamId::noise, "RUIDO" },
    { 3, ParamId::out, "SALIDA" },
} };

constexpr std::array<const char*, 4> kRowTitles { "ESPACIO", "PARED", "BOCINA", "DETALLES" };

const juce::Colour kCardFill { 0xe6080a13 };

// The list is built on the first call and shared afterwards; its order is that of kKnobs.
const juce::StringArray& resetIds()
{
    static const juce::StringArray ids = [] {
        juce::StringArray list;
        for (const auto& knob : kKnobs)
            list.add(knob.id);
        return list;
    }();
    return ids;
}

// Each parameter is its own host gesture, so a host records fourteen separate undoable moves.
void resetToDefaults(juce::AudioProcessorValueTreeState& tree)
{
    for (const auto& id : resetIds())
    {
        if (auto* param = tree.getParameter(id))
        {
            // The begin and end calls must stay paired around the set, and the default is passed
            // as the normalised 0 to 1 value that the host call expects.
            param->beginChangeGesture();
            param->setValueNotifyingHost(param->getDefaultValue());
            param->endChangeGesture();
        }
    }
}
} // namespace

Advanced::Advanced(OrbelaProcessor& owner)
    : processor(owner)
{
    for (int row = 0; row < static_cast<int>(kRowTitles.size()); ++row)
    {
        titles.add(kRowTitles[static_cast<size_t>(row)]);
        auto& group = groups.emplace_back();
        for (const auto& entry : kKnobs)
        {
            if (entry.row != row)
                continue;
            // Labels such as TAMAÑO hold non-ASCII bytes, so they need fromUTF8 rather than the
            // plain char constructor.
            auto* knob = knobs.add(new Knob(processor.apvts, entry.id, juce::String::fromUTF8(entry.label)));
            group.add(knob);
            addAndMakeVisible(knob);
        }
    }

    resetButton.text = "RESTABLECER";
    resetButton.onClick = [this] { resetToDefaults(processor.apvts); };
    addAndMakeVisible(resetButton);
    doneButton.text = "LISTO";
    addAndMakeVisible(doneButton);
}

Advanced::~Advanced() = default;

void Advanced::paint(juce::Graphics& g)
{
    const auto bounds = getLocalBounds().toFloat();
    g.setColour(kCardFill);
    g.fillRoundedRectangle(bounds, 14.0f);
    g.setColour(Palette::hairline);
    // Insetting by half the line width keeps the one-pixel stroke inside the component.
    g.drawRoundedRectangle(bounds.reduced(0.5f), 14.0f, 1.0f);

    g.setFont(uiFont(3, 12.0f, 0.45f));
    g.setColour(Palette::text);
    g.drawText(tr("AVANZADO"), juce::Rectangle<float>(24.0f, 16.0f, 300.0f, 18.0f), juce::Justification::centredLeft,
               true);

    g.setFont(uiFont(3, 10.5f, 0.35f));
    g.setColour(Palette::textDim);
    for (int row = 0; row < titles.size(); ++row)
        g.drawText(tr(titles[row]), juce::Rectangle<float>(24.0f, 64.0f + 78.0f * static_cast<float>(row), 92.0f, 14.0f),
                   juce::Justification::centredLeft, true);
}

void Advanced::resized()
{
    // Row 2, column 3 lands at x 408, y 206. The 78-pixel pitch must match the one used for the
    // titles in paint().
    for (int row = 0; row < static_cast<int>(groups.size()); ++row)
        for (int column = 0; column < groups[static_cast<size_t>(row)].size(); ++column)
            groups[static_cast<size_t>(row)][column]->setBounds(120 + 96 * column, 50 + 78 * row, 96, 74);

    doneButton.setBounds(getWidth() - 104, 12, 84, 28);
    resetButton.setBounds(doneButton.getX() - 138, 12, 128, 28);
}
