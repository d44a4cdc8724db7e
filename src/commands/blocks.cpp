#include "commands/blocks.h"

#include <array>
#include <vector>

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

Line Walk(const Search& search, int from) {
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

// Answers by search and starting line, forgotten whenever the line table changes. -1 is unknown.
struct Memo {
    std::uint64_t version = ~std::uint64_t{0};
    std::array<std::vector<int>, kSearches.size()> found;
};

Line Find(SearchIndex index, int from) {
    static Memo memo;
    const std::uint64_t version = Event::LineTableVersion();
    if (memo.version != version) {
        for (auto& answers : memo.found) answers.clear();
        memo.version = version;
    }
    auto& answers = memo.found[index];
    const auto slot = static_cast<std::size_t>(from);
    if (slot >= answers.size()) answers.resize(static_cast<std::size_t>(Event::LastLine()) + 2, -1);
    if (slot >= answers.size()) return Walk(kSearches[index], from);
    if (answers[slot] < 0) {
        const Line line = Walk(kSearches[index], from);
        // Parsing lines on the way may itself have changed the table's version; keep the answer
        // only while it still describes the table.
        if (Event::LineTableVersion() != version) return line;
        answers[slot] = line;
    }
    return answers[slot];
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
