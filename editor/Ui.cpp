/*
 * Connects the editor's controls to the processor and paints the sky behind them. Arrows, keys,
 * the stage and the browser change the place through setPlace. On each display refresh onFrame
 * eases the pointer and glow, advances the stage, calls refresh and asks for a repaint; paint
 * draws from that state and rebuilds the sky layers when the pixel scale differs. The browser and
 * the advanced panel exclude each other, and the methods that open and close them keep panel,
 * button and place controls in step.
 */
#include "editor/Ui.h"

#include "catalogue/PlaceGroupings.h"
#include "catalogue/PlaceTable.h"
#include "editor/UiText.h"
#include "processor/OrbelaProcessor.h"
#include "engine/ParameterTable.h"
#include "stage/Palette.h"

#include <cmath>

namespace
{
constexpr float kDimmedStageAlpha = 0.15f;

juce::RangedAudioParameter& placeParameter(OrbelaProcessor& processor)
{
    return *processor.apvts.getParameter(ParamId::place);
}

// The value that lies the given fraction of the way from `from` to `to`.
template <typename Value>
Value ease(Value from, Value to, float fraction)
{
    // A fraction of 0 stays at `from` and 1 arrives at `to`.
    return from + (to - from) * fraction;
}
} // namespace

Ui::Ui(OrbelaProcessor& owner)
    : processor(owner),
      amountSlider(owner.apvts),
      stage(owner),
      langToggle(owner),
      advanced(owner),
      menu(owner),
      placeDots(owner.apvts),
      placeAttachment(placeParameter(owner),
                      [this](float)
                      {
                          // Runs for changes made by the host too. The menu is buffered as an
                          // image, so it needs its own repaint to show the new mark.
                          repaint();
                          menu.repaint(); // it marks the current place
                      })
{
    menu.onPick = [this](int place) {
        setPlace(place);
        closeBrowser();
    };
    menu.doneButton.onClick = [this] { closeBrowser(); };
    menu.setMouseCursor(juce::MouseCursor::PointingHandCursor);

    advancedButton.text = "AVANZADO";
    advancedButton.hasIcon = true;
    placesButton.text = "LUGARES";

    // Recorded before the first refresh, which would otherwise compare with an unset language.
    uiLanguage = processor.language.load();
    // An opaque component must fill its whole area, so the sky drawn in paint has to cover it.
    setOpaque(true);

    for (auto* child : std::initializer_list<juce::Component*> { &stage, &prevArrow, &nextArrow, &placeDots,
                                                                 &amountSlider, &langToggle, &advancedButton,
                                                                 &placesButton })
        addAndMakeVisible(child);
    setWantsKeyboardFocus(true);
    // addChildComponent leaves the panels hidden until their buttons open them.
    addChildComponent(advanced);
    addChildComponent(menu);
    // The panels are mostly text, which costs more to draw than to blend: they are painted again
    // only when something in them changes, not at every frame of the sky behind them.
    advanced.setBufferedToImage(true);
    menu.setBufferedToImage(true);

    placesButton.onClick = [this] { openOrCloseBrowser(); };
    advancedButton.onClick = [this] { openOrCloseAdvanced(); };
    prevArrow.onClick = [this] { stepPlace(-1); };
    nextArrow.onClick = [this] { stepPlace(1); };
    stage.onPick = [this](int place) { setPlace(place); };
    advanced.doneButton.onClick = [this] { closeAdvanced(); };

    // Attached once the members and callbacks that onFrame relies on are in place.
    frameCallback = std::make_unique<juce::VBlankAttachment>(this, [this](double t) { onFrame(t); });
    refresh();
}

Ui::~Ui() = default;

int Ui::currentPlace() const
{
    return placeFromParameter(processor.apvts.getRawParameterValue(ParamId::place)->load());
}

void Ui::setPlace(int place)
{
    // The attachment takes the real value, here the place number itself, and not a normalised one.
    placeAttachment.setValueAsCompleteGesture(static_cast<float>(place));
}

