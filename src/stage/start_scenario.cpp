#include "stage/stage_flow.h"

#include "platform/files.h"
#include "platform/paths.h"
#include "script/events.h"
#include "script/expression.h"
#include "script/line_table.h"
#include "script/variables.h"
#include "support/error_report.h"
#include "support/folders.h"
#include "support/game_state.h"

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
    IsRestartSaved = false;
    IsQuickSaved = false;
    LastSaveDataFileName.clear();
}

}  // namespace

void StartScenario(TextView fileName) {
    const Text file = ResolveEventFile(fileName);
    if (!IsFile(file)) GUI::FatalError(Concat(file, u"が見つかりません"));
    ScenarioFileName = file;
    if (!IsSubStage) {
        CheckScenarioFolders();
        SetStageVariables(file);
    }
    Event::LoadEventData(file);
    ResetStageState();

    Phase = u"プロローグ";
    Event::HandleEvent(u"プロローグ");
    if (IsScenarioFinished) {
        IsScenarioFinished = false;
        return;
    }
    if (!Event::IsEventDefined(u"スタート")) GUI::FatalError(u"スタートイベントが定義されていません");
    Phase = u"味方";
    IsSubStage = false;
    Event::HandleEvent(u"スタート");
    if (IsScenarioFinished) {
        IsScenarioFinished = false;
        return;
    }
    StartTurn(u"味方");
}

}  // namespace qel::Qel
