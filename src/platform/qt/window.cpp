#include "platform/window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/answering.h"
#include "platform/qt/glue.h"
#include "platform/qt/shown_surfaces.h"
#include "platform/qt/toolkit_pixels.h"

namespace qel {
namespace {

std::vector<Window*> windows;
std::uint64_t lastId = 0;

Qt::WindowFlags FlagsOf(WindowStyle style) {
    switch (style) {
        case WindowStyle::Main: return Qt::Window;
        case WindowStyle::FixedDialog:
            return Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint;
        case WindowStyle::Borderless: return Qt::Tool | Qt::FramelessWindowHint;
    }
    return Qt::Window;
}

/// The client area: shows the presented pixels and turns toolkit input into queued events.
class Canvas : public QWidget {
public:
    Canvas(std::uint64_t id, WindowStyle style) : QWidget(nullptr, FlagsOf(style)), id_(id) {
        setMouseTracking(true);
        setFocusPolicy(Qt::StrongFocus);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    /// What the client area shows, in the engine's pixels; the toolkit paints from `screen_`.
    const Surface& backing() const { return backing_; }
    Colour background = Rgb(240, 240, 240);
    /// The surfaces whose pixels the backing holds, for the presents that follow.
    qt::ShownSurfaces sources;

    void ResizeBacking(Size size) {
        if (backing_.size() == size && !screen_.isNull()) return;
        backing_.Resize(size.width, size.height, background);
        screen_ = QImage(std::max(size.width, 1), std::max(size.height, 1), QImage::Format_RGB32);
        stale_.assign(static_cast<std::size_t>(backing_.height()), {});
        MarkStale(backing_.bounds());
        sources.Forget();
    }

    void FillBacking(Colour colour) {
        backing_.Fill(colour);
        MarkStale(backing_.bounds());
        sources.Forget();
    }

    /// Puts `from` of `surface` at `to`.
    void CopyToBacking(const Surface& surface, Rect from, Point to) {
        backing_.Copy(surface, from, to);
        MarkStale(Rect::At(to, {from.width(), from.height()}));
    }
    /// Set while the window shows without taking the focus from this one.
    QPointer<QWidget> keepActive;

    /// The window sees the keys of its controls before they do.
    void Watch(QWidget* control, int number) {
        control->installEventFilter(this);
        control->setProperty("qelControl", number);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        // Converted only when painted: presents to a hidden window, and several presents over the same
        // pixels before the toolkit paints, cost one conversion or none.
        for (const QRect& area : event->region()) {
            const Rect wanted{area.left(), area.top(), area.right() + 1, area.bottom() + 1};
            const Rect shown = Intersection(wanted, backing_.bounds());
            if (shown != wanted) {
                painter.fillRect(area, QColor(RedOf(background), GreenOf(background), BlueOf(background)));
            }
            if (shown.empty()) continue;
            ConvertStale(shown);
            painter.drawImage(QPoint(shown.left, shown.top), screen_,
                              QRect(shown.left, shown.top, shown.width(), shown.height()));
        }
    }

    void resizeEvent(QResizeEvent*) override { ResizeBacking({width(), height()}); }

    void mousePressEvent(QMouseEvent* event) override { Button(EventKind::MouseDown, event, true); }
    void mouseDoubleClickEvent(QMouseEvent* event) override { Button(EventKind::DoubleClick, event, true); }
    void mouseReleaseEvent(QMouseEvent* event) override { Button(EventKind::MouseUp, event, false); }

    void mouseMoveEvent(QMouseEvent* event) override {
        WindowEvent moved{EventKind::MouseMove};
        moved.button = HeldButtons(event->buttons());
        moved.shift = qt::ShiftOf(event->modifiers());
        moved.position = PositionOf(event);
        qt::QueueEvent(id_, moved);
    }

    void leaveEvent(QEvent*) override { qt::QueueEvent(id_, {EventKind::MouseLeave}); }

    void wheelEvent(QWheelEvent* event) override {
        WindowEvent wheel{EventKind::Wheel};
        wheel.wheel = event->angleDelta().y() / 120;
        wheel.shift = qt::ShiftOf(event->modifiers());
        wheel.position = {static_cast<int>(event->position().x()), static_cast<int>(event->position().y())};
        if (wheel.wheel != 0) qt::QueueEvent(id_, wheel);
    }

    void keyPressEvent(QKeyEvent* event) override { Keyboard(event, 0); }
    void keyReleaseEvent(QKeyEvent* event) override { Keyboard(event, 0); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
            Keyboard(static_cast<QKeyEvent*>(event), watched->property("qelControl").toInt());
        }
        return false;
    }

