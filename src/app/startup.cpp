#include "app/startup.h"
#include "battle/special_powers/special_powers.h"

#include <chrono>
#include <exception>
#include <optional>

#include "app/display_size.h"
#include "app/installation.h"
#include "app/scenario_choice.h"
#include "app/screen_ports.h"
#include "app/world_view.h"
#include "base/dice.h"
#include "base/numbers.h"
#include "base/records.h"
#include "commands/info/info_frame.h"
#include "commands/registry.h"
#include "commands/unit_foreach_world.h"
#include "data/data_folders.h"
#include "data/system_data.h"
#include "intermission/intermission.h"
#include "map/map_grid.h"
#include "map/terrain_images.h"
#include "platform/file_dialog.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/instance_lock.h"
#include "platform/paths.h"
#include "script/event_data.h"
#include "script/events.h"
#include "script/expression.h"
#include "script/line_table.h"
#include "script/open_files.h"
#include "script/registration.h"
#include "script/variables.h"
#include "shell/list_box.h"
#include "shell/loading_window.h"
#include "shell/main_window.h"
#include "shell/message_window.h"
#include "shell/picture_cache.h"
#include "shell/picture_files.h"
#include "shell/sound.h"
#include "shell/title_window.h"
#include "stage/script_loads.h"
#include "stage/stage_flow.h"
#include "status/status_panel.h"
#include "support/error_report.h"
#include "support/folders.h"
#include "support/game_state.h"
#include "support/settings.h"
#include "units/formula_words.h"
#include "units/script_world.h"

