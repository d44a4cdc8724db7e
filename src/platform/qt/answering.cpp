#include "platform/answering.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWindow>

#include "platform/qt/glue.h"
#include "platform/widgets.h"
#include "platform/window.h"

// The window system's entry points for input, which the toolkit exports for test drivers: input
// given here takes the path of real input (focus, modal dialogs, double clicks).
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global,
                                      Qt::MouseButtons state, Qt::MouseButton button, QEvent::Type type,
                                      Qt::KeyboardModifiers modifiers, int timestamp);
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* window, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers,
                                    const QString& text, bool autoRepeat, ushort count);

namespace qel {
namespace {

/// Time stamps of simulated input. Separate clicks lie far apart, so that the toolkit makes a
/// double click only of the two clicks of `DoubleClick`.
int inputTime = 0;

/// The window system's view of the window; null while the window has never been shown.
QWindow* NativeOf(Window& window) { return qt::WidgetOf(window)->windowHandle(); }

void SendMouse(Window& window, QEvent::Type type, Point at, int button, Qt::MouseButtons held, int shift) {
    QWindow* native = NativeOf(window);
    if (native == nullptr) return;
    const QPoint global = qt::WidgetOf(window)->mapToGlobal(QPoint(at.x, at.y));
    if (QCursor::pos() != global) QCursor::setPos(global);
    const Qt::MouseButton qtButton = button == 0 ? Qt::NoButton : qt::QtButtonOf(button);
    qt_handleMouseEvent(native, QPointF(at.x, at.y), QPointF(global), held, qtButton, type, qt::ModifiersOf(shift),
                        inputTime);
}

void SendKey(Window& window, QEvent::Type type, int virtualKey, int shift) {
    QWindow* native = NativeOf(window);
    if (native == nullptr) return;
    Qt::KeyboardModifiers modifiers = qt::ModifiersOf(shift);
    if (virtualKey >= Key::Numpad0 && virtualKey <= Key::Numpad0 + 9) modifiers |= Qt::KeypadModifier;
    qt_handleKeyEvent(native, type, qt::QtKeyOf(virtualKey), modifiers, QString(), false, 1);
}

std::string Quoted(TextView text) { return "\u300C" + ToUtf8(text) + "\u300D"; }

}  // namespace

std::string Question::Describe() const {
    switch (asked) {
        case Asked::Window: return "the window " + (window ? Quoted(window->Title()) : std::string{"(none)"});
        case Asked::FileDialog:
            return std::string{fileDialog && fileDialog->save ? "the save dialog " : "the open dialog "} +
                   (fileDialog ? Quoted(fileDialog->request.title) : std::string{});
        case Asked::MessageBox: return "the message box " + (messageBox ? Quoted(messageBox->text) : std::string{});
    }
    return "an unknown question";
}

namespace Simulate {

void MouseDown(Window& window, Point at, int button, int shift) {
    inputTime += 10;
    SendMouse(window, QEvent::MouseButtonPress, at, button, qt::QtButtonOf(button), shift);
}

void MouseUp(Window& window, Point at, int button, int shift) {
    inputTime += 10;
    SendMouse(window, QEvent::MouseButtonRelease, at, button, Qt::NoButton, shift);
}

void Click(Window& window, Point at, int button, int shift) {
    inputTime += 10000;
    MouseDown(window, at, button, shift);
    MouseUp(window, at, button, shift);
}

void DoubleClick(Window& window, Point at, int button) {
    Click(window, at, button);
    MouseDown(window, at, button);
    MouseUp(window, at, button);
}

void MouseMove(Window& window, Point at) {
    inputTime += 10;
    SendMouse(window, QEvent::MouseMove, at, 0, Qt::NoButton, kNoShift);
}

void Wheel(Window& window, Point at, int steps) {
    QWidget* canvas = qt::WidgetOf(window);
    const QPoint point{at.x, at.y};
    QWidget* target = canvas->childAt(point) != nullptr ? canvas->childAt(point) : canvas;
    QCoreApplication::postEvent(
        target, new QWheelEvent(QPointF(target->mapFrom(canvas, point)), QPointF(canvas->mapToGlobal(point)), QPoint(),
                                QPoint(0, steps * 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false));
}

void KeyDown(Window& window, int virtualKey, int shift) { SendKey(window, QEvent::KeyPress, virtualKey, shift); }
void KeyUp(Window& window, int virtualKey, int shift) { SendKey(window, QEvent::KeyRelease, virtualKey, shift); }

void PressKey(Window& window, int virtualKey, int shift) {
    KeyDown(window, virtualKey, shift);
    KeyUp(window, virtualKey, shift);
}

void Close(Window& window) { QCoreApplication::postEvent(qt::WidgetOf(window), new QCloseEvent); }
void Minimize(Window& window) { qt::WidgetOf(window)->showMinimized(); }

void ClickControl(Window& window, int control) {
    const Rect area = ControlArea(window, control);
    Click(window, {area.left + std::min(area.width() / 2, 8), area.top + area.height() / 2});
}

// The toolkit's pop-up list, typing and dragging go through many events; what the control does
// with them in the end is what these do, so the engine hears the same.
void ChooseFromList(Window& window, int control, int item) {
    if (auto* list = qobject_cast<QComboBox*>(qt::ControlOf(window, control))) list->setCurrentIndex(item);
}

void TypeInto(Window& window, int control, TextView text) {
    if (auto* line = qobject_cast<QLineEdit*>(qt::ControlOf(window, control))) line->setText(qt::ToQString(text));
}

void DragScrollBar(Window& window, int control, int value) {
    if (auto* bar = qobject_cast<QScrollBar*>(qt::ControlOf(window, control))) bar->setValue(value);
}

}  // namespace Simulate
}  // namespace qel
