#include "shell/main_window.h"

#include <memory>

#include "map/map_grid.h"
#include "platform/input.h"
#include "platform/window.h"
#include "script/expression.h"
#include "script/ports.h"
#include "shell/main_window_chrome.h"
#include "shell/main_window_input.h"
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

// Clicks on the scroll bars move them; everything else goes to the view's handlers.
class MainWindowListener final : public WindowListener {
public:
    void OnEvent(Window& window, const WindowEvent& event) override {
        if (event.kind == EventKind::MouseDown && !NewGUIMode) {
            const Point at{static_cast<int>(event.position.x), static_cast<int>(event.position.y)};
            if (ClickBar(HScroll(), kClassic.hScroll, at.x - kClassic.hScroll.left, true)) return;
            if (ClickBar(VScroll(), kClassic.vScroll, at.y - kClassic.vScroll.top, false)) return;
            if (kClassic.hScroll.Contains(at) || kClassic.vScroll.Contains(at)) return;
        }
        input.OnEvent(window, event);
    }
    MainWindowInput input;

private:
    bool ClickBar(ScrollBarModel& bar, Rect area, int along, bool isHorizontal) {
        const Point probe = isHorizontal ? Point{area.left + along, area.top} : Point{area.left, area.top + along};
        if (!bar.visible || !bar.enabled || !area.Contains(probe)) return false;
        const int length = isHorizontal ? area.width() : area.height();
        int value = bar.value;
        if (along < kBar) {
            value -= 1;
        } else if (along >= length - kBar) {
            value += 1;
        } else {
            value += along < ThumbStartOf(bar, length) ? -bar.largeChange : bar.largeChange;
        }
        value = std::clamp(value, bar.min, std::max(bar.min, bar.max));
        if (value != bar.value) {
            bar.value = value;
            if (isHorizontal) {
                input.HorizontalScroll(value);
            } else {
                input.VerticalScroll(value);
            }
        }
        return true;
    }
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

void PresentChrome(Window& window) {
    if (NewGUIMode) return;
    window.Present(DrawBar(HScroll(), Size{kClassic.hScroll.width(), kClassic.hScroll.height()}, true),
                   {kClassic.hScroll.left, kClassic.hScroll.top});
    window.Present(DrawBar(VScroll(), Size{kClassic.vScroll.width(), kClassic.vScroll.height()}, false),
                   {kClassic.vScroll.left, kClassic.vScroll.top});
    window.Present(FacePicture().surface, {kClassic.face.left, kClassic.face.top});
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
        UnitStatusPicture().surface.Resize(230, 460, kFrameGrey);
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

Window* MainForm() { return Parts().window.get(); }

Rect MainViewArea() { return Rect::At(CurrentLayout().view, {MainPixelWidth, MainPixelHeight}); }
Rect UnitStatusArea() { return CurrentLayout().unitStatus; }

void SetMainFormFullScreen(bool on) {
    if (Window* window = MainForm()) window->SetFullScreen(on);
}

void SetAutoDefenseMark(bool on) { Qel::AutoDefense = on; }

void LockGUI() {
    Script::Screen().Script::ScreenPort::LockGUI();
    horizontal.enabled = vertical.enabled = false;
}

void UnlockGUI() {
    Script::Screen().Script::ScreenPort::UnlockGUI();
    horizontal.enabled = vertical.enabled = true;
}

void RefreshView() {
    Window* window = MainForm();
    if (window == nullptr) return;
    window->Present(MainPicture(0).surface, CurrentLayout().view);
    PresentChrome(*window);
}

bool FollowScrollBars() {
    if (Script::Screen().IsGUILocked() || NewGUIMode) return false;
    // A hidden window's handlers draw nothing, so the bars only follow and the caller draws.
    if (!IsMainFormVisible()) {
        HScroll().value = MapX;
        VScroll().value = MapY;
        return false;
    }
    MainWindowInput& input = Parts().listener.input;
    if (horizontal.value != MapX) {
        horizontal.value = MapX;
        input.HorizontalScroll(MapX);
        return true;
    }
    if (vertical.value != MapY) {
        vertical.value = MapY;
        input.VerticalScroll(MapY);
        return true;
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
