#include "app/world_view.h"

#include <utility>

#include "battle_fx/animation_calls.h"
#include "battle_fx/battle_view.h"
#include "data/alias_data.h"
#include "map/view_port.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/input.h"
#include "script/saved_variables.h"
#include "shell/battle_message.h"
#include "shell/draw_picture.h"
#include "shell/main_window.h"
#include "shell/main_window_chrome.h"
#include "shell/message_text.h"
#include "shell/message_window.h"
#include "shell/music_files.h"
#include "shell/sound.h"
#include "shell/unit_images.h"
#include "shell/view_pictures.h"
#include "stage/stage_flow.h"
#include "status/attribute_names.h"
#include "status/status_panel.h"
#include "support/error_report.h"
#include "support/folders.h"
#include "units/acting_pilot_phrases.h"
#include "units/pilot_naming.h"
#include "units/ports.h"
#include "units/unit.h"

namespace qel::App {
namespace {

class MapBackground final : public Map::ViewPort {
public:
    void ResizeBackground() override { GUI::ResizeMapPictures(); }
    void BlankBackground() override {
        GUI::ResizeMapPictures();
        GUI::MainPicture(0).surface.Fill(Rgb(0, 0, 0));
    }
    void ClearUnitPictures() override { GUI::ClearUnitBitmapStrip(); }
};

// Moves of a unit glide 20 ms a square in two steps.
constexpr int kMoveTime = 20;
constexpr int kMoveSteps = 2;

// A unit arriving on the map: its sound, then four frames on its square when the program has them.
void PlayArrival(Unit& unit, TextView frameBase) {
    if (GUI::IsRButtonPressed() || !GUI::IsMainFormVisible()) return;
    Sound::PlayWave(u"UnitOn.wav");
    if (!FileExists(Concat(Qel::AppPath, frameBase, u"1.bmp"))) return;
    Millis previous = Now();
    for (int n = 1; n <= 4; ++n) {
        Text frame = Concat(frameBase, n, u".bmp");
        if (!GUI::DrawPicture(frame, GUI::MapToPixelX(unit.X), GUI::MapToPixelY(unit.Y), 32, 32, 0, 0, 0, 0, u"透過")) {
            break;
        }
        GUI::RefreshView();
        // The window stays alive between frames: its events are handled while the frame shows.
        const Millis due = previous + 15;
        while (Now() < due) WaitUntil(due);
        previous = Now();
        // Each frame goes before the next is drawn; the view shows it until the next refresh.
        GUI::ClearPicture();
    }
    GUI::IsPictureDrawn = false;
}

// The crew's lines and the animations come from the battle presentation.
class UnitPictures final : public BattleUnitView {
public:
    int MakeUnitBitmap(Unit& unit) override { return GUI::MakeUnitBitmap(unit); }
    void PaintUnitBitmap(Unit& unit, TextView option) override { GUI::PaintUnitBitmap(unit, option); }
    void EraseUnitBitmap(int x, int y, bool refresh) override { GUI::EraseUnitBitmap(x, y, refresh); }
    void MoveUnitBitmap(Unit& unit, int, int) override { GUI::MoveUnitBitmap(unit, kMoveTime, kMoveSteps); }
    void ClearUnitBitmapStrip() override { GUI::ClearUnitBitmapStrip(); }
    void Center(int x, int y) override { GUI::Center(x, y); }
    void RedrawScreen() override { GUI::RedrawScreen(); }
    void RefreshScreen() override { GUI::RefreshScreen(); }
    void ClearPicture() override { GUI::ClearPicture(); }
    bool IsPictureDrawn() override { return GUI::IsPictureDrawn; }

    // What the units say reaches the message window, and what they ask of the music the player.
    void OpenMessageForm(Unit* first, Unit* second) override { GUI::OpenMessageForm(first, second); }
    void CloseMessageForm() override { GUI::CloseMessageForm(); }
    bool IsMessageFormVisible() override { return GUI::IsMessageFormVisible(); }
    void DisplaySysMessage(TextView text) override { GUI::DisplaySysMessage(text); }
    void DisplayMessage(TextView speaker, TextView message) override { GUI::DisplayMessage(speaker, message); }
    void StopBGM() override { Sound::StopBGM(); }
    void StartBGM(TextView name) override { Sound::StartBGM(name); }
    // The file found is played: the name may list several, of which the first that exists.
    bool ChangeBGM(TextView name) override {
        const Text found = Sound::SearchMidiFile(name);
        if (found.empty()) return false;
        Sound::ChangeBGM(found);
        return true;
    }
    void Pause(int milliseconds) override { Sleep(milliseconds); }
    void DisplayUnitStatus(Unit& unit) override { Status::DisplayUnitStatus(unit, 0); }
    void ClearUnitStatus() override { Status::ClearUnitStatus(); }
    Unit* DisplayedUnit() override { return Status::DisplayedUnit; }
    bool LockStatusWindow(bool locked) override { return std::exchange(Status::IsStatusWindowLocked, locked); }
    void AppearanceAnimation(Unit& unit, TextView frameBase) override { PlayArrival(unit, frameBase); }
};

// Options live among the global variables: a save that defines 新ＧＵＩ widens the window. Older
// saves name granted skills by their aliases, which now stand for the alias's first feature.
class OptionsFromSaves final : public Script::SavedVariablesPort {
public:
    void GlobalsReplaced() override { GUI::CheckNewGUI(); }
    std::optional<Text> FirstFeatureOfAlias(TextView name) override {
        const AliasData* alias = Qel::AliasList().Item(name);
        if (alias == nullptr || alias->Count() == 0) return std::nullopt;
        return alias->AliasType(1);
    }
};

// The help texts name attribute codes; the units answer the rest.
class ActingUnitPhrases final : public ActingPilotPhrases {
public:
    Text AttributeName(TextView code, bool ofActingUnit) const override {
        return Help::AttributeName(ofActingUnit ? ActingUnit() : nullptr, code, false);
    }
};

}  // namespace

void InstallWorldView() {
    static MapBackground background;
    static UnitPictures pictures;
    Map::SetViewPort(&background);
    SetUnitView(&pictures);
    GUI::SetBattleAnimationPort(&Effect::AnimationPort());
    static OptionsFromSaves options;
    Script::SetSavedVariablesPort(&options);
    static ActingUnitPhrases phrases;
    SetAbilityPhrasePort(&phrases);
    InstallPilotNaming();
    Qel::SetGameEnding(&Qel::ExitGame);
}

}  // namespace qel::App
