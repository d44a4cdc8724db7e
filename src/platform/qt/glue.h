// What the toolkit side of the platform layer shares. Only platform sources include this.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

#include "base/text.h"
#include "platform/clock.h"
#include "platform/fonts.h"
#include "platform/input.h"
#include "platform/surface.h"

namespace qel::qt {

inline QString ToQString(TextView text) { return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())); }
inline Text FromQString(const QString& text) { return text.toStdU16String(); }

/// Views of a surface for the toolkit. The pixel layout is the same, so nothing is copied.
inline QImage ImageOf(Surface& surface) {
    return QImage(reinterpret_cast<uchar*>(surface.pixels().data()), surface.width(), surface.height(),
                  static_cast<qsizetype>(surface.width()) * 4, QImage::Format_RGBX8888);
}
/// A view for a painter that draws only inside `area`, which is marked as written.
inline QImage ImageTouching(Surface& surface, Rect area) {
    return QImage(reinterpret_cast<uchar*>(surface.DataTouching(area)), surface.width(), surface.height(),
                  static_cast<qsizetype>(surface.width()) * 4, QImage::Format_RGBX8888);
}
inline QImage ImageOf(const Surface& surface) {
    return QImage(reinterpret_cast<const uchar*>(surface.pixels().data()), surface.width(), surface.height(),
                  static_cast<qsizetype>(surface.width()) * 4, QImage::Format_RGBX8888);
}
/// The toolkit fills the high byte of what it draws; surfaces keep it 0.
void ClearHighBytes(Surface& surface, Rect area);
Surface SurfaceOf(const QImage& image);

/// The application object, made on first use.
void EnsureApplication();

// The event queue. Toolkit callbacks only record.
void QueueEvent(std::uint64_t windowId, const WindowEvent& event);
/// Something that a wait should return for, though no window event came (a dialog closed).
void Wake();
void RecordKey(int virtualKey, bool down);
void ForgetHeldKeys();

int VirtualKeyOf(int qtKey, bool keypad);
int QtKeyOf(int virtualKey);
int ShiftOf(Qt::KeyboardModifiers modifiers);
Qt::KeyboardModifiers ModifiersOf(int shift);
int VirtualButtonOf(Qt::MouseButton button);
Qt::MouseButton QtButtonOf(int virtualButton);

/// The virtual clock's jump; the real clock ignores it.
void JumpClockTo(Millis time);
Millis NextTimerDue();
/// True when a timer ticked.
bool RunDueTimers();

/// Hands an event to its window, unless the window is gone.
void Deliver(std::uint64_t windowId, const WindowEvent& event);
/// The toolkit's font for one of ours, sized at 96 dots per inch.
class QFont QtFont(const Font& font);
/// The window's top-level widget, or null when it has none.
QWidget* WidgetOf(Window& window);
Window* WindowOfWidget(const QWidget* widget);
/// Numbers a child control of the window, which sees its keys first. Answers its number.
int AdoptControl(Window& window, QWidget* control);
/// Throws std::out_of_range for a number the window does not have.
QWidget* ControlOf(const Window& window, int control);
/// Tells the engine that the player acted on the control.
void QueueControlEvent(QWidget* control, EventKind kind);

}  // namespace qel::qt
