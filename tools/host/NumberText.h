/*
 * Reads a whole string as one number through std::from_chars, whose result does not depend on the
 * locale.
 */
#pragma once

#include <juce_core/juce_core.h>

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <type_traits>

// A decimal number and nothing else around it (a leading + allowed), finite; empty otherwise.
template <typename Number>
std::optional<Number> parseNumber(const juce::String& text)
{
    std::string digits = text.trim().toStdString();
    // std::from_chars does not accept a leading plus, so "+5" is parsed as "5".
    if (! digits.empty() && digits.front() == '+')
        digits.erase(0, 1);
    Number value {};
    const char* end = digits.data() + digits.size();
    const auto [stop, status] = std::from_chars(digits.data(), end, value);
    if (digits.empty() || status != std::errc() || stop != end)
        return std::nullopt;
    if constexpr (std::is_floating_point_v<Number>)
    {
        // "inf" and "nan" are valid input for std::from_chars and are turned away here.
        if (! std::isfinite(value))
            return std::nullopt;
    }
    return value;
}
