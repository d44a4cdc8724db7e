// FadeIn, FadeOut, WhiteIn, WhiteOut, the draw modes (Night, Monotone, Sepia, Sunset, Water, Noon,
// ColorFilter), Explode and Center: what scripts do to the whole view.
#include <cmath>

#include "base/numbers.h"
#include "commands/conventions.h"
#include "commands/drawing_state.h"
#include "commands/registry.h"
#include "map/map_grid.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/window.h"
#include "script/events.h"
#include "shell/busy_pointer.h"
#include "shell/graphics.h"
#include "shell/main_window.h"
#include "shell/map_view.h"
#include "shell/message_window.h"
#include "shell/unit_images.h"
#include "shell/view_pictures.h"
#include "units/ports.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel::Commands {
namespace {

constexpr Colour kBlack = Rgb(0, 0, 0);
constexpr Colour kWhite = Rgb(255, 255, 255);
// Milliseconds per frame. The default fade of 10 steps draws frames 0 to 10, which is 11 frames or
// about 550 ms.
constexpr int kFrameTime = 50;

int FadeSteps(CmdData& line, CmdId id) {
    if (line.ArgNum() == 1) return 10;
    // A count below 0 leaves the loop of frames empty: the fade draws nothing.
    if (line.ArgNum() == 2) return line.GetArgAsLong(2);
    // This call does not come back, which is why no value is returned after it.
    ThrowArgumentCount(id);
}

void WaitForFrame(Millis start, int i) {
    // Deadlines count from the start of the fade, not from the previous frame: frame 3 ends at
    // start + 200. Slow drawing thus shortens the waits instead of stretching the fade, and a
    // frame that is already late does not wait.
    const Millis deadline = start + static_cast<Millis>(kFrameTime) * (i + 1);
    while (Now() < deadline) WaitUntil(deadline);
}

void ShowViewNow() { GUI::RefreshView(); }

int FadeIn(CmdData& line, CmdId id, bool fromWhite) {
    // A held cancel button skips the black fade before its arguments are even read. The white one
    // has no such shortcut, but its loop tests the button before drawing frame 0.
    if (!fromWhite && GUI::IsRButtonPressed()) {
        ShowViewNow();
        return NextLine(line);
    }
    const int n = FadeSteps(line, id);
    GUI::SaveScreen();
    Surface& view = GUI::MainPicture(0).surface;
    // Holds the finished picture while the frames overwrite `view`. The fade draws from it, and it
    // is put back at the end.
    const Surface kept = view;
    const Graphics::Fade fade{kept, n, fromWhite, Event::DrawColor};
    const Millis start = Now();
    for (int i = 0; i <= n; ++i) {
        // The button is looked at on every fourth frame, so about every 200 ms.
        if (i % 4 == 0 && GUI::IsRButtonPressed()) break;
        fade.DrawFrame(view, i);
        ShowViewNow();
        WaitForFrame(start, i);
    }
    // Reached after the last frame, after a cancel and after a negative count alike, so the full
    // picture is what remains in each case.
    view = kept;
    ShowViewNow();
    return NextLine(line);
}

int FadeOut(CmdData& line, CmdId id, bool toWhite) {
    const int n = FadeSteps(line, id);
    GUI::SaveScreen();
    Surface& view = GUI::MainPicture(0).surface;
    const Colour cover = toWhite ? kWhite : kBlack;
    // The fade is built from the view while it still shows the whole picture, before the loop
    // starts to draw over it.
    const Graphics::Fade fade{view, n, toWhite, Event::DrawColor};
    const Millis start = Now();
    for (int i = 0; i <= n; ++i) {
        // A cancel jumps to the end state: the cover is shown at once and the remaining frames are
        // dropped.
        if (i % 4 == 0 && GUI::IsRButtonPressed()) {
            view.Fill(cover);
            ShowViewNow();
            break;
        }
        // The last frame is the cover itself, also for a fade of no steps.
        if (i == n) {
            view.Fill(cover);
        } else {
            // The steps run backwards compared with FadeIn. With n = 10, frame 0 draws step 10 and
            // frame 9 draws step 1, before frame 10 lays down the cover.
            fade.DrawFrame(view, n - i);
        }
        ShowViewNow();
        WaitForFrame(start, i);
    }
    GUI::IsPictureDrawn = true;
    GUI::EmptyPaintedArea();
    return NextLine(line);
}

int ExecFadeIn(CmdData& line) { return FadeIn(line, CmdId::FadeIn, false); }
int ExecWhiteIn(CmdData& line) { return FadeIn(line, CmdId::WhiteIn, true); }
int ExecFadeOut(CmdData& line) { return FadeOut(line, CmdId::FadeOut, false); }
int ExecWhiteOut(CmdData& line) { return FadeOut(line, CmdId::WhiteOut, true); }

// The centre square is set here as well, so that it holds whatever the centring adds to it.
void CentreOn(int x, int y) {
    GUI::MapX = x;
    GUI::MapY = y;
    GUI::Center(x, y);
}

// A unit of the same name, side and picture lends its strip entry; others get one made anew.
void RemakeUnitPictures() {
    for (Unit* unit : Units::Snapshot()) {
        // Only deployed units without a picture are handled, so a unit that still has its strip
        // entry keeps it.
        if (unit->Status != UnitStatus::Deployed || unit->BitmapID != 0) continue;
        // The search by name may return the unit itself. Its BitmapID is 0, so it fails the test
        // below and gets a picture of its own.
        const Unit* lender = Units::Item(unit->Name());
        if (lender != nullptr && lender->Party0() == unit->Party0() && lender->BitmapID != 0 &&
            lender->Bitmap() == unit->Bitmap() && !lender->IsFeatureAvailable(Symbol{u"ダミーユニット"})) {
            unit->BitmapID = lender->BitmapID;
        } else {
            unit->BitmapID = GUI::MakeUnitBitmap(*unit);
        }
    }
}

void ApplyDrawMode(TextView mode, bool late, int colour = 0, double ratio = 0) {
    // The centre is read before the background is set up, so that the view can return to the same
    // square afterwards.
    const int keptX = GUI::MapX;
    const int keptY = GUI::MapY;
    // Lives until the function returns, so it spans the redraw as well.
    const GUI::BusyPointer busy;
    GUI::SetupBackground(mode, u"非同期", colour, ratio);
    // The pictures must exist before RedrawScreen shows the units.
    RemakeUnitPictures();
    CentreOn(keptX, keptY);
    GUI::RedrawScreen(late);
}

struct ModeCommand {
    CmdId id;
    TextView mode;
};
constexpr ModeCommand kModes[] = {
    {CmdId::Night, u"夜"},      {CmdId::Monotone, u"白黒"}, {CmdId::Sepia, u"セピア"},
    {CmdId::Sunset, u"夕焼け"}, {CmdId::Water, u"水中"},
};

[[noreturn]] void ThrowBadOption(CmdId id, TextView word) {
    throw ScriptError{Concat(CommandSpelling(id), u"コマンドに不正なオプション「", word, u"」が使われています")};
}

// The id is a template argument, so that one body serves all the plain modes and each instance
// still has the signature the command table takes.
template <CmdId id>
int ExecModeCommand(CmdData& line) {
    // The flag is cleared first, so that a limit set by an earlier draw mode does not carry over;
    // only マップ限定 on this line sets it again. A bad option throws before anything is drawn.
    Map::IsMapOnlyFilter = false;
    bool late = false;
    for (int n = 2; n <= line.ArgNum(); ++n) {
        const Text word = line.GetArgAsString(n);
        if (word == u"非同期") {
            late = true;
        } else if (word == u"マップ限定") {
            Map::IsMapOnlyFilter = true;
        } else {
            ThrowBadOption(id, word);
        }
    }
    for (const ModeCommand& row : kModes) {
        if (row.id == id) ApplyDrawMode(row.mode, late);
    }
    return NextLine(line);
}

int ExecNoon(CmdData& line) {
    Map::IsMapOnlyFilter = false;
    const int count = line.ArgNum();
    if (count == 2 && line.GetArgAsString(2) != u"非同期") throw ScriptError{u"Noonコマンドのオプションが不正です"};
    if (count != 1 && count != 2) ThrowArgumentCount(CmdId::Noon);
    // Noon passes an empty mode word. A count of 2 can only mean 非同期 here, as the check above
    // refuses other words.
    ApplyDrawMode(u"", count == 2);
    return NextLine(line);
}

/// The digits joined as one hexadecimal number; none, or one that is not a hexadecimal digit, reads as nothing.
std::optional<int> HexNumber(TextView digits) {
    if (digits.empty()) return std::nullopt;
    int value = 0;
    for (char16_t c : digits) {
        int d = -1;
        if (c >= u'0' && c <= u'9') d = c - u'0';
        if (c >= u'a' && c <= u'f') d = c - u'a' + 10;
        if (c >= u'A' && c <= u'F') d = c - u'A' + 10;
        if (d < 0) return std::nullopt;
        // The caller joins at most three pairs, so the value stays within 0xFFFFFF and cannot
        // overflow an int.
        value = value * 16 + d;
    }
    return value;
}

/// Up to two characters from `from`, as far as the text reaches.
TextView Piece(TextView text, std::size_t from) { return from < text.size() ? text.substr(from, 2) : TextView{}; }

int ExecColorFilter(CmdData& line) {
    Map::IsMapOnlyFilter = false;
    const int count = line.ArgNum();
    if (count < 2) ThrowArgumentCount(CmdId::ColorFilter);
    double ratio = 0.5;
    bool late = false;
    for (int n = 3; n <= count; ++n) {
        const Text word = line.GetArgAsString(n);
        // The word without its last character: "50" for "50%". An empty word is handled apart
        // because its size less one would wrap around.
        const TextView head = TextView{word}.substr(0, word.empty() ? 0 : word.size() - 1);
        if (word == u"非同期") {
            late = true;
        } else if (word == u"マップ限定") {
            Map::IsMapOnlyFilter = true;
        } else if (!word.empty() && word.back() == u'%' && IsNumber(head)) {
            // "50%" gives 0.5, and "150%" is held at 1.0.
            ratio = std::clamp(ParseNumber(head).value_or(0) / 100, 0.0, 1.0);
        } else {
            ThrowBadOption(CmdId::ColorFilter, word);
        }
    }
    // The red, green and blue pairs are read from the second character on, whatever the first one
    // is and however long the text, and joined blue first as one number: a short colour gives fewer digits.
    const Text colour = line.GetArgAsString(2);
    // "#FF8040" gives the pieces "40", "80" and "FF", joined as 4080FF, so red ends up in the
    // lowest byte. "#FF80" has no blue pair and reads as 80FF. A text of one character leaves no
    // digits and is refused.
    const auto value = HexNumber(Concat(Piece(colour, 5), Piece(colour, 3), Piece(colour, 1)));
    if (!value) throw ScriptError{u"ColorFilterコマンドのカラー指定が不正です"};
    ApplyDrawMode(u"フィルタ", late, *value, ratio);
    return NextLine(line);
}

int ExecExplode(CmdData& line) {
    const int count = line.ArgNum();
    if (count != 2 && count != 4) ThrowArgumentCount(CmdId::Explode);
    const Text size = line.GetArgAsString(2);
    // Without coordinates the explosion takes place on the square the view is centred on.
    const int x = count == 4 ? line.GetArgAsLong(3) : GUI::MapX;
    const int y = count == 4 ? line.GetArgAsLong(4) : GUI::MapY;
    View().ExplodeAnimation(size, x, y);
    return NextLine(line);
}

int ExecCenter(CmdData& line) {
    int count = line.ArgNum();
    // 非同期 counts only as the last word and is then taken off the count, so `Center 5 7 非同期` goes
    // on as the form with two coordinates.
    const bool late = count >= 2 && line.GetArgAsString(count) == u"非同期";
    if (late) --count;
    if (count == 3) {
        // On a map 20 wide and 15 high, `Center 0 99` becomes 1, 15. The inner max keeps the upper
        // bound from falling below 1 when the map has no size, which std::clamp does not allow.
        const int x = std::clamp(line.GetArgAsLong(2), 1, std::max(1, Map::MapWidth));
        const int y = std::clamp(line.GetArgAsLong(3), 1, std::max(1, Map::MapHeight));
        CentreOn(x, y);
    } else if (count == 2) {
        Unit* unit = line.GetArgAsUnit(2, true);
        // A unit that is missing or not deployed leaves the view where it is, but the screen is
        // still redrawn below.
        if (unit != nullptr && unit->Status == UnitStatus::Deployed) {
            CentreOn(unit->X, unit->Y);
            // Set for the unit form only; centring by coordinates leaves the flag alone.
            Event::IsCenteredByEvent = true;
        }
    } else {
        ThrowArgumentCount(CmdId::Center);
    }
    GUI::RedrawScreen(late);
    return NextLine(line);
}

constexpr Command kScreenEffectCommands[] = {
    {CmdId::FadeIn, ExecFadeIn},
    {CmdId::FadeOut, ExecFadeOut},
    {CmdId::WhiteIn, ExecWhiteIn},
    {CmdId::WhiteOut, ExecWhiteOut},
    {CmdId::Night, ExecModeCommand<CmdId::Night>},
    {CmdId::Monotone, ExecModeCommand<CmdId::Monotone>},
    {CmdId::Sepia, ExecModeCommand<CmdId::Sepia>},
    {CmdId::Sunset, ExecModeCommand<CmdId::Sunset>},
    {CmdId::Water, ExecModeCommand<CmdId::Water>},
    {CmdId::Noon, ExecNoon},
    {CmdId::ColorFilter, ExecColorFilter},
    {CmdId::Explode, ExecExplode},
    {CmdId::Center, ExecCenter},
};

}  // namespace

void RegisterScreenEffectCommands() { RegisterCommands(kScreenEffectCommands); }

}  // namespace qel::Commands
