#include "shell/view_display.h"

#include <cmath>

#include "shell/view_pictures.h"
#include "shell/view_text.h"

namespace qel::GUI {

Script::DrawingFont ViewDisplay::Font() {
    const Canvas& view = MainPicture(0);
    Script::DrawingFont font;
    font.name = view.font.name;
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

ViewDisplay& TheViewDisplay() {
    static ViewDisplay display;
    return display;
}

}  // namespace qel::GUI
