/*
 * Keeps the hover flag that derived widgets read while painting.
 */
#include "editor/Hover.h"

Hover::~Hover() = default;

void Hover::mouseEnter(const juce::MouseEvent&)
{
    hovered = true;
    repaint();
}

void Hover::mouseExit(const juce::MouseEvent&)
{
    hovered = false;
    repaint();
}