void Ui::stepPlace(int direction)
{
    // Just the sign counts, and 0 steps back.
    setPlace(direction > 0 ? nextPlace(currentPlace()) : previousPlace(currentPlace()));
}

bool Ui::keyPressed(const juce::KeyPress& key)
{
    if (key == juce::KeyPress::rightKey || key == juce::KeyPress::leftKey)
    {
        stepPlace(key == juce::KeyPress::rightKey ? 1 : -1);
        return true;
    }
    // Returning false lets other keys pass on to the parent components.
    return false;
}

void Ui::showPlaceControls(bool shouldShow)
{
    prevArrow.setVisible(shouldShow);
    nextArrow.setVisible(shouldShow);
    placeDots.setVisible(shouldShow);
}

void Ui::closeBrowser()
{
    menu.setVisible(false);
    placesButton.active = false;
    // The place controls stay hidden while the advanced panel still covers their area.
    showPlaceControls(! advanced.isVisible());
    repaint();
}

void Ui::closeAdvanced()
{
    advanced.setVisible(false);
    advancedButton.active = false;
    showPlaceControls(true);
    repaint();
}

void Ui::openOrCloseBrowser()
{
    if (menu.isVisible())
    {
        closeBrowser();
        return;
    }
    // Also runs when that panel is already closed. It shows the place controls, so they must be
    // hidden after this call.
    closeAdvanced();
    menu.setVisible(true);
    placesButton.active = true;
    // The category tab reopens on the category of the current place. The moments tab keeps the
    // entry chosen before, held to the list's range.
    if (menu.tab != 0)
        menu.listIndex = juce::jlimit(0, static_cast<int>(placeMoments().size()) - 1, menu.listIndex);
    else
        menu.listIndex = categoryOf(currentPlace());
    menu.repaint();
    // False leaves the keyboard focus where it is, so opening the panel does not interrupt
    // stepping with the arrow keys.
    menu.toFront(false);
    showPlaceControls(false);
    repaint();
}

void Ui::openOrCloseAdvanced()
{
    // Taken before setVisible changes it, because each later step depends on the old state.
    const auto wasOpen = advanced.isVisible();
    if (! wasOpen && menu.isVisible())
        closeBrowser();
    advanced.setVisible(! wasOpen);
    advancedButton.active = ! wasOpen;
    showPlaceControls(wasOpen);
    if (! wasOpen)
        advanced.toFront(false);
    repaint();
}

void Ui::resized()
{
    const auto w = getWidth();
    const auto h = getHeight();
    lastSize = { w, h };
    // The sky is rendered again by the next paint, once the pixel scale it is shown at is known.
    layerScale = 0.0f;

    langToggle.setBounds(w - 108, 18, 64, 28);
    stage.setBounds(0, 56, w, 340);
    prevArrow.setBounds(52, 206, 44, 44);
    // A width of 44 at w - 96 leaves 52 on the right, the mirror of prevArrow.
    nextArrow.setBounds(w - 96, 206, 44, 44);
    placeDots.setBounds(w / 2 - 160, 446, 320, 14);
    amountSlider.setBounds(170, 462, w - 340, 66);
    advancedButton.setBounds(w - 172, h - 44, 128, 30);
    // Both panels end at 64 + 382 = 446, where the dots begin. They cover the arrows and the place
    // text but leave the amount slider in reach.
    advanced.setBounds(120, 64, w - 240, 382);
    menu.setBounds(90, 64, w - 180, 382);
    placesButton.setBounds(44, h - 44, 128, 30);
}

void Ui::rebuildBackground()
{
    const auto w = getWidth();
    const auto h = getHeight();
    // The fixed seed starts the same random sequence at each rebuild, so a new pixel scale does
    // not call for a different sky.
    juce::Random random(kSkySeed);
    sky = CachedLayer(renderSky(w, h, layerScale));
    starsFar = CachedLayer(renderStarLayer(random, w, h, kFarStars, layerScale));
    starsNear = CachedLayer(renderStarLayer(random, w, h, kNearStars, layerScale));
    scatterDust(dust, random, w, h);
    glow = CachedLayer(renderGlow(w, h, layerScale));
    vignette = CachedLayer(renderVignette(w, h, layerScale));
    // backdrop is drawn from sky and glow, so it must be cleared once they are replaced.
    backdrop.clear();
    spotlight.clear();
}

