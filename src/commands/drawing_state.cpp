/*
 * Turns script text into a colour or a script error, and resets the shared drawing state along
 * with the view's text settings.
 */
#include "commands/drawing_state.h"

#include "base/errors.h"
#include "shell/hex_colour.h"
#include "shell/view_text.h"

namespace qel::Commands {

Colour ColourArgument(TextView text) {
    if (const auto colour = ParseColour(text)) return *colour;
    throw ScriptError{u"色指定が不正です"};
}

void ResetDrawingDefaults() {
    Event::DrawColor = Rgb(255, 255, 255);
    Event::FillColor = Rgb(255, 255, 255);
    Event::FillStyle = FillStyle::Transparent;
    Event::DrawWidth = 1;
    // Empty means neither 背景 nor 保持.
    Event::DrawOption.clear();
    GUI::ResetStringSettings();
}

}  // namespace qel::Commands
