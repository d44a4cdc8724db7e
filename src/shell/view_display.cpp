/*
 * Answers the scripts' questions about the display from the current state of the map view.
 * ViewDisplay holds no data of its own: the main picture, the view size and the input state are
 * read anew at each call, so TheViewDisplay can hand out one shared object. Keys and mouse buttons
 * count only while the main window is active.
 */
#include "shell/view_display.h"

#include <cmath>

#include "platform/file_dialog.h"
#include "platform/input.h"
#include "platform/window.h"
#include "shell/main_window.h"
#include "shell/view_pictures.h"
#include "shell/view_text.h"

namespace qel::GUI {

Script::DrawingFont ViewDisplay::Font() {
    const Canvas& view = MainPicture(0);
    Script::DrawingFont font;
    font.name = view.font.name;
    // Scripts get a whole point size, rounded to the nearest: 15.75 becomes 16.
    font.size = static_cast<int>(std::lround(view.font.points));
    font.bold = view.font.bold;
    font.italic = view.font.italic;
    // The scripts write colours as 0xRRGGBB.
    font.color = RedOf(view.textColour) << 16 | GreenOf(view.textColour) << 8 | BlueOf(view.textColour);
    font.writing = PermanentStringMode ? Script::StringWriting::Background
                   : KeepStringMode    ? Script::StringWriting::Keep
                                       : Script::StringWriting::Normal;
    return font;
}

Script::TextExtent ViewDisplay::MeasureText(TextView text) {
    const qel::Font& font = MainPicture(0).font;
    return {TextWidth(font, text), LineHeight(font)};
}

int ViewDisplay::ViewWidth() { return MainPixelWidth; }
int ViewDisplay::ViewHeight() { return MainPixelHeight; }

namespace {

// The null test matters: if there were neither a main window nor an active one, two null pointers
// would compare as equal.
bool IsMainFormActive() { return MainForm() != nullptr && ActiveWindow() == MainForm(); }

// The view's rectangle on the screen, its far edges included.
bool IsPointerOverView() {
    // MainForm is used without a test here, so callers must check IsMainFormActive first, as
    // IsMouseButtonHeld does.
    const Rect view = MainViewArea();
    const Point origin = MainForm()->ClientOrigin();
    const Point pointer = PointerPosition();
    return pointer.x >= origin.x + view.left && pointer.x <= origin.x + view.right &&
           pointer.y >= origin.y + view.top && pointer.y <= origin.y + view.bottom;
}

}  // namespace

// Without qel:: the name would find this method again and recurse without end.
bool ViewDisplay::IsKeyHeld(int virtualKey) { return IsMainFormActive() && qel::IsKeyHeld(virtualKey); }

bool ViewDisplay::IsMouseButtonHeld(bool selecting) {
    if (!IsMainFormActive() || !IsPointerOverView()) return false;
    return qel::IsKeyHeld(selecting ? LButtonID : RButtonID);
}

Text ViewDisplay::ChooseFile(const Script::FileDialogRequest& request) {
    // All files come first in the list; the author's type is the second entry.
    constexpr int kAuthorsType = 2;
    const auto dialog =
        request.kind == Script::FileDialogKind::Open ? &FileDialog::LoadFileDialog : &FileDialog::SaveFileDialog;
    return dialog(request.title, request.folder, request.defaultName, kAuthorsType, request.typeName, request.extension,
                  {}, {}, {}, {});
}

double ViewDisplay::PointerX() { return MouseX; }
double ViewDisplay::PointerY() { return MouseY; }

ViewDisplay& TheViewDisplay() {
    static ViewDisplay display;
    return display;
}

}  // namespace qel::GUI
