#include "shell/main_window.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "map/map_grid.h"
#include "platform/answering.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/window.h"
#include "script/expression.h"
#include "script/ports.h"
#include "shell/main_window_chrome.h"
#include "shell/main_window_input.h"
#include "shell/status_boxes.h"
#include "shell/unit_images.h"
#include "shell/view_pictures.h"
#include "support/settings.h"
#include "units/selection.h"

namespace qel::GUI {
namespace {

constexpr Colour kFrameGrey = Rgb(192, 192, 192);
constexpr Colour kTrack = Rgb(224, 224, 224);
constexpr Colour kThumb = Rgb(160, 160, 160);
constexpr Colour kArrow = Rgb(96, 96, 96);
constexpr int kBar = 16;

struct Layout {
    Size client;
    Point view;
    Rect hScroll;
    Rect vScroll;
    Rect face;
    Rect pilotStatus;
    Rect unitStatus;
};
constexpr Layout kClassic{
    {733, 504},         {4, 4}, {4, 484, 484, 500}, {484, 4, 500, 484}, {504, 4, 568, 68}, {576, 4, 731, 76},
    {504, 76, 734, 508}};
constexpr Layout kWide{{640, 480}, {0, 0}, {}, {}, {}, {}, {400, 10, 630, 470}};

const Layout& CurrentLayout() { return NewGUIMode ? kWide : kClassic; }

ScrollBarModel horizontal;
ScrollBarModel vertical;
bool pointerHand = false;

int ThumbStartOf(const ScrollBarModel& bar, int length) {
    const int span = std::max(1, bar.max - bar.min);
    return kBar + (length - 3 * kBar) * (bar.value - bar.min) / span;
}

/// The value whose thumb starts at `start` along a bar of that length: the inverse of ThumbStartOf,
/// to the nearest value, so that the thumb lands where the pointer left it.
int ValueAtThumb(const ScrollBarModel& bar, int length, int start) {
    const int track = std::max(1, length - 3 * kBar);
    const int span = std::max(1, bar.max - bar.min);
    const int along = std::clamp(start - kBar, 0, track);
    return bar.min + (2 * along * span + track) / (2 * track);
}

bool IsOnThumb(const ScrollBarModel& bar, int length, int along) {
    if (bar.max <= bar.min) return false;
    const int start = ThumbStartOf(bar, length);
    return along >= start && along < start + kBar;
}

// Clicks on the scroll bars move them, and their thumbs may be dragged; everything else goes to the
// view's handlers.
class MainWindowListener final : public WindowListener {
public:
    void OnEvent(Window& window, const WindowEvent& event) override {
        if (!NewGUIMode && HandleScrollBars(event)) return;
        input.OnEvent(window, event);
    }
    MainWindowInput input;

private:
    struct Bar {
        ScrollBarModel& model;
        Rect area;
        bool isHorizontal;

        int Length() const { return isHorizontal ? area.width() : area.height(); }
        int Along(Point at) const { return isHorizontal ? at.x - area.left : at.y - area.top; }
        /// Whether the bar takes a press: shown, free, and under the pointer.
        bool Takes(Point at) const { return model.visible && model.enabled && area.Contains(at); }
    };
    static Bar Horizontal() { return {HScroll(), kClassic.hScroll, true}; }
    static Bar Vertical() { return {VScroll(), kClassic.vScroll, false}; }

    struct Drag {
        bool isHorizontal;
        /// Where the pointer held the thumb, from the thumb's start.
        int grip;
    };

    bool HandleScrollBars(const WindowEvent& event) {
        const Point at{static_cast<int>(event.position.x), static_cast<int>(event.position.y)};
        switch (event.kind) {
            // The second press of a quick pair on an arrow scrolls again, as the first did.
            case EventKind::MouseDown:
            case EventKind::DoubleClick: return event.button == Key::LeftButton ? Press(at) : IsOnEitherBar(at);
            case EventKind::MouseMove:
                if (drag_) DragTo(at);
                return drag_.has_value();
            case EventKind::MouseUp: {
                const bool dragging = drag_.has_value();
                if (dragging) DragTo(at);
                drag_.reset();
                return dragging;
            }
            default: return false;
        }
    }

