// What is timed, each under the name by which the report knows it.
#pragma once

#include <filesystem>
#include <string_view>

namespace brackwind {

namespace timing {
inline constexpr const char* bare_draw = "bare_draw";
inline constexpr const char* whole_frame = "whole_frame";
inline constexpr const char* sixteenfold_frame = "sixteenfold_frame";
// Followed by what it is measured against: the same frame without culling.
inline constexpr std::string_view unculled = "unculled/";
inline constexpr const char* step = "step";
inline constexpr const char* tenfold_step = "tenfold_step";
inline constexpr const char* build = "build";
inline constexpr const char* opening = "opening";
inline constexpr const char* empty_start = "empty_start";
inline constexpr const char* app_start = "app_start";
// Followed by the screen's name.
inline constexpr std::string_view screen = "screen/";
}  // namespace timing

// App folders that hold the reference project with one level, and with fifty.
void register_timings(const std::filesystem::path& one_level, const std::filesystem::path& fifty_levels);

}  // namespace brackwind
