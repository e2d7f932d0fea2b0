/*
 * Tests the place browser's Menu by sending it mouse events and reading back its tab, list and
 * hover fields, the places it reports through onPick, and pixels of its snapshots. The fixture
 * only records picks, so the tests can show that the menu itself leaves the place parameter alone.
 * The cell layout is worked out again here rather than asked of the menu, so a change of layout
 * has to be made in both. The language is a global shared with other tests, which is why the
 * fixture sets it and puts it back.
 */
#include "catalogue/PlaceGroupings.h"
#include "editor/EditorLookAndFeel.h"
#include "editor/Menu.h"
#include "editor/UiText.h"
#include "processor/OrbelaProcessor.h"
#include "engine/ParameterTable.h"
#include "stage/Palette.h"
#include "tests/editor/EditorHarness.h"
#include "tests/editor/PanelProbes.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace
{
using panel_probes::showsText;

// A point where a cell's fill shows with no text over it: mid-height, left of every text.
juce::Point<int> fillProbe(juce::Rectangle<int> cell)
{
    return cell.getPosition() + juce::Point<int> { 5, 20 };
}

// Cells run down a column of six before the next column starts: k = 7 is column 1, row 1, at x 260
// + 190 = 450 and y 58 + 46 = 104. The steps leave gaps of 8 across and 6 down.
juce::Rectangle<int> gridCell(int k)
{
    return { 260 + 190 * (k / 6), 58 + 46 * (k % 6), 182, 40 };
}

// Unlike the grid, memories run across first, two to a row: i = 3 is column 1, row 1, at (324,
// 106). The last, i = 11, ends at y 340.
juce::Rectangle<int> memoryCell(int i)
{
    return { 24 + 300 * (i % 2), 58 + 48 * (i / 2), 290, 42 };
}

enum class Fill
{
    none,
    hover,
    current
};

class MenuTest : public ::testing::Test
{
protected:
    MenuTest()
    {
        uiLanguage = 0;
        menu.setBounds(90, 64, 720, 382);
        // Picks are recorded and not applied, so any change of the place parameter during a click
        // would come from the menu.
        menu.onPick = [this](int place) { picks.push_back(place); };
    }

    ~MenuTest() override { uiLanguage = savedLanguage; }

    // setValueNotifyingHost() takes a normalised value from 0 to 1, so the place number is
    // converted first.
    void setPlace(int place)
    {
        auto* param = processor.apvts.getParameter(ParamId::place);
        param->setValueNotifyingHost(param->convertTo0to1(static_cast<float>(place)));
    }

    float place() const { return processor.apvts.getRawParameterValue(ParamId::place)->load(); }

    // Sends a release with no press before it; the menu acts on mouseUp alone.
    void click(int x, int y) { menu.mouseUp(editor_harness::clickAt(menu, static_cast<float>(x), static_cast<float>(y))); }
    void move(int x, int y) { menu.mouseMove(editor_harness::clickAt(menu, static_cast<float>(x), static_cast<float>(y))); }

    // How strongly the violet cell fill shows at a point, judged against the empty card at the right.
    Fill fillAt(juce::Point<int> probe)
    {
        const auto image = menu.createComponentSnapshot(menu.getLocalBounds());
        // Both pixels come from the same row, so a change of the card's shade from top to bottom
        // cancels out. x = 680 is clear of all cells: the grid ends at 632 and the memories at
        // 614.
        const int lift = image.getPixelAt(probe.x, probe.y).getBlue() - image.getPixelAt(680, probe.y).getBlue();
        // The stronger fill is tested first, since it would pass the hover test too. A lift of 29
        // or more is current, 9 to 28 is hover, and anything lower, negative included, is none.
        if (lift > 28)
            return Fill::current;
        if (lift > 8)
            return Fill::hover;
        return Fill::none;
    }

    // Declared first with an initialiser, so it takes the old language before the constructor body
    // sets 0.
    const int savedLanguage = uiLanguage;
    // Declared ahead of the look and feel, processor and menu, so JUCE is up before they are built
    // and shuts down after they are gone.
    juce::ScopedJuceInitialiser_GUI gui;
    juce::SharedResourcePointer<EditorLookAndFeel> lookAndFeel;
    OrbelaProcessor processor;
    Menu menu { processor };
    std::vector<int> picks;
};

TEST_F(MenuTest, PlacesTabOpensOnTheCurrentPlacesCategoryAndMarksItsCell)
{
    // Categories hold ten places each, so 37 is category 3, cell 7. Starting from tab 2 makes the
    // click a real switch of tabs.
    setPlace(37);
    menu.tab = 2;
    click(30, 20);

    EXPECT_EQ(menu.tab, 0);
    EXPECT_EQ(menu.listIndex, 3);
    EXPECT_STREQ(placeCategories[3].nameEs, "Lugares enormes");
    EXPECT_STREQ(placeCategories[3].nameEn, "Huge places");
    EXPECT_EQ(gridCell(7).getPosition(), juce::Point<int>(450, 104)); // second column, second row
    EXPECT_EQ(fillAt(fillProbe(gridCell(7))), Fill::current);
    EXPECT_EQ(fillAt(fillProbe(gridCell(6))), Fill::none);
    EXPECT_TRUE(picks.empty());
}

// cell must show the current fill and otherCell none, so a menu that lit every cell would fail.
struct HighlightCase
{
    const char* what;
    int tab;
    int listIndex;
    int place;
    juce::Rectangle<int> cell;
    juce::Rectangle<int> otherCell;
};

TEST_F(MenuTest, CurrentPlaceIsMarkedOnEveryTab)
{
    const HighlightCase cases[] {
        { "category grid", 0, 6, 63, gridCell(3), gridCell(2) },
        { "moment grid, place of another category", 1, 0, 60, gridCell(3), gridCell(4) },
        { "moment grid, last cell", 1, 5, 64, gridCell(4), gridCell(0) },
        { "memories", 2, 0, 73, memoryCell(3), memoryCell(2) },
        { "memories, first cell", 2, 0, 70, memoryCell(0), memoryCell(11) },
    };
    // The category case follows from the number (63 is category 6, cell 3); the moment and memory
    // cases depend on the order of the catalogue's lists and need updating with it.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        setPlace(c.place);
        menu.tab = c.tab;
        menu.listIndex = c.listIndex;
        EXPECT_EQ(fillAt(fillProbe(c.cell)), Fill::current);
        EXPECT_EQ(fillAt(fillProbe(c.otherCell)), Fill::none);
    }
}

