// The two effects of a special power that tell or change the most: scouting and revival.
#include "base/lists.h"
#include "base/text.h"
#include "battle/special_powers/power_reports.h"
#include "battle_fx/pilot_messages.h"
#include "battle_fx/unit_animations.h"
#include "data/item_data.h"
#include "data/special_power.h"
#include "script/expression.h"
#include "shell/main_window.h"
#include "shell/message_text.h"
#include "shell/message_window.h"
#include "support/error_report.h"
#include "units/pilot.h"
#include "units/ports.h"
#include "units/unit.h"

namespace qel::SpecialPowers {
namespace {

// A window that is already open is kept as it stands, with the units it shows.
void OpenWindowIfClosed() {
    if (!GUI::IsMessageFormVisible()) GUI::OpenMessageForm();
}

void RevealUnit(Unit& target) {
    // Information can be hidden in two independent ways. Under the option, a unit stays hidden
    // until it carries the identified mark, so the mark is added; the condition tested further
    // down hides this unit alone and is removed instead. Both may apply, and the status is shown
    // again after either.
    if (Expression::IsOptionDefined(u"ユニット情報隠蔽") && !target.IsConditionSatisfied(u"識別済み")) {
        target.AddCondition(u"識別済み", -1, 0, u"非表示");
        View().DisplayUnitStatus(target);
    }
    if (target.IsConditionSatisfied(u"ユニット情報隠蔽")) {
        target.DeleteCondition(u"ユニット情報隠蔽");
        View().DisplayUnitStatus(target);
    }
}

Text ValuesReport(Unit& target) {
    const Pilot* main = target.CountPilot() > 0 ? target.MainPilot() : nullptr;
    // A crewless unit counts only its own experience; otherwise that of the main pilot is added,
    // the other pilots being left out.
    const int experience = target.ExpValue() + (main ? main->ExpValue() : 0);
    return Concat(Expression::Term(u"ＨＰ", &target, 6), u"：", target.HP(), u"/", target.MaxHP(), u";",
                  Expression::Term(u"ＥＮ", &target, 6), u"：", target.EN(), u"/", target.MaxEN(), u";",
                  Expression::Term(u"資金", &target, 6), u"：", target.Value() / 2, u";", u"経験値：", experience);
}

// The nickname of the item a feature names, or an error naming the unit and the feature's kind.
const ItemData* FeatureItem(Unit& target, TextView feature, TextView errorKind) {
    const Text& name = target.FeatureData(feature);
    const ItemData* item = Qel::ItemDefList().Item(name);
    // The caller's errorKind ends with an opening quote that is closed here after the item name.
    // Null is still returned after the error, so SpoilsReport just leaves that sentence out.
    if (!item) GUI::ErrorMessage(Concat(target.Name(), errorKind, name, u"」のデータが見つかりません"));
    return item;
}

Text SpoilsReport(Unit& target) {
    Text text;
    if (target.IsFeatureAvailable(u"アイテム所有")) {
        if (const ItemData* item = FeatureItem(target, u"アイテム所有", u"の所有アイテム「")) {
            text += Concat(item->Nickname(), u"を盗むことが出来る。;");
        }
    }
    if (target.IsFeatureAvailable(u"レアアイテム所有")) {
        if (const ItemData* item = FeatureItem(target, u"レアアイテム所有", u"の所有レアアイテム「")) {
            // The joining word is written only if the first item gave a sentence, so a rare item
            // alone starts the text properly.
            if (!text.empty()) text += u"また、";
            text += Concat(u"まれに", item->Nickname(), u"を盗むことが出来る。;");
        }
    }
    if (target.IsFeatureAvailable(u"ラーニング可能技")) {
        text += Concat(u"「", target.FeatureData(u"ラーニング可能技"), u"」をラーニング可能。");
    }
    return text;
}

// A destroyed unit comes back in its normal form, or with the time it had left, beside the user.
void BringBack(Pilot* user, Unit& target) {
    Unit* unit = &target;
    int timeLeft = 0;
    if (unit->IsFeatureAvailable(u"ノーマルモード")) {
        const Text form{LIndex(unit->FeatureData(u"ノーマルモード"), 1)};
        // If the named form does not exist for this unit, it comes back in the form it has. After
        // a transformation every later step must act on the new current form, hence the change of
        // pointer.
        if (unit->OtherForm(form)) {
            unit->Transform(form);
            unit = &unit->CurrentForm();
        }
    } else if (unit->IsConditionSatisfied(u"残り時間") && unit->ConditionLifetime(u"残り時間") > 0) {
        // The time left is saved here and put back after Rest, so that recovery and placing cannot
        // change it: a unit with 3 left holds 10 during those steps and ends with 3 again.
        timeLeft = unit->ConditionLifetime(u"残り時間");
        unit->AddCondition(u"残り時間", 10, -1000);
    }
    unit->FullRecover();
    unit->UsedAction = 0;
    const Unit* beside = user && user->Unit ? user->Unit : nullptr;
    // Without a user, or with a user who has no unit, the revived unit is placed from its own last
    // coordinates.
    unit->StandBy(beside ? beside->X : unit->X, beside ? beside->Y : unit->Y);
    unit->Rest();
    if (timeLeft > 0) {
        // The temporary entry may be gone by now, so it is deleted only if present, before the
        // saved time is added.
        if (unit->IsConditionSatisfied(u"残り時間")) unit->DeleteCondition(u"残り時間");
        unit->AddCondition(u"残り時間", timeLeft, -1000);
    }
    GUI::RedrawScreen();
}

}  // namespace

void ShowScoutReport(Unit& target) {
    RevealUnit(target);
    OpenWindowIfClosed();
    GUI::DisplayMessage(u"システム", ValuesReport(target));
    const Text spoils = SpoilsReport(target);
    // A unit with nothing to steal or learn gets only the message of values.
    if (!spoils.empty()) GUI::DisplayMessage(u"システム", spoils);
}

void ReviveUnit(const SpecialPowerData& power, Pilot* user, Unit& target) {
    Unit* unit = &target;
    // A power that lasts until destruction only refills the HP, leaving form, position and used
    // actions alone.
    if (power.Duration == u"破壊") {
        unit->SetHP(unit->MaxHP());
    } else {
        BringBack(user, target);
        // BringBack may have transformed the target, so the message, the animation and the
        // nickname below are taken from its current form.
        unit = &target.CurrentForm();
    }
    OpenWindowIfClosed();
    if (IsMessageDefined(*unit, u"復活")) PilotMessage(*unit, u"復活");
    if (IsAnimationDefined(*unit, u"復活")) {
        PlayAnimation(*unit, u"復活");
    } else {
        SpecialEffect(*unit, u"復活");
    }
    GUI::DisplaySysMessage(Concat(unit->Nickname(), u"は復活した。"));
}

}  // namespace qel::SpecialPowers
