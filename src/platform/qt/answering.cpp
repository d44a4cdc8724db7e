#include "platform/answering.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include "platform/qt/glue.h"
#include "platform/window.h"

namespace qel {
namespace {

struct Target {
    QWidget* widget;
    QPointF local;
    QPointF global;
};

/// The control under the point, or the window itself.
Target TargetAt(Window& window, Point at) {
    QWidget* canvas = qt::WidgetOf(window);
    const QPoint point{at.x, at.y};
    QWidget* widget = canvas->childAt(point);
    if (widget == nullptr) widget = canvas;
    return {widget, QPointF(widget->mapFrom(canvas, point)), QPointF(canvas->mapToGlobal(point))};
}

void PostMouse(Window& window, QEvent::Type type, Point at, int button, Qt::MouseButtons held, int shift) {
    const Target target = TargetAt(window, at);
    QCursor::setPos(target.global.toPoint());
    const Qt::MouseButton qtButton = button == 0 ? Qt::NoButton : qt::QtButtonOf(button);
    QCoreApplication::postEvent(
        target.widget, new QMouseEvent(type, target.local, target.global, qtButton, held, qt::ModifiersOf(shift)));
}

void PostKey(Window& window, QEvent::Type type, int virtualKey, int shift) {
    QWidget* canvas = qt::WidgetOf(window);
    QWidget* focused = canvas->focusWidget() != nullptr ? canvas->focusWidget() : canvas;
    Qt::KeyboardModifiers modifiers = qt::ModifiersOf(shift);
    if (virtualKey >= Key::Numpad0 && virtualKey <= Key::Numpad0 + 9) modifiers |= Qt::KeypadModifier;
    QCoreApplication::postEvent(focused, new QKeyEvent(type, qt::QtKeyOf(virtualKey), modifiers));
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
    PostMouse(window, QEvent::MouseButtonPress, at, button, qt::QtButtonOf(button), shift);
}

void MouseUp(Window& window, Point at, int button, int shift) {
    PostMouse(window, QEvent::MouseButtonRelease, at, button, Qt::NoButton, shift);
}

void Click(Window& window, Point at, int button, int shift) {
    MouseDown(window, at, button, shift);
    MouseUp(window, at, button, shift);
}

void DoubleClick(Window& window, Point at, int button) {
    Click(window, at, button);
    PostMouse(window, QEvent::MouseButtonDblClick, at, button, qt::QtButtonOf(button), kNoShift);
    MouseUp(window, at, button);
}

void MouseMove(Window& window, Point at) { PostMouse(window, QEvent::MouseMove, at, 0, Qt::NoButton, kNoShift); }

void Wheel(Window& window, Point at, int steps) {
    const Target target = TargetAt(window, at);
    QCoreApplication::postEvent(
        target.widget, new QWheelEvent(target.local, target.global, QPoint(), QPoint(0, steps * 120), Qt::NoButton,
                                       Qt::NoModifier, Qt::NoScrollPhase, false));
}

void KeyDown(Window& window, int virtualKey, int shift) { PostKey(window, QEvent::KeyPress, virtualKey, shift); }
void KeyUp(Window& window, int virtualKey, int shift) { PostKey(window, QEvent::KeyRelease, virtualKey, shift); }

void PressKey(Window& window, int virtualKey, int shift) {
    KeyDown(window, virtualKey, shift);
    KeyUp(window, virtualKey, shift);
}

void Close(Window& window) { QCoreApplication::postEvent(qt::WidgetOf(window), new QCloseEvent); }

}  // namespace Simulate
}  // namespace qel
