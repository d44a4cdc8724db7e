// Other forms and units that a unit is tied to, dominion over other characters, and the kinds of
// unit that a fixed sentence describes.
#include "data/pilot_data_list.h"
#include "data/unit_data.h"
#include "status/help/feature_query.h"
#include "support/error_report.h"
#include "units/unit.h"

namespace qel::Help {
namespace {

/// A form's own name without the period it belongs to.
Text WithoutPeriod(TextView name) {
    const TextView last = Right(name, 5);
    if (last == u"(前期型)" || last == u"(後期型)") return Text{DropRight(name, 5)};
    if (last == u"・前期型)") return Concat(DropRight(name, 5), u")");
    return Text{name};
}

enum class PeriodTrim { Always, NameOnly };

/// The name under which a form is shown: its nickname when that differs from the unit's own,
/// else its definition's name. A word that no definition holds is shown as written.
Text FormName(const FeatureQuery& q, TextView form, PeriodTrim trim = PeriodTrim::Always) {
    const UnitData* data = Qel::UnitDefList().Item(form);
    if (!data) return Text{form};
    Text nick = data->Nickname();
    if (nick != q.unit.Nickname()) return trim == PeriodTrim::Always ? WithoutPeriod(nick) : nick;
    return WithoutPeriod(data->Name);
}

/// A unit's nickname, or the word itself when it names no definition.
Text UnitName(TextView name) {
    const UnitData* data = Qel::UnitDefList().Item(name);
    return data ? data->Nickname() : Text{name};
}

bool IsFormUsable(Unit& unit, TextView form) {
    if (!Qel::UnitDefList().IsDefined(form)) return false;
    Unit* other = unit.OtherForm(form);
    return other && other->IsAvailable();
}

FeatureText Transformation(const FeatureQuery& q) {
    const TextView verb = q.unit.IsHero() ? u"変化" : u"変形";
    if (q.WordCount() < 3) return Concat(u"<B>", FormName(q, q.Word(2)), u"</B>に", verb, u"。");
    Text text = Concat(u"以下の形態に", verb, u"; ");
    for (int i = 2; i <= q.WordCount(); ++i) {
        if (IsFormUsable(q.unit, q.Word(i))) text += Concat(FormName(q, q.Word(i), PeriodTrim::NameOnly), u"  ");
    }
    return text;
}

FeatureText PartsSeparation(const FeatureQuery& q) {
    Text text = Concat(u"パーツを分離し", FormName(q, q.Word(2)), u"に変形。");
    if (q.levelGiven) text += Concat(u";ユニット破壊時に", Figure(10 * q.level), u"%の確率で発動。");
    return text;
}

FeatureText PartsCombination(const FeatureQuery& q) {
    return Concat(u"パーツと合体し", FormName(q, q.data), u"に変形。");
}

/// When the hyper form comes: at a morale, at a quarter of the HP, or either.
Text HyperCondition(const FeatureQuery& q) {
    const Text morale = Concat(q.Term(u"気力"), Figure(100 + 10 * q.level));
    if (Contains(q.data, u"気力発動")) return morale + u"で特殊形態";
    const Text hp = q.Term(u"ＨＰ");
    const Text when = q.level <= 5 ? Concat(morale, u"、", u"もしくは", hp) : hp;
    return Concat(when, u"が最大", hp, u"の1/4以下で特殊形態");
}

FeatureText HyperMode(const FeatureQuery& q) {
    const Text form = FormName(q, q.Word(2));
    const Text shown = form != q.unit.Nickname() ? Concat(u"<B>", form, u"</B>") : Text{};
    return Concat(HyperCondition(q), shown, u"に", Contains(q.data, u"自動発動") ? u"自動" : u"",
                  q.unit.IsHero() ? u"変身。" : u"変形。");
}

FeatureText Combination(const FeatureQuery& q) {
    const TextView verb = q.unit.IsHero() ? u"変化。" : u"変形。";
    if (q.WordCount() < 4) return Concat(UnitName(q.Word(3)), u"と合体し", UnitName(q.Word(2)), u"に", verb);
    Text text = Concat(u"以下のユニットと合体し<B>", UnitName(q.Word(2)), u"</B>に", verb, u"; ");
    for (int i = 3; i <= q.WordCount(); ++i) text += Concat(UnitName(q.Word(i)), u"  ");
    return text;
}

FeatureText Separation(const FeatureQuery& q) {
    Text text{u"以下のユニットに分離。; "};
    for (int i = 2; i <= q.WordCount(); ++i) text += Concat(UnitName(q.Word(i)), u"  ");
    return text;
}

FeatureText Instability(const FeatureQuery& q) {
    return Concat(q.Term(u"ＨＰ"), u"が最大値の1/4以下になると暴走する。");
}

/// A dominated pilot's nickname; none, after telling the player, for a pilot nobody defined.
std::optional<Text> DominatedName(TextView pilot) {
    if (const PilotData* data = Qel::PilotDefList().Item(pilot)) return data->Nickname();
    GUI::ErrorMessage(Concat(u"支配対象のパイロット「", pilot, u"」のデータが定義されていません"));
    return std::nullopt;
}

FeatureText Dominion(const FeatureQuery& q) {
    if (q.WordCount() == 2) {
        const auto name = DominatedName(q.Word(2));
        if (!name) return std::nullopt;
        return *name + u"の存在を維持し、仕えさせている。";
    }
    Text text{u"以下のユニットの存在を維持し、仕えさせている。;"};
    for (int i = 2; i <= q.WordCount(); ++i) {
        const auto name = DominatedName(q.Word(i));
        if (!name) return std::nullopt;
        text += *name + u"  ";
    }
    return text;
}

FeatureText Carrier(const FeatureQuery&) { return Text{u"他のユニットを格納し、修理・運搬可能。"}; }
FeatureText NotStorable(const FeatureQuery&) { return Text{u"母艦に格納することが出来ない。"}; }
FeatureText Ambidextrous(const FeatureQuery&) { return Text{u"両手に武器を装備可能。"}; }
FeatureText Squad(const FeatureQuery&) { return Text{u"複数のユニットによって構成された部隊ユニット。"}; }
FeatureText Summoned(const FeatureQuery&) { return Text{u"召喚されたユニット。"}; }

constexpr FeatureTextRow kRows[] = {
    {u"変形", Transformation},
    {u"パーツ分離", PartsSeparation},
    {u"パーツ合体", PartsCombination},
    {u"ハイパーモード", HyperMode},
    {u"合体", Combination},
    {u"分離", Separation},
    {u"不安定", Instability},
    {u"支配", Dominion},
    {u"母艦", Carrier},
    {u"格納不可", NotStorable},
    {u"両手利き", Ambidextrous},
    {u"部隊ユニット", Squad},
    {u"召喚ユニット", Summoned},
};

}  // namespace

std::span<const FeatureTextRow> FormFeatureTexts() { return kRows; }

}  // namespace qel::Help
