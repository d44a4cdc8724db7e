/*
 * Keeps one installed view port for the map to call, falling back to a default whose methods do
 * nothing.
 */
#include "map/view_port.h"

namespace qel::Map {
namespace {
ViewPort defaultPort;
ViewPort* installed = &defaultPort;
}  // namespace

void ViewPort::ResizeBackground() {}
void ViewPort::BlankBackground() {}
void ViewPort::ClearUnitPictures() {}

void SetViewPort(ViewPort* port) { installed = port != nullptr ? port : &defaultPort; }
ViewPort& View() { return *installed; }

}  // namespace qel::Map
