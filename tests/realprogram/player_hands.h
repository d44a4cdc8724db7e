// The player's hands and eyes on a running program: it finds the windows the program shows, the
// squares of the map view by the map's drawing rules, and the units by their colours, and it
// clicks and types with real pointer and key events.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "x_session.h"

namespace qel::realprogram {

/// A square of the map view, counted from its top-left square.
struct Cell {
    int column = 0;
    int row = 0;
    bool operator==(const Cell&) const = default;
    Cell Offset(int columns, int rows) const { return {column + columns, row + rows}; }
};

class PlayerHands {
public:
    /// `pictures` is where the screen is saved when a step goes wrong.
    PlayerHands(Launched& program, std::string pictures) : program_(program), pictures_(std::move(pictures)) {}

    /// Waits for the first visible window of the program whose title matches; empty after the time.
    std::string WaitForWindow(const std::string& title, Seconds timeout = Seconds{30});
    bool WaitUntilGone(const std::string& window, Seconds timeout = Seconds{30});
    /// Waits until the window of that title (the main window when none is named) is the only one
    /// shown and its picture stays the same for a moment, as it does while the game waits for the
    /// player. Answers what the screen shows then.
    std::optional<ScreenPicture> WaitUntilStill(const std::string& title = {}, Seconds timeout = Seconds{60});

    /// Waits until the map view shows something else than it did in `before`.
    bool WaitUntilViewChanges(const ScreenPicture& before, Seconds timeout = Seconds{30});

    /// The map view on the screen, from the main window's place.
    std::optional<Geometry> View();
    /// The square that shows most pixels of the colour; none when no square shows enough.
    std::optional<Cell> FindUnit(const ScreenPicture& screen, Rgb colour, int leastPixels = 100);
    /// Whether the square shows the colour over the whole picture (a unit that may still act).
    bool ShowsWhole(const ScreenPicture& screen, Cell cell, Rgb colour);

    /// Presses and releases a button (1 left, 3 right) over the middle of the square.
    bool ClickCell(Cell cell, int button = 1);
    bool ClickAt(int x, int y, int button = 1);
    bool Key(const std::string& name);

    /// The program's pop-up menu once it shows, with its number of rows.
    struct Menu {
        std::string window;
        Geometry geometry;
        int rows = 0;
    };
    std::optional<Menu> WaitForMenu(Seconds timeout = Seconds{30});
    /// Clicks a row of the menu (from 0) and waits for the menu to go.
    bool ChooseRow(const Menu& menu, int row);

    /// Saves what the screen shows now, for a person to look at, and says where it is and whether
    /// the program still runs.
    std::string Describe(const std::string& name);

private:
    Launched& program_;
    std::string pictures_;
};

}  // namespace qel::realprogram
