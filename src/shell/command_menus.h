// The two pop-up menus of the main window: the unit's commands and the map's. The engine keeps
// their items; the window only shows the visible ones and reports the choice.
#pragma once

#include <array>
#include <optional>

#include "base/text.h"

namespace qel::GUI {

struct MenuItem {
    Text caption;
    bool visible = false;
    bool checked = false;
};

inline constexpr int kUnitCommandItems = 36;
inline constexpr int kMapCommandItems = 21;
using UnitCommandMenu = std::array<MenuItem, kUnitCommandItems>;
using MapCommandMenu = std::array<MenuItem, kMapCommandItems>;

UnitCommandMenu& UnitCommandItems();
MapCommandMenu& MapCommandItems();
/// Both menus as the main window lays them out, before any unit changes them.
void ResetCommandMenus();

enum class MenuKind { UnitCommand, MapCommand };
/// Shows the menu with its top-centre at the view's pixel (x, y) and waits until it closes: the
/// index of the item chosen, none when it closed without a choice.
std::optional<int> PopUpMenu(MenuKind menu, double x, double y);

}  // namespace qel::GUI