    void closeEvent(QCloseEvent* event) override {
        // The engine decides in its own time; the window stays until then.
        event->ignore();
        qt::QueueEvent(id_, {EventKind::CloseRequest});
    }

    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::ActivationChange) {
            // Give the focus back at once to the window that had it.
            if (isActiveWindow() && keepActive) {
                keepActive->activateWindow();
                keepActive = nullptr;
                return QWidget::changeEvent(event);
            }
            if (!isActiveWindow()) qt::ForgetHeldKeys();
            qt::QueueEvent(id_, {isActiveWindow() ? EventKind::Activated : EventKind::Deactivated});
        }
        QWidget::changeEvent(event);
    }

private:
    /// The toolkit's own pixel format, which it copies without converting: given the engine's format,
    /// it converted every repaint a pixel at a time, on threads of its own. Each row of `screen_`
    /// keeps the columns [left, right) that the backing has changed since they were converted.
    struct Columns {
        int left = 0;
        int right = 0;
    };

    void MarkStale(Rect area) {
        area = Intersection(area, backing_.bounds());
        if (area.empty()) return;
        for (int y = area.top; y < area.bottom; ++y) {
            Columns& row = stale_[static_cast<std::size_t>(y)];
            row = row.right <= row.left ? Columns{area.left, area.right}
                                        : Columns{std::min(row.left, area.left), std::max(row.right, area.right)};
        }
    }

    /// Converts the stale columns of every row of `area` that has some inside it.
    void ConvertStale(Rect area) {
        for (int y = area.top; y < area.bottom; ++y) {
            Columns& row = stale_[static_cast<std::size_t>(y)];
            if (row.right <= area.left || row.left >= area.right || row.right <= row.left) continue;
            const Colour* from = std::as_const(backing_).Row(y).data() + row.left;
            auto* to = reinterpret_cast<std::uint32_t*>(screen_.scanLine(y)) + row.left;
            qt::ToToolkitPixels(from, to, row.right - row.left);
            row = {};
        }
    }

    Surface backing_;
    /// The backing in the toolkit's format.
    QImage screen_;
    std::vector<Columns> stale_;

    static Point PositionOf(const QMouseEvent* event) {
        return {static_cast<int>(event->position().x()), static_cast<int>(event->position().y())};
    }

    static int HeldButtons(Qt::MouseButtons buttons) {
        int held = 0;
        for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
            if (buttons & button) held |= qt::VirtualButtonOf(button);
        }
        return held;
    }

    void Button(EventKind kind, const QMouseEvent* event, bool down) {
        const int button = qt::VirtualButtonOf(event->button());
        if (button == 0) return;
        qt::RecordKey(button, down);
        WindowEvent clicked{kind, button};
        clicked.shift = qt::ShiftOf(event->modifiers());
        clicked.position = PositionOf(event);
        qt::QueueEvent(id_, clicked);
    }

    void Keyboard(const QKeyEvent* event, int control) {
        const bool down = event->type() == QEvent::KeyPress;
        if (!down && event->isAutoRepeat()) return;
        const int key = qt::VirtualKeyOf(event->key(), event->modifiers() & Qt::KeypadModifier);
        if (key == 0) return;
        qt::RecordKey(key, down);
        WindowEvent typed{down ? EventKind::KeyDown : EventKind::KeyUp};
        typed.key = key;
        typed.shift = qt::ShiftOf(event->modifiers());
        typed.control = control;
        qt::QueueEvent(id_, typed);
    }

    std::uint64_t id_;
};

/// The desktops without a screen activate whatever shows, whatever it asks.
bool ActivatesEveryWindow() {
    const QString platform = QGuiApplication::platformName();
    return platform == QStringLiteral("offscreen") || platform == QStringLiteral("minimal");
}

