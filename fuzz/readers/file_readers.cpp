#include "file_readers.h"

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
    (void)GUI::LoadPictureFile(WriteScenarioFile(u"fuzz.bmp", bytes));
    (void)DecodeImage(bytes);
}

}  // namespace qel::fuzz
