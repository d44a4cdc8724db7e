/*
 * Shows the settings dialog and waits until the player confirms or cancels. The form copies the
 * current configuration when it is built, fills its controls from that copy, and on leaving either
 * applies what the controls show or passes the copy to the cancelling function. The MP3 volume is
 * the exception: it takes effect while the player drags or types, so cancelling needs the old
 * value from the copy. Leave is the single way out and sets the flag that ends the wait.
 */
#include "shell/configuration_window.h"

#include <iterator>

#include "base/numbers.h"
#include "platform/answering.h"
#include "platform/input.h"
#include "platform/widgets.h"
#include "platform/window.h"
#include "support/configuration.h"
#include "support/settings.h"

namespace qel::GUI {
namespace {

constexpr Size kClientSize{400, 404};
constexpr int kLeft = 16;
constexpr int kIndent = 36;
constexpr int kBoxTop = 46;
constexpr int kRowStep = 24;
constexpr int kBoxHeight = 20;

/// The check boxes, top to bottom; the two that depend on the battle animations are indented.
enum Box { kBattle, kExtended, kWeapon, kMove, kSpecialPower, kAutoCursor, kSquare, kTurn, kKeepBGM, kDirectMusic };
struct BoxRow {
    TextView caption;
    bool indented;
};
// One row for each Box value, in the same order, because the enumerators index both this table and
// boxes_. A new option needs its entry at the same place in both, and in the values of ShowOpened.
constexpr BoxRow kBoxes[] = {
    {u"戦闘アニメを表示する", false},
    {u"戦闘アニメの拡張機能を使用する", true},
    {u"武器準備アニメを自動選択表示する", true},
    {u"移動アニメを表示する", false},
    {u"スペシャルパワーアニメを表示する", false},
    {u"マウスカーソルを自動的に移動する", false},
    {u"マス目を表示する (要再起動)", false},
    {u"味方フェイズ開始時にターン表示を行う", false},
    {u"敵フェイズ中にＢＧＭを変更しない", false},
    {u"MIDI演奏にDirectMusicを使用する (要再起動)", false},
};
constexpr int kBoxCount = static_cast<int>(std::size(kBoxes));
// Where the controls under the boxes start: 46 + 10 * 24 + 4 = 290. Another box moves the MIDI and
// volume rows down by 24, but the buttons and the client size are fixed numbers.
constexpr int kBelowBoxes = kBoxTop + kBoxCount * kRowStep + 4;

class Form final : public WindowListener {
public:
    // The controls must exist before ShowOpened, which writes to them through the ids that the Add
    // methods store.
    Form() {
        window_.SetListener(this);
        window_.SetCloseBox(CloseBox::Hides);
        AddMessageSpeed();
        AddBoxes();
        AddMidiReset();
        AddVolume();
        ok_ = AddButton(window_, {200, 366, 288, 392}, u"OK");
        cancel_ = AddButton(window_, {296, 366, 384, 392}, u"キャンセル");
        ShowOpened();
    }

    Window& window() { return window_; }
    bool IsDone() const { return done_; }

    // Closing the window and Escape both count as cancelling. Clicks matter only for the two
    // buttons; changes matter only for the controls that affect others or the sound at once, and
    // the rest are read in Chosen.
    void OnEvent(Window&, const WindowEvent& event) override {
        // Escape is the cancel button's key, as in every dialog of the desktop.
        if (event.kind == EventKind::CloseRequest) return Leave(false);
        if (event.kind == EventKind::KeyDown && event.key == Key::Escape) return Leave(false);
        if (event.kind == EventKind::ControlClicked) {
            if (event.control == ok_) Leave(true);
            if (event.control == cancel_) Leave(false);
            return;
        }
        if (event.kind != EventKind::ControlChanged) return;
        if (event.control == boxes_[kBattle]) EnableBattleOptions();
        if (event.control == volumeBar_) VolumeDragged();
        if (event.control == volumeText_) VolumeTyped();
    }

private:
    void AddMessageSpeed() {
        AddLabel(window_, {kLeft, 12, 136, 34}, u"メッセージスピード");
        speed_ = AddDropDown(window_, {140, 12, 260, 34}, {});
        // The list takes its names from the settings' own table, and Chosen later reads the
        // selected name back as text.
        for (const Qel::MessageSpeed& choice : Qel::kMessageSpeeds) AddListItem(window_, speed_, choice.name);
    }

    void AddBoxes() {
        for (int row = 0; row < kBoxCount; ++row) {
            const int left = kBoxes[row].indented ? kIndent : kLeft;
            const int top = kBoxTop + row * kRowStep;
            boxes_[row] =
                AddCheckBox(window_, {left, top, kClientSize.width - kLeft, top + kBoxHeight}, kBoxes[row].caption);
        }
    }

    void AddMidiReset() {
        AddLabel(window_, {kLeft, kBelowBoxes, 176, kBelowBoxes + 22}, u"MIDI音源リセットの種類");
        midiReset_ = AddDropDown(window_, {180, kBelowBoxes, 260, kBelowBoxes + 22}, {u"None", u"GM", u"GS", u"XG"});
    }

    void AddVolume() {
        const int top = kBelowBoxes + 34;
        AddLabel(window_, {kLeft, top, 80, top + 22}, u"MP3音量");
        volumeText_ = AddLineEdit(window_, {84, top, 128, top + 22});
        volumeBar_ = AddScrollBar(window_, {136, top + 2, 384, top + 20}, {0, 100, 10});
    }

