// Putting a picture file on the screen: found through the cache and the folder search, cut,
// filtered, and copied opaquely or with a see-through colour onto the view, the map background,
// the speaker's face or the status panel.
#pragma once

#include "base/text.h"

namespace qel::GUI {

/// Draws `name` with its top left at x, y (-1000: centred), `width` × `height` (-1000: the
/// picture's own), cut from sourceX, sourceY, sourceWidth × sourceHeight of the file (a source
/// width of 0: the whole file) and changed by the option words. True when drawn or when the
/// drawing lies wholly off its target; false when there was nothing to draw. A tile's name may be
/// replaced by its four-digit form. Throws ScriptError for an option word it does not know.
/// The window is not refreshed.
bool DrawPicture(Text& name, int x, int y, int width, int height, int sourceX, int sourceY, int sourceWidth,
                 int sourceHeight, TextView options);

/// The rotation of the last drawing that was transformed; 0 when it had none.
inline int LastRotationAngle = 0;

/// Forgets every search, every cached picture and the last rotation, as at the start of a run.
void ResetPictureDrawing();

}  // namespace qel::GUI