    bool Press(Point at) {
        for (const Bar& bar : {Horizontal(), Vertical()}) {
            if (!bar.Takes(at)) continue;
            const int along = bar.Along(at);
            if (IsOnThumb(bar.model, bar.Length(), along)) {
                drag_ = Drag{bar.isHorizontal, along - ThumbStartOf(bar.model, bar.Length())};
            } else {
                Click(bar, along);
            }
            return true;
        }
        // A bar that is locked does nothing.
        return IsOnEitherBar(at);
    }

    static bool IsOnEitherBar(Point at) { return kClassic.hScroll.Contains(at) || kClassic.vScroll.Contains(at); }

    void Click(const Bar& bar, int along) {
        const ScrollBarModel& model = bar.model;
        int value = model.value;
        if (along < kBar) {
            value -= 1;
        } else if (along >= bar.Length() - kBar) {
            value += 1;
        } else {
            value += along < ThumbStartOf(model, bar.Length()) ? -model.largeChange : model.largeChange;
        }
        MoveTo(bar, value);
    }

    /// The thumb follows the pointer along its bar, wherever the pointer strays across it.
    void DragTo(Point at) {
        const Bar bar = drag_->isHorizontal ? Horizontal() : Vertical();
        // A lock that came during the drag ends it.
        if (!bar.model.enabled) {
            drag_.reset();
            return;
        }
        MoveTo(bar, ValueAtThumb(bar.model, bar.Length(), bar.Along(at) - drag_->grip));
    }

    void MoveTo(const Bar& bar, int value) {
        ScrollBarModel& model = bar.model;
        value = std::clamp(value, model.min, std::max(model.min, model.max));
        if (value == model.value) return;
        model.value = value;
        if (bar.isHorizontal) {
            input.HorizontalScroll(value);
        } else {
            input.VerticalScroll(value);
        }
    }

    std::optional<Drag> drag_;
};

struct MainWindowParts {
    std::unique_ptr<Window> window;
    MainWindowListener listener;
};
MainWindowParts& Parts() {
    static MainWindowParts parts;
    return parts;
}

Surface DrawBar(const ScrollBarModel& bar, Size size, bool isHorizontal) {
    Surface picture{size.width, size.height, kTrack};
    const int length = isHorizontal ? size.width : size.height;
    const Colour ink = bar.enabled ? kArrow : kThumb;
    // The two arrow buttons, as small triangles.
    for (int i = 0; i < 5; ++i) {
        for (int j = -i; j <= i; ++j) {
            const int a = 5 + i;
            const int b = kBar / 2 + j;
            if (isHorizontal) {
                picture.Set(a, b, ink);
                picture.Set(length - 1 - a, b, ink);
            } else {
                picture.Set(b, a, ink);
                picture.Set(b, length - 1 - a, ink);
            }
        }
    }
    if (bar.enabled && bar.max > bar.min) {
        const int start = ThumbStartOf(bar, length);
        const Rect thumb =
            isHorizontal ? Rect{start, 1, start + kBar, size.height - 1} : Rect{1, start, size.width - 1, start + kBar};
        picture.Fill(thumb, kThumb);
    }
    return picture;
}

/// A bar's picture, drawn again only when what it shows changes: every refresh of the view puts
/// the bars on the window, and the window passes over a picture it already shows.
class BarPicture {
public:
    BarPicture(Rect area, bool isHorizontal) : area_(area), isHorizontal_(isHorizontal) {}

