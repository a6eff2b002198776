// What lies over what on a screen. A screen's content has depth 0.
#pragma once

namespace brackwind::depth_of {

inline constexpr int backdrop = 100;
inline constexpr int header = -100;
inline constexpr int header_control = -110;
inline constexpr int modal = -500;
inline constexpr int notice = -1000;

}  // namespace brackwind::depth_of