TEST_F(MenuTest, HoveredCellIsLitFainterThanTheCurrentOne)
{
    // Place 30 is cell 0 of category 3, so cell 4 can only be lit by the hover.
    setPlace(30);
    menu.listIndex = 3;
    move(gridCell(4).getCentreX(), gridCell(4).getCentreY());
    EXPECT_EQ(menu.hoverCell, 4);
    EXPECT_EQ(fillAt(fillProbe(gridCell(4))), Fill::hover);

    // With the mouse on the current cell the current fill wins over the hover fill, and the cell
    // left behind goes dark.
    move(gridCell(0).getCentreX(), gridCell(0).getCentreY());
    EXPECT_EQ(fillAt(fillProbe(gridCell(0))), Fill::current);
    EXPECT_EQ(fillAt(fillProbe(gridCell(4))), Fill::none);

    menu.mouseExit(editor_harness::clickAt(menu, 0.0f, 0.0f));
    EXPECT_EQ(menu.hoverCell, -1);
}

TEST_F(MenuTest, ClickingACategoryChangesTheGridButNotThePlace)
{
    setPlace(37);
    menu.listIndex = 3;
    // Category rows are 30 apart from y 58, so y = 248 lies 10 into row 6.
    click(100, 58 + 30 * 6 + 10);

    EXPECT_EQ(menu.listIndex, 6);
    EXPECT_EQ(menu.tab, 0);
    EXPECT_FLOAT_EQ(place(), 37.0f);
    EXPECT_TRUE(picks.empty());

    click(gridCell(0).getCentreX(), gridCell(0).getCentreY());
    EXPECT_EQ(picks, std::vector<int> { 60 });
}

// An empty picks list means the click must report nothing; comparing the whole list also catches a
// pick reported twice.
struct PickCase
{
    const char* what;
    int tab;
    int listIndex;
    juce::Point<int> at;
    std::vector<int> picks;
};

