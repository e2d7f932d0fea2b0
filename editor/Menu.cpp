/*
 * Paints and hit-tests the place browser from shared cell functions, so the drawn and the
 * clickable areas agree. Tabs 0 and 1 show a left list and a grid whose places come from
 * GridPlaces; tab 2 shows the memories. A click on a tab or list row changes tab or listIndex and
 * repaints, while a click on a cell passes its place to onPick. The current place is read from the
 * parameter at each paint, so the owner must repaint the menu when it changes.
 */
#include "editor/Menu.h"

#include "catalogue/PlaceGroupings.h"
#include "catalogue/PlaceTable.h"
#include "editor/UiText.h"
#include "processor/OrbelaProcessor.h"
#include "engine/ParameterTable.h"
#include "stage/Palette.h"

namespace
{
constexpr int kNumTabs = 3;
// Tabs start 150 apart and are 140 wide, so the 10 units between two of them belong to neither.
constexpr int kTabX[kNumTabs] { 24, 174, 324 };
constexpr int kTabY = 14;
constexpr int kTabWidth = 140;
constexpr int kTabHeight = 24;

constexpr int kListX = 24;
constexpr int kListWidth = 210;
constexpr int kListTop = 58;
constexpr int kListPitch = 30;
constexpr int kListRowHeight = 28;

const juce::Colour kCardFill { 0xf0080a13 };
constexpr juce::uint8 kCurrentAlpha = 0x29;
constexpr juce::uint8 kHoverAlpha = 0x12;

template <typename Named>
juce::String nameOf(const Named& named)
{
    // Takes any type with nameEs and nameEn, so places, categories, moments and memories share it.
    return inUiLanguage(named.nameEs, named.nameEn);
}

juce::String tabTitle(int t)
{
    static constexpr const char* es[kNumTabs] { "LUGARES", "MOMENTOS", "RECUERDOS" };
    static constexpr const char* en[kNumTabs] { "PLACES", "MOMENTS", "MEMORIES" };
    return inUiLanguage(es[t], en[t]);
}

int tabAt(juce::Point<int> pos)
{
    // The lower edge is outside: y = 14 hits and y = 38 misses.
    if (pos.y < kTabY || pos.y >= kTabY + kTabHeight)
        return -1;
    for (int t = 0; t < kNumTabs; ++t)
        if (pos.x >= kTabX[t] && pos.x < kTabX[t] + kTabWidth)
            return t;
    return -1;
}

int listSize(int tab)
{
    // Meant for tabs 0 and 1, as tab 2 has no left list; callers test for tab 2 first.
    return tab == 0 ? kNumCategories : static_cast<int>(placeMoments().size());
}

juce::Rectangle<int> listRow(int i)
{
    return { kListX, kListTop + kListPitch * i, kListWidth, kListRowHeight };
}

int listRowAt(int tab, juce::Point<int> pos)
{
    // Rows are 28 high at a pitch of 30, so a position in the gap between two rows gives -1.
    for (int i = 0; i < listSize(tab); ++i)
        if (listRow(i).contains(pos))
            return i;
    return -1;
}

// Cells fill columns of six from the top.
juce::Rectangle<int> gridCell(int k)
{
    // Cell 7 is in column 1, row 1, at x = 260 + 190 = 450 and y = 58 + 46 = 104.
    return { 260 + 190 * (k / 6), 58 + 46 * (k % 6), 182, 40 };
}

// Two columns, filled row by row.
juce::Rectangle<int> memoryCell(int i)
{
    // Memory 3 is in column 1, row 1, at x = 324 and y = 106.
    return { 24 + 300 * (i % 2), 58 + 48 * (i / 2), 290, 42 };
}

int memoryCellAt(juce::Point<int> pos)
{
    for (int i = 0; i < static_cast<int>(placeMemories.size()); ++i)
        if (memoryCell(i).contains(pos))
            return i;
    return -1;
}

// The left-list entry shown as chosen. listIndex is public and written by the editor, so it is held
// to the list's range here.
int selectedEntry(int tab, int listIndex)
{
    // In a list of 10 entries an index of 12 gives 9. The list needs at least one entry for the
    // limits to make sense.
    return juce::jlimit(0, listSize(tab) - 1, listIndex);
}

// The places the grid lists for a category (tab 0) or a moment (tab 1).
struct GridPlaces
{
    GridPlaces(int tab, int listIndex)
    {
        const int entry = selectedEntry(tab, listIndex);
        // The places of a category are consecutive: with ten to a category, entry 3 starts at
        // place 30. A moment has its own vector of place numbers instead.
        if (tab == 0)
            firstOfCategory = kPlacesPerCategory * entry;
        else
            moment = &placeMoments()[static_cast<size_t>(entry)].places;
    }

    int size() const { return moment != nullptr ? static_cast<int>(moment->size()) : kPlacesPerCategory; }
    int operator[](int k) const { return moment != nullptr ? (*moment)[static_cast<size_t>(k)] : firstOfCategory + k; }

