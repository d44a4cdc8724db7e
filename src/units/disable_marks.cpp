/*
 * Keeps one flag for the whole program and walks the global variables again only when
 * Script::VariableEpoch differs from the value seen at the last walk.
 */
#include "units/disable_marks.h"

#include "script/variables.h"

namespace qel {

bool AnyDisableMark() {
    static std::uint64_t seenEpoch = 0;
    static bool any = false;
    if (seenEpoch != Script::VariableEpoch) {
        seenEpoch = Script::VariableEpoch;
        any = false;
        for (const VarData& variable : Event::GlobalVariableList) {
            if (StartsWithIgnoringCase(variable.Name, u"Disable(")) {
                any = true;
                break;
            }
        }
    }
    return any;
}

}  // namespace qel