TEST_F(MenuTest, ClicksPickTheCellsPlaceOnceOrNothing)
{
    const auto corner = [](juce::Rectangle<int> r) { return r.getPosition(); };
    // getBottomRight() is one past the last pixel on both axes, so cell 9, which spans (450, 196)
    // to (632, 236), gives (631, 235).
    const auto lastInside = [](juce::Rectangle<int> r) { return r.getBottomRight() - juce::Point<int> { 1, 1 }; };
    const PickCase cases[] {
        { "category cell", 0, 2, gridCell(9).getCentre(), { 29 } },
        { "cell corner", 0, 9, corner(gridCell(0)), { 90 } },
        { "cell last pixel", 0, 9, lastInside(gridCell(9)), { 99 } },
        { "gap between cells", 0, 0, gridCell(0).getBottomLeft() + juce::Point<int> { 5, 2 }, {} },
        { "moment cell", 1, 5, gridCell(2).getCentre(), { 63 } },
        { "empty position after a moment's last place", 1, 1, gridCell(4).getCentre(), {} },
        { "memory cell", 2, 0, memoryCell(3).getCentre(), { 73 } },
        { "last memory", 2, 0, memoryCell(11).getCentre(), { 33 } },
        { "below the memories", 2, 0, { 100, 370 }, {} },
        { "tab row beside the titles", 0, 0, { 464, 20 }, {} },
        { "tab row far right", 2, 0, { 600, 20 }, {} },
        { "gap between memory rows", 2, 0, { 100, 102 }, {} },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Place 5 is none of the expected picks, so a click that wrote its pick to the parameter
        // would show in the last check.
        setPlace(5);
        picks.clear();
        menu.tab = c.tab;
        menu.listIndex = c.listIndex;
        click(c.at.x, c.at.y);
        EXPECT_EQ(picks, c.picks);
        EXPECT_EQ(menu.tab, c.tab);
        EXPECT_EQ(menu.listIndex, c.listIndex);
        EXPECT_FLOAT_EQ(place(), 5.0f);
    }
}

struct TabCase
{
    int startTab;
    int startList;
    int x;
    int tab;
    int listIndex;
};

// Titles are 140 wide and 150 apart: x 24 to 163, 174 to 313 and 324 to 463, with both ends tried.
// Switching to places selects the current place's category, the other tabs start at list 0, and a
// click in a gap (170) or past the last title (464) changes neither field.
TEST_F(MenuTest, TabTitlesSwitchTabsAndResetTheList)
{
    // Place 57 sits in category 5.
    const TabCase cases[] {
        { 1, 7, 24, 0, 5 },   { 0, 2, 163, 0, 5 }, { 0, 2, 174, 1, 0 }, { 1, 7, 313, 1, 0 },
        { 1, 7, 324, 2, 0 },  { 0, 3, 463, 2, 0 }, { 1, 4, 170, 1, 4 }, { 1, 4, 464, 1, 4 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "x " << c.x << " from tab " << c.startTab);
        setPlace(57);
        menu.tab = c.startTab;
        menu.listIndex = c.startList;
        click(c.x, 30);
        EXPECT_EQ(menu.tab, c.tab);
        EXPECT_EQ(menu.listIndex, c.listIndex);
        EXPECT_TRUE(picks.empty());
    }
}

TEST_F(MenuTest, TabRowEndsAtThirtyEight)
{
    menu.tab = 1;
    menu.listIndex = 3;
    // The tab row covers y 14 to 37. Neither 13 nor 38 may switch, and both are above the list
    // rows at 58, so the list index must hold as well.
    click(30, 13);
    click(30, 38);
    EXPECT_EQ(menu.tab, 1);
    EXPECT_EQ(menu.listIndex, 3);
    click(30, 37);
    EXPECT_EQ(menu.tab, 0);
}

TEST_F(MenuTest, HoverFollowsTheMouseOnEachTab)
{
    menu.tab = 1;
    move(200, 58 + 30 * 9 + 27);
    EXPECT_EQ(menu.hoverRow, 9);
    EXPECT_EQ(menu.hoverCell, -1);
    EXPECT_EQ(menu.hoverTab, -1);

    move(200, 58 + 30 * 10 + 5); // there are ten moments, no eleventh row
    EXPECT_EQ(menu.hoverRow, -1);

    // The three hover fields exclude each other: moving onto a title sets the tab and clears the
    // row.
    move(330, 20);
    EXPECT_EQ(menu.hoverTab, 2);
    EXPECT_EQ(menu.hoverRow, -1);

    menu.tab = 2;
    move(memoryCell(5).getX(), memoryCell(5).getY());
    EXPECT_EQ(menu.hoverCell, 5);
    EXPECT_EQ(menu.hoverRow, -1);
    EXPECT_EQ(menu.hoverTab, -1);
}

