// A scenario of one event file, loaded into the real interpreter with the script commands.
#pragma once

#include <initializer_list>
#include <string>

#include "base/text.h"
#include "harness/temp_folder.h"

namespace qel {

class ScriptFixture {
public:
    /// Loads the event file; errors reported while loading are kept in `loadErrors`.
    struct File {
        TextView path;
        TextView content;
    };
    /// `files` are written beside the event file first.
    explicit ScriptFixture(TextView eventFile, std::initializer_list<File> files = {}, TextView fileName = u"test.eve");

    /// Raises the prologue; answers what was shown in the error window meanwhile.
    std::string RunPrologue();
    Text Value(TextView expression) const;

    /// What the error window would have shown, one message after another.
    static std::string& Shown();

    TempFolder folder;
    Text path;
    std::string loadErrors;
    bool loadEnded = false;
};

}  // namespace qel
