#include <QApplication>
#include <QLibraryInfo>
#include <QOpenGLContext>
#include <QTranslator>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

#include "platform/answering.h"
#include "platform/qt/glue.h"
#include "platform/toolkit.h"

namespace qel {
namespace {

// Never destroyed at exit: the toolkit's own statics may already be gone by then.
QApplication* application = nullptr;
bool opening = false;

/// While the display opens, the toolkit's own complaints would be many lines; say one instead.
void QuietWhileOpening(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (opening && type != QtFatalMsg) return;
    if (type == QtFatalMsg) {
        std::fputs("Qel: no display is available; set DISPLAY, or QT_QPA_PLATFORM=offscreen to run without one.\n",
                   stderr);
        std::_Exit(EXIT_FAILURE);
    }
    // The toolkit's warnings are about itself (an off-screen desktop that cannot raise a window).
    if (type != QtCriticalMsg) return;
    std::fprintf(stderr, "Qel: %s\n", message.toUtf8().constData());
}

/// The program speaks Japanese whatever the desktop's language, and so do the toolkit's own dialogs
/// (the file dialog, the buttons of the message boxes) where its translations are installed. Call it
/// once the application exists.
void SpeakJapanese() {
    static QTranslator* const toolkit = new QTranslator;
    if (toolkit->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(toolkit);
    }
}

/// Qt would wait for a display that is not there, or abort with a page of advice.
bool DisplayIsNamed() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform != nullptr && *platform != '\0') return true;
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (display != nullptr && *display != '\0') || (wayland != nullptr && *wayland != '\0');
}

}  // namespace

void StartToolkit() {
    if (application) return;
    if (!DisplayIsNamed()) QuietWhileOpening(QtFatalMsg, {}, {});
    qInstallMessageHandler(QuietWhileOpening);
    // The argument list must outlive the application.
    static int argc = 1;
    static char name[] = "Qel";
    static char* argv[] = {name, nullptr};
    opening = true;
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    application = new QApplication(argc, argv);
    opening = false;
    SpeakJapanese();
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setDoubleClickInterval(500);
    // Every window asks for the current drawing context as it goes. The toolkit makes that record on
    // first demand and destroys it at exit before anything made after it; made now, it outlives
    // the windows that the engine keeps until the end.
    (void)QOpenGLContext::currentContext();
}

void StopToolkit() {
    if (application == nullptr) return;
    for (QWidget* widget : QApplication::topLevelWidgets()) widget->hide();
    QCoreApplication::processEvents();
    // Windows that still exist keep their widgets, which need the application until they go.
    if (!OpenWindows().empty()) return;
    delete application;
    application = nullptr;
}

namespace qt {
void EnsureApplication() { StartToolkit(); }
}  // namespace qt

}  // namespace qel
