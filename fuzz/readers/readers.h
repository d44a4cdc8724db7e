// The readers of every file that the engine takes from an author or a player, each driven by one
// input as the engine reads that file. The fuzz targets and the regression test share them.
#pragma once

#include <span>
#include <string_view>

namespace qel::fuzz {

struct Reader {
    /// Also the name of its fuzz target (qel_fuzz_<name>) and of its folders of inputs.
    std::string_view name;
    /// Reads one input. It returns when the engine ended in a message or in play; a crash, a
    /// sanitizer report or an exception out of it is a finding.
    void (*read)(std::string_view bytes);
};

std::span<const Reader> AllReaders();
/// Null when no reader has that name.
const Reader* FindReader(std::string_view name);

}  // namespace qel::fuzz
