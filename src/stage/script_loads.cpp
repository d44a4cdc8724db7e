#include "stage/script_loads.h"

#include "base/scope.h"
#include "data/data_folders.h"
#include "data/message_data.h"
#include "map/map_file.h"
#include "platform/files.h"
#include "script/ports.h"
#include "shell/loading_window.h"
#include "shell/main_window.h"
#include "shell/map_view.h"
#include "support/folders.h"
#include "support/game_state.h"

namespace qel::Qel {
namespace {

/// Two steps for each new folder and two for the scenario's own files, when these are due.
int LoadingSteps(std::size_t newFolders, bool scenarioDataDue, bool hasMap) {
    const int dataSteps = scenarioDataDue ? 2 * static_cast<int>(newFolders) + 2 : 0;
    return dataSteps + (hasMap ? 1 : 0);
}

class DataAndMapLoads final : public Script::ScenarioPort {
public:
    void LoadDataAndMap(const std::vector<Text>& newFolders, TextView eventFile, TextView mode) override {
        // A restored game brings its definitions and its map with it; only the default animations
        // depend on the labels just loaded.
        if (mode == u"リストア") {
            AnimationList().AddDefaultAnimation();
            return;
        }
        if (mode == u"クイックロード" || mode == u"リスタート") return;

        const Text map = MapFileOfEventFile(eventFile);
        const bool hasMap = !map.empty() && IsFile(map);
        const bool scenarioDataDue = !newFolders.empty() || !IsScenarioDataLoaded;
        const int steps = LoadingSteps(newFolders.size(), scenarioDataDue, hasMap);
        if (steps == 0) {
            AnimationList().AddDefaultAnimation();
            return;
        }

        GUI::OpenNowLoadingForm();
        const ScopeExit closeForm{[] { GUI::CloseNowLoadingForm(); }};
        GUI::SetLoadingProgressSize(steps);
        const GUI::LoadingWindowBar bar;
        for (const Text& name : newFolders) IncludeData(SearchDataFolder(name));
        // The scenario's own files come after every folder, so that its definitions win.
        if (scenarioDataDue) LoadScenarioData();
        AnimationList().AddDefaultAnimation();
        if (hasMap) {
            Map::LoadMapData(map);
            GUI::SetupBackground();
            GUI::RedrawScreen();
            GUI::DisplayLoadingProgress();
        }
    }
};

}  // namespace

Text MapFileOfEventFile(TextView eventFile) {
    if (eventFile.size() <= 4) return {};
    return Concat(eventFile.substr(0, eventFile.size() - 4), u".map");
}

void LoadDataAndMapOnScriptLoads() {
    static DataAndMapLoads loads;
    Script::SetScenarioPort(&loads);
}

}  // namespace qel::Qel