/// True when `count` pixels from `a` equal those from `b`.
bool SamePixels(const Colour* a, const Colour* b, int count) {
    return count <= 0 || std::memcmp(a, b, static_cast<std::size_t>(count) * sizeof(Colour)) == 0;
}

/// The area of `surface`, looked for inside `suspects`, whose pixels differ from what the window
/// shows at `at`.
Rect ChangedArea(const Surface& surface, Point at, const Surface& shown, Rect suspects) {
    suspects = Intersection(suspects, surface.bounds());
    const Rect overlap = Intersection(
        {at.x + suspects.left, at.y + suspects.top, at.x + suspects.right, at.y + suspects.bottom}, shown.bounds());
    if (overlap.right <= overlap.left) return {};
    // The rows that differ, and the columns [left, right) in which they do, in the window's
    // coordinates: once a row is known to differ, only its pixels outside the columns found so far
    // can widen the area.
    std::optional<Rect> changed;
    for (int y = overlap.top; y < overlap.bottom; ++y) {
        // Both rows from the overlap's left edge.
        const Colour* wanted = surface.Row(y - at.y).data() + (overlap.left - at.x);
        const Colour* now = shown.Row(y).data() + overlap.left;
        const int width = overlap.right - overlap.left;
        // Most rows are unchanged: one comparison of the whole row tells at memory speed.
        if (SamePixels(wanted, now, width)) continue;
        const int knownLeft = changed ? changed->left - overlap.left : width;
        const int knownRight = changed ? changed->right - overlap.left : 0;
        int left = knownLeft;
        int right = knownRight;
        if (!SamePixels(wanted, now, knownLeft)) {
            left = 0;
            while (wanted[left] == now[left]) ++left;
        }
        if (!SamePixels(wanted + knownRight, now + knownRight, width - knownRight)) {
            right = width;
            while (wanted[right - 1] == now[right - 1]) --right;
        }
        left += overlap.left;
        right += overlap.left;
        changed = Rect{left, changed ? changed->top : y, right, y + 1};
    }
    if (!changed) return {};
    return {changed->left - at.x, changed->top - at.y, changed->right - at.x, changed->bottom - at.y};
}

}  // namespace

struct Window::Impl {
    std::uint64_t id = 0;
    WindowStyle style = WindowStyle::Main;
    WindowListener* listener = nullptr;
    CloseBox closeBox = CloseBox::Hides;
    std::unique_ptr<Canvas> canvas;
    std::vector<QWidget*> controls;
    /// Where the window stood before it went full screen.
    QRect normalGeometry;

    QWidget* Control(int number) const {
        if (number < 1 || number > static_cast<int>(controls.size())) throw std::out_of_range{"no such control"};
        return controls[static_cast<std::size_t>(number - 1)];
    }
};

Window::Window(WindowStyle style, TextView title, Size clientSize) : impl_(std::make_unique<Impl>()) {
    qt::EnsureApplication();
    impl_->id = ++lastId;
    impl_->style = style;
    impl_->canvas = std::make_unique<Canvas>(impl_->id, style);
    SetTitle(title);
    SetClientSize(clientSize);
    windows.push_back(this);
}

Window::~Window() {
    std::erase(windows, this);
    impl_->canvas->hide();
}

void Window::SetListener(WindowListener* listener) { impl_->listener = listener; }
void Window::SetCloseBox(CloseBox behaviour) { impl_->closeBox = behaviour; }

Text Window::Title() const { return qt::FromQString(impl_->canvas->windowTitle()); }
void Window::SetTitle(TextView title) { impl_->canvas->setWindowTitle(qt::ToQString(title)); }

void Window::SetBackground(Colour colour) {
    impl_->canvas->background = colour;
    impl_->canvas->FillBacking(colour);
    impl_->canvas->update();
}

Size Window::ClientSize() const { return {impl_->canvas->width(), impl_->canvas->height()}; }

void Window::SetClientSize(Size size) {
    const QSize wanted{std::max(size.width, 1), std::max(size.height, 1)};
    if (impl_->style == WindowStyle::FixedDialog) {
        impl_->canvas->setFixedSize(wanted);
    } else {
        impl_->canvas->resize(wanted);
    }
    // The toolkit tells a hidden window of its size only when it shows it.
    impl_->canvas->ResizeBacking({wanted.width(), wanted.height()});
}

