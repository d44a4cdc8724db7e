// Finding a definition by its nickname without evaluating every nickname.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "base/scope.h"
#include "base/text.h"
#include "data/definition_names.h"
#include "data/names.h"

namespace qel {

/// Nicknames that are plain text are hashed; only those that may run script are evaluated, and
/// only those defined before the first plain match. The index is rebuilt after a nickname changed.
class NicknameIndex {
public:
    /// Any change to a nickname, or to the records of a list, makes every index stale.
    static void NoteChange() {
        ++generation_;
        ++Definitions::NamesVersion;
    }

    /// `count` records; `stored(i)` is the stored nickname of the 1-based record i and `shown(i)`
    /// its form as shown. Answers the position of the first whose shown form is `text`, 0 when none.
    template <class Stored, class Shown>
    int Find(TextView text, int count, const Stored& stored, const Shown& shown) const {
        // A nickname that calls a script function is asked about that function's name again:
        // the inner search looks at the plain nicknames only, and leaves the index alone.
        if (searching_) return PlainMatch(text);
        Refresh(count, stored);
        const int plainMatch = PlainMatch(text);
        const ScopedValue guard{searching_, true};
        // Script may change the list while a nickname is evaluated, so walk a copy.
        const std::vector<int> scripted = scripted_;
        for (const int position : scripted) {
            if (plainMatch != 0 && position > plainMatch) break;
            if (shown(position) == text) return position;
        }
        return plainMatch;
    }

    /// Whether any of the `count` stored nicknames may run script when shown.
    template <class Stored>
    bool HasScripted(int count, const Stored& stored) const {
        Refresh(count, stored);
        return !scripted_.empty();
    }

private:
    template <class Stored>
    void Refresh(int count, const Stored& stored) const {
        if (builtFor_ == generation_ && builtCount_ == count) return;
        plain_.clear();
        scripted_.clear();
        for (int position = 1; position <= count; ++position) {
            const TextView nickname = stored(position);
            if (DependsOnScript(nickname)) {
                scripted_.push_back(position);
            } else {
                plain_.try_emplace(Text{nickname}, position);
            }
        }
        builtFor_ = generation_;
        builtCount_ = count;
    }

    int PlainMatch(TextView text) const {
        const auto found = plain_.find(text);
        return found == plain_.end() ? 0 : found->second;
    }

    static inline std::uint64_t generation_ = 1;
    mutable std::uint64_t builtFor_ = 0;
    mutable int builtCount_ = -1;
    mutable std::unordered_map<Text, int, TextHash, TextEqual> plain_;
    mutable std::vector<int> scripted_;
    mutable bool searching_ = false;
};

}  // namespace qel
