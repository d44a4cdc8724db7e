// The menu between two stages. It is rebuilt at every showing, since each screen it opens can
// change what it offers, and it acts on the caption of the chosen entry, whatever text an alias
// shows for it.
#include "intermission/menu.h"

#include <vector>

#include "data/alias_data.h"
#include "intermission/intermission.h"
#include "map/map_grid.h"
#include "platform/file_dialog.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/window.h"
#include "player/turn_and_saves.h"
#include "script/expression.h"
#include "script/line_table.h"
#include "script/variables.h"
#include "shell/list_box.h"
#include "shell/sound.h"
#include "stage/save_files.h"
#include "stage/stage_flow.h"
#include "support/folders.h"
#include "support/game_state.h"
#include "units/items_roster.h"
#include "units/pilots_roster.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel::InterMission {
namespace {

constexpr TextView kCommandPrefix = u"IntermissionCommand(";
constexpr TextView kNextStage = u"次のステージへ";
constexpr TextView kSave = u"データセーブ";
constexpr TextView kUpgrade = u"機体改造";
constexpr TextView kStrengthen = u"ユニットの強化";
constexpr TextView kExchangeUnit = u"乗り換え";
constexpr TextView kExchangeItem = u"アイテム交換";
constexpr TextView kExchangeForm = u"換装";
constexpr TextView kPilotStatus = u"パイロットステータス";
constexpr TextView kUnitStatus = u"ユニットステータス";
constexpr TextView kQuit = u"Qelを終了";

bool Option(TextView name) { return Expression::IsOptionDefined(name); }

Text StringVariable(TextView name) {
    return Expression::IsVariableDefined(name) ? Expression::GetValueAsString(name) : Text{};
}

bool IsWaitingAlly(const Unit& unit) { return unit.Party0() == Side::Ally && unit.Status == UnitStatus::Waiting; }

bool AnyWaitingHero() {
    for (int n = 1; n <= Units::Count(); ++n) {
        Unit& unit = Units::At(n);
        if (IsWaitingAlly(unit) && unit.Class().starts_with(u"(")) return true;
    }
    return false;
}

/// A form that is not defined for the unit is not one it can change into.
bool HasAvailableForm(Unit& unit) {
    const Text forms = unit.FeatureData(u"換装");
    for (int w = 1; w <= LLength(forms); ++w) {
        Unit* form = unit.OtherForm(LIndex(forms, w));
        if (form != nullptr && form->IsAvailable()) return true;
    }
    return false;
}

bool AnyUnitCanChangeForm() {
    for (int n = 1; n <= Units::Count(); ++n) {
        Unit& unit = Units::At(n);
        if (IsWaitingAlly(unit) && unit.IsFeatureAvailable(u"換装") && HasAvailableForm(unit)) return true;
    }
    return false;
}

struct Entry {
    Text caption;
    /// The variable that defines a scenario's own entry.
    Text variable;
};

std::vector<Entry> ScenarioEntries() {
    std::vector<Text> names;
    for (const VarData& variable : Event::GlobalVariableList) {
        if (variable.Name.starts_with(kCommandPrefix) && variable.Name.size() > kCommandPrefix.size()) {
            names.push_back(variable.Name);
        }
    }
    // Captions may run script, so they are worked out after the walk over the variables.
    std::vector<Entry> entries;
    for (const Text& name : names) {
        Text caption = Expression::GetValueAsString(
            TextView{name}.substr(kCommandPrefix.size(), name.size() - kCommandPrefix.size() - 1));
        Expression::FormatMessage(caption);
        entries.push_back({caption, name});
    }
    return entries;
}

std::vector<Entry> MenuEntries() {
    std::vector<Entry> entries;
    const auto add = [&](TextView caption) { entries.push_back({Text{caption}, {}}); };
    if (!StringVariable(u"次ステージ").empty()) add(kNextStage);
    if (!Option(u"データセーブ不可") || Option(u"デバッグ")) add(kSave);
    if (!Option(u"改造不可")) add(Option(u"等身大基準") || AnyWaitingHero() ? kStrengthen : kUpgrade);
    if (Option(u"乗り換え")) add(kExchangeUnit);
    if (Option(u"アイテム交換")) add(kExchangeItem);
    if (AnyUnitCanChangeForm()) add(kExchangeForm);
    if (!Option(u"等身大基準")) add(kPilotStatus);
    add(kUnitStatus);
    for (Entry& entry : ScenarioEntries()) entries.push_back(std::move(entry));
    add(kQuit);
    return entries;
}

/// The name of the first alias whose first feature is the caption, else the caption.
Text ShownText(const Text& caption) {
    AliasDataList& aliases = Qel::AliasList();
    for (int n = 1; n <= aliases.Count(); ++n) {
        const AliasData& alias = *aliases.Item(n);
        if (alias.Count() >= 1 && alias.AliasType(1) == caption) return alias.Name;
    }
    return caption;
}

Text MenuCaption() {
    return Concat(u"インターミッション： 総ターン数", Qel::TotalTurn, u" ", Expression::Term(u"資金"), Qel::Money);
}

/// The list window gives way to the stage that follows.
void LeaveListWindow() {
    GUI::HideListBox();
    GUI::ReduceListBoxHeight();
}

Text IntermissionMusic() { return Sound::BGMName(u"Intermission"); }

void PlayIntermissionMusic() {
    if (Sound::BGMFileName.find(Concat(u"\\", IntermissionMusic())) != Text::npos) return;
    Sound::StopBGM();
    Sound::StartBGM(IntermissionMusic(), true);
}

void UpdateRosters() {
    Units::Update();
    Pilots::Update();
    Items::Update();
}

void ClearUnitGrid() {
    for (int y = 1; y <= Map::MapHeight; ++y) {
        for (int x = 1; x <= Map::MapWidth; ++x) Map::UnitGrid(x, y) = nullptr;
    }
}

void Enter(bool skipUpdate) {
    Qel::Phase = u"インターミッション";
    Qel::IsSubStage = false;
    Sound::KeepBGM = false;
    Sound::BossBGM = false;
    PlayIntermissionMusic();
    ClearUnitGrid();
    if (!skipUpdate) UpdateRosters();
    Event::ClearEventData();
    Map::ClearMap();
    GUI::EnlargeListBoxHeight();
}

/// The sub-stage ended before its player phase: the menu takes over again.
void ComeBackFromSubStage() {
    Sound::KeepBGM = false;
    Sound::BossBGM = false;
    Sound::ChangeBGM(IntermissionMusic());
    UpdateRosters();
    Event::ClearEventData();
    if (Map::MapWidth > 1) Map::ClearMap();
    Qel::IsSubStage = false;
    GUI::EnlargeListBoxHeight();
}

enum class After { ShowAgain, Leave };

After GoToNextStage() {
    if (!AskOkCancel(u"次のステージへ進みますか？", u"次ステージ")) return After::ShowAgain;
    Units::Update();
    LeaveListWindow();
    Sound::StopBGM();
    return After::Leave;
}

After RunScenarioEntry(const Text& variable) {
    LeaveListWindow();
    Qel::IsSubStage = true;
    Qel::StartScenario(Expression::GetValueAsString(variable));
    if (!Qel::IsSubStage) {
        // It reached its player phase and is being played now.
        Qel::IsSubStage = true;
        return After::Leave;
    }
    ComeBackFromSubStage();
    return After::ShowAgain;
}

After Quit() {
    if (!AskOkCancel(u"Qelを終了しますか？", u"終了")) return After::ShowAgain;
    LeaveListWindow();
    Qel::ExitGame();
    return After::Leave;
}

/// The caption decides, also for a scenario's own entry that bears the caption of one of ours:
/// scenarios have long counted on that to take an entry over.
After Act(const Entry& entry) {
    const Text& caption = entry.caption;
    if (caption == kNextStage) return GoToNextStage();
    if (caption == kSave) {
        SaveDataCommand();
    } else if (caption == kUpgrade || caption == kStrengthen) {
        RankUpCommand();
    } else if (caption == kExchangeUnit) {
        ExchangeUnitCommand();
    } else if (caption == kExchangeItem) {
        ExchangeItemCommand();
    } else if (caption == kExchangeForm) {
        ExchangeFormCommand();
    } else if (caption == kPilotStatus || caption == kUnitStatus) {
        StartStatusScreen(caption == kPilotStatus ? kPilotStatusScript : kUnitStatusScript);
        return After::Leave;
    } else if (caption == kQuit) {
        return Quit();
    } else if (!entry.variable.empty()) {
        return RunScenarioEntry(entry.variable);
    }
    return After::ShowAgain;
}

/// Shows the menu once; the entry chosen, or none for a cancel.
std::optional<Entry> ChooseEntry() {
    const std::vector<Entry> entries = MenuEntries();
    std::vector<Text> shown{Text{u"キャンセル"}};
    GUI::ListItemID.assign(entries.size() + 1, Text{});
    for (std::size_t n = 0; n < entries.size(); ++n) {
        shown.push_back(ShownText(entries[n].caption));
        GUI::ListItemID[n + 1] = entries[n].variable;
    }
    GUI::ListItemFlag.assign(entries.size() + 1, false);
    GUI::ListItemComment.clear();
    GUI::TopItem = 1;
    const int answer = GUI::ListBox(MenuCaption(), shown, u"コマンド", u"連続表示");
    if (answer < 1 || answer > static_cast<int>(entries.size())) return std::nullopt;
    return entries[static_cast<std::size_t>(answer - 1)];
}

/// The list window keeps out of the way of a dialog while it is open.
class ListWindowBelow {
public:
    ListWindowBelow() : lowered_(GUI::IsListBoxVisible()) {
        if (lowered_) GUI::ListBoxWindow().SetTopmost(false);
    }
    ~ListWindowBelow() {
        if (lowered_) GUI::ListBoxWindow().SetTopmost(true);
    }
    ListWindowBelow(const ListWindowBelow&) = delete;
    ListWindowBelow& operator=(const ListWindowBelow&) = delete;

private:
    bool lowered_;
};

}  // namespace

