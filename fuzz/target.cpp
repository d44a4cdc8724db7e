// One fuzz target: libFuzzer hands each input to the reader named at build time.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "readers/readers.h"
#include "readers/world.h"

namespace {

// The lookup runs once, on the first call, and later inputs reuse the pointer. An unknown name
// aborts the process, so a misnamed target cannot seem to run.
const qel::fuzz::Reader& TheReader() {
    static const qel::fuzz::Reader* const reader = qel::fuzz::FindReader(QEL_FUZZ_READER);
    if (reader == nullptr) {
        std::fprintf(stderr, "no reader named %s\n", QEL_FUZZ_READER);
        std::abort();
    }
    return *reader;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qel::fuzz::StartEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The view borrows libFuzzer's buffer, which has no terminating null and is valid only during
    // this call.
    const std::string_view bytes{reinterpret_cast<const char*>(data), size};
    qel::fuzz::Attempt(TheReader().read, bytes);
    return 0;
}
