#pragma once
#include <cstdint>

// A relay, contact, jumper, link, button or supply state: a 16-bit signed value, true is -1.
// It converts to and from bool, so the logic reads as plain boolean algebra.
class Flag {
public:
    constexpr Flag() = default;
    constexpr Flag(bool b) : v_(b ? -1 : 0) {}
    constexpr operator bool() const { return v_ != 0; }
    constexpr std::int16_t raw() const { return v_; }

private:
    std::int16_t v_ = 0;
};

// The stage of a time relay: intKT, int1RV.
using Stage = std::int16_t;
