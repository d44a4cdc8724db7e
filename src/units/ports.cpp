/*
 * Supplies do-nothing defaults for the calls units make to the screen, the sound and the battle
 * rules, so a caller needs no test for whether anything is installed. Two file-local pointers
 * begin at the default objects; the setters redirect them, and View and Actions return what they
 * point at now. The default queries answer false, 0 or null.
 */
#include "units/ports.h"

#include "support/error_report.h"

namespace qel {

int UnitView::MakeUnitBitmap(Unit&) { return 0; }
void UnitView::PaintUnitBitmap(Unit&, TextView) {}
void UnitView::EraseUnitBitmap(int, int, bool) {}
void UnitView::MoveUnitBitmap(Unit&, int, int) {}
void UnitView::ClearUnitBitmapStrip() {}
void UnitView::Center(int, int) {}
void UnitView::RedrawScreen() {}
void UnitView::RefreshScreen() {}
void UnitView::ClearPicture() {}
bool UnitView::IsPictureDrawn() { return false; }
// The one default that acts: it passes the text on, so errors are reported even before a view is
// installed.
void UnitView::ErrorMessage(TextView message) { GUI::ErrorMessage(message); }
void UnitView::OpenMessageForm(Unit*, Unit*) {}
void UnitView::CloseMessageForm() {}
bool UnitView::IsMessageFormVisible() { return false; }
void UnitView::DisplaySysMessage(TextView) {}
void UnitView::DisplayMessage(TextView, TextView) {}
bool UnitView::IsMessageDefined(Unit&, TextView) { return false; }
void UnitView::PilotMessage(Unit&, TextView) {}
bool UnitView::IsAnimationDefined(Unit&, TextView) { return false; }
void UnitView::PlayAnimation(Unit&, TextView) {}
bool UnitView::IsSpecialEffectDefined(Unit&, TextView) { return false; }
void UnitView::SpecialEffect(Unit&, TextView) {}
void UnitView::DieAnimation(Unit&) {}
void UnitView::ExplodeAnimation(TextView, int, int) {}
void UnitView::StopBGM() {}
void UnitView::DisplayUnitStatus(Unit&) {}
void UnitView::ClearUnitStatus() {}
Unit* UnitView::DisplayedUnit() { return nullptr; }
bool UnitView::LockStatusWindow(bool) { return false; }
void UnitView::AppearanceAnimation(Unit&, TextView) {}
void UnitView::StartBGM(TextView) {}
bool UnitView::ChangeBGM(TextView) { return false; }
void UnitView::Pause(int) {}

bool UnitActions::ApplySpecialPower(const SpecialPowerData&, Pilot*, Unit&, bool, bool) { return false; }
void UnitActions::ExecuteSpecialPower(const SpecialPowerData&, Pilot&, bool) {}
bool UnitActions::IsSpecialPowerUseful(const SpecialPowerData&, Pilot&) { return false; }
bool UnitActions::PlaySpecialPowerAnimation(const SpecialPowerData&) { return false; }

namespace {
UnitView defaultView;
UnitActions defaultActions;
// Neither pointer owns its object, so whoever installs one must keep it alive until it is
// replaced.
UnitView* view = &defaultView;
UnitActions* actions = &defaultActions;
}  // namespace

// Null becomes the default object here, which is why View can dereference without a check.
void SetUnitView(UnitView* newView) { view = newView ? newView : &defaultView; }
void SetUnitActions(UnitActions* newActions) { actions = newActions ? newActions : &defaultActions; }
UnitView& View() { return *view; }
UnitActions& Actions() { return *actions; }

}  // namespace qel
