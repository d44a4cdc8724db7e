#include "shell/main_window_input.h"

#include <algorithm>

#include "base/numbers.h"
#include "map/map_grid.h"
#include "platform/message_box.h"
#include "platform/window.h"
#include "script/hot_points.h"
#include "script/ports.h"
#include "shell/list_box.h"
#include "shell/main_window.h"
#include "shell/main_window_chrome.h"
#include "shell/message_window.h"
#include "shell/tool_tip.h"
#include "shell/view_pictures.h"
#include "support/error_report.h"
#include "units/selection.h"
#include "units/unit.h"

namespace qel::GUI {
namespace {

MainWindowPort* port = nullptr;

bool IsLocked() { return Script::Screen().IsGUILocked(); }

struct SquareUnder {
    int x;
    int y;
    bool onMap() const { return Map::IsInside(x, y); }
    Unit* unit() const { return onMap() ? Map::UnitAtPoint(x, y) : nullptr; }
};

SquareUnder Under(double x, double y) { return {PixelToMapX(RoundToInt(x)), PixelToMapY(RoundToInt(y))}; }

bool IsState(TextView state) { return Commands::CommandState == state; }

// On list screens the view stays on column 8 and keeps its rows inside the list.
int ListScreenRow(int y) {
    if (y <= 7) return 8;
    if (y > Map::MapHeight - 7) return Map::MapHeight - 7;
    return y;
}

}  // namespace

void SetMainWindowPort(MainWindowPort* mainWindowPort) { port = mainWindowPort; }

void MainWindowInput::OnEvent(Window&, const WindowEvent& event) {
    // The handlers work in pixels of the view, which sits inside the client area.
    const double x = event.position.x - MainViewArea().left;
    const double y = event.position.y - MainViewArea().top;
    // The status boxes are boxes of their own: of them only the face answers a press. The wide
    // panel floats over the view and hides the squares under it, so a press on it is none on the
    // map: it would command a unit that the player cannot see.
    const bool onFace = StatusFaceArea().Contains(event.position);
    const bool onView = MainViewArea().Contains(event.position) && !FloatingPanelArea().Contains(event.position);
    switch (event.kind) {
        case EventKind::MouseDown:
            if (onFace)
                ClickOnStatusFace();
            else if (onView)
                PressOnView(event.button == Key::RightButton ? 2 : event.button == Key::LeftButton ? 1 : 0, x, y);
            break;
        case EventKind::MouseUp: ReleaseOnView(); break;
        // The second press of a pair on the face pages once more.
        case EventKind::DoubleClick:
            if (onFace)
                ClickOnStatusFace();
            else if (onView)
                DoubleClickOnView();
            break;
        // A drag may pass under the panel.
        case EventKind::MouseMove:
            if (MainViewArea().Contains(event.position)) {
                MoveOnView(IsKeyHeld(Key::LeftButton) ? 1 : 0, x, y);
            } else {
                MoveOutsideView();
            }
            break;
        case EventKind::MouseLeave: MoveOutsideView(); break;
        case EventKind::KeyDown: KeyDown(event.key, event.shift); break;
        case EventKind::CloseRequest: CloseBox(); break;
        default: break;
    }
}

void MainWindowInput::PressWhileLocked() {
    if (IsMessageFormVisible() || Commands::IsWaitingClick) IsFormClicked = true;
}

void MainWindowInput::PressOnView(int button, double x, double y) {
    MouseButton = button;
    MouseX = x;
    MouseY = y;
    if (IsLocked()) {
        PressWhileLocked();
        return;
    }
    if (button == 1)
        LeftPress(x, y);
    else if (button == 2)
        RightPress();
}

void MainWindowInput::LeftPress(double x, double y) {
    DragOriginMapX = MapX;
    DragOriginMapY = MapY;
    DragOriginX = x;
    DragOriginY = y;
    lastDragMapX_ = MapX;
    lastDragMapY_ = MapY;
    const SquareUnder square = Under(x, y);
    const auto proceedOrDrag = [&](bool outside) {
        if (outside)
            dragging_ = true;
        else if (port != nullptr)
            port->ProceedCommand(false);
    };
    if (IsState(u"マップコマンド")) {
        Commands::CommandState = u"ユニット選択";
    } else if (IsState(u"ユニット選択")) {
        proceedOrDrag(square.unit() == nullptr);
    } else if (IsState(u"コマンド選択") || IsState(u"移動後コマンド選択")) {
        // A press while a menu is open only closes it; the next press chooses anew.
        if (port != nullptr) port->CancelCommand();
    } else if (IsState(u"ターゲット選択") || IsState(u"移動後ターゲット選択")) {
        proceedOrDrag(!square.onMap() || Map::MaskData(square.x, square.y) == Map::kOutOfArea);
    } else if (port != nullptr) {
        port->ProceedCommand(false);
    }
}

void MainWindowInput::RightPress() {
    if (IsState(u"マップコマンド")) {
        Commands::CommandState = u"ユニット選択";
    } else if (port == nullptr) {
        return;
    } else if (IsState(u"ユニット選択")) {
        port->ProceedCommand(true);
    } else {
        port->CancelCommand();
    }
}

void MainWindowInput::ReleaseOnView() {
    if (!IsLocked()) dragging_ = false;
}

void MainWindowInput::DoubleClickOnView() {
    // The first press of the pair has already taken the button and the place.
    if (IsLocked())
        PressWhileLocked();
    else if (MouseButton == 2)
        RightPress();
}

void MainWindowInput::MoveOnView(int buttons, double x, double y) {
    previousX_ = RoundToInt(MouseX);
    previousY_ = RoundToInt(MouseY);
    MouseX = x;
    MouseY = y;
    if (IsLocked()) {
        if (Commands::IsWaitingClick) ShowHotPointCaption(x, y);
        return;
    }
    if (Map::MapWidth < 15 || Map::MapHeight < 15) return;
    const bool moved = previousX_ != RoundToInt(x) || previousY_ != RoundToInt(y);
    FollowWithStatus(x, y, moved);
    if ((buttons & 1) != 0 && dragging_) Drag(x, y);
}

void MainWindowInput::ShowHotPointCaption(double x, double y) {
    for (const Event::HotPoint& point : Event::HotPointList) {
        if (!point.Contains(x, y)) continue;
        const bool anotherShown = !shownHotPoint_.empty() && shownHotPoint_ != point.name;
        if (point.caption.empty() || point.caption == u"非表示" || anotherShown) break;
        ShowToolTip(point.caption);
        if (!IsViewPointerHand()) {
            RefreshView();
            SetViewPointerHand(true);
        }
        shownHotPoint_ = point.name;
        return;
    }
    HideToolTip();
    shownHotPoint_.clear();
    SetViewPointerHand(false);
}

void MainWindowInput::FollowWithStatus(double x, double y, bool moved) {
    if (port == nullptr) return;
    const SquareUnder square = Under(x, y);
    // The wide panel floats over the view, so it makes way while the pointer is not choosing a
    // target, and while it chooses where to go; the classic panel always follows the pointer's unit.
    const bool choosing = IsState(u"ターゲット選択") || IsState(u"移動後ターゲット選択");
    const bool moving = IsOneOf(Commands::SelectedCommand, {u"移動", u"テレポート", u"ジャンプ"});
    if (MainWidth != 15 && (!choosing || moving)) {
        if (moved) port->ClearUnitStatus();
    } else if (square.unit() != nullptr) {
        port->InstantUnitStatusDisplay(square.x, square.y);
    }
}

void MainWindowInput::Drag(double x, double y) {
    // The travel goes to the nearest pixel first; the division then drops the rest of a square.
    MapX = std::clamp(DragOriginMapX - RoundToInt(x - DragOriginX) / 32, 1, std::max(1, HScrollMax()));
    MapY = std::clamp(DragOriginMapY - RoundToInt(y - DragOriginY) / 32, 1, std::max(1, VScrollMax()));
    KeepListScreenRows();
    if (MapX == lastDragMapX_ && MapY == lastDragMapY_) return;
    lastDragMapX_ = MapX;
    lastDragMapY_ = MapY;
    RefreshScreen(false);
}

void MainWindowInput::KeepListScreenRows() {
    if (!Map::MapFileName.empty()) return;
    MapX = 8;
    MapY = ListScreenRow(MapY);
}

void MainWindowInput::MoveOutsideView() {
    HideToolTip();
    if (IsViewPointerHand()) SetViewPointerHand(false);
}

void MainWindowInput::HorizontalScroll(int value) {
    MapX = Map::MapFileName.empty() ? 8 : value;
    if (IsMainFormVisible()) RefreshScreen(false);
}

void MainWindowInput::VerticalScroll(int value) {
    MapY = Map::MapFileName.empty() ? ListScreenRow(value) : value;
    if (IsMainFormVisible()) RefreshScreen(false);
}

void MainWindowInput::KeyDown(int key, int shift) {
    if (IsLocked()) {
        if (IsListBoxVisible()) {
            Commands::SelectedListItem = 0;
            TopItem = ListBoxTopIndex() + 1;
            if (IsFormClicked) HideListBox();
            IsFormClicked = true;
        }
        if (IsMessageFormVisible() || Commands::IsWaitingClick) IsFormClicked = true;
        return;
    }
    if (shift != kNoShift) return;
    switch (key) {
        case Key::Backspace:
        case Key::Escape:
        case Key::Delete: PressOnView(2, MouseX, MouseY); return;
        case Key::Left:
            if (MapX > 1) --MapX;
            break;
        case Key::Up:
            if (MapY > 1) --MapY;
            break;
        case Key::Right:
            if (MapX < HScrollMax()) ++MapX;
            break;
        case Key::Down:
            if (MapY < VScrollMax()) ++MapY;
            break;
        default: PressOnView(1, MouseX, MouseY); return;
    }
    RefreshScreen(false);
}

void MainWindowInput::ClickOnStatusFace() {
    if (IsLocked() || port == nullptr) return;
    Unit* unit = port->DisplayedUnit();
    if (unit == nullptr || unit->CountPilot() == 0) return;
    int index = port->DisplayedPilotIndex() + 1;
    if (index > port->CrewCount(*unit)) index = 1;
    port->DisplayUnitStatus(*unit, index);
}

void MainWindowInput::CloseBox() {
    // The error window stays on top of everything, so it steps aside for the question.
    Window* error = ShownErrorWindow();
    if (error != nullptr && !error->IsVisible()) error = nullptr;
    if (error != nullptr) error->Hide();
    if (ShowMessageBox(u"Qelを終了しますか？", u"終了", MessageButtons::OkCancel, MessageIcon::Question) ==
        MessageAnswer::Ok) {
        Qel::TerminateQel();
    }
    if (error != nullptr) error->Show();
}

}  // namespace qel::GUI