namespace qel::Qel {
namespace {

bool isMainFormLoaded = false;

bool IsFullScreenWanted() { return EqualsIgnoringCase(ReadIni(u"Option", u"FullScreen"), u"on"); }

/// The main window without the Flash control is the only one: no control is ever registered.
void LoadMainForm() {
    GUI::IsFlashAvailable = false;
    GUI::CreateMainForm();
    isMainFormLoaded = true;
}

void SeedLiveDice() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    SeedLiveGenerator(static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
}

/// DirectSound is never used, whatever UseDirectSound says; MIDI goes through the synthesizer unless
/// the settings say otherwise or it cannot start.
void PrepareSound() {
    Sound::UseDirectMusic = ReadUseDirectMusic(&Sound::InitDirectMusic);
    // Off sends MIDI the other way from the start, where the timer repeats it.
    Sound::MidiByMCI = !Sound::UseDirectMusic;
    ReadSoundSettings();
}

/// What the title window covers until the scenario is known: the opening music and the system scripts.
void LeaveTitle() {
    Sound::StopBGM(true);
    Sound::StartBGM(Sound::BGMName(u"Opening"));
    Qel::LoadDataAndMapOnScriptLoads();
    Event::InitEventData();
    GUI::UnloadTitleForm();
}

/// The dialog's answer; an empty one ends the program.
Text ChooseInDialog() {
    const std::optional<Text> lastFolder = LastScenarioFolder();
    ScenarioPath = lastFolder.value_or(AppPath);
    const int filter = lastFolder ? StartupDialogFilter(*lastFolder) : 0;
    ReadExtDataPaths();
    LeaveTitle();
    Sound::ResetMidiFolderCache();
    Text chosen = FileDialog::LoadFileDialog(u"シナリオ／セーブファイルの指定", ScenarioPath, u"", filter, u"ｲﾍﾞﾝﾄﾃﾞｰﾀ",
                                             u"eve", u"ｾｰﾌﾞﾃﾞｰﾀ", u"qel");
    if (chosen.empty()) TerminateQel();
    return chosen;
}

/// The chosen file, spelled as the file system spells it, with the folders that follow from it set.
Text ChooseFile(TextView commandLine) {
    Text path = FileFromCommandLine(commandLine);
    const bool fromDialog = path.empty();
    if (fromDialog) path = ChooseInDialog();

    ScenarioPath = FolderOfChosenFile(path, AppPath);
    ReadExtDataPaths();
    // Folders probed for an earlier run in this process belong to its scenario, not to this one.
    GUI::ResetPictureFinder();
    Map::ForgetTerrainImageFolders();
    if (!fromDialog) LeaveTitle();

    if (!IsFile(path)) GUI::FatalError(u"指定したファイルが存在しません");
    path = Concat(ScenarioPath, SpelledFileName(path));
    if (!ContainsAny(path, {u"不要ファイル削除", u"必須修正"})) WriteIni(u"Log", u"LastFolder", ScenarioPath);
    return path;
}

void ApplySettings() {
    ReadPlaySettings();
    // The settings are read after the system scripts, which found no library to animate with.
    if (!Event::IsBattleAnimationLibraryFound()) BattleAnimation = false;
    GUI::SetAutoDefenseMark(AutoDefense);
    GUI::SetupMainForm();
    ReadPictureSettings(&StretchBltIsSlow);
    GUI::InitPicBuf();
    const bool swapped = AreMouseButtonsSwapped();
    GUI::RButtonID = swapped ? Key::LeftButton : Key::RightButton;
    GUI::LButtonID = swapped ? Key::RightButton : Key::LeftButton;
    GUI::ListItemComment.assign(1, Text{});
}

/// A system data file from the scenario folder when it has one, else from the program folder.
void LoadSystemFile(TextView name, void (*load)(TextView)) {
    const Text relative = Concat(u"Data\\System\\", name);
    if (const Text own = Concat(ScenarioPath, relative); IsFile(own)) {
        load(own);
    } else if (const Text shipped = Concat(AppPath, relative); IsFile(shipped)) {
        load(shipped);
    }
}

void LoadSpecialPowers() {
    for (const TextView root : {TextView{ScenarioPath}, TextView{AppPath}}) {
        for (const TextView name : {u"sp.txt", u"mind.txt"}) {
            if (const Text path = Concat(root, u"Data\\System\\", name); IsFile(path)) {
                LoadSpecialPowerFile(path);
                return;
            }
        }
    }
}

/// The program's terrain table is required even when the scenario brings its own, which goes on top.
void LoadTerrain() {
    const Text shipped = Concat(AppPath, u"Data\\System\\terrain.txt");
    if (!IsFile(shipped)) GUI::FatalError(u"地形データファイル「Data\\System\\terrain.txt」が見つかりません");
    LoadTerrainFile(shipped);
    const Text own = Concat(ScenarioPath, u"Data\\System\\terrain.txt");
    if (IsFile(own) && !IsSamePath(own, shipped)) LoadTerrainFile(own);
}

void LoadSystemData() {
    LoadSystemFile(u"alias.txt", &LoadAliasFile);
    LoadSpecialPowers();
    LoadSystemFile(u"item.txt", &LoadItemFile);
    LoadTerrain();
    LoadSystemFile(u"battle.txt", &LoadBattleConfigFile);
}

void SeedSeries() {
    RndSeed = static_cast<int>(1'000'000.0 * Rnd());
    RandomizeSeries();
}

void ResumeIntermission(TextView path) {
    GUI::OpenNowLoadingForm();
    LoadData(path);
    GUI::CloseNowLoadingForm();
    InterMission::RunInterMission(true);
    if (IsSubStage) {
        IsSubStage = false;
        return;
    }
    const Text next =
        Expression::IsGlobalVariableDefined(u"次ステージ") ? Expression::GetValueAsString(u"次ステージ") : Text{};
    if (next.empty()) GUI::FatalError(u"次のステージのファイル名が設定されていません");
    StartScenario(next);
}

void ResumeStage(TextView path) {
    GUI::LockGUI();
    RestoreData(path, false);
    GUI::RedrawScreen();
    Status::DisplayGlobalStatus();
    GUI::UnlockGUI();
}

void Open(TextView path) {
    if (EndsWithIgnoringCase(path, u".eve")) {
        StartScenario(path);
    } else if (EndsWithIgnoringCase(path, u".qel")) {
        if (KindOfSave(path) == SaveKind::Intermission) {
            ResumeIntermission(path);
        } else {
            ResumeStage(path);
        }
    } else {
        GUI::FatalError(Concat(u"「", path, u"」はQel用のファイルではありません！", kNewLine,
                               u"拡張子が「.eve」のイベントファイル、",
                               u"または拡張子が「.qel」のセーブデータファイルを指定して下さい。"));
    }
}

}  // namespace

void RegisterEngine() {
    // The interpreter's tables: the language's own built-ins, then the commands and the library.
    Script::RegisterLanguage();
    Commands::RegisterScriptCommands();
    App::InstallScreenPorts();
    App::InstallWorldView();
    SpecialPowers::InstallActions();
    // The units answer the script's questions about them and give ForEach its sets.
    InstallUnitScriptWorld();
    RegisterUnitSystemVariables();
    InstallUnitFormulaWords();
    Commands::InstallRosterForEachWorld();
    Commands::InstallInfoQuery();
}

void Main(TextView commandLine) {
    RegisterEngine();
    LoadMainForm();
    if (!IsFile(Concat(AppPath, u"Qel.ini"))) CreateIniFile(&Sound::InitDirectMusic);
    SeedLiveDice();
    if (IsFullScreenWanted()) GUI::ChangeDisplaySize(800, 600);
    GUI::ShowTitleForm();
    PrepareSound();

    const Text path = ChooseFile(commandLine);
    ApplySettings();
    LoadSystemData();
    Map::InitMap();
    SeedSeries();
    Open(path);
}

void ShutDown() {
    // What scripts wrote reaches its files whatever ended the program.
    OpenFiles::CloseAll();
    if (isMainFormLoaded) GUI::HideMainForm();
    GUI::UnloadMainForm();
    GUI::CloseMessageForm();
    GUI::UnloadMessageForm();
    GUI::HideListBox();
    GUI::UnloadListBoxes();
    if (GUI::IsNowLoadingFormOpen()) GUI::CloseNowLoadingForm();
    GUI::UnloadTitleForm();
    DoEvents();

    if (IsFullScreenWanted()) GUI::ChangeDisplaySize(0, 0);
    Sound::FinalizeSound();
    ReleaseGameState();
    DoEvents();
    ReleaseDefinitions();
    isMainFormLoaded = false;
}

ExitStatus RunProgram(TextView appPath, TextView commandLine) {
    const auto lock = InstanceLock::Acquire(appPath);
    if (!lock) return ExitStatus::Failure;
    AppPath = AsFolder(appPath);
    if (const Text fault = InstallationFault(AppPath); !fault.empty()) {
        // The main window does not exist yet, so there is nothing to close.
        GUI::ErrorMessage(fault);
        return ExitStatus::Failure;
    }
    ExitStatus status = ExitStatus::Success;
    try {
        Main(commandLine);
        GUI::RunMainLoop();
    } catch (const ProgramExit& exit) {
        status = exit.status;
    } catch (const EngineError& error) {
        status = ExitStatus::Failure;
        GUI::ErrorMessage(error.message());
    } catch (const std::exception& error) {
        // Whatever no one caught on its way here ends the program as a fatal error would.
        status = ExitStatus::Failure;
        GUI::ErrorMessage(FromUtf8(error.what()));
    }
    ShutDown();
    return status;
}

}  // namespace qel::Qel