Point Window::Position() const { return {impl_->canvas->x(), impl_->canvas->y()}; }
void Window::MoveTo(Point frameTopLeft) { impl_->canvas->move(frameTopLeft.x, frameTopLeft.y); }

void Window::CentreOnScreen() {
    const QScreen* screen = impl_->canvas->screen() ? impl_->canvas->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) return;
    const QRect area = screen->availableGeometry();
    const QSize frame = impl_->canvas->frameGeometry().size();
    impl_->canvas->move(area.x() + (area.width() - frame.width()) / 2, area.y() + (area.height() - frame.height()) / 2);
}

Point Window::ClientOrigin() const {
    const QPoint origin = impl_->canvas->geometry().topLeft();
    return {origin.x(), origin.y()};
}

void Window::Show(Activation activation) {
    Canvas& canvas = *impl_->canvas;
    // The focus is kept for a window of ours that shows and has it. When none has it (the prologue's
    // messages come before the main window), the new window takes it, or the keys would reach nothing.
    const QWidget* active = QApplication::activeWindow();
    const bool keepFocus = activation == Activation::KeepFocus && active != nullptr && active->isVisible();
    canvas.setAttribute(Qt::WA_ShowWithoutActivating, keepFocus);
    if (keepFocus && !canvas.isVisible() && ActivatesEveryWindow()) canvas.keepActive = QApplication::activeWindow();
    canvas.show();
    // A window shown comes to the front, also one that was already up behind another.
    canvas.raise();
    if (!keepFocus) canvas.activateWindow();
}

void Window::Hide() { impl_->canvas->hide(); }
bool Window::IsVisible() const { return impl_->canvas->isVisible(); }
bool Window::IsMinimized() const { return impl_->canvas->isMinimized(); }

void Window::RestoreFromMinimized() {
    Canvas& canvas = *impl_->canvas;
    if (!canvas.isMinimized()) return;
    canvas.setWindowState(canvas.windowState() & ~Qt::WindowMinimized);
}

void Window::SetTopmost(bool topmost) {
    Canvas& canvas = *impl_->canvas;
    if (IsTopmost() == topmost) return;
    // Changing the flags hides the window on every desktop.
    const bool visible = canvas.isVisible();
    canvas.setWindowFlag(Qt::WindowStaysOnTopHint, topmost);
    if (visible) Show(Activation::KeepFocus);
}

void Window::SetModal(bool modal) {
    Canvas& canvas = *impl_->canvas;
    // The toolkit reads the modality when the window shows.
    const bool visible = canvas.isVisible();
    if (visible) canvas.hide();
    canvas.setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
    if (visible) Show();
}

bool Window::IsTopmost() const { return impl_->canvas->windowFlags().testFlag(Qt::WindowStaysOnTopHint); }

void Window::SetFullScreen(bool fullScreen) {
    Canvas& canvas = *impl_->canvas;
    if (fullScreen == IsFullScreen()) return;
    if (fullScreen) {
        impl_->normalGeometry = canvas.geometry();
        // A desktop without a window manager ignores the state, so the window also covers the screen itself.
        if (const QScreen* screen = canvas.screen()) canvas.setGeometry(screen->geometry());
        canvas.showFullScreen();
        return;
    }
    if (canvas.isVisible()) {
        canvas.showNormal();
    } else {
        canvas.setWindowState(canvas.windowState() & ~Qt::WindowFullScreen);
    }
    if (impl_->normalGeometry.isValid()) canvas.setGeometry(impl_->normalGeometry);
}

bool Window::IsFullScreen() const { return impl_->canvas->windowState().testFlag(Qt::WindowFullScreen); }

void Window::SetBusyPointer(bool busy) {
    if (busy) {
        impl_->canvas->setCursor(Qt::WaitCursor);
    } else {
        impl_->canvas->unsetCursor();
    }
}

bool Window::HasBusyPointer() const {
    const QWidget& canvas = *impl_->canvas;
    return canvas.testAttribute(Qt::WA_SetCursor) && canvas.cursor().shape() == Qt::WaitCursor;
}

