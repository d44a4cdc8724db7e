// The explanations that the attribute codes have of their own, before a unit's "解説" features.
#pragma once

#include <optional>

#include "base/text.h"

namespace qel {
class Pilot;
class Unit;
}  // namespace qel

namespace qel::Help {

/// One attribute of one weapon or ability of a unit, with everything its explanation reads.
struct AttributeQuestion {
    Unit& unit;
    /// The code without its level.
    Text head;
    bool hasLevel = false;
    /// As written after "L"; a text that is no number reads as level 0.
    Text levelText;
    double level = 0;
    int index = 0;
    bool isAbility = false;
    /// The definition's name and the shown name of the weapon or ability.
    Text name;
    Text nick;
    /// The pilot in command; null with nobody aboard.
    Pilot* mainPilot = nullptr;
};

/// Nothing for a code without an explanation of its own.
std::optional<Text> AttributeCodeText(const AttributeQuestion& q);

}  // namespace qel::Help
