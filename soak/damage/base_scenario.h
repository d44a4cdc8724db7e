// The valid installation that every damaged input starts from: a scenario with a file of each
// kind the engine reads, and the pictures its talk, units and map show.
#pragma once

#include <string>
#include <vector>

#include "base/text.h"
#include "mutation.h"

namespace qel::soak {

/// What a file is, for the figures of a run.
enum class Kind { Data, Script, Map, Picture, Save, Settings, Arguments };
const char* KindName(Kind kind);

struct InputFile {
    /// Relative to the installation folder, in the engine's spelling ("scenario\\Data\\unit.txt").
    Text path;
    /// As written to disk: code page 932 with CR LF for text.
    std::string bytes;
    Kind kind;
    Grain grain;
};

/// Every file of the valid scenario. The event file is scenario\start.eve.
std::vector<InputFile> BaseScenario();
/// The event file with `extra` (lines in the engine's own language) run at the end of the prologue.
std::string EventFileWith(TextView extra);
/// Text in code page 932, its line feeds made CR LF.
std::string ToFileBytes(TextView text);

inline constexpr TextView kEventFile = u"scenario\\start.eve";

}  // namespace qel::soak
