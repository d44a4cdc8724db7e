// A unit's crew: the pilots in its seats, its supports, and the pilots that its features bring
// aboard (追加パイロット, 追加サポート, 暴走時パイロット).
#pragma once

#include <vector>

#include "base/text.h"
#include "units/name_or_position.h"

namespace qel {

class Unit;
class Pilot;

/// Pilots in order under text keys (a pilot ID, or a support's name), letter case ignored.
/// The pilots belong to the pilot roster.
class PilotList {
public:
    int Count() const { return static_cast<int>(entries_.size()); }
    /// By 1-based position or key; null when absent.
    class Pilot* Find(NameOrPosition index) const;
    /// RangeError outside 1..Count().
    class Pilot& At(int position) const;
    /// Null when empty. Inline, because the skill questions ask it on every call.
    class Pilot* First() const {
        return entries_.empty() ? nullptr : entries_.front().pilot;
    }
    void Add(TextView key, class Pilot& pilot) { entries_.push_back({Text{key}, &pilot}); }
    /// False when absent.
    bool Remove(NameOrPosition index);
    void Clear() { entries_.clear(); }
    bool Contains(const class Pilot& pilot) const;
    /// The pilots alone, for walks that may change the list.
    std::vector<class Pilot*> Snapshot() const;

private:
    int PositionOf(NameOrPosition index) const;
    struct Entry {
        Text key;
        class Pilot* pilot;
    };
    std::vector<Entry> entries_;
};

/// The part of a unit that holds its crew. Inside Unit members, the type is written `class Pilot`
/// because the member function Pilot() hides it.
class UnitCrew {
public:
    // Seats. An index is a 1-based seat or a pilot ID.

    void AddPilot(class Pilot& pilot);
    /// RangeError when absent.
    void DeletePilot(NameOrPosition index);
    /// Seats `pilot` in the old one's place; the old pilot leaves the unit and is no longer alive.
    void ReplacePilot(class Pilot& pilot, NameOrPosition index);
    int CountPilot() const { return pilots_.Count(); }
    /// RangeError when absent: callers ask for seats they know.
    class Pilot& Pilot(NameOrPosition index) const;
    /// The first seat; null with nobody aboard.
    class Pilot* FirstPilot() const {
        return pilots_.First();
    }
    /// The pilot in command: the berserk pilot under 暴走, the additional pilot of 追加パイロット,
    /// else the first seat; made and seated on first need. With nobody aboard and no 追加パイロット
    /// the program ends with a message, so callers test CountPilot first. `withoutUpdate` is for the
    /// support modifiers, which ask for their neighbours' main pilots without recomputing them.
    class Pilot* MainPilot(bool withoutUpdate = false);

    // Supports. An index is a 1-based position or a key.

    void AddSupport(class Pilot& pilot);
    void DeleteSupport(NameOrPosition index);
    void ReplaceSupport(class Pilot& pilot, NameOrPosition index);
    int CountSupport() const { return supports_.Count(); }
    class Pilot& Support(NameOrPosition index) const;
    /// The pilot of the feature 追加サポート, found or made; null without that feature or crew.
    class Pilot* AdditionalSupport();

    /// The crew's オーラ level: the main pilot's, half of seat 2's and half of a support's; at most
    /// the level of オーラ変換器 unless `noLimit`.
    double AuraLevel(bool noLimit = false);
    /// The same for 超能力 and サイキックドライブ.
    double PsychicLevel(bool noLimit = false);

    /// The pilots last taken for 追加パイロット and 追加サポート.
    class Pilot* pltAdditionalPilot = nullptr;
    class Pilot* pltAdditionalSupport = nullptr;

    const PilotList& Seats() const { return pilots_; }
    const PilotList& Supports() const { return supports_; }

private:
    Unit& AsUnit();
    double CrewLevel(Symbol skill, Symbol limitFeature, bool noLimit);
    class Pilot* BerserkPilot(bool withoutUpdate);
    class Pilot* AdditionalPilot(bool withoutUpdate);

    PilotList pilots_;
    PilotList supports_;
    /// While MainPilot brings a pilot aboard, that pilot's own recomputation asks who commands;
    /// the answer is the pilot being brought aboard, so that the question does not start again.
    bool resolving_ = false;
    class Pilot* boarding_ = nullptr;
};

}  // namespace qel