    int firstOfCategory = 0;
    // Not owned: it points into the moments table, which must outlive this object. Null means a
    // category, and both size and the index operator choose by it.
    const std::vector<int>* moment = nullptr;
};

int gridCellAt(const GridPlaces& places, juce::Point<int> pos)
{
    for (int k = 0; k < places.size(); ++k)
        if (gridCell(k).contains(pos))
            return k;
    return -1;
}

int currentPlace(OrbelaProcessor& processor)
{
    // The raw value is the parameter's real value, not the normalised one; placeFromParameter
    // turns it into a place index.
    return placeFromParameter(processor.apvts.getRawParameterValue(ParamId::place)->load());
}

void fillCell(juce::Graphics& g, juce::Rectangle<int> cell, bool current, bool hovered)
{
    if (! current && ! hovered)
        return;
    // Current wins over hovered, so the current cell keeps its stronger tint under the mouse.
    g.setColour(Palette::violet.withAlpha(current ? kCurrentAlpha : kHoverAlpha));
    g.fillRoundedRectangle(cell.toFloat(), 8.0f);
}

void paintMemories(juce::Graphics& g, int p, int hoverCell)
{
    const auto& table = placeTable();
    for (int i = 0; i < static_cast<int>(placeMemories.size()); ++i)
    {
        const auto& memory = placeMemories[static_cast<size_t>(i)];
        const auto cell = memoryCell(i);
        const bool current = memory.place == p;
        fillCell(g, cell, current, i == hoverCell);

        // The text starts 14 in and is 276 wide, which reaches the right edge of the 290-wide
        // cell. The name takes the upper 24 units and the place the lower 18.
        const auto x = static_cast<float>(cell.getX()) + 14.0f;
        const auto y = static_cast<float>(cell.getY());
        g.setFont(uiFont(current ? 2 : 1, 15.0f, 0.0f));
        g.setColour(current ? Palette::text : Palette::textMuted);
        g.drawText(nameOf(memory), juce::Rectangle<float>(x, y, 276.0f, 24.0f), juce::Justification::centredLeft, true);

        g.setFont(uiFont(2, 10.5f, 0.2f));
        g.setColour(current ? Palette::cyan : Palette::textDim);
        g.drawText(upperCase(nameOf(table[static_cast<size_t>(memory.place)])),
                   juce::Rectangle<float>(x, y + 24.0f, 276.0f, 18.0f), juce::Justification::centredLeft, true);
    }
}

void paintList(juce::Graphics& g, int tab, int listIndex, int hoverRow)
{
    const int selected = selectedEntry(tab, listIndex);
    for (int i = 0; i < listSize(tab); ++i)
    {
        const auto row = listRow(i).toFloat();
        int weight = 1;
        if (i == selected)
        {
            const auto top = row.getY();
            // The row tint fades to nothing at the right edge; the second gradient paints the
            // 2-wide accent bar over its left end.
            g.setGradientFill(juce::ColourGradient(Palette::violet.withAlpha(juce::uint8 { 0x2e }), row.getX(), 0.0f,
                                                   Palette::violet.withAlpha(juce::uint8 { 0 }), row.getRight(), 0.0f,
                                                   false));
            g.fillRect(row);
            g.setGradientFill(juce::ColourGradient(Palette::violet, 0.0f, top, Palette::cyan, 0.0f, top + 28.0f, false));
            g.fillRect(row.withWidth(2.0f));
            g.setColour(Palette::text);
            weight = 2;
        }
        else
        {
            g.setColour(i == hoverRow ? Palette::text.withAlpha(juce::uint8 { 0xcc }) : Palette::textMuted);
        }
        const auto name = tab == 0 ? nameOf(placeCategories[static_cast<size_t>(i)])
                                   : nameOf(placeMoments()[static_cast<size_t>(i)]);
        g.setFont(uiFont(weight, 14.0f, 0.0f));
        // withLeft keeps the right edge, so the text area runs from 36 to 234 and clears the
        // accent bar.
        g.drawText(name, row.withLeft(36.0f), juce::Justification::centredLeft, true);
    }
}

void paintGrid(juce::Graphics& g, int tab, int listIndex, int p, int hoverCell)
{
    const auto& table = placeTable();
    const GridPlaces places(tab, listIndex);
    for (int k = 0; k < places.size(); ++k)
    {
        // k counts cells and q is the place shown in one. Hover is compared with k, the current
        // place with q.
        const int q = places[k];
        const bool current = q == p;
        const auto cell = gridCell(k);
        fillCell(g, cell, current, k == hoverCell);

        const auto nameFont = uiFont(current ? 2 : 1, 14.5f, 0.0f);
        const auto nameColour = current ? Palette::text : Palette::textMuted;
        const auto name = nameOf(table[static_cast<size_t>(q)]);
        const int x = cell.getX();
        const int y = cell.getY();
        // A moment can gather places from several categories, so its cells name the category under
        // the place. On tab 0 the list already shows the category, and the cell has the place's
        // number instead.
        if (tab == 1)
        {
            g.setFont(nameFont);
            g.setColour(nameColour);
            g.drawFittedText(name, { x + 12, y, 170, 24 }, juce::Justification::bottomLeft, 1, 0.85f);

            g.setFont(uiFont(2, 9.5f, 0.25f));
            g.setColour(current ? Palette::cyan : Palette::textDim);
            g.drawText(upperCase(nameOf(placeCategories[static_cast<size_t>(categoryOf(q))])),
                       juce::Rectangle<float>(static_cast<float>(x + 12), static_cast<float>(y + 24), 170.0f, 16.0f),
                       juce::Justification::centredLeft, true);
        }
        else
        {
            g.setFont(uiFont(2, 10.0f, 0.2f));
            g.setColour(current ? Palette::cyan : Palette::textDim);
            // Positions count from 0 but are shown from 1: position 0 reads 01 and position 9
            // reads 10.
            g.drawText(juce::String(positionInCategory(q) + 1).paddedLeft('0', 2),
                       juce::Rectangle<float>(static_cast<float>(x + 10), static_cast<float>(y), 20.0f, 40.0f),
                       juce::Justification::centredLeft, false);

            g.setFont(nameFont);
            g.setColour(nameColour);
            g.drawFittedText(name, { x + 34, y, 148, 40 }, juce::Justification::centredLeft, 2, 0.85f);
        }
    }
}
} // namespace

