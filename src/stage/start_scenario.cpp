#include "stage/stage_flow.h"

#include "map/map_grid.h"
#include "platform/canvas.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/window.h"
#include "script/events.h"
#include "script/expression.h"
#include "script/line_table.h"
#include "script/variables.h"
#include "shell/main_window.h"
#include "shell/sound.h"
#include "shell/view_pictures.h"
#include "shell/view_text.h"
#include "status/status_panel.h"
#include "support/error_report.h"
#include "support/folders.h"
#include "support/game_state.h"
#include "units/selection.h"
#include "units/units_roster.h"

namespace qel::Qel {
namespace {

Text ResolveEventFile(TextView fileName) {
    if (fileName.empty()) TerminateQel(ExitStatus::Failure);
    for (const Text& root : {ScenarioPath, AppPath}) {
        if (!root.empty() && IsFile(Concat(root, fileName))) return Concat(root, fileName);
    }
    return Text{fileName};
}

// Folder names that authors mistype and that would make the scenario's files silently missing.
void CheckScenarioFolders() {
    if (IsFolder(Concat(ScenarioPath, u"Date"))) {
        GUI::FatalError(Concat(u"シナリオ側のDataフォルダ名がDateになっています。\n", ScenarioPath, u"Date\n",
                               u"フォルダ名をDataに直してください。"));
    }
    struct Folder {
        TextView wide;
        TextView narrow;
    };
    static constexpr Folder kFolders[] = {
        {u"Ｄａｔａ", u"Data"}, {u"Ｂｉｔｍａｐ", u"Bitmap"}, {u"Ｌｉｂ", u"Lib"},
        {u"Ｍｉｄｉ", u"Midi"}, {u"Ｓｏｕｎｄ", u"Sound"},
    };
    for (const Folder& folder : kFolders) {
        const Text path = Concat(ScenarioPath, folder.wide);
        if (!IsFolder(path)) continue;
        GUI::FatalError(Concat(u"シナリオ側の", folder.narrow, u"フォルダ名が全角文字になっています。\n", path, u"\n",
                               u"フォルダ名を半角文字に直してください。"));
    }
}

void SetGlobalText(TextView name, TextView value) {
    if (!Expression::IsGlobalVariableDefined(name)) Expression::DefineGlobalVariable(name);
    Event::GlobalVariableList.Find(name)->value = Value::String(Text{value});
}

void SetStageVariables(TextView file) {
    SetGlobalText(u"次ステージ", u"");
    Expression::SetVariableAsString(u"ステージ", FileNameOf(file));
    const TextView withoutExtension = file.substr(0, file.size() >= 4 ? file.size() - 4 : 0);
    SetGlobalText(u"セーブデータファイル名", Concat(FileNameOf(withoutExtension), u"までクリア.qel"));
}

void ResetStageState() {
    Turn = 0;
    IsScenarioFinished = false;
    GUI::IsPictureDrawn = false;
    GUI::IsCursorVisible = false;
    IsRestartSaved = false;
    IsQuickSaved = false;
    LastSaveDataFileName.clear();
    Commands::CommandState = u"ユニット選択";
    Commands::SelectedPartners.assign(1, nullptr);
    // A stage ended from inside a battle's event leaves that battle's saved selection behind; the
    // new stage starts with none, and the pops still to come on the way out find nothing to undo.
    Commands::SelectionStack.clear();
    GUI::ResetStringSettings();
    Event::InitBasePoint();
}

// An odd minor version marks a build between releases.
void SetMainCaption(TextView file) {
    Window* window = GUI::MainForm();
    if (window == nullptr) return;
    Text caption{kMinorVersion % 2 == 1 ? u"Qel開発版" : u"Qel"};
    if (!IsSubStage) {
        const TextView name = FileNameOf(file);
        caption += Concat(u" - ", name.substr(0, name.size() >= 4 ? name.size() - 4 : 0));
    }
    window->SetTitle(caption);
}

// Nothing of the last stage shows through while the next one sets its scene.
void ClearViewPictures() {
    for (int i = 0; i < 2; ++i) {
        Surface& picture = GUI::MainPicture(i).surface;
        picture.Fill({0, 0, GUI::MainPixelWidth, GUI::MainPixelHeight}, Rgb(0, 0, 0));
    }
    GUI::IsScreenSaved = true;
}

// The status screens of the intermission are stages too, but nothing to restart.
bool IsStatusScreen(TextView file) {
    return Contains(file, u"\\Lib\\ユニットステータス表示.eve") ||
           Contains(file, u"\\Lib\\パイロットステータス表示.eve");
}

// The stage ended in an event: the flow that ended it takes over.
bool EndedByEvent() {
    if (!IsScenarioFinished) return false;
    IsScenarioFinished = false;
    GUI::UnlockGUI();
    return true;
}

}  // namespace

void StartScenario(TextView fileName) {
    const Text file = ResolveEventFile(fileName);
    if (!IsFile(file)) {
        ShowMessageBox(Concat(file, u"が見つかりません"), u"Qel", MessageButtons::Ok);
        TerminateQel(ExitStatus::Failure);
    }
    ScenarioFileName = file;
    if (!IsSubStage) {
        CheckScenarioFolders();
        SetStageVariables(file);
    }
    SetMainCaption(file);
    ClearViewPictures();
    Event::LoadEventData(file);
    ResetStageState();
    if (!IsSubStage) Units::ClearUnitBitmap();

    GUI::LockGUI();
    if (Map::MapWidth == 1) Map::SetMapSize(15, 15);
    Phase = u"プロローグ";
    if (!IsSubStage && Event::IsEventDefined(u"プロローグ", true)) {
        Sound::StopBGM();
        Sound::StartBGM(Sound::BGMName(u"Briefing"));
    }
    Event::HandleEvent(u"プロローグ");
    if (EndedByEvent()) return;

    if (!Event::IsEventDefined(u"スタート")) GUI::FatalError(u"スタートイベントが定義されていません");
    GUI::IsPictureDrawn = false;
    GUI::IsCursorVisible = false;
    Phase = u"味方";
    Sound::StopBGM();
    if (!IsStatusScreen(file)) DumpData(Concat(ScenarioPath, u"_リスタート.qel"));
    IsSubStage = false;
    Status::ClearUnitStatus();
    GUI::ShowMainForm();
    GUI::RedrawScreen();

    Event::HandleEvent(u"スタート");
    if (EndedByEvent()) return;
    GUI::IsPictureDrawn = false;
    GUI::IsCursorVisible = false;
    IsQuickSaved = false;
    StartTurn(u"味方");
}

}  // namespace qel::Qel
