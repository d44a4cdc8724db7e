#include "file_readers.h"

#include <cstdint>
#include <cstdlib>

#include "data/system_data.h"
#include "map/map_file.h"
#include "platform/files.h"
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

std::uint32_t LittleEndian(std::string_view bytes, std::size_t at, std::size_t size) {
    std::uint32_t value = 0;
    for (std::size_t i = size; i-- > 0;) value = value << 8U | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

std::uint32_t BigEndian(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = value << 8U | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

/// The width and height that a BMP, PNG or GIF header declares; zero for anything else.
std::uint64_t DeclaredPixels(std::string_view bytes) {
    const auto area = [](std::int64_t width, std::int64_t height) {
        return static_cast<std::uint64_t>(std::abs(width)) * static_cast<std::uint64_t>(std::abs(height));
    };
    if (bytes.size() >= 26 && bytes.starts_with("BM")) {
        if (LittleEndian(bytes, 14, 4) == 12) return area(LittleEndian(bytes, 18, 2), LittleEndian(bytes, 20, 2));
        return area(static_cast<std::int32_t>(LittleEndian(bytes, 18, 4)),
                    static_cast<std::int32_t>(LittleEndian(bytes, 22, 4)));
    }
    if (bytes.size() >= 24 && bytes.starts_with("\x89PNG")) return area(BigEndian(bytes, 16), BigEndian(bytes, 20));
    if (bytes.size() >= 10 && bytes.starts_with("GIF"))
        return area(LittleEndian(bytes, 6, 2), LittleEndian(bytes, 8, 2));
    return 0;
}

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
    if (DeclaredPixels(bytes) > kPixelsPerInput) return;
    (void)GUI::LoadPictureFile(WriteScenarioFile(u"fuzz.bmp", bytes));
    (void)DecodeImage(bytes);
}

}  // namespace qel::fuzz