    void ShowOpened() {
        window_.SetControlText(speed_, opened_.messageSpeed);
        // Must follow the order of Box, since the loop below pairs values and boxes by position.
        const bool values[kBoxCount] = {
            opened_.battleAnimation,       opened_.extendedAnimation, opened_.weaponAnimation, opened_.moveAnimation,
            opened_.specialPowerAnimation, opened_.autoMoveCursor,    opened_.showSquareLine,  opened_.showTurn,
            opened_.keepEnemyBGM,          opened_.useDirectMusic,
        };
        for (int row = 0; row < kBoxCount; ++row) SetChecked(window_, boxes_[row], values[row]);
        // Without the library beside the program the battle animations are neither on nor off here.
        if (!Qel::IsBattleAnimationInstalled()) SetGreyed(window_, boxes_[kBattle]);
        // Has to come after the marks and the greying: it reads the battle box, and a grey one
        // counts as off and so disables the two boxes that depend on it.
        EnableBattleOptions();
        window_.SetControlText(midiReset_, opened_.midiReset);
        ShowVolume(opened_.mp3Volume);
    }

    // Runs on opening and at each change of the battle box, so the indented boxes follow it.
    void EnableBattleOptions() {
        const bool on = IsTicked(kBattle);
        SetControlEnabled(window_, boxes_[kExtended], on);
        SetControlEnabled(window_, boxes_[kWeapon], on);
    }

    /// A grey box counts as off. A disabled box keeps its mark: the player's choice waits for the
    /// battle animations to be on again.
    bool IsTicked(Box box) const { return IsChecked(window_, boxes_[box]); }

    void ShowVolume(int volume) {
        window_.SetControlText(volumeText_, ToText(volume));
        SetScrollValue(window_, volumeBar_, volume);
    }

    // Sets the playing volume directly and shows the number in the text box, without waiting for
    // OK.
    void VolumeDragged() {
        Sound::MP3Volume = ScrollValue(window_, volumeBar_);
        window_.SetControlText(volumeText_, ToText(Sound::MP3Volume));
    }

    // Each change of the text sets the volume at once. A 7 typed on the way to 75 stays as it is,
    // while 150 is replaced by the volume that TypedVolume made of it. Text that is no number is
    // left in the box too.
    void VolumeTyped() {
        const Text typed = window_.ControlText(volumeText_);
        Sound::MP3Volume = Qel::TypedVolume(typed);
        // Only a number out of range is corrected in the box; the player may be typing the rest.
        if (const auto number = ParseNumber(typed); number && (*number < 0 || *number > 100)) {
            window_.SetControlText(volumeText_, ToText(Sound::MP3Volume));
        }
        SetScrollValue(window_, volumeBar_, Sound::MP3Volume);
    }

    // Collects the state of the controls for ApplyConfiguration. The designated initialisers have
    // to keep the order in which Configuration declares its members.
    Qel::Configuration Chosen() const {
        return {
            .messageSpeed = window_.ControlText(speed_),
            .battleAnimation = IsTicked(kBattle),
            .extendedAnimation = IsTicked(kExtended),
            .weaponAnimation = IsTicked(kWeapon),
            .moveAnimation = IsTicked(kMove),
            .specialPowerAnimation = IsTicked(kSpecialPower),
            .autoMoveCursor = IsTicked(kAutoCursor),
            .showSquareLine = IsTicked(kSquare),
            .showTurn = IsTicked(kTurn),
            .keepEnemyBGM = IsTicked(kKeepBGM),
            .useDirectMusic = IsTicked(kDirectMusic),
            .midiReset = window_.ControlText(midiReset_),
            .mp3Volume = Sound::MP3Volume,
        };
    }

    // Only the first call counts, so a close request that follows a button or Escape cannot apply
    // or cancel a second time.
    void Leave(bool apply) {
        if (done_) return;
        done_ = true;
        if (apply) {
            Qel::ApplyConfiguration(Chosen());
        } else {
            Qel::CancelConfiguration(opened_);
        }
        window_.Hide();
    }

    Window window_{WindowStyle::FixedDialog, u"設定変更", kClientSize};
    // Copied before the constructor's body runs and constant from then on, so it still holds the
    // old volume after the player has moved the bar.
    const Qel::Configuration opened_ = Qel::CurrentConfiguration();
    int speed_ = 0;
    int boxes_[kBoxCount] = {};
    int midiReset_ = 0;
    int volumeText_ = 0;
    int volumeBar_ = 0;
    int ok_ = 0;
    int cancel_ = 0;
    bool done_ = false;
};

// Points to the form on the stack of ShowConfigurationForm and is null at other times.
Form* openForm = nullptr;

// Centres the window across the screen but leaves only a third of the spare height above it: on
// 1920 by 1080, a 400 by 404 client area goes to (760, 225).
void Place(Window& window) {
    const Size screen = ScreenSize();
    const Size size = window.ClientSize();
    window.MoveTo({(screen.width - size.width) / 2, (screen.height - size.height) / 3});
}

}  // namespace

// Returns only after Leave has run, so by then the settings have been applied or cancelled.
void ShowConfigurationForm() {
    Form form;
    openForm = &form;
    // Declared after the form and so destroyed before it: openForm is null again before the form
    // goes, even when an exception ends the wait.
    struct Forget {
        ~Forget() { openForm = nullptr; }
    } forget;
    Place(form.window());
    form.window().SetModal(true);
    form.window().Show();
    const Question question = Question::For(form.window());
    while (!form.IsDone()) WaitUntil(kNoDeadline, &question);
}

// Null unless the dialog is open. The pointer is good only until ShowConfigurationForm returns, so
// callers should not keep it.
Window* ConfigurationForm() { return openForm ? &openForm->window() : nullptr; }

}  // namespace qel::GUI