void Ui::paint(juce::Graphics& g)
{
    const juce::Point<float> centre { static_cast<float>(getWidth() / 2), static_cast<float>(getHeight() / 2) };
    // Runs from -1 at the left or top edge through 0 at the centre to 1 at the far edge.
    const auto parallax = juce::Point<float>((pointer.x - centre.x) / centre.x, (pointer.y - centre.y) / centre.y);
    // Taking the larger value keeps the two sources from adding up.
    const auto pulse = std::max(0.36f * stage.animation.lowSmooth, levelGlow);

    // The scale is known only from the graphics context, so the rebuild happens here. After
    // resized the stored scale is 0, which forces it.
    if (const auto pixelScale = g.getInternalContext().getPhysicalPixelScaleFactor(); ! juce::exactlyEqual(pixelScale, layerScale))
    {
        layerScale = pixelScale;
        rebuildBackground();
    }
    // With parallax between -1 and 1 the offset runs from -82 to -38, cut to whole units. The last
    // factor goes from 0.85 at rest to 1 at full pulse.
    backdrop.draw(g, sky, glow, { std::trunc(-60.0f - 22.0f * parallax.x), std::trunc(-60.0f - 22.0f * parallax.y) },
                  0.85f + 0.15f * pulse, layerScale);
    // The far stars shift by up to 8 units and the near ones by up to 20, which gives the sky its
    // depth.
    drawLayer(g, starsFar, { -60.0f - 8.0f * parallax.x, -60.0f - 8.0f * parallax.y }, layerScale);
    drawLayer(g, starsNear, { -60.0f - 20.0f * parallax.x, -60.0f - 20.0f * parallax.y }, layerScale);

    spotlight.draw(g, pointer, pulse, hoverAmount, layerScale);
    paintDust(g, dust, { parallax, pointer, pointerInside, dustClock });
    // Drawn over the sky but before the header, so the text is not darkened by it.
    drawLayer(g, vignette, {}, layerScale);

    paintHeader(g);
    if (! advanced.isVisible() && ! menu.isVisible())
        paintPlaceInfo(g);
}

void Ui::paintHeader(juce::Graphics& g)
{
    const auto w = static_cast<float>(getWidth());
    const auto middle = static_cast<float>(getWidth() / 2);

    g.setColour(Palette::textMuted);
    g.setFont(uiFont(3, 11.0f, 0.55f));
    g.drawText("VARNU", juce::Rectangle<float>(44.0f, 18.0f, 160.0f, 28.0f), juce::Justification::centredLeft, true);

    g.setColour(Palette::text);
    g.setFont(uiFont(0, 22.0f, 0.62f));
    g.drawText("ORBELA", juce::Rectangle<float>(0.0f, 14.0f, w, 34.0f), juce::Justification::centred, true);

    // Both ends are transparent and the middle is cyan, so the 120-wide line fades out to either
    // side.
    juce::ColourGradient hairline(Palette::violet.withAlpha(0.0f), middle - 60.0f, 52.0f, Palette::violet.withAlpha(0.0f),
                                  middle + 60.0f, 52.0f, false);
    hairline.addColour(0.5, Palette::cyan.withAlpha(static_cast<juce::uint8>(0xcc)));
    g.setGradientFill(hairline);
    g.fillRect(juce::Rectangle<float>(middle - 60.0f, 51.0f, 120.0f, 1.0f));
}

