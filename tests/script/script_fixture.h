// A scenario of one event file, loaded into the real interpreter with the script commands.
#pragma once

#include "base/text.h"
#include "harness/temp_folder.h"

namespace qel {

class ScriptFixture {
public:
    /// Loads the event file; errors reported while loading are kept in `loadErrors`.
    explicit ScriptFixture(TextView eventFile, TextView fileName = u"test.eve");

    /// Raises the prologue; answers what was shown in the error window meanwhile.
    std::string RunPrologue();
    Text Value(TextView expression) const;

    TempFolder folder;
    Text path;
    std::string loadErrors;
    bool loadEnded = false;
};

}  // namespace qel