// The main check is that both clicks return without a crash or an exception, since calling an
// empty std::function throws.
TEST_F(MenuTest, PicksWithoutACallbackAreIgnored)
{
    menu.onPick = nullptr;
    menu.tab = 2;
    click(memoryCell(0).getCentreX(), memoryCell(0).getCentreY());
    menu.tab = 0;
    click(gridCell(0).getCentreX(), gridCell(0).getCentreY());
    EXPECT_EQ(menu.tab, 0);
}

TEST_F(MenuTest, DoneButtonSitsAtTheTopRight)
{
    EXPECT_EQ(menu.doneButton.getBounds(), juce::Rectangle<int>(616, 12, 84, 28));
    EXPECT_TRUE(menu.doneButton.isVisible());
    EXPECT_EQ(menu.doneButton.text, "LISTO");
    // The button is the only child, so tabs, rows and cells are painted and hit-tested by the menu
    // itself.
    EXPECT_EQ(menu.getNumChildComponents(), 1);
}
struct LanguageCase
{
    int language;
    std::array<const char*, 3> tabs;
    const char* category3;
    const char* otherLanguageTab0;
};

TEST_F(MenuTest, TitlesAndNamesFollowTheEditorLanguageAndNumbersDoNot)
{
    const LanguageCase cases[] {
        { 0, { "LUGARES", "MOMENTOS", "RECUERDOS" }, "Lugares enormes", "PLACES" },
        { 1, { "PLACES", "MOMENTS", "MEMORIES" }, "Huge places", "LUGARES" },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.language);
        uiLanguage = c.language;
        const auto image = menu.createComponentSnapshot(menu.getLocalBounds());
        const int tabX[] { 24, 174, 324 };
        for (int t = 0; t < 3; ++t)
            EXPECT_TRUE(showsText(image, { tabX[t], 14, 140, 24 }, c.tabs[static_cast<size_t>(t)],
                                  uiFont(3, 12.0f, 0.4f), t == 0 ? Palette::text : Palette::textDim))
                << c.tabs[static_cast<size_t>(t)];
        // The other language's title must fail to match, which also shows that the comparison can
        // tell texts apart.
        EXPECT_FALSE(showsText(image, { 24, 14, 140, 24 }, c.otherLanguageTab0, uiFont(3, 12.0f, 0.4f), Palette::text));
        EXPECT_TRUE(showsText(image, { 36, 58 + 30 * 3, 198, 28 }, juce::String::fromUTF8(c.category3),
                              uiFont(1, 14.0f, 0.0f), Palette::textMuted));
        const auto cell3 = gridCell(3);
        // Cell numbers count from one with two digits, so cell 3 reads "04" in both languages.
        EXPECT_TRUE(showsText(image, { cell3.getX() + 10, cell3.getY(), 20, 40 }, "04", uiFont(2, 10.0f, 0.2f),
                              Palette::textDim));
    }
}

// Pictures for a person to compare with the design: every tab, both languages, 1x and 2x.
TEST_F(MenuTest, SnapshotsOfEveryTab)
{
    setPlace(61); // listed on all three tabs: category 6, moment 5, memory 10
    const char* tabNames[] { "places", "moments", "memories" };
    const int lists[] { 6, 5, 0 };
    const juce::Point<int> hoverAt[] { gridCell(3).getCentre(), gridCell(3).getCentre(), memoryCell(4).getCentre() };
    for (int language = 0; language < 2; ++language)
    {
        uiLanguage = language;
        for (int t = 0; t < 3; ++t)
        {
            menu.tab = t;
            menu.listIndex = lists[t];
            // The move follows the tab and list changes because the menu works out the hovered
            // cell for the tab in force.
            move(hoverAt[t].x, hoverAt[t].y);
            for (const float scale : { 1.0f, 2.0f })
            {
                const auto name = juce::String("menu-") + (language == 0 ? "es-" : "en-") + tabNames[t] + "-"
                                  + juce::String(static_cast<int>(scale)) + "x";
                SCOPED_TRACE(name);
                const auto picture = panel_probes::saveSnapshot(menu, name, scale, Palette::bgTop);
                // saveSnapshot() returns a null image when the PNG can't be written, and its empty
                // bounds fail here too. At 2x the picture is 1440 x 764.
                EXPECT_EQ(picture.getBounds(), (menu.getLocalBounds().toFloat() * scale).toNearestInt());
            }
        }
    }
}
} // namespace