void Window::Present(const Surface& surface, Point at, std::optional<Rect> changed) {
    Canvas& canvas = *impl_->canvas;
    const Rect area = changed ? Intersection(*changed, surface.bounds())
                              : ChangedArea(surface, at, canvas.backing(), canvas.sources.Suspects(surface, at));
    if (area.empty()) return;
    const Point to{at.x + area.left, at.y + area.top};
    canvas.CopyToBacking(surface, area, to);
    canvas.sources.Covered(surface, at, Rect::At(to, {area.width(), area.height()}));
    impl_->canvas->update(QRect(to.x, to.y, area.width(), area.height()));
}

Surface Window::Presented() const { return impl_->canvas->backing(); }

int Window::AddTextBox(Rect area, const TextBoxStyle& style) {
    auto* box = new QPlainTextEdit(impl_->canvas.get());
    box->setGeometry(area.left, area.top, area.width(), area.height());
    box->setReadOnly(style.readOnly);
    box->setFont(qt::QtFont(style.font));
    box->setLineWrapMode(style.multiLine ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, QColor(RedOf(style.paper), GreenOf(style.paper), BlueOf(style.paper)));
    palette.setColor(QPalette::Text, QColor(RedOf(style.ink), GreenOf(style.ink), BlueOf(style.ink)));
    box->setPalette(palette);
    box->show();
    return qt::AdoptControl(*this, box);
}

void Window::SetControlText(int control, TextView text) {
    QString shown = qt::ToQString(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QWidget* widget = impl_->Control(control);
    // Only the player's edits are news to the engine.
    const QSignalBlocker quiet(widget);
    if (auto* box = qobject_cast<QPlainTextEdit*>(widget)) {
        box->setPlainText(shown);
    } else if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        line->setText(shown);
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        label->setText(shown);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(shown);
    } else if (auto* list = qobject_cast<QComboBox*>(widget)) {
        list->setCurrentIndex(list->findText(shown));
    }
}

Text Window::ControlText(int control) const {
    const QWidget* widget = impl_->Control(control);
    QString text;
    if (const auto* box = qobject_cast<const QPlainTextEdit*>(widget)) {
        text = box->toPlainText();
    } else if (const auto* line = qobject_cast<const QLineEdit*>(widget)) {
        text = line->text();
    } else if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        text = label->text();
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        text = button->text();
    } else if (const auto* list = qobject_cast<const QComboBox*>(widget)) {
        text = list->currentText();
    }
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return qt::FromQString(text);
}

int Window::ControlCount() const { return static_cast<int>(impl_->controls.size()); }

std::string Window::Picture() const {
    const QImage image = impl_->canvas->grab().toImage();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

Window* ActiveWindow() {
    qt::EnsureApplication();
    return qt::WindowOfWidget(QApplication::activeWindow());
}

Size ScreenSize() {
    qt::EnsureApplication();
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return {};
    return {screen->geometry().width(), screen->geometry().height()};
}

std::vector<Window*> OpenWindows() { return windows; }

namespace qt {

void Deliver(std::uint64_t windowId, const WindowEvent& event) {
    for (Window* window : windows) {
        if (window->impl().id != windowId) continue;
        if (event.kind == EventKind::CloseRequest && window->impl().closeBox == CloseBox::Hides) window->Hide();
        if (window->impl().listener != nullptr) window->impl().listener->OnEvent(*window, event);
        return;
    }
}

QWidget* WidgetOf(Window& window) { return window.impl().canvas.get(); }

int AdoptControl(Window& window, QWidget* control) {
    auto& controls = window.impl().controls;
    controls.push_back(control);
    const int number = static_cast<int>(controls.size());
    window.impl().canvas->Watch(control, number);
    control->setProperty("qelWindow", QVariant::fromValue<qulonglong>(window.impl().id));
    return number;
}

QWidget* ControlOf(const Window& window, int control) { return window.impl().Control(control); }

void QueueControlEvent(QWidget* control, EventKind kind) {
    WindowEvent event{kind};
    event.control = control->property("qelControl").toInt();
    QueueEvent(control->property("qelWindow").toULongLong(), event);
}

Window* WindowOfWidget(const QWidget* widget) {
    for (Window* window : windows) {
        if (window->impl().canvas.get() == widget) return window;
    }
    return nullptr;
}

}  // namespace qt
}  // namespace qel
