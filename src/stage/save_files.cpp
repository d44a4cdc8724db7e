// Writing and reading the two save files. Each section belongs to its owner (the event state, the
// rosters, the map); this file lays them out in order and reads them back in the passes that the
// section readers expect: everything first, then the links between records, then the values
// computed from those links.
#include "stage/save_files.h"

#include "base/dice.h"
#include "base/errors.h"
#include "base/records.h"
#include "data/data_folders.h"
#include "map/map_grid.h"
#include "map/map_save.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/window.h"
#include "script/events.h"
#include "script/expression.h"
#include "script/line_table.h"
#include "script/saved_variables.h"
#include "script/variables.h"
#include "shell/busy_pointer.h"
#include "shell/loading_window.h"
#include "shell/main_window.h"
#include "shell/map_view.h"
#include "shell/sound.h"
#include "shell/unit_images.h"
#include "shell/view_pictures.h"
#include "stage/stage_flow.h"
#include "status/status_panel.h"
#include "support/error_report.h"
#include "support/folders.h"
#include "support/game_state.h"
#include "units/items_roster.h"
#include "units/pilots_roster.h"
#include "units/selection.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel::Qel {
namespace {

/// The largest count of data folders that an old intermission save (without a version) begins with.
constexpr int kMaxOldFolderCount = 10000;

void WriteDataNames(RecordWriter& out) {
    out.Write(static_cast<int>(LoadedDataNames.size()));
    for (const Text& name : LoadedDataNames) out.Write(name);
}

Text NextStage() {
    return Expression::IsGlobalVariableDefined(u"次ステージ") ? Expression::GetValueAsString(u"次ステージ") : Text{};
}

void SetNextStage(TextView value) {
    if (!Expression::IsGlobalVariableDefined(u"次ステージ")) Expression::DefineGlobalVariable(u"次ステージ");
    Event::GlobalVariableList.Find(u"次ステージ")->value = Value::String(Text{value});
}

// The file takes its place only once it is whole and on the disk.
bool WriteSave(TextView path, TextView text) {
    try {
        WriteTextFile(path, text);
        return true;
    } catch (const EngineError&) {
        GUI::ErrorMessage(kSaveErrorMessage);
        return false;
    }
}

void NoteLastSave(TextView path) {
    LastSaveDataFileName = Text{path};
    if (Contains(path, Concat(u"\\", kRestartFile))) {
        IsRestartSaved = true;
    } else if (Contains(path, Concat(u"\\", kQuickSaveFile))) {
        IsQuickSaved = true;
    }
}

RecordReader OpenSave(TextView path) {
    std::optional<Text> text = ReadTextFile(path);
    if (!text) throw FileError(Concat(path, u"が開けません。"));
    // Plain until the version says that this program wrote the file.
    return RecordReader(std::move(*text), QuoteStyle::Plain);
}

void TakeQuoteStyleOf(int version, RecordReader& in) {
    if (EscapesTexts(version)) in.SetQuoteStyle(QuoteStyle::Escaped);
}

void AdvanceBar() { GUI::DisplayLoadingProgress(); }

/// Includes the named folders afresh, then the scenario's own data: two steps of the bar each.
void IncludeDataFolders(RecordReader& in, int count) {
    GUI::SetLoadingProgressSize(count * 2 + 5);
    // The data loads move the bar by the files they read.
    const GUI::LoadingWindowBar bar;
    LoadedDataNames.clear();
    for (int i = 0; i < count; ++i) {
        Text name = in.ReadText();
        LoadedDataNames.push_back(name);
        IncludeNamedData(name);
    }
    LoadScenarioData();
}

// ----- intermission save -----

struct IntermissionHeader {
    int version = 0;
    int folders = 0;
};

IntermissionHeader ReadIntermissionHeader(RecordReader& in) {
    IntermissionHeader header;
    const int first = in.ReadInt();
    header.version = first;
    TakeQuoteStyleOf(header.version, in);
    header.folders = first <= kMaxOldFolderCount ? first : in.ReadCount();
    if (header.folders < 0) throw RecordError(u"データの数が正しくありません");
    return header;
}

/// The next stage, the turns, the money and the spare 0; answers the next stage.
Text ReadCampaign(RecordReader& in) {
    Text next = in.ReadText();
    TotalTurn = in.ReadInt();
    Money = in.ReadInt();
    in.ReadValue();
    return next;
}

void LoadIntermission(TextView path) {
    RecordReader in = OpenSave(path);
    const IntermissionHeader header = ReadIntermissionHeader(in);
    SaveDataVersion = header.version;
    IncludeDataFolders(in, header.folders);

    const std::size_t campaign = in.position();
    // The globals are replaced as a whole, so 次ステージ is set after them.
    const Text next = ReadCampaign(in);
    Event::LoadGlobalVariables(in, header.version);
    SetNextStage(next);
    Pilots::Load(in);
    Units::Load(in);
    Items::Load(in);

    in.Rewind(campaign);
    ReadCampaign(in);
    in.SkipLines(in.ReadCount());
    Pilots::LoadLinkInfo(in);
    Units::LoadLinkInfo(in);
    Items::LoadLinkInfo(in);
}

// ----- suspend data -----

struct SuspendHeader {
    int version = 1;
    Text scenario;
};

SuspendHeader ReadSuspendHeader(RecordReader& in) {
    SuspendHeader header;
    const std::size_t start = in.position();
    const RecordValue first = in.ReadValue();
    if (first.quoted) {
        header.scenario = first.text;
        return header;
    }
    in.Rewind(start);
    header.version = in.ReadInt();
    TakeQuoteStyleOf(header.version, in);
    header.scenario = in.ReadText();
    return header;
}

void SwitchScenario(TextView savedName) {
    const Text file = ResolveSavedScenario(savedName, ScenarioPath);
    if (file == ScenarioFileName) return;
    const TextView title = savedName.substr(0, savedName.size() >= 4 ? savedName.size() - 4 : 0);
    if (Window* window = GUI::MainForm()) window->SetTitle(Concat(u"Qel - ", title));
    ScenarioFileName = file;
}

bool KeepsLiveSeries() {
    return Expression::IsOptionDefined(u"デバッグ") || Expression::IsOptionDefined(u"乱数系列非保存");
}

void RestoreMusic(RecordReader& in, TextView name) {
    const Text file = name.empty() ? Text{} : Sound::SearchMidiFile(name);
    if (file.empty()) {
        Sound::StopBGM();
        in.SkipLines(3);
        return;
    }
    Sound::KeepBGM = false;
    Sound::BossBGM = false;
    Sound::ChangeBGM(file);
    Sound::RepeatMode = in.ReadBool();
    Sound::KeepBGM = in.ReadBool();
    Sound::BossBGM = in.ReadBool();
}

void RestoreSeries(RecordReader& in) {
    if (in.AtEnd() || KeepsLiveSeries()) return;
    RndSeed = in.ReadInt();
    RandomizeSeries();
    if (!in.AtEnd()) RndIndex = in.ReadInt();
}

/// Reads everything but what follows from the links. Answers where the event state begins.
std::size_t RestoreState(RecordReader& in, bool isQuickLoad) {
    const SuspendHeader header = ReadSuspendHeader(in);
    SaveDataVersion = header.version;
    const Text before = ScenarioFileName;
    SwitchScenario(header.scenario);
    const bool scenarioChanged = ScenarioFileName != before;

    const int folders = in.ReadCount();
    if (isQuickLoad) {
        in.SkipLines(folders);
        if (scenarioChanged) Event::LoadEventData(ScenarioFileName, u"リストア");
    } else {
        IncludeDataFolders(in, folders);
        Event::LoadEventData(ScenarioFileName, u"リストア");
        AdvanceBar();
    }

    Turn = in.ReadInt();
    TotalTurn = in.ReadInt();
    Money = in.ReadInt();
    const std::size_t eventState = in.position();
    Event::RestoreEventData(in, header.version);
    Pilots::Restore(in);
    Items::Restore(in);
    Units::Restore(in);
    const Text music = Map::RestoreMapData(in);
    RestoreMusic(in, music);
    RestoreSeries(in);
    AdvanceBar();
    return eventState;
}

void RestoreLinks(RecordReader& in, std::size_t eventState) {
    in.Rewind(eventState);
    Event::SkipEventData(in, SaveDataVersion);
    Pilots::RestoreLinkInfo(in);
    Items::RestoreLinkInfo(in);
    Units::RestoreLinkInfo(in);

    in.Rewind(eventState);
    Event::SkipEventData(in, SaveDataVersion);
    Pilots::RestoreParameter(in);
    Items::RestoreParameter(in);
    Units::RestoreParameter(in);

    // Bringing the units up to date lets each of them ask for an additional support that several
    // share, and the last one asking would keep it; a further reading of the links puts every
    // pilot back aboard the unit it was saved aboard, so that saving again writes the same file.
    in.Rewind(eventState);
    Event::SkipEventData(in, SaveDataVersion);
    Pilots::RestoreLinkInfo(in);
    Pilots::UpdateSupportMod();
}

// A script that drew on the map draws again once the map is back.
void RedrawDirtyMap() {
    if (!Map::IsMapDirty) return;
    const int x = GUI::MapX;
    const int y = GUI::MapY;
    GUI::SetupBackground(Map::MapDrawMode, u"非同期", Map::MapDrawFilterColor, Map::MapDrawFilterTransparency);
    GUI::MapX = x;
    GUI::MapY = y;
    Event::HandleEvent(u"再開");
    Map::IsMapDirty = false;
}

void ShowRestoredMap() {
    Commands::SelectedUnit = nullptr;
    Commands::SelectedTarget = nullptr;
    // The saved selections name units of the game that the load replaced. Loaded from inside a
    // battle's event, the pops still to come on the battle's way out would bring them back.
    Commands::SelectionStack.clear();
    for (Unit* unit : Units::Snapshot()) {
        if (unit->BitmapID == 0) unit->BitmapID = GUI::MakeUnitBitmap(*unit);
    }
    GUI::Center(GUI::MapX, GUI::MapY);
    Status::ClearUnitStatus();
    GUI::ShowMainForm();
    GUI::RedrawScreen();
}

// Restart data is written before the start event: it runs again, then the first allied phase.
void ResumePlay() {
    if (Turn != 0) {
        Commands::CommandState = u"ユニット選択";
        Phase = u"味方";
        return;
    }
    Event::HandleEvent(u"スタート");
    if (IsScenarioFinished) {
        IsScenarioFinished = false;
        return;
    }
    if (Turn == 0) StartTurn(u"味方");
}

}  // namespace

