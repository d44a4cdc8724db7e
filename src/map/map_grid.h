#pragma once

namespace qel::Map {

/// An empty map of the view's size.
void InitMap();

}  // namespace qel::Map
