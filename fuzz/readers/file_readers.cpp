#include "file_readers.h"

#include <cstdint>

#include "data/system_data.h"
#include "map/map_file.h"
#include "platform/files.h"
#include "platform/image_size.h"
#include "platform/images.h"
#include "shell/picture_cache.h"
#include "shell/picture_files.h"
#include "stage/save_files.h"
#include "stage/stage_flow.h"
#include "support/folders.h"
#include "support/game_state.h"
#include "support/settings.h"
#include "world.h"

namespace qel::fuzz {
namespace {

/// A save loads data folders, the scenario's definitions and its event file: all of it goes, and
/// the program's own data comes back, as between two games.
struct GameReleased {
    ~GameReleased() {
        Qel::ReleaseGameState();
        Qel::ReleaseDefinitions();
        Qel::LoadedDataNames.clear();
        Qel::ScenarioFileName.clear();
        LoadSystemData();
    }
};

bool NoSynthesizer() { return false; }

/// Larger pictures take the same code as small ones, only for longer: a picture of millions of
/// pixels costs a tenth of a second or more under the sanitizers, and the fuzzer would spend its
/// time filling them. (The toolkit refuses those beyond its own allocation limit.)
constexpr std::uint64_t kPixelsPerInput = 1U << 20U;

void ReadAllSettings() {
    Qel::ReadUseDirectMusic(&NoSynthesizer);
    Qel::ReadSoundSettings();
    Qel::ReadExtDataPaths();
    Qel::ReadPlaySettings();
    Qel::ReadPictureSettings(nullptr);
    GUI::InitPicBuf();
}

}  // namespace

void ReadMap(std::string_view bytes) { Map::LoadMapData(WriteScenarioFile(u"fuzz.map", bytes)); }

void ReadIntermissionSave(std::string_view bytes) {
    const GameReleased released;
    Qel::LoadData(WriteScenarioFile(u"fuzz.qel", bytes));
}

void ReadSuspendSave(std::string_view bytes) {
    const GameReleased released;
    Qel::ReadSuspendData(WriteScenarioFile(u"fuzz.qel", bytes), false);
}

// Each input replaces the whole file, and every setting is read from it again.
void ReadSettings(std::string_view bytes) {
    WriteFileBytes(Concat(Qel::AppPath, u"Qel.ini"), bytes);
    ReadAllSettings();
}

void ReadPicture(std::string_view bytes) {
    if (const auto size = DeclaredImageSize(bytes);
        size && static_cast<std::uint64_t>(size->width) * static_cast<std::uint64_t>(size->height) > kPixelsPerInput) {
        return;
    }
    (void)GUI::LoadPictureFile(WriteScenarioFile(u"fuzz.bmp", bytes));
    (void)DecodeImage(bytes);
}

}  // namespace qel::fuzz
