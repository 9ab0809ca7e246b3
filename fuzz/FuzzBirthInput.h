#pragma once
// The main window's birth inputs read off a fuzz input: a selector byte (bit 0 女, bit 1 农历; bits 2 and 3 take
// the sex and the calendar as typed pieces too), then year, month, day, hour and minute, each a piece up to a 0 byte.
#include "FuzzInput.h"

#include "core/birth/BirthInput.h"

namespace orvane::fuzz {

inline BirthInput TakeBirthInput(FuzzInput& in, std::uint8_t selector) {
    BirthInput input;
    input.sex = selector & 1 ? "女" : "男";
    input.calendar = selector & 2 ? "农历" : "公历";
    if (selector & 4) input.sex = in.Piece();
    if (selector & 8) input.calendar = in.Piece();
    input.year = in.Piece();
    input.month = in.Piece();
    input.day = in.Piece();
    input.hour = in.Piece();
    input.minute = in.Piece();
    return input;
}

} // namespace orvane::fuzz
