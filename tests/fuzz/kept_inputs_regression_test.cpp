// The fuzz targets' seeds and every input that fuzzing found a fault with, read again through the
// same reader: each must end in a message or in play.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "readers/readers.h"
#include "readers/world.h"

namespace qel::fuzz {
namespace {

namespace fs = std::filesystem;

// The folder is compiled in through QEL_FUZZ_FOLDER, so the test finds its inputs whatever
// directory it is started from, provided the macro holds an absolute path.
const fs::path kFuzzFolder{QEL_FUZZ_FOLDER};

std::vector<fs::path> InputsIn(const fs::path& folder) {
    std::vector<fs::path> inputs;
    // A missing folder gives an empty list instead of an exception, so a reader without a
    // regressions folder still passes. A missing corpus folder is caught by the seeds check in the
    // test.
    if (!fs::is_directory(folder)) return inputs;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file()) inputs.push_back(entry.path());
    }
    // A directory iterator promises no order; sorting makes each run read the inputs in the same
    // one.
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> ReaderNames() {
    std::vector<std::string> names;
    for (const Reader& reader : AllReaders()) names.emplace_back(reader.name);
    return names;
}

class KeptInputs : public testing::TestWithParam<std::string> {};

TEST_P(KeptInputs, EndInAMessageOrInPlay) {
    const Reader& reader = *FindReader(GetParam());
    const std::vector<fs::path> seeds = InputsIn(kFuzzFolder / "corpus" / GetParam());
    // An expectation rather than an assertion: with no seeds the test fails, but the kept
    // regressions are still read.
    EXPECT_FALSE(seeds.empty()) << "every reader starts from seeds";
    std::vector<fs::path> inputs = seeds;
    for (const fs::path& kept : InputsIn(kFuzzFolder / "regressions" / GetParam())) inputs.push_back(kept);
    for (const fs::path& input : inputs) {
        // Adds the file's path to any failure reported in this round of the loop.
        SCOPED_TRACE(input.string());
        Attempt(reader.read, Bytes(input));
    }
}

// The reader's name becomes the last part of the test's name, so GoogleTest needs each to be
// unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(EveryReader, KeptInputs, testing::ValuesIn(ReaderNames()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

// Looks from the folders to the readers, the opposite way to the test above, which would never
// open a folder with a misspelt name. Plain files directly under the two folders are held to the
// same rule.
TEST(KeptInputs, EveryFolderNamesAReader) {
    for (const char* kind : {"corpus", "regressions"}) {
        if (!fs::is_directory(kFuzzFolder / kind)) continue;
        for (const auto& entry : fs::directory_iterator(kFuzzFolder / kind)) {
            EXPECT_NE(FindReader(entry.path().filename().string()), nullptr) << entry.path();
        }
    }
}

}  // namespace
}  // namespace qel::fuzz