Text SavedMusicName(TextView bgmFileName) {
    const Text lower = ToLower(bgmFileName);
    const std::size_t midi = lower.find(u"\\midi\\");
    if (midi != Text::npos) return Text{bgmFileName.substr(midi + 6)};
    const std::size_t slash = bgmFileName.find(u'\\');
    if (slash == TextView::npos) return Text{bgmFileName};
    return Text{bgmFileName.substr(slash + 1)};
}

Text SavedScenarioName(TextView scenarioFileName, TextView scenarioPath) {
    if (!scenarioPath.empty() && StartsWithIgnoringCase(scenarioFileName, scenarioPath)) {
        return Text{scenarioFileName.substr(scenarioPath.size())};
    }
    return Text{scenarioFileName};
}

Text ResolveSavedScenario(TextView savedName, TextView scenarioPath) {
    if (IsAbsolutePath(savedName)) return Text{savedName};
    return Concat(scenarioPath, savedName);
}

void ReadSuspendData(TextView path, bool isQuickLoad) {
    try {
        RecordReader in = OpenSave(path);
        const std::size_t eventState = RestoreState(in, isQuickLoad);
        RestoreLinks(in, eventState);
    } catch (const EngineError&) {
        GUI::FatalError(kLoadErrorMessage);
    } catch (const std::exception&) {
        GUI::FatalError(kLoadErrorMessage);
    }
}

