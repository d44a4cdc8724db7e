// The checks that a scenario's lines pass while they are loaded: blocks that open and close in
// pairs, and the argument counts of the commands that make units.
#pragma once

#include <vector>

#include "script/cmd_data.h"

namespace qel::Event {

class BlockChecker {
public:
    /// Checks one parsed line, reporting what is wrong against it.
    void Check(CmdData& line);
    /// Reports the innermost block still open; false when anything was reported.
    bool Finish();

private:
    struct Block {
        CmdId id;
        int line;
    };

    bool InnermostIs(CmdId id) const { return !open_.empty() && open_.back().id == id; }
    bool InnermostIsTalkType() const;
    void Report(int line, TextView message);
    /// A Talk left open before a command that cannot stand inside it.
    void CloseOpenTalk();
    void Close(CmdId id, int line, TextView missing);
    void CheckEmptyLine(CmdData& line);
    void CheckAsk(CmdData& line, int lastQuestionArgument);

    std::vector<Block> open_;
    bool sound_ = true;
};

/// The second pass: Create, Pilot and Unit lines with the wrong number of arguments. False when
/// any was reported.
bool CheckArgumentCounts(int firstLine);

}  // namespace qel::Event
