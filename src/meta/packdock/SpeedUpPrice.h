#pragma once

#include <string>

class GachaPackDockSlot;

/// How the dock's screens price skipping an unlock: one unit of the speed-up currency per so many seconds,
/// worked out in single precision. The slot view rounds the units up; what is charged rounds them to the
/// nearest, halves to even.
namespace SpeedUpPrice {

inline constexpr const char* defaultFormat = "{value} <size=28><voffset=0>{sprite}";

/// Before rounding.
float Units(double seconds);
/// The time left of a running unlock, held between none and the pack's whole unlock time: a clock that was
/// put back, or that ran past the end before the dock noticed, never makes an odd price.
double SecondsLeft(const GachaPackDockSlot& slot);
/// The format with the price for "{value}" and then the speed-up currency's picture for "{sprite}".
std::string Text(const std::string& format, int price);

}  // namespace SpeedUpPrice
