// What the units need of the layers above them: the screen and sound through which a unit is shown
// and heard, and the few rules (special powers) that live with the battle code. Higher layers
// install their implementations at start-up; until then nothing is shown and nothing happens, which
// is also what tests of the world alone want.
#pragma once

#include "base/text.h"

namespace qel {

class Unit;
class Pilot;
struct SpecialPowerData;

/// Showing and hearing a unit. Every call may run script and wait for the player.
class UnitView {
public:
    virtual ~UnitView() = default;

    // The unit's picture on the map.
    /// The picture's number in the strip of unit pictures; -1 for a unit that is not shown.
    virtual int MakeUnitBitmap(Unit& unit);
    /// Draws the unit on its square; "リフレッシュ無し" leaves the view unrefreshed.
    virtual void PaintUnitBitmap(Unit& unit, TextView option = {});
    /// Puts the square back from the background.
    virtual void EraseUnitBitmap(int x, int y, bool refresh = true);
    /// Animates the unit along its route from (fromX, fromY) to its square.
    virtual void MoveUnitBitmap(Unit& unit, int fromX, int fromY);
    /// Empties the strip of unit pictures.
    virtual void ClearUnitBitmapStrip();

    // The map view.
    virtual void Center(int x, int y);
    virtual void RedrawScreen();
    virtual void RefreshScreen();
    /// Removes what events have drawn over the view.
    virtual void ClearPicture();
    /// Events have drawn over the view: leave it alone.
    virtual bool IsPictureDrawn();

    // Messages.
    /// The error window; by default the program's own, which waits until it is closed.
    virtual void ErrorMessage(TextView message);
    /// With HP and EN panels for up to two units.
    virtual void OpenMessageForm(Unit* first = nullptr, Unit* second = nullptr);
    virtual void CloseMessageForm();
    virtual bool IsMessageFormVisible();
    virtual void DisplaySysMessage(TextView text);
    virtual void DisplayMessage(TextView speaker, TextView message);

    // What the crew says and the animations of a situation ("脱出", "変形" …).
    virtual bool IsMessageDefined(Unit& unit, TextView situation);
    virtual void PilotMessage(Unit& unit, TextView situation);
    virtual bool IsAnimationDefined(Unit& unit, TextView situation);
    virtual void PlayAnimation(Unit& unit, TextView situation);
    virtual bool IsSpecialEffectDefined(Unit& unit, TextView situation);
    virtual void SpecialEffect(Unit& unit, TextView situation);
    /// The standard destruction animation on the unit's square.
    virtual void DieAnimation(Unit& unit);
    /// Explosion frames and sound for a unit size on a square.
    virtual void ExplodeAnimation(TextView size, int x, int y);

    // Music.
    /// Stops the background music, as a fatal error in a save does before the program ends.
    virtual void StopBGM();

    // The status window.
    virtual void DisplayUnitStatus(Unit& unit);
    virtual void ClearUnitStatus();
    /// The unit the status window shows; null when none.
    virtual Unit* DisplayedUnit();
    /// While locked the status window does not follow the pointer; returns the former setting.
    virtual bool LockStatusWindow(bool locked);

    // Shows that go with a change of form or a unit's arrival.

    /// The arrival frames ("…1.bmp" to "…4.bmp" after `frameBase`) with their sound on the unit's
    /// square, unless the cancel button is held, the window is hidden or the frames are missing.
    virtual void AppearanceAnimation(Unit& unit, TextView frameBase);
    virtual void StartBGM(TextView name);
    /// Changes the music to that file when it can be found; false when not.
    virtual bool ChangeBGM(TextView name);
    /// Waits, letting events through.
    virtual void Pause(int milliseconds);
};

/// Rules of the battle layer that the units set off.
class UnitActions {
public:
    virtual ~UnitActions() = default;
    /// Applies a power to one unit; a lasting power is put in effect unless `asInstant`. True when
    /// it had an effect.
    virtual bool ApplySpecialPower(const SpecialPowerData& power, Pilot* user, Unit& target, bool isEvent,
                                   bool asInstant);
    /// Carries the power out for the pilot on every unit of its target type.
    virtual void ExecuteSpecialPower(const SpecialPowerData& power, Pilot& user, bool isEvent);
    /// Using the power now would change something.
    virtual bool IsSpecialPowerUseful(const SpecialPowerData& power, Pilot& user);
    /// Plays the power's animation; false when there is none.
    virtual bool PlaySpecialPowerAnimation(const SpecialPowerData& power);
};

/// Null puts the default back.
void SetUnitView(UnitView* view);
void SetUnitActions(UnitActions* actions);
UnitView& View();
UnitActions& Actions();

/// Installs a view for a scope, as tests do.
class [[nodiscard]] ScopedUnitView {
public:
    explicit ScopedUnitView(UnitView& view) { SetUnitView(&view); }
    ScopedUnitView(const ScopedUnitView&) = delete;
    ScopedUnitView& operator=(const ScopedUnitView&) = delete;
    ~ScopedUnitView() { SetUnitView(nullptr); }
};

}  // namespace qel
