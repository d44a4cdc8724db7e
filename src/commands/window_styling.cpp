// SetWindowColor, SetWindowFrameWidth, SetStatusStringColor and ShowUnitStatus style the status
// panel; HotPoint and ClearObj lay clickable rectangles on the map view and take them away.
#include "commands/conventions.h"
#include "commands/drawing_state.h"
#include "commands/registry.h"
#include "script/events.h"
#include "script/expression.h"
#include "script/hot_points.h"
#include "script/variables.h"
#include "shell/main_window.h"
#include "shell/tool_tip.h"
#include "status/status_panel.h"
#include "units/unit.h"

namespace qel::Commands {
namespace {

// Each setting is kept in a global variable too, so that it outlives a save and a restore.
// The background's name is spelt as saved games have always spelt it.
struct StyleSetting {
    // Looked up exactly as written, so a changed spelling would define a second variable and leave
    // the saved one unread.
    TextView variable;
    // Points at the variable in Status itself, so Set writes there directly and no copy has to be
    // kept in step.
    Colour* colour;
};
const StyleSetting kFrame{u"StatusWindow(FrameColor)", &Status::StatusWindowFrameColor};
const StyleSetting kBack{u"StatusWindow(BackBolor)", &Status::StatusWindowBackColor};
// Runs parallel to kStringTargets: the position of the script's word there picks the setting here,
// so 能力名 at position 1 leads to the ANameColor entry. Change the order or length of both arrays
// together.
const StyleSetting kStringColours[] = {
    {u"StatusWindow(StringColor)", &Status::StatusWindowStringColor},
    {u"StatusWindow(ANameColor)", &Status::StatusWindowANameColor},
    {u"StatusWindow(EnableColor)", &Status::StatusWindowEnableColor},
    {u"StatusWindow(DisableColor)", &Status::StatusWindowDisableColor},
};
constexpr TextView kStringTargets[] = {u"通常", u"能力名", u"有効", u"無効"};

void Remember(TextView variable, int value) {
    // The variable may not exist before the first styling command of a game, so it is defined on
    // demand.
    if (!Expression::IsGlobalVariableDefined(variable)) Expression::DefineGlobalVariable(variable);
    Expression::SetVariableAsLong(variable, value);
}

void Set(const StyleSetting& setting, Colour colour) {
    *setting.colour = colour;
    Remember(setting.variable, static_cast<int>(colour));
}

int ExecSetWindowColor(CmdData& line) {
    // The count includes the command word, which is why arguments are read from 2: a colour alone
    // gives 2, a colour with a target 3.
    const int count = line.ArgNum();
    if (count != 2 && count != 3) ThrowArgumentCount(CmdId::SetWindowColor);
    const Colour colour = ColourArgument(line.GetArgAsString(2));
    const Text target = count == 3 ? line.GetArgAsString(3) : Text{};
    // Checked before the first Set, so a wrong target leaves both colours and their variables as
    // they were.
    if (count == 3 && target != u"枠" && target != u"背景") throw ScriptError{u"色設定対象の指定が不正です"};
    // Each test excludes the other target's word: 枠 sets the frame alone, 背景 the background alone,
    // and a line without a target passes both tests and sets both.
    if (target != u"背景") Set(kFrame, colour);
    if (target != u"枠") Set(kBack, colour);
    return NextLine(line);
}

int ExecSetWindowFrameWidth(CmdData& line) {
    if (line.ArgNum() != 2) ThrowArgumentCount(CmdId::SetWindowFrameWidth);
    Status::StatusWindowFrameWidth = line.GetArgAsLong(2);
    Remember(u"StatusWindow(FrameWidth)", Status::StatusWindowFrameWidth);
    return NextLine(line);
}

int ExecSetStatusStringColor(CmdData& line) {
    if (line.ArgNum() != 3) throw ScriptError{u"StatusStringColorコマンドの引数の数が違います"};
    const Colour colour = ColourArgument(line.GetArgAsString(2));
    const Text target = line.GetArgAsString(3);
    for (std::size_t i = 0; i < std::size(kStringTargets); ++i) {
        if (kStringTargets[i] == target) {
            Set(kStringColours[i], colour);
            return NextLine(line);
        }
    }
    throw ScriptError{u"設定対象の指定が不正です"};
}

int ExecShowUnitStatus(CmdData& line) {
    const int count = line.ArgNum();
    if (count != 1 && count != 2) ThrowArgumentCount(CmdId::ShowUnitStatus);
    // Compared as text before the argument is read as a unit, because 終了 is a keyword here.
    if (count == 2 && line.GetArgAsString(2) == u"終了") {
        Status::ClearUnitStatus();
        return NextLine(line);
    }
    // Without an argument the unit selected for the event is shown. A null unit shows nothing and
    // the script simply goes on.
    Unit* unit = count == 1 ? Event::SelectedUnitForEvent : line.GetArgAsUnit(2);
    if (unit != nullptr) Status::DisplayUnitStatus(*unit, 0);
    return NextLine(line);
}

int ExecHotPoint(CmdData& line) {
    const int count = line.ArgNum();
    if (count != 6 && count != 7) ThrowArgumentCount(CmdId::HotPoint);
    Event::HotPoint point;
    point.name = line.GetArgAsString(2);
    // The base offset is added once, when the point is made, so a later change of BaseX does not
    // move it. With BaseX 32 an argument of 10 is stored as 42. Width and height are sizes and
    // take no offset.
    point.left = line.GetArgAsLong(3) + Event::BaseX;
    point.top = line.GetArgAsLong(4) + Event::BaseY;
    point.width = line.GetArgAsLong(5);
    point.height = line.GetArgAsLong(6);
    point.caption = count == 7 ? line.GetArgAsString(7) : point.name;
    // Names are not compared with those already listed, so two points may share one.
    Event::HotPointList.push_back(std::move(point));
    return NextLine(line);
}

int ExecClearObj(CmdData& line) {
    int count = line.ArgNum();
    // The keyword is looked for in the last place and then taken off the count: "ClearObj 非同期"
    // falls from 2 to 1 and clears everything, while a name followed by 非同期 falls from 3 to 2 and
    // removes one point.
    const bool late = count >= 2 && line.GetArgAsString(count) == u"非同期";
    if (late) --count;
    auto& points = Event::HotPointList;
    if (count == 2) {
        const Text name = line.GetArgAsString(2);
        // Finds the first point of that name in order of creation; later ones with the same name
        // stay. An unknown name is no error.
        const auto found = std::find_if(points.begin(), points.end(), [&](const auto& p) { return p.name == name; });
        if (found != points.end()) {
            points.erase(found);
            // The tip and the hand pointer may belong to the point just removed. They are reset
            // here because the early return below skips the general reset when another point lies
            // under the mouse.
            if (Event::SelectedChoice == name) {
                GUI::HideToolTip();
                GUI::SetViewPointerHand(false);
            }
        }
    } else if (count == 1) {
        points.clear();
    } else {
        ThrowArgumentCount(CmdId::ClearObj);
    }
    // Asked after the removal, so only the remaining points count.
    const bool overOne =
        std::any_of(points.begin(), points.end(), [](const auto& p) { return p.Contains(GUI::MouseX, GUI::MouseY); });
    if (overOne) return NextLine(line);
    GUI::HideToolTip();
    // 非同期 leaves out just this redraw; the tip and the pointer are reset either way.
    if (!late) GUI::RefreshView();
    GUI::SetViewPointerHand(false);
    return NextLine(line);
}

constexpr Command kWindowStylingCommands[] = {
    {CmdId::SetWindowColor, ExecSetWindowColor},
    {CmdId::SetWindowFrameWidth, ExecSetWindowFrameWidth},
    {CmdId::SetStatusStringColor, ExecSetStatusStringColor},
    {CmdId::ShowUnitStatus, ExecShowUnitStatus},
    {CmdId::HotPoint, ExecHotPoint},
    {CmdId::ClearObj, ExecClearObj},
};

}  // namespace

void RegisterWindowStylingCommands() { RegisterCommands(kWindowStylingCommands); }

}  // namespace qel::Commands