Text ChooseSaveFile(TextView proposed) {
    const ListWindowBelow below;
    Text chosen = FileDialog::SaveFileDialog(u"データセーブ", Qel::ScenarioPath, proposed, 2, u"ｾｰﾌﾞﾃﾞｰﾀ", u"qel");
    if (chosen.empty()) return {};
    const Text folder = Commands::ChosenFolder(chosen);
    // The folder itself is compared: a first-file test would take two empty folders for one.
    if (!folder.empty() && IsSamePath(AsFolder(folder), AsFolder(Qel::ScenarioPath))) return chosen;
    const bool anyway = AskOkCancel(
        Concat(u"セーブファイルはシナリオフォルダにないと読み込めません。", u"\r\n", u"このままセーブしますか？"), u"");
    return anyway ? chosen : Text{};
}

bool InStatusCommand() {
    if (!Map::MapFileName.empty()) return false;
    const TextView file = Qel::ScenarioFileName;
    if (file.find(u"\\ユニットステータス表示.eve") != TextView::npos) return true;
    if (file.find(u"\\パイロットステータス表示.eve") != TextView::npos) return true;
    return Qel::IsSubStage;
}

void SaveDataCommand() {
    const Text path = ChooseSaveFile(StringVariable(u"セーブデータファイル名"));
    if (path.empty()) return;
    Units::Update();
    Qel::SaveData(path);
}

Text StatusScriptPath(TextView script) {
    for (const Text* root : {&Qel::ScenarioPath, &Qel::ExtDataPath, &Qel::ExtDataPath2}) {
        if (root->empty()) continue;
        Text path = Concat(*root, script);
        if (FileExists(path)) return path;
    }
    return Concat(Qel::AppPath, script);
}

void StartStatusScreen(TextView script) {
    LeaveListWindow();
    Qel::IsSubStage = true;
    Qel::StartScenario(StatusScriptPath(script));
    Qel::IsSubStage = true;
}

void RunInterMission(bool skipUpdate) {
    Enter(skipUpdate);
    while (true) {
        const std::optional<Entry> entry = ChooseEntry();
        if (!entry) continue;
        if (Act(*entry) == After::Leave) return;
    }
}

}  // namespace qel::InterMission
