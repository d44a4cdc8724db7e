/*
 * Times a lookup among ten thousand files when the path asked for differs from the stored names in
 * case. The folder is made and filled once for the process, and later calls reuse it.
 */
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "harness/target.h"
#include "harness/temp_folder.h"
#include "platform/files.h"

namespace qel {
namespace {

constexpr int kFilesInFolder = 10'000;

// A picture folder as large as the biggest sets that scenarios ship, made straight on the host.
bool Fill(const TempFolder& folder) {
    CreateFolder(folder / u"Bitmap\\Pilot");
    const std::string host = ToHostPath(folder / u"Bitmap\\Pilot\\");
    char name[32];
    for (int i = 0; i < kFilesInFolder; ++i) {
        std::snprintf(name, sizeof name, "pilot_%05d.bmp", i);
        // The files stay empty, since the lookup concerns only their names, pilot_00000.bmp to
        // pilot_09999.bmp.
        close(open((host + name).c_str(), O_CREAT | O_WRONLY, 0644));
    }
    return true;
}

const TempFolder& CrowdedFolder() {
    static const TempFolder folder;
    [[maybe_unused]] static const bool filled = Fill(folder);
    return folder;
}

void FindFileWhoseCaseDiffers(benchmark::State& state) {
    SetTarget(state, 5us);
    const Text path = CrowdedFolder() / u"BITMAP\\pilot\\PILOT_07777.BMP";
    // Checked before timing, so that a fast failure cannot pass for a fast lookup.
    if (!FileExists(path)) state.SkipWithError("the file is not found");
    for (auto _ : state) benchmark::DoNotOptimize(FileExists(path));
}
BENCHMARK(FindFileWhoseCaseDiffers);

}  // namespace
}  // namespace qel
