// What the player's mouse and keys do on the main window: while the screen is locked they only
// answer a wait; otherwise they scroll the view and drive the command machine and the status
// panel, which live above the screen and are reached through a port.
#pragma once

#include "base/text.h"
#include "platform/input.h"

namespace qel {

class Unit;

namespace GUI {

/// The command machine and the status panel, as the main window drives them.
class MainWindowPort {
public:
    virtual ~MainWindowPort() = default;
    /// A click on the view in the current command state.
    virtual void ProceedCommand(bool byRightClick) = 0;
    /// One step back in the command state.
    virtual void CancelCommand() = 0;
    virtual void InstantUnitStatusDisplay(int x, int y) = 0;
    virtual void ClearUnitStatus() = 0;
    /// The unit shown in the status panel and which of its crew; null when none.
    virtual Unit* DisplayedUnit() = 0;
    virtual int DisplayedPilotIndex() = 0;
    virtual void DisplayUnitStatus(Unit& unit, int crewIndex) = 0;
    /// How many the status panel can page through: pilots, supports and an extra support.
    virtual int CrewCount(Unit& unit) = 0;
};
/// Null: input on the view only scrolls it.
void SetMainWindowPort(MainWindowPort* port);

/// The handlers of the main window.
class MainWindowInput final : public WindowListener {
public:
    void OnEvent(Window& window, const WindowEvent& event) override;

    void PressOnView(int button, double x, double y);
    void ReleaseOnView();
    /// The second press of a double click, which the platform delivers in place of a press.
    void DoubleClickOnView();
    void MoveOnView(int buttons, double x, double y);
    void MoveOutsideView();
    void KeyDown(int key, int shift);
    void ClickOnStatusFace();
    /// Asks whether to end the program; OK ends it.
    void CloseBox();
    void HorizontalScroll(int value);
    void VerticalScroll(int value);

    bool isDragging() const { return dragging_; }
    /// The caption of the hot point shown, empty when none.
    const Text& shownHotPoint() const { return shownHotPoint_; }

private:
    void PressWhileLocked();
    void LeftPress(double x, double y);
    void RightPress();
    void FollowWithStatus(double x, double y, bool moved);
    void ShowHotPointCaption(double x, double y);
    void Drag(double x, double y);
    void KeepListScreenRows();

    bool dragging_ = false;
    int previousX_ = 0;
    int previousY_ = 0;
    int lastDragMapX_ = 0;
    int lastDragMapY_ = 0;
    Text shownHotPoint_;
};

/// Where the last left press began a drag.
inline int DragOriginMapX = 0;
inline int DragOriginMapY = 0;
inline double DragOriginX = 0;
inline double DragOriginY = 0;

}  // namespace GUI
}  // namespace qel
