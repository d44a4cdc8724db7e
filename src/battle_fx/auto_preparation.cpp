// The readying of a weapon shown by the engine itself: what the unit draws, from the weapon's
// name, its letters or the item in its hands.
#include <optional>

#include "battle_fx/animation_requests.h"
#include "battle_fx/auto_effects.h"
#include "battle_fx/effect.h"
#include "battle_fx/held_items.h"
#include "battle_fx/weapon_classes.h"
#include "battle_fx/weapon_rules.h"
#include "data/unit_data.h"
#include "data/weapon_data.h"
#include "script/expression.h"
#include "support/settings.h"
#include "units/unit.h"

namespace qel::Effect {
namespace {

// Separate from the test of the same name for hits, as each lives in its own unnamed namespace. ２連
// and 連装 are not here, so they do not make the unit draw two weapons.
const Test kDual = Contains({u"ダブル", u"ツイン", u"双", u"二刀"});

// 機銃 also ends in 銃, hence the exclusion.
const Test kHandGunWord =
    Contains({u"ライフル", u"バズーカ"}) || EndsWith({u"ガン"}) || (EndsWith({u"銃"}) && !EndsWith({u"機銃"}));

const Test kFewStrikes = [](const Strike& s) { return CountAttack(*s.unit, s.w) < 4; };

// Size words come first, then the strike count. ツインビームライフル with 2 strikes gives ダブルビームライフル; with 4
// it fails all the kFewStrikes rows and ends as マシンガン.
const Rule<TextView> kBeamGuns[] = {
    {ClassHas({u"Ｍ"}), u"ＭＡＰバスタービームライフル"},
    {Contains({u"ハイメガ", u"バスター", u"大"}) || BeginsWith({u"ギガ"}), u"バスタービームライフル"},
    {Contains({u"メガ", u"ハイ", u"バズーカ"}) && Contains({u"ライフル"}), u"バスタービームライフル"},
    {Contains({u"メガ", u"ハイ", u"バズーカ"}) && kDual, u"ダブルビームランチャー"},
    {Contains({u"メガ", u"ハイ", u"バズーカ"}), u"ビームランチャー"},
    {kFewStrikes && Contains({u"ピストル", u"ミニ", u"小"}), u"レーザーガン"},
    {kFewStrikes && kDual, u"ダブルビームライフル"},
    {kFewStrikes, u"ビームライフル"},
    {{}, u"マシンガン"},
};

// サブマシンガン must come before マシンガン, and ボウガン before the row that takes any name ending in ガン. A name
// that matches nothing has no fallback row here, and GunType then clears the held type.
const Rule<TextView> kGuns[] = {
    {Contains({u"弓", u"ショートボウ", u"ロングボウ"}), u"弓"},
    {Contains({u"クロスボウ", u"ボウガン"}), u"クロスボウ"},
    {Contains({u"バズーカ"}), u"バズーカ"},
    {Contains({u"サブマシンガン"}), u"サブマシンガン"},
    {Contains({u"マシンガン", u"機関銃"}) && Contains({u"ヘビー", u"重"}), u"ヘビーマシンガン"},
    {Contains({u"マシンガン", u"機関銃"}), u"マシンガン"},
    {Contains({u"ガトリング"}), u"ガトリング"},
    {Contains({u"ピストル", u"拳銃"}), u"ピストル"},
    {Contains({u"リボルバー", u"リボルヴァー"}), u"リボルバー"},
    {Contains({u"ショットガン", u"ライアットガン"}), u"ショットガン"},
    {Contains({u"スーパーガン"}), u"スーパーガン"},
    {Contains({u"スーパーキャノン"}), u"スーパーキャノン"},
    {Contains({u"ライフル"}) || (EndsWith({u"銃"}) && !EndsWith({u"機銃"})) || EndsWith({u"ガン"}), u"ライフル"},
    {Contains({u"消火器"}), u"消火器"},
    {Contains({u"放水", u"放射器"}), u"放水銃"},
};

// A blade of light is drawn in the colour of its energy.
const Rule<TextView> kBladeColours[] = {
    {Contains({u"ビーム"}), u"ピンク"},
    {Contains({u"プラズマ"}), u"グリーン"},
    {Contains({u"レーザー"}), u"ブルー"},
    {Contains({u"ライト"}), u"イエロー"},
};

/// What the unit holds: a type, nothing (the held type is cleared), or the held type left alone.
struct Readied {
    enum Outcome { Shown, Cleared, Untouched } outcome;
    Text type;
};

Readied GunType(const Strike& strike) {
    // Only whether it is a beam matters here, not its colour.
    Text colour;
    // Both conditions are needed for the beam table. A beam whose name has no hand-gun word is
    // looked up among the ordinary guns.
    const TextView* type = BeamColor(strike.name, strike.classes, colour) && kHandGunWord(strike)
                               ? FirstMatch(kBeamGuns, strike)
                               : FirstMatch(kGuns, strike);
    if (type == nullptr) return {Readied::Cleared, {}};
    return {Readied::Shown, Text{*type}};
}

Readied ReadiedWeapon(const Strike& strike) {
    if (!ClassHas({u"武", u"突", u"接", u"実"})(strike)) return GunType(strike);
    const Text type = WeaponType(strike.name, strike.classes);
    // A shuriken is thrown from an empty hand; what was held before stays held.
    if (type == u"手裏剣") return {Readied::Untouched, {}};
    if (!type.empty()) return {Readied::Shown, type};
    // Only the letter 武 falls back on the item in the unit's hands.
    if (ClassHas({u"武"})(strike)) {
        Text held = HeldItemType(*strike.unit);
        if (held.empty()) return {Readied::Cleared, {}};
        return {Readied::Shown, std::move(held)};
    }
    // Thrusting or touching weapons without a known type empty the hands. What is left has only 実
    // and may still be a gun.
    if (ClassHas({u"突", u"接"})(strike)) return {Readied::Cleared, {}};
    return GunType(strike);
}

bool ShowsNoReadying(Unit& unit) {
    if (unit.Data != nullptr && unit.Data->Transportation == u"空") return true;
    if (Expression::IsOptionDefined(u"等身大基準") && !unit.IsHero()) return true;
    return (!Qel::WeaponAnimation && !Qel::ExtendedAnimation) || Expression::IsOptionDefined(u"武器準備アニメ非表示");
}

// For the type ビームサーベル and a name with ツイン and レーザー this gives ビームサーベル準備 ブルー 二刀流. The type decides
// whether a colour is looked up, the name decides which one.
Text ReadyingRequest(const Strike& strike, TextView type) {
    Text request = Concat(type, u"準備");
    if (qel::Contains(type, u"ビームサーベル") || qel::Contains(type, u"ビームカッター") ||
        IsOneOf(type, {u"ビームナイフ", u"ライトセイバー"})) {
        if (const TextView* colour = FirstMatch(kBladeColours, strike)) request += Concat(u" ", *colour);
    }
    if (Contains({u"高周波", u"電磁"})(strike)) request += u" BeamSaber.wav";
    if (kDual(strike)) request += u" 二刀流";
    return request;
}

}  // namespace

void PrepareWeaponAnimation(Unit& unit, int w) {
    // Leaves HeldWeaponType as it was, unlike the exit below.
    if (Expression::IsOptionDefined(u"戦闘アニメ非自動選択")) return;
    if (ShowsNoReadying(unit)) {
        // HitAnimation reads the held type for charges, so a value from an earlier weapon must not
        // survive here.
        HeldWeaponType.clear();
        return;
    }
    const Text name = unit.WeaponNickname(w);
    const Strike strike{.name = name, .classes = unit.Weapon(w).Class, .unit = &unit, .w = w};
    const Readied readied = ReadiedWeapon(strike);
    if (readied.outcome == Readied::Untouched) return;
    // Stored before the next exit on purpose: a cleared result carries an empty type, and this
    // assignment is what clears the held one.
    HeldWeaponType = readied.type;
    if (readied.outcome == Readied::Cleared) return;
    RequestAnimation(ReadyingRequest(strike, readied.type));
}

}  // namespace qel::Effect
