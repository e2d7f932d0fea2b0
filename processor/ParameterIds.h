#pragma once

#include <array>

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

// The ids in host (layout) order.
inline constexpr std::array<const char*, 16> kParamIds {
    ParamId::place, ParamId::amount, ParamId::ambience, ParamId::size,
    ParamId::distance, ParamId::width, ParamId::bright, ParamId::bass,
    ParamId::leak, ParamId::lowcut, ParamId::presence, ParamId::drive,
    ParamId::comp, ParamId::rattle, ParamId::noise, ParamId::out,
};