void Ui::paintPlaceInfo(juce::Graphics& g)
{
    const auto w = static_cast<float>(getWidth());
    const auto place = currentPlace();
    const auto category = categoryOf(place);
    const auto& categoryNames = placeCategories[static_cast<size_t>(category)];
    const auto& entry = placeTable()[static_cast<size_t>(place)];

    g.setColour(Palette::cyan.withAlpha(static_cast<juce::uint8>(0xd9)));
    g.setFont(uiFont(2, 10.5f, 0.3f));
    // Position 4 is shown as 05 / 10.
    const auto position = juce::String(positionInCategory(place) + 1).paddedLeft('0', 2);
    g.drawText(upperCase(inUiLanguage(categoryNames.nameEs, categoryNames.nameEn)) + "   " + position + " / 10",
               juce::Rectangle<float>(0.0f, 396.0f, w, 14.0f), juce::Justification::centred, true);

    g.setColour(Palette::text);
    g.setFont(uiFont(1, 27.0f, 0.04f));
    g.drawText(inUiLanguage(entry.nameEs, entry.nameEn), juce::Rectangle<float>(0.0f, 410.0f, w, 34.0f),
               juce::Justification::centred, true);
}

void Ui::refresh()
{
    const auto language = processor.language.load();
    if (language != uiLanguage)
    {
        uiLanguage = language;
        // Children draw translated text and need a repaint to show it. getChildren returns direct
        // children, so those of the advanced panel get a loop of their own.
        for (auto* child : getChildren())
            child->repaint();
        for (auto* child : advanced.getChildren())
            child->repaint();
        menu.repaint();
    }

    const auto& entry = placeTable()[static_cast<size_t>(currentPlace())];
    const auto placeName = inUiLanguage(entry.nameEs, entry.nameEn);
    // Comparing the text catches a new place as well as a new language, and spares the slider a
    // repaint when neither changed.
    if (placeName != amountSlider.placeName)
    {
        amountSlider.placeName = placeName;
        amountSlider.repaint();
    }

    // Set at each frame, so the methods that open and close the panels need not handle the
    // dimming.
    stage.setAlpha(advanced.isVisible() || menu.isVisible() ? kDimmedStageAlpha : 1.0f);
}

void Ui::onFrame(double t)
{
    // The first frame has no predecessor and counts as 1/60 s. Later steps are held to 0.1 s, so a
    // pause of 2 s does not make the motion jump.
    const auto dt = lastFrameTime > 0.0 ? static_cast<float>(juce::jlimit(0.0, 0.1, t - lastFrameTime)) : 1.0f / 60.0f;
    lastFrameTime = t;

    const auto w = static_cast<float>(getWidth());
    const auto h = static_cast<float>(getHeight());
    // Polled from the desktop because the children receive the mouse events over their own areas.
    // getLocalPoint also undoes the editor's scaling.
    const auto mouse = getLocalPoint(nullptr, juce::Desktop::getInstance().getMainMouseSource().getScreenPosition())
                           .roundToInt()
                           .toFloat();
    const auto mouseOver = mouse.x >= 0.0f && mouse.y >= 0.0f && mouse.x < w && mouse.y < h;
    pointerInside = mouseOver && isShowing();
    dustClock += dt;
    // With the pointer outside, the light drifts back to a resting point in the middle, 42 % of
    // the way down.
    const auto target = pointerInside ? mouse : juce::Point<float>(0.5f * w, 0.42f * h);
    const auto hoverTarget = pointerInside ? 1.0f : 0.0f;

    // The exponential makes the speed independent of the frame rate: two steps of dt cover as much
    // as one of 2 dt. At 1/60 s the fraction is about 0.05.
    const auto pointerFraction = 1.0f - std::exp(-3.2f * dt);
    pointer = ease(pointer, target, pointerFraction);
    pointerTarget = target;
    hoverAmount = ease(hoverAmount, hoverTarget, pointerFraction);
    // A peak of 0.5 aims at 0.7, and peaks from about 0.71 up aim at 1. The rate of 8 makes the
    // glow react faster than the pointer.
    levelGlow = ease(levelGlow, juce::jlimit(0.0f, 1.0f, 1.4f * processor.peakLevel.load()), 1.0f - std::exp(-8.0f * dt));

    // Maps 0..w to -1..1. Set before step, so that the stage has this frame's pointer.
    stage.animation.pointerX = 2.0f * pointer.x / w - 1.0f;
    stage.animation.pointerY = 2.0f * pointer.y / h - 1.0f;
    stage.step(dt);

    refresh();
    repaint();
}
