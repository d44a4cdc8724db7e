#include "commands/blocks.h"

#include <array>
#include <vector>

#include "script/cmd_data.h"
#include "script/line_table.h"

namespace qel::Blocks {
namespace {

enum class Role { Other, Opens, Closes, Stops, ClosesOrStops };

// One search: which lines open and close its kind of block, and which stop it at the outer level.
struct Search {
    int step;  // +1 forwards, -1 backwards
    Role (*role)(int line);
};

Role IfBranchRole(int line) {
    switch (CommandAt(line)) {
        case CmdId::If: return OpensIfBlock(line) ? Role::Opens : Role::Other;
        case CmdId::EndIf: return Role::ClosesOrStops;
        case CmdId::Else:
        case CmdId::ElseIf: return Role::Stops;
        default: return Role::Other;
    }
}
Role EndIfRole(int line) {
    switch (CommandAt(line)) {
        case CmdId::If: return OpensIfBlock(line) ? Role::Opens : Role::Other;
        case CmdId::EndIf: return Role::ClosesOrStops;
        default: return Role::Other;
    }
}
Role LoopRole(int line) {
    switch (CommandAt(line)) {
        case CmdId::Do: return Role::Opens;
        case CmdId::Loop: return Role::ClosesOrStops;
        default: return Role::Other;
    }
}
Role DoRole(int line) {
    switch (CommandAt(line)) {
        case CmdId::Loop: return Role::Opens;
        case CmdId::Do: return Role::ClosesOrStops;
        default: return Role::Other;
    }
}
Role NextRole(int line) {
    switch (CommandAt(line)) {
        case CmdId::For:
        case CmdId::ForEach: return Role::Opens;
        case CmdId::Next: return Role::ClosesOrStops;
        default: return Role::Other;
    }
}
Role ForRole(int line) {
    switch (CommandAt(line)) {
        case CmdId::Next: return Role::Opens;
        case CmdId::For:
        case CmdId::ForEach: return Role::ClosesOrStops;
        default: return Role::Other;
    }
}
Role LoopEndRole(int line) {
    switch (CommandAt(line)) {
        case CmdId::Do:
        case CmdId::For:
        case CmdId::ForEach: return Role::Opens;
        case CmdId::Loop:
        case CmdId::Next: return Role::ClosesOrStops;
        default: return Role::Other;
    }
}
Role CaseRole(int line) {
    switch (CommandAt(line)) {
        case CmdId::Switch: return Role::Opens;
        case CmdId::EndSw: return Role::ClosesOrStops;
        case CmdId::Case:
        case CmdId::CaseElse: return Role::Stops;
        default: return Role::Other;
    }
}
Role EndSwRole(int line) {
    switch (CommandAt(line)) {
        case CmdId::Switch: return Role::Opens;
        case CmdId::EndSw: return Role::ClosesOrStops;
        default: return Role::Other;
    }
}

constexpr std::array kSearches = {
    Search{+1, IfBranchRole}, Search{+1, EndIfRole}, Search{+1, LoopRole},
    Search{-1, DoRole},       Search{+1, NextRole},  Search{-1, ForRole},
    Search{+1, LoopEndRole},  Search{+1, CaseRole},  Search{+1, EndSwRole},
};
enum SearchIndex { kIfBranch, kEndIf, kLoop, kDo, kNext, kFor, kLoopEnd, kCase, kEndSw };

[[gnu::noinline]] Line Walk(const Search& search, int from) {
    const int last = Event::LastLine();
    int depth = 1;
    for (int line = from + search.step; line >= 1 && line <= last; line += search.step) {
        switch (search.role(line)) {
            case Role::Opens: ++depth; break;
            case Role::Stops:
                if (depth == 1) return line;
                break;
            case Role::ClosesOrStops:
                if (depth == 1) return line;
                --depth;
                break;
            case Role::Closes: --depth; break;
            case Role::Other: break;
        }
    }
    return 0;
}

// Each answer is kept in the starting line's jump slots until the line table changes. A line asks
// at most two searches (an ElseIf its next branch and its EndIf, a Case its next Case and its
// EndSw), so the search's slot is fixed by its kind; the answer carries its search's index so that
// a slot is never read for another search.
constexpr int kSearchBits = 4;
static_assert(kSearches.size() <= (1U << kSearchBits));

int SlotOf(SearchIndex index) { return index == kEndIf || index == kEndSw ? 1 : 0; }

// The walk of a search whose answer is not kept yet, apart from Find so that a kept answer is read
// without paying for the walk.
[[gnu::noinline]] Line FindAnew(SearchIndex index, int from, CmdData& start, int slot) {
    const std::uint64_t version = Event::LineTableVersion();
    const Line line = Walk(kSearches[index], from);
    // Parsing lines on the way may itself have changed the table's version; keep the answer
    // only while it still describes the table.
    if (Event::LineTableVersion() == version) start.CacheJump(slot, (line << kSearchBits) | index);
    return line;
}

Line Find(SearchIndex index, int from) {
    if (from < 1 || from > Event::LastLine()) return Walk(kSearches[index], from);
    CmdData& start = Event::EventCmd(from);
    const int slot = SlotOf(index);
    if (const int cached = start.CachedJump(slot); cached >= 0 && (cached & ((1 << kSearchBits) - 1)) == index) {
        return cached >> kSearchBits;
    }
    return FindAnew(index, from, start, slot);
}

}  // namespace

CmdId CommandAt(int line) { return Event::EventCmd(line).Name(); }
bool OpensIfBlock(int line) { return Event::EventCmd(line).GetArg(4) == u"then"; }

Line NextBranch(int line) { return Find(kIfBranch, line); }
Line EndOfIf(int line) { return Find(kEndIf, line); }
Line LoopOf(int line) { return Find(kLoop, line); }
Line DoOf(int line) { return Find(kDo, line); }
Line NextOf(int line) { return Find(kNext, line); }
Line ForOf(int line) { return Find(kFor, line); }
Line EndOfLoop(int line) { return Find(kLoopEnd, line); }
Line NextCase(int line) { return Find(kCase, line); }
Line EndOfSwitch(int line) { return Find(kEndSw, line); }

}  // namespace qel::Blocks
