#pragma once

#include "editor/Advanced.h"
#include "editor/AmountSlider.h"
#include "editor/Arrow.h"
#include "editor/BackdropCache.h"
#include "editor/Background.h"
#include "editor/Dots.h"
#include "editor/LangToggle.h"
#include "editor/Menu.h"
#include "editor/TextButton.h"
#include "stage/Stage3D.h"

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <vector>

class OrbelaProcessor;

// The whole editor on its 900 × 580 canvas: the night sky, the header, the stage, the place line,
// the place controls and the two overlay panels, of which at most one is open. It repaints at every
// display refresh and follows the processor's place, amount and language within one frame.
class Ui : public juce::Component
{
public:
    explicit Ui(OrbelaProcessor& processor);
    ~Ui() override;

    void resized() override;
    void paint(juce::Graphics& g) override;
    bool keyPressed(const juce::KeyPress& key) override;

    void closeBrowser();
    void closeAdvanced();
    // Steps to the next (+1) or previous (−1) place, wrapping between 99 and 0.
    void stepPlace(int direction);
    // Follows the processor's language and place, and dims the stage under an open panel.
    void refresh();
    // One display refresh at time stamp t (seconds): eases the pointer and glow, animates, repaints.
    void onFrame(double t);

    // The current place, 0..99.
    int currentPlace() const;
    // Sets the place as one complete host gesture.
    void setPlace(int place);

    OrbelaProcessor& processor;
    // The sky's cached layers, rendered at layerScale pixels per unit, the scale of the last paint
    // (0 when a new layout has made them stale).
    float layerScale = 0.0f;
    CachedLayer sky;
    CachedLayer starsFar;
    CachedLayer starsNear;
    CachedLayer glow;
    CachedLayer vignette;
    std::vector<DustMote> dust;
    BackdropCache backdrop;
    SpotlightCache spotlight;
    juce::Point<int> lastSize; // width and height at the last layout
    AmountSlider amountSlider;
    Stage3D stage;
    LangToggle langToggle;
    Advanced advanced;
    Menu menu;
    TextButton advancedButton;
    TextButton placesButton;
    Arrow prevArrow { -1 };
    Arrow nextArrow { 1 };
    Dots placeDots;
    juce::ParameterAttachment placeAttachment;
    juce::Point<float> pointer { 450.0f, 240.0f };       // eased pointer, Ui units
    juce::Point<float> pointerTarget { 450.0f, 240.0f }; // where pointer is heading
    float dustClock = 0.0f;                              // seconds
    float levelGlow = 0.0f;                              // eased output level, 0..1
    float hoverAmount = 0.0f;                            // eased presence of the pointer, 0..1
    bool pointerInside = false;
    double lastFrameTime = 0.0; // seconds; 0 before the first frame
    // Declared last so that it is destroyed first: no frame runs on a half-destroyed Ui.
    std::unique_ptr<juce::VBlankAttachment> frameCallback;

private:
    void rebuildBackground();
    void openOrCloseBrowser();
    void openOrCloseAdvanced();
    void showPlaceControls(bool shouldShow);
    void paintHeader(juce::Graphics& g);
    void paintPlaceInfo(juce::Graphics& g);
};
