#include "data/data_folders.h"

#include "base/errors.h"
#include "data/alias_data.h"
#include "data/dialog_data.h"
#include "data/item_data.h"
#include "data/message_data.h"
#include "data/non_pilot_data.h"
#include "data/pilot_data_list.h"
#include "data/special_power.h"
#include "data/unit_data.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "script/ports.h"
#include "support/error_report.h"
#include "support/folders.h"
#include "support/game_state.h"

namespace qel::Qel {
namespace {

LoadingProgress* progress = nullptr;

void AdvanceProgress() {
    if (progress) progress->Advance();
}

struct DataFileLoader {
    TextView fileName;
    void (*load)(TextView path);
};

// The special powers come before the pilots that know them, the characters before the dialogs
// that check their speakers.
constexpr DataFileLoader kDefinitionFiles[] = {
    {u"alias.txt", [](TextView path) { AliasList().Load(path); }},
    {u"sp.txt", [](TextView path) { SpecialPowerDefList().Load(path); }},
    {u"pilot.txt", [](TextView path) { PilotDefList().Load(path); }},
    {u"non_pilot.txt", [](TextView path) { NonPilotDefList().Load(path); }},
    {u"robot.txt", [](TextView path) { UnitDefList().Load(path); }},
    {u"unit.txt", [](TextView path) { UnitDefList().Load(path); }},
};
constexpr DataFileLoader kPilotLineFiles[] = {
    {u"pilot_message.txt", [](TextView path) { MessageList().Load(path); }},
    {u"pilot_dialog.txt", [](TextView path) { DialogList().Load(path); }},
};
constexpr DataFileLoader kEffectFiles[] = {
    {u"effect.txt", [](TextView path) { EffectList().Load(path); }},
    {u"animation.txt", [](TextView path) { AnimationList().Load(path); }},
    {u"ext_animation.txt", [](TextView path) { ExtAnimationList().Load(path); }},
};
constexpr DataFileLoader kItemFile{u"item.txt", [](TextView path) { ItemDefList().Load(path); }};

/// An older name of the special-power file, read only when a folder has no sp.txt.
constexpr TextView kOldSpecialPowerFile = u"mind.txt";

void LoadIfPresent(TextView folder, const DataFileLoader& loader) {
    Text path = Concat(folder, loader.fileName);
    if (!IsFile(path)) {
        if (loader.fileName != u"sp.txt") return;
        path = Concat(folder, kOldSpecialPowerFile);
        if (!IsFile(path)) return;
    }
    loader.load(path);
}

/// The files of one folder, which ends in a backslash, in the order that their lists need.
/// `stepAfterItems` for the scenario's own folder, whose load shows one more step.
void LoadFolderFiles(TextView folder, bool stepAfterItems) {
    try {
        for (const DataFileLoader& loader : kDefinitionFiles) LoadIfPresent(folder, loader);
        AdvanceProgress();
        for (const DataFileLoader& loader : kPilotLineFiles) LoadIfPresent(folder, loader);
        for (const DataFileLoader& loader : kEffectFiles) LoadIfPresent(folder, loader);
        LoadIfPresent(folder, kItemFile);
    } catch (const FileError&) {
        // Only a malformed path in the settings makes the file system itself refuse.
        GUI::ErrorMessage(u"Qel.ini内のExtDataPathの値が不正です");
        TerminateQel(ExitStatus::Failure);
    }
    if (stepAfterItems) AdvanceProgress();
}

}  // namespace

void SetLoadingProgress(LoadingProgress* shown) { progress = shown; }

void IncludeData(TextView folder) {
    AdvanceProgress();
    LoadFolderFiles(AsFolder(folder), false);
}

void IncludeNamedData(TextView name) {
    const Text folder = SearchDataFolder(name);
    if (folder.empty()) {
        AdvanceProgress();
        GUI::ErrorMessage(Concat(u"データ「", name, u"」のフォルダが見つかりません"));
        TerminateQel(ExitStatus::Failure);
    }
    IncludeData(folder);
}

void LoadScenarioData() {
    LoadFolderFiles(Concat(ScenarioPath, u"Data\\"), true);
    IsScenarioDataLoaded = true;
}

// The definitions and the pilots' lines only: the effect and animation lists keep what the
// included folders gave them.
void ReloadScenarioData() {
    const Text folder = Concat(ScenarioPath, u"Data\\");
    for (const DataFileLoader& loader : kDefinitionFiles) LoadIfPresent(folder, loader);
    for (const DataFileLoader& loader : kPilotLineFiles) LoadIfPresent(folder, loader);
    LoadIfPresent(folder, kItemFile);
}

namespace {
class DataFolderLoads final : public Script::ScenarioPort {
public:
    void LoadDataAndMap(const std::vector<Text>& newFolders, TextView, TextView mode) override {
        // A restored game brings its definitions with it; only the default animations depend on
        // the labels just loaded.
        if (mode == u"リストア") {
            AnimationList().AddDefaultAnimation();
            return;
        }
        if (!mode.empty()) return;
        for (const Text& name : newFolders) IncludeData(SearchDataFolder(name));
        // The scenario's own files come after every folder, so that its definitions win.
        if (!newFolders.empty() || !IsScenarioDataLoaded) LoadScenarioData();
        AnimationList().AddDefaultAnimation();
    }
};
}  // namespace

void IncludeDataFoldersOnScriptLoads() {
    static DataFolderLoads loads;
    Script::SetScenarioPort(&loads);
}

}  // namespace qel::Qel
