// What the map asks of the main window, which lives in a higher layer and installs itself at start.
#pragma once

namespace qel::Map {

class ViewPort {
public:
    virtual ~ViewPort() = default;
    /// The map has a new size: the background becomes black at GUI::MapPixelWidth × MapPixelHeight,
    /// and the scroll bars follow the number of squares.
    virtual void ResizeBackground();
    /// The map is left: the background and the view become black.
    virtual void BlankBackground();
    /// The unit pictures were made for a draw mode that no longer holds.
    virtual void ClearUnitPictures();
};

/// Null restores the default, which draws nothing.
void SetViewPort(ViewPort* port);
ViewPort& View();

}  // namespace qel::Map