bool SaveData(TextView path) {
    RecordWriter out;
    out.Write(kSaveFormatVersion);
    WriteDataNames(out);
    out.Write(NextStage());
    out.Write(TotalTurn);
    out.Write(Money);
    out.Write(0);
    Event::SaveGlobalVariables(out);
    Pilots::Save(out);
    Units::Save(out);
    Items::Save(out);
    return WriteSave(path, out.text());
}

void DumpData(TextView path) { TryDumpData(path); }

Text SuspendDataText() {
    RecordWriter out;
    out.Write(kSaveFormatVersion);
    out.Write(SavedScenarioName(ScenarioFileName, ScenarioPath));
    WriteDataNames(out);
    out.Write(Turn);
    out.Write(TotalTurn);
    out.Write(Money);
    Event::SaveEventData(out);
    Pilots::Dump(out);
    Items::Dump(out);
    Units::Dump(out);
    Map::SaveMapData(out);
    out.Write(SavedMusicName(Sound::BGMFileName));
    out.Write(Sound::RepeatMode);
    out.Write(Sound::KeepBGM);
    out.Write(Sound::BossBGM);
    out.Write(RndSeed);
    out.Write(RndIndex);
    return out.text();
}

bool TryDumpData(TextView path) {
    if (!WriteSave(path, SuspendDataText())) return false;
    NoteLastSave(path);
    return true;
}

void LoadData(TextView path) {
    try {
        LoadIntermission(path);
    } catch (const EngineError&) {
        GUI::FatalError(kLoadErrorMessage);
    } catch (const std::exception&) {
        GUI::FatalError(kLoadErrorMessage);
    }
    AdvanceBar();
    for (Unit* unit : Units::Snapshot()) unit->Reset();
    AdvanceBar();
    Event::LoadEventData(u"", u"");
}

void RestoreData(TextView path, bool isQuickLoad) {
    {
        const GUI::BusyPointer busy;
        if (isQuickLoad && Expression::IsOptionDefined(u"デバッグ")) {
            Event::LoadEventData(ScenarioFileName, u"クイックロード");
        }
        if (!isQuickLoad) GUI::OpenNowLoadingForm();
        ReadSuspendData(path, isQuickLoad);
        RedrawDirtyMap();
        if (!isQuickLoad) {
            AdvanceBar();
            GUI::CloseNowLoadingForm();
        }
        ShowRestoredMap();
    }
    ResumePlay();
    NoteLastSave(path);
}

}  // namespace qel::Qel