    void Present(Window& window, const ScrollBarModel& bar) {
        const Shown now{bar.min, bar.max, bar.value, bar.enabled};
        if (!shown_ || !(*shown_ == now)) {
            picture_ = DrawBar(bar, Size{area_.width(), area_.height()}, isHorizontal_);
            shown_ = now;
        }
        window.Present(picture_, {area_.left, area_.top});
    }

private:
    struct Shown {
        int min;
        int max;
        int value;
        bool enabled;
        bool operator==(const Shown&) const = default;
    };
    Rect area_;
    bool isHorizontal_;
    std::optional<Shown> shown_;
    Surface picture_;
};

void PresentBars(Window& window) {
    if (NewGUIMode) return;
    static BarPicture horizontalBar{kClassic.hScroll, true};
    static BarPicture verticalBar{kClassic.vScroll, false};
    horizontalBar.Present(window, HScroll());
    verticalBar.Present(window, VScroll());
}

void PresentChrome(Window& window) {
    if (NewGUIMode) return;
    PresentBars(window);
    window.Present(StatusFacePicture().surface, {kClassic.face.left, kClassic.face.top});
    window.Present(PilotStatusPicture().surface, {kClassic.pilotStatus.left, kClassic.pilotStatus.top});
    window.Present(UnitStatusPicture().surface, {kClassic.unitStatus.left, kClassic.unitStatus.top});
}

bool ChooseWideLayout() {
    const Text setting = ToLower(ReadIni(u"Option", u"NewGUI"));
    bool wide = setting == u"on";
    if (!wide && setting != u"off") WriteIni(u"Option", u"NewGUI", u"Off");
    // Once wide, the window keeps that layout for the run.
    return wide || NewGUIMode || Expression::IsOptionDefined(u"新ＧＵＩ");
}

void ApplyLayout(bool wide) {
    NewGUIMode = wide;
    MainWidth = wide ? 20 : 15;
    MainHeight = 15;
    MainPixelWidth = MainWidth * 32;
    MainPixelHeight = 480;
    SizeViewPictures();
    EmptyPaintedArea();
    horizontal.visible = vertical.visible = !wide;
    if (wide) {
        UnitStatusPicture().surface.Resize(235, MainPixelHeight - 20, kFrameGrey);
        ResetStatusWindowStyle();
    } else {
        UnitStatusPicture().surface.Resize(kClassic.unitStatus.width(), kClassic.unitStatus.height(), kFrameGrey);
    }
    if (Window* window = MainForm()) {
        window->SetClientSize(CurrentLayout().client);
        window->CentreOnScreen();
        window->Present(Surface{CurrentLayout().client.width, CurrentLayout().client.height, kFrameGrey});
    }
}

}  // namespace

ScrollBarModel& HScroll() {
    horizontal.max = std::max(1, Map::MapWidth);
    return horizontal;
}
ScrollBarModel& VScroll() {
    vertical.max = std::max(1, Map::MapHeight);
    return vertical;
}

void CreateMainForm() {
    MainWindowParts& parts = Parts();
    if (parts.window) return;
    parts.window = std::make_unique<Window>(WindowStyle::Main, u"Qel開発版", kClassic.client);
    parts.window->SetBackground(kFrameGrey);
    parts.window->SetCloseBox(CloseBox::OnlyReports);
    parts.window->SetListener(&parts.listener);
}

void SetupMainForm() {
    CreateMainForm();
    LockGUI();
    Commands::CommandState = u"ユニット選択";
    ApplyLayout(ChooseWideLayout());
}

void CheckNewGUI() {
    if (!NewGUIMode && Expression::IsOptionDefined(u"新ＧＵＩ")) SetupMainForm();
}

void HideMainForm() {
    if (Window* window = MainForm()) window->Hide();
}

void UnloadMainForm() { Parts().window.reset(); }

void ShowMainForm() {
    Window* window = MainForm();
    if (window == nullptr) return;
    if (!window->IsVisible()) window->Show();
    RefreshView();
    DoEvents();
}

bool IsMainFormVisible() {
    const Window* window = MainForm();
    return window != nullptr && window->IsVisible();
}

bool IsMainFormInSight() { return IsMainFormVisible() && !MainForm()->IsMinimized(); }

Window* MainForm() { return Parts().window.get(); }

Rect MainViewArea() { return Rect::At(CurrentLayout().view, {MainPixelWidth, MainPixelHeight}); }
Rect UnitStatusArea() { return CurrentLayout().unitStatus; }
Rect StatusFaceArea() { return CurrentLayout().face; }

Rect FloatingPanelArea() {
    if (!NewGUIMode || !IsStatusPanelVisible()) return {};
    const Point view = CurrentLayout().view;
    const Point at = StatusPanelPosition();
    const Surface& panel = UnitStatusPicture().surface;
    return Rect::At({view.x + at.x, view.y + at.y}, {panel.width(), panel.height()});
}

void SetMainFormFullScreen(bool on) {
    if (Window* window = MainForm()) window->SetFullScreen(on);
}

void SetAutoDefenseMark(bool on) { Qel::AutoDefense = on; }

namespace {

/// The bars show at once whether they can be used, as desktop scroll bars do.
void SetBarsEnabled(bool enabled) {
    horizontal.enabled = vertical.enabled = enabled;
    if (Window* window = MainForm(); window != nullptr && window->IsVisible()) PresentBars(*window);
}

}  // namespace

void LockGUI() {
    Script::Screen().Script::ScreenPort::LockGUI();
    SetBarsEnabled(false);
}

void UnlockGUI() {
    Script::Screen().Script::ScreenPort::UnlockGUI();
    SetBarsEnabled(true);
}

void RefreshView() {
    Window* window = MainForm();
    if (window == nullptr) return;
    window->Present(MainPicture(0).surface, CurrentLayout().view);
    // The wide status panel floats over the view, so it goes on after every refresh of it.
    if (NewGUIMode && IsStatusPanelVisible()) {
        const Point view = CurrentLayout().view;
        const Point at = StatusPanelPosition();
        window->Present(UnitStatusPicture().surface, {view.x + at.x, view.y + at.y});
    }
    PresentChrome(*window);
}

bool FollowScrollBars() {
    // A locked window's handlers must not run, so the bars only follow. They follow all the same:
    // a view centred while locked (as each phase starts) is where the player's first step along a
    // bar must start from.
    if (Script::Screen().IsGUILocked()) {
        HScroll().value = MapX;
        VScroll().value = MapY;
        return false;
    }
    // The wide layout's bars are hidden, yet their handlers still take the value and keep a list
    // screen inside its rows. A hidden window's handlers draw nothing, so there the caller draws.
    MainWindowInput& input = Parts().listener.input;
    const bool drawn = IsMainFormVisible();
    if (horizontal.value != MapX) {
        horizontal.value = MapX;
        input.HorizontalScroll(MapX);
        if (drawn) return true;
    }
    if (vertical.value != MapY) {
        vertical.value = MapY;
        input.VerticalScroll(MapY);
        if (drawn) return true;
    }
    return false;
}

void NudgePointer() {
    if (!IsMainFormVisible()) return;
    SetPointerPosition(PointerPosition());
}

void ResizeMapPictures() {
    MapPixelWidth = Map::MapWidth * 32;
    MapPixelHeight = Map::MapHeight * 32;
    BackPicture().surface.Fill(Rgb(0, 0, 0));
    MaskedBackPicture().surface.Fill(Rgb(0, 0, 0));
}

// The bars' bounds are the map's size, whoever sized it.
int HScrollMax() { return Map::MapWidth; }
int VScrollMax() { return Map::MapHeight; }

void SetViewPointerHand(bool hand) { pointerHand = hand; }
bool IsViewPointerHand() { return pointerHand; }

}  // namespace qel::GUI

namespace qel::GUI {

// The player plays through the main window's handlers; the program ends through TerminateQel,
// which leaves this loop by its exception.
void RunMainLoop() {
    for (;;) {
        Window* window = MainForm();
        if (window == nullptr || !window->IsVisible()) return;
        const Question question = Question::For(*window);
        WaitUntil(kNoDeadline, &question);
    }
}

}  // namespace qel::GUI
