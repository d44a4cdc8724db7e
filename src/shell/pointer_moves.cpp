// The pointer's glides onto a unit, the message window or a list, and back; and the view's centre.
#include <algorithm>
#include <cmath>

#include "base/numbers.h"
#include "map/map_grid.h"
#include "platform/input.h"
#include "platform/window.h"
#include "script/ports.h"
#include "shell/list_box.h"
#include "shell/list_form.h"
#include "shell/main_window.h"
#include "shell/message_window.h"
#include "shell/view_pictures.h"
#include "units/ports.h"
#include "units/selection.h"
#include "units/unit.h"

namespace qel::GUI {
namespace {

constexpr Millis kGlideStep = 10;

double Distance(Point a, Point b) { return std::hypot(static_cast<double>(b.x - a.x), static_cast<double>(b.y - a.y)); }

// The GUI stays locked for the glide, so that the player's presses wait for its end.
class ScopedGuiLock {
public:
    ScopedGuiLock() : wasLocked_(Script::Screen().IsGUILocked()) {
        if (!wasLocked_) Script::Screen().LockGUI();
    }
    ScopedGuiLock(const ScopedGuiLock&) = delete;
    ScopedGuiLock& operator=(const ScopedGuiLock&) = delete;
    ~ScopedGuiLock() {
        if (!wasLocked_) Script::Screen().UnlockGUI();
    }

private:
    bool wasLocked_;
};

Point OnUnit(const Unit& unit) {
    const Window* main = MainForm();
    if (main == nullptr) return PointerPosition();
    const Point origin = main->ClientOrigin();
    const int dx = NewGUIMode ? 4 : 24;
    const int dy = NewGUIMode ? 16 : 20;
    return {origin.x + (unit.X + MainWidth / 2 - MapX) * 32 + dx,
            origin.y + (unit.Y + MainHeight / 2 - MapY) * 32 + dy};
}

// Inside the message window's band: 5 to 95 % across, from the text's top to 90 % down.
Point IntoMessageWindow(Point p) {
    Window& window = MessageWindow();
    const Point origin = window.Position();
    const Size size = window.ClientSize();
    const int left = origin.x + size.width * 5 / 100;
    const int right = origin.x + size.width * 95 / 100;
    const int textTop = window.ClientOrigin().y + MessageTextArea().top;
    const int low = origin.y + size.height * 90 / 100;
    int y = p.y;
    if (y < textTop) {
        y = textTop;
    } else if (y > low) {
        y = low;
    }
    return {std::clamp(p.x, left, right), y};
}

// The last usable weapon, leaving out the support attack's row; else the first row shown.
int TargetRow(TextView target) {
    const ListForm& form = TheListForm();
    if (target != u"武器選択") return form.top + 1;
    int row = static_cast<int>(form.rows.size());
    for (; row > 1; --row) {
        const auto i = static_cast<std::size_t>(row);
        const bool disabled = i < ListItemFlag.size() && ListItemFlag[i];
        if (!disabled && form.rows[i - 1].find(u"援護攻撃：") == Text::npos) break;
    }
    return std::max(row, 1);
}

Point OntoList(Point p, TextView target) {
    const ListForm& form = TheListForm();
    const Point origin = form.window.Position();
    const int width = form.window.ClientSize().width;
    const int x = std::clamp(p.x, origin.x + width * 10 / 100, origin.x + width * 90 / 100);
    const int row = TargetRow(target);
    // The middle of the row.
    const int y = form.window.ClientOrigin().y + ListBoxRowPoint(row).y;
    return {x, y};
}

/// Keeps the status window still for a scope and then puts its former setting back.
class ScopedStatusLock {
public:
    ScopedStatusLock() : wasLocked_(View().LockStatusWindow(true)) {}
    ScopedStatusLock(const ScopedStatusLock&) = delete;
    ScopedStatusLock& operator=(const ScopedStatusLock&) = delete;
    ~ScopedStatusLock() { View().LockStatusWindow(wasLocked_); }

private:
    bool wasLocked_;
};

void Glide(Point from, Point to, int steps, bool letEventsThrough) {
    for (int i = 1; i <= steps; ++i) {
        SetPointerPosition({(to.x * i + from.x * (steps - i)) / steps, (to.y * i + from.y * (steps - i)) / steps});
        if (letEventsThrough) DoEvents();
        Sleep(kGlideStep);
    }
}

}  // namespace

int GlideSteps(Point from, Point to, int stride) { return RoundToInt(Distance(from, to)) / stride + 1; }

void SaveCursorPos() {
    const Point p = PointerPosition();
    PrevCursorX = p.x;
    PrevCursorY = p.y;
}

void MoveCursorPos(TextView target, const Unit* unit) {
    const Point p = PointerPosition();
    if (PrevCursorX == 0 && target != u"メッセージウィンドウ") SaveCursorPos();
    Point to;
    if (unit != nullptr) {
        to = OnUnit(*unit);
    } else if (target == u"メッセージウィンドウ") {
        to = IntoMessageWindow(p);
    } else {
        to = OntoList(p, target);
    }
    // The glide's own moves are let through before the screen is unlocked again, and the status
    // window does not follow the pointer on its way.
    const ScopedGuiLock lock;
    const ScopedStatusLock statusLock;
    Glide(p, to, GlideSteps(p, to), false);
    DoEvents();
}

void RestoreCursorPos() {
    Unit* unit = Commands::SelectedUnit;
    if (unit != nullptr && unit->Status == UnitStatus::Deployed) {
        MoveCursorPos(u"ユニット選択", unit);
        return;
    }
    if (PrevCursorX == 0 && PrevCursorY == 0) return;
    const Point p = PointerPosition();
    const Point to{PrevCursorX, PrevCursorY};
    Glide(p, to, GlideSteps(p, to, 50), true);
    PrevCursorX = 0;
    PrevCursorY = 0;
}

void Center(int x, int y) {
    if (Map::MapFileName.empty()) return;
    MapX = x <= 0 ? 1 : std::min(x, HScrollMax());
    MapY = y <= 0 ? 1 : std::min(y, VScrollMax());
}

}  // namespace qel::GUI
