#pragma once
// One pillar of a chart (柱): a member of the sixty-fold cycle standing for a year, month, day or hour.
#include "core/calendar/SixtyCycle.h"

#include <string>
#include <string_view>

namespace orvane {

struct Pillar {
    SixtyCycle cycle;

    constexpr Pillar() = default;
    constexpr explicit Pillar(SixtyCycle c) : cycle(c) {}
    // Stem and branch of the same yin/yang, as every rule of the chart gives them.
    static constexpr Pillar Of(HeavenlyStem s, EarthlyBranch b) { return Pillar(SixtyCycle::Of(s, b).value()); }

    constexpr HeavenlyStem Stem() const { return cycle.Stem(); }
    constexpr EarthlyBranch Branch() const { return cycle.Branch(); }
    // n steps along the cycle (back for negative n), as the luck pillars move.
    constexpr Pillar Next(int n) const { return Pillar(cycle.Next(n)); }
    // "甲子".
    std::string Name() const { return cycle.Name(); }
    constexpr std::string_view NameView() const { return cycle.NameView(); }
    // The stems hidden in this pillar's own branch.
    constexpr std::string_view HiddenStems() const { return Branch().HiddenStems(); }

    friend constexpr bool operator==(const Pillar&, const Pillar&) = default;
};

} // namespace orvane
