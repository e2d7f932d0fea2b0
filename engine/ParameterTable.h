#pragma once

#include "engine/ControlSnapshot.h"

#include <array>
#include <cstddef>
#include <string_view>

// The sixteen parameter ids, the one vocabulary shared by the host, the engine, the editor and the
// saved state. Nothing else in the code spells these strings.
namespace ParamId
{
inline constexpr const char* place = "place";
inline constexpr const char* amount = "amount";
inline constexpr const char* ambience = "ambience";
inline constexpr const char* size = "size";
inline constexpr const char* distance = "distance";
inline constexpr const char* width = "width";
inline constexpr const char* bright = "bright";
inline constexpr const char* bass = "bass";
inline constexpr const char* leak = "leak";
inline constexpr const char* lowcut = "lowcut";
inline constexpr const char* presence = "presence";
inline constexpr const char* drive = "drive";
inline constexpr const char* comp = "comp";
inline constexpr const char* rattle = "rattle";
inline constexpr const char* noise = "noise";
inline constexpr const char* out = "out";
} // namespace ParamId

namespace qfx
{
// Display unit of a float parameter; the enumerator values are stable.
enum class Unit
{
    Percent = 0,
    Milliseconds = 1,
    Hertz = 2,
    Decibels = 3,
    Seconds = 4,
    Semitones = 5,
    Plain = 6,
    Pan = 7,
};
} // namespace qfx

// One host parameter, described once: everything else (the host layout, the engine's reading,
// the command-line options) is derived from this.
struct ParameterSpec
{
    const char* id;
    const char* nameEs;  // host-visible name, UTF-8
    float minimum;
    float maximum;
    float defaultValue;  // in the parameter's own units (place: the choice index)
    float skew;
    qfx::Unit unit;      // display unit of a float parameter (place is a choice and shows its name)
    // The snapshot field the engine reads it into, in engine units; null for place and out, which
    // the engine reads apart.
    float ControlSnapshot::*control;
};

// The parameters in host order.
inline constexpr std::array<ParameterSpec, 16> kParameters { {
    { ParamId::place, "Lugar", 0, 99, 10, 1, qfx::Unit::Plain, nullptr },
    { ParamId::amount, "Cantidad", 0, 100, 100, 1, qfx::Unit::Percent, &ControlSnapshot::amount },
    { ParamId::ambience, "Ambiente", 0, 200, 100, 1, qfx::Unit::Percent, &ControlSnapshot::ambience },
    { ParamId::size, "Tama\xc3\xb1o", -100, 100, 0, 1, qfx::Unit::Percent, &ControlSnapshot::size },
    { ParamId::distance, "Distancia", -100, 100, 0, 1, qfx::Unit::Percent, &ControlSnapshot::distance },
    { ParamId::width, "Ancho", 0, 200, 100, 1, qfx::Unit::Percent, &ControlSnapshot::width },
    { ParamId::bright, "Brillo", -100, 100, 0, 1, qfx::Unit::Percent, &ControlSnapshot::bright },
    { ParamId::bass, "Graves", -12, 12, 0, 1, qfx::Unit::Decibels, &ControlSnapshot::bass },
    { ParamId::leak, "Fuga", 0, 200, 100, 1, qfx::Unit::Percent, &ControlSnapshot::leak },
    { ParamId::lowcut, "Corte grave", -100, 100, 0, 1, qfx::Unit::Percent, &ControlSnapshot::lowcut },
    { ParamId::presence, "Presencia", -12, 12, 0, 1, qfx::Unit::Decibels, &ControlSnapshot::presence },
    { ParamId::drive, "Distorsi\xc3\xb3n", 0, 200, 100, 1, qfx::Unit::Percent, &ControlSnapshot::drive },
    { ParamId::comp, "Compresi\xc3\xb3n", 0, 200, 100, 1, qfx::Unit::Percent, &ControlSnapshot::comp },
    { ParamId::rattle, "Traqueteo", 0, 200, 100, 1, qfx::Unit::Percent, &ControlSnapshot::rattle },
    { ParamId::noise, "Ruido", 0, 200, 100, 1, qfx::Unit::Percent, &ControlSnapshot::noise },
    { ParamId::out, "Salida", -24, 12, 0, 1, qfx::Unit::Decibels, nullptr },
} };

// Position of an id in host order, or kParameters.size() when it is not a parameter id.
constexpr std::size_t parameterIndex(std::string_view id)
{
    for (std::size_t i = 0; i < kParameters.size(); ++i)
        if (id == kParameters[i].id)
            return i;
    return kParameters.size();
}

// What one unit of the parameter is worth to the engine: percentages become fractions.
constexpr float engineScale(qfx::Unit unit)
{
    return unit == qfx::Unit::Percent ? 0.01f : 1.0f;
}

namespace parameterTableChecks
{
// Every snapshot field is filled by exactly one parameter, and the ids are distinct.
constexpr bool eachControlReadOnce()
{
    std::size_t controls = 0;
    for (std::size_t i = 0; i < kParameters.size(); ++i)
    {
        if (kParameters[i].control == nullptr)
            continue;
        ++controls;
        for (std::size_t j = i + 1; j < kParameters.size(); ++j)
            if (kParameters[j].control == kParameters[i].control)
                return false;
    }
    return controls == kControlSnapshotFloats;
}

constexpr bool idsAreDistinct()
{
    for (std::size_t i = 0; i < kParameters.size(); ++i)
        if (parameterIndex(kParameters[i].id) != i)
            return false;
    return true;
}

static_assert(eachControlReadOnce(), "every float of ControlSnapshot must be read from one parameter");
static_assert(idsAreDistinct(), "parameter ids must be distinct");
static_assert(parameterIndex(ParamId::place) == 0, "place comes first in host order");
} // namespace parameterTableChecks