Menu::Menu(OrbelaProcessor& owner)
    : processor(owner)
{
    // Just the label is set here; the owner supplies the click handler.
    doneButton.text = "LISTO";
    addAndMakeVisible(doneButton);
}

Menu::~Menu() = default;

void Menu::mouseMove(const juce::MouseEvent& event)
{
    const auto pos = event.getPosition();
    // Both are cleared first because each tab sets only the indices it uses; an old row or cell
    // would otherwise stay lit after a change of tab.
    hoverRow = -1;
    hoverCell = -1;
    hoverTab = tabAt(pos);
    if (tab == 2)
    {
        hoverCell = memoryCellAt(pos);
    }
    else
    {
        hoverRow = listRowAt(tab, pos);
        hoverCell = gridCellAt(GridPlaces(tab, listIndex), pos);
    }
    repaint();
}

void Menu::mouseExit(const juce::MouseEvent&)
{
    hoverRow = -1;
    hoverCell = -1;
    hoverTab = -1;
    repaint();
}

void Menu::mouseUp(const juce::MouseEvent& event)
{
    const auto pos = event.getPosition();
    // Tabs are tested before the content, and a hit ends the click, so it cannot pick a place as
    // well.
    if (const int clickedTab = tabAt(pos); clickedTab >= 0)
    {
        tab = clickedTab;
        // The category tab opens on the category of the current place, the moments tab on its
        // first entry. Tab 2 does not use the index.
        listIndex = clickedTab == 0 ? categoryOf(currentPlace(processor)) : 0;
        repaint();
        return;
    }

    int picked = -1;
    if (tab == 2)
    {
        if (const int i = memoryCellAt(pos); i >= 0)
            picked = placeMemories[static_cast<size_t>(i)].place;
    }
    else if (const int row = listRowAt(tab, pos); row >= 0)
    {
        // A list row just changes what the grid shows; the place parameter stays as it is until a
        // cell is clicked.
        listIndex = row;
        repaint();
        return;
    }
    else
    {
        const GridPlaces places(tab, listIndex);
        if (const int k = gridCellAt(places, pos); k >= 0)
            picked = places[k];
    }

    // picked stays -1 when the click hit no cell. The call comes last because the handler may hide
    // this menu.
    if (picked >= 0 && onPick)
        onPick(picked);
}

void Menu::paint(juce::Graphics& g)
{
    const auto bounds = getLocalBounds().toFloat();
    g.setColour(kCardFill);
    g.fillRoundedRectangle(bounds, 14.0f);
    g.setColour(Palette::hairline);
    // Insetting by half the line width keeps the 1-wide border inside the bounds.
    g.drawRoundedRectangle(bounds.reduced(0.5f), 14.0f, 1.0f);

    g.setFont(uiFont(3, 12.0f, 0.4f));
    for (int t = 0; t < kNumTabs; ++t)
    {
        const auto x = static_cast<float>(kTabX[t]);
        // The open tab keeps its full colour even when hovered.
        g.setColour(t == tab ? Palette::text : t == hoverTab ? Palette::textMuted : Palette::textDim);
        g.drawText(tabTitle(t), juce::Rectangle<float>(x, kTabY, kTabWidth, kTabHeight),
                   juce::Justification::centredLeft, true);
        if (t == tab)
        {
            g.setGradientFill(juce::ColourGradient(Palette::violet, x, 0.0f, Palette::cyan, x + 40.0f, 0.0f, false));
            g.fillRect(juce::Rectangle<float>(x, 40.0f, 40.0f, 1.5f));
        }
    }

    const int p = currentPlace(processor);
    if (tab == 2)
    {
        paintMemories(g, p, hoverCell);
    }
    else
    {
        paintList(g, tab, listIndex, hoverRow);
        paintGrid(g, tab, listIndex, p, hoverCell);
    }
}

void Menu::resized()
{
    // 104 less the width of 84 leaves a margin of 20 on the right.
    doneButton.setBounds(getWidth() - 104, 12, 84, 28);
}
