// The engine's windows. Each shows engine surfaces on its client area, and may carry a few child
// controls (text boxes) that the toolkit draws. Sizes and positions are in pixels.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/text.h"
#include "platform/fonts.h"
#include "platform/input.h"
#include "platform/surface.h"

namespace qel {

enum class WindowStyle : std::uint8_t {
    /// A sizable frame with a title, in the task bar.
    Main,
    /// A fixed frame with a title and a close box.
    FixedDialog,
    /// No frame, not in the task bar.
    Borderless,
};

enum class Activation : std::uint8_t { Activate, KeepFocus };

/// What the close box does. Either way the listener hears of it.
enum class CloseBox : std::uint8_t { Hides, OnlyReports };

struct TextBoxStyle {
    Font font{u"ＭＳ ゴシック", 12};
    Colour paper = Rgb(255, 255, 255);
    Colour ink = Rgb(0, 0, 0);
    bool multiLine = true;
    bool readOnly = true;
};

class Window {
public:
    Window(WindowStyle style, TextView title, Size clientSize);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    void SetListener(WindowListener* listener);
    void SetCloseBox(CloseBox behaviour);

    Text Title() const;
    void SetTitle(TextView title);
    /// Also the colour of the client area where nothing has been presented.
    void SetBackground(Colour colour);

    Size ClientSize() const;
    void SetClientSize(Size size);
    /// The frame's top left on the screen. A desktop that places windows itself may ignore a move.
    Point Position() const;
    void MoveTo(Point frameTopLeft);
    void CentreOnScreen();
    /// The client area's top left on the screen.
    Point ClientOrigin() const;

    void Show(Activation activation = Activation::Activate);
    void Hide();
    bool IsVisible() const;
    /// Minimised by the player: it stays shown but out of sight.
    bool IsMinimized() const;
    /// Brings a minimised window back to its normal size.
    void RestoreFromMinimized();
    void SetTopmost(bool topmost);
    bool IsTopmost() const;
    void SetFullScreen(bool fullScreen);
    bool IsFullScreen() const;
    /// While it shows, the engine's other windows take no input.
    void SetModal(bool modal);
    /// The hourglass while the engine works.
    void SetBusyPointer(bool busy);
    bool HasBusyPointer() const;

    /// Shows `surface` with its top left at `at` in the client area. Only `changed` (in the
    /// surface's coordinates) is copied; without it, only the pixels that differ from last time.
    void Present(const Surface& surface, Point at = {}, std::optional<Rect> changed = {});
    /// What the client area shows now, child controls left out.
    Surface Presented() const;

    /// Child controls are numbered from 1 (platform/widgets.h adds the other kinds).
    int AddTextBox(Rect area, const TextBoxStyle& style);
    /// The text of a text box, label or drop-down list, or the caption of a box or button.
    void SetControlText(int control, TextView text);
    Text ControlText(int control) const;
    int ControlCount() const;

    /// A PNG picture of the window as it looks now, child controls included.
    std::string Picture() const;

    /// For the toolkit glue only.
    struct Impl;
    Impl& impl() const { return *impl_; }

private:
    std::unique_ptr<Impl> impl_;
};

/// The window of the engine that has the focus, or null when another program has it.
Window* ActiveWindow();
/// The primary screen's size.
Size ScreenSize();

}  // namespace qel
