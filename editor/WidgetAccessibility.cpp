/*
 * Builds the accessibility handlers of the editor's widgets: one handler class serves buttons and
 * value controls, which differ in role, actions and interfaces. Titles and checked states come
 * from callbacks that run at each query, so nothing has to be pushed when they change. Parameter
 * values are read from the ParamWidget and written through its attachment. The widget and whatever
 * the callbacks refer to must stay valid as long as the handler that uses them.
 */
#include "editor/WidgetAccessibility.h"

#include "editor/ParamWidget.h"

namespace
{
class TitledHandler : public juce::AccessibilityHandler
{
public:
    TitledHandler(juce::Component& widget, juce::AccessibilityRole widgetRole, juce::AccessibilityActions widgetActions,
                  Interfaces widgetInterfaces, TitleSource titleSource, std::function<bool()> checkedSource)
        : AccessibilityHandler(widget, widgetRole, std::move(widgetActions), std::move(widgetInterfaces)),
          title(std::move(titleSource)),
          checked(std::move(checkedSource))
    {
    }

    juce::String getTitle() const override { return title(); }

    juce::AccessibleState getCurrentState() const override
    {
        auto state = AccessibilityHandler::getCurrentState();
        // An empty checked marks a widget without an on/off state. With one, checkable is set even
        // while it is off, so that a reader can tell an unchecked toggle from a plain button.
        if (checked)
        {
            state = state.withCheckable();
            if (checked())
                state = state.withChecked();
        }
        return state;
    }

private:
    TitleSource title;
    std::function<bool()> checked;
};

class ParameterValue : public juce::AccessibilityValueInterface
{
public:
    explicit ParameterValue(ParamWidget& widgetToRead) : widget(widgetToRead) {}

    bool isReadOnly() const override { return false; }
    double getCurrentValue() const override { return widget.value; }
    juce::String getCurrentValueAsString() const override { return widget.param->getCurrentValueAsText(); }

    void setValue(double newValue) override
    {
        // Clamping in double comes before the narrowing to float, and snapping then moves the
        // value onto a step the parameter allows: in a plain range of 0 to 100 with interval 1,
        // 130 becomes 100 and 42.4 becomes 42.
        const auto& range = widget.param->getNormalisableRange();
        widget.attachment.setValueAsCompleteGesture(
            range.snapToLegalValue(static_cast<float>(juce::jlimit<double>(range.start, range.end, newValue))));
    }

    void setValueAsString(const juce::String& text) override
    {
        // getValueForText gives a normalised 0..1 value, whereas the attachment expects real
        // units, hence the conversion back; the clamp holds a result outside 0..1 at the nearer
        // end.
        const auto normalised = juce::jlimit(0.0f, 1.0f, widget.param->getValueForText(text));
        widget.attachment.setValueAsCompleteGesture(widget.param->convertFrom0to1(normalised));
    }

    AccessibleValueRange getRange() const override
    {
        const auto& range = widget.param->getNormalisableRange();
        return { { range.start, range.end }, range.interval };
    }

private:
    ParamWidget& widget;
};
} // namespace

std::unique_ptr<juce::AccessibilityHandler> buttonAccessibility(juce::Component& widget, TitleSource title,
                                                                std::function<void()> press,
                                                                std::function<bool()> checked)
{
    auto actions = juce::AccessibilityActions().addAction(juce::AccessibilityActionType::press, std::move(press));
    return std::make_unique<TitledHandler>(widget, juce::AccessibilityRole::button, std::move(actions),
                                           juce::AccessibilityHandler::Interfaces {}, std::move(title),
                                           std::move(checked));
}

std::unique_ptr<juce::AccessibilityHandler> valueAccessibility(
    juce::Component& widget, TitleSource title, std::unique_ptr<juce::AccessibilityValueInterface> value)
{
    return std::make_unique<TitledHandler>(widget, juce::AccessibilityRole::slider, juce::AccessibilityActions {},
                                           juce::AccessibilityHandler::Interfaces { std::move(value) },
                                           std::move(title), std::function<bool()> {});
}

std::unique_ptr<juce::AccessibilityValueInterface> parameterValue(ParamWidget& widget)
{
    return std::make_unique<ParameterValue>(widget);
}
