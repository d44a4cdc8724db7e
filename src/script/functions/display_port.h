// What the display functions of scripts ask of the screen, which lives in a higher layer. The
// screen installs its implementation at start-up; until then a view that shows nothing answers.
#pragma once

#include "base/text.h"

namespace qel::Script {

/// How painted strings also reach the map: only the view, also its saved copy, or the background.
enum class StringWriting { Normal, Keep, Background };

struct DrawingFont {
    Text name = u"ＭＳ Ｐ明朝";
    int size = 16;
    bool bold = true;
    bool italic = false;
    /// 0xRRGGBB.
    int color = 0xFFFFFF;
    StringWriting writing = StringWriting::Normal;
};

struct TextExtent {
    int width = 0;
    int height = 0;
};

enum class FileDialogKind { Open, Save };

struct FileDialogRequest {
    FileDialogKind kind = FileDialogKind::Open;
    Text title;
    /// Where the dialog starts, with a closing backslash.
    Text folder;
    Text defaultName;
    Text typeName;
    Text extension;
};

class DisplayPort {
public:
    virtual ~DisplayPort() = default;
    /// The font and colour of the drawing commands.
    virtual DrawingFont Font();
    /// The size of a text in that font.
    virtual TextExtent MeasureText(TextView text);
    virtual int ViewWidth();
    virtual int ViewHeight();
    /// A key by its virtual-key code, counted only while the main window is active.
    virtual bool IsKeyHeld(int virtualKey);
    /// The selecting (true) or the cancelling mouse button, counted only while the main window is
    /// active and the pointer is over the map view.
    virtual bool IsMouseButtonHeld(bool selecting);
    /// The full path that the player chose; empty when cancelled.
    virtual Text ChooseFile(const FileDialogRequest& request);
    /// The last position of the pointer over the map view, in pixels.
    virtual double PointerX();
    virtual double PointerY();
};

/// Null restores the default.
void SetDisplayPort(DisplayPort* port);
DisplayPort& Display();

}  // namespace qel::Script
