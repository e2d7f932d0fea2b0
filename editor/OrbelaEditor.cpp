/*
 * Keeps the Ui at its design size and fits it to the window with a transform, so its layout works
 * in the same units at every window size. The look-and-feel is set before the Ui is built, and
 * destruction goes in the reverse order.
 */
#include "editor/OrbelaEditor.h"

#include "editor/DesignSize.h"
#include "editor/Ui.h"
#include "processor/OrbelaProcessor.h"

OrbelaEditor::OrbelaEditor(OrbelaProcessor& owner) : AudioProcessorEditor(owner)
{
    setLookAndFeel(&lookAndFeel.getObject());
    ui = std::make_unique<Ui>(owner);
    addAndMakeVisible(*ui);
    setResizable(true, true);
    getConstrainer()->setFixedAspectRatio(static_cast<double>(kDesignWidth) / kDesignHeight);
    setResizeLimits(kDesignWidth * 3 / 4, kDesignHeight * 3 / 4, kDesignWidth * 2, kDesignHeight * 2);
    // Triggers resized, which uses ui, so ui must exist by now.
    setSize(kDesignWidth, kDesignHeight);
}

OrbelaEditor::~OrbelaEditor()
{
    ui.reset();
    setLookAndFeel(nullptr);
}

void OrbelaEditor::paint(juce::Graphics&) {}

void OrbelaEditor::resized()
{
    // The fixed aspect ratio lets the width alone give the scale.
    const auto scale = static_cast<float>(getWidth()) / static_cast<float>(kDesignWidth);
    ui->setTransform(juce::AffineTransform::scale(scale));
    ui->setBounds(0, 0, kDesignWidth, kDesignHeight);
}

// Defined with the editor so the processor layer never includes the layers above it.
juce::AudioProcessorEditor* OrbelaProcessor::createEditor()
{
    return new OrbelaEditor(*this);
}
