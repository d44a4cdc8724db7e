// Recovery and drain each turn, repair and supply of others, the ban on repair, the converters of
// a pilot's powers into strength, and stealth.
#include "base/kana.h"
#include "script/expression.h"
#include "status/help/feature_query.h"

namespace qel::Help {
namespace {

/// "毎ターン最大XのN%分のXを…" for a value of the unit, or of the pilot when `pilotSkill`.
Text PerTurn(const FeatureQuery& q, TextView value, bool pilotSkill, TextView verb) {
    // The same word serves twice, for the maximum and for what changes. A pilot's power must be
    // named through the pilot's skill, as the unit's terms do not cover it here. Level 3 reads
    // 30%, level 1.5 reads 15%.
    const Text shown = pilotSkill ? q.PilotSkillName(value) : q.Term(value);
    return Concat(u"毎ターン最大", shown, u"の", Figure(10 * q.level), u"%分の", shown, verb);
}

FeatureText HpRecovery(const FeatureQuery& q) { return PerTurn(q, u"ＨＰ", false, u"を回復。"); }
FeatureText EnRecovery(const FeatureQuery& q) { return PerTurn(q, u"ＥＮ", false, u"を回復。"); }
// The flag sends the name through PilotSkillName, which still yields the skill's own word for a
// unit with nobody aboard.
FeatureText PlanaRecovery(const FeatureQuery& q) { return PerTurn(q, u"霊力", true, u"を回復。"); }
FeatureText HpDrain(const FeatureQuery& q) { return PerTurn(q, u"ＨＰ", false, u"を消費。"); }
FeatureText EnDrain(const FeatureQuery& q) { return PerTurn(q, u"ＥＮ", false, u"を消費。"); }
FeatureText PlanaDrain(const FeatureQuery& q) { return PerTurn(q, u"霊力", true, u"を消費。"); }

FeatureText Repair(const FeatureQuery& q) {
    const Text hp = q.Term(u"ＨＰ");
    Text text = Concat(u"他のユニットの", hp);
    if (q.level == 1) text += Concat(u"を最大", hp, u"の30%だけ回復。");
    if (q.level == 2) text += Concat(u"を最大", hp, u"の50%だけ回復。");
    if (q.level == 3) text += u"を全快。";
    return text;
}

FeatureText Supply(const FeatureQuery& q) {
    // The ban on supplying after a move is a scenario option, read at each request, so its
    // sentence comes and goes with the option.
    return Concat(u"他のユニットの", q.Term(u"ＥＮ"), u"と弾薬を全快。;", u"ただしユニットのパイロットの",
                  q.Term(u"気力"), u"は-10。",
                  Expression::IsOptionDefined(u"移動後補給不可") ? u"移動後は使用不可。" : u"");
}

FeatureText NoRepair(const FeatureQuery& q) {
    const Text hp = q.Term(u"ＨＰ");
    Text text;
    // Each word from the second on makes a sentence of its own. A leading "!" turns the meaning
    // round and is cut off by Mid: "!X" reads "X以外では", "X" reads "Xでは".
    for (int i = 2; i <= q.WordCount(); ++i) {
        const TextView way = q.Word(i);
        text += way.starts_with(u'!') ? Concat(Mid(way, 2), u"以外では") : Concat(way, u"では");
        text += Concat(hp, u"を回復出来ない。");
    }
    return text + Concat(u";ただし、", q.Term(u"スペシャルパワー"), u"や地形、母艦による回復は可能。");
}

/// The cap that a converter's level puts on the pilot's power, when a level was written.
Text ConverterCap(const FeatureQuery& q, TextView power, TextView capWord, TextView unit) {
    // What counts is whether a level was written, not its value: an unwritten level is no cap and
    // must not be shown as one. The clause brings its own ";", so callers can append it
    // unconditionally. A written 50 for 同調率 gives "上限 = 50%" after the skill's name.
    if (!q.levelGiven) return {};
    return Concat(u";（", q.PilotSkillName(power), capWord, Figure(q.level), unit, u"）");
}

FeatureText PlanaConverter(const FeatureQuery& q) {
    return Concat(q.PilotSkillName(u"霊力"), u"に合わせて各種能力が上昇する。",
                  ConverterCap(q, u"霊力", u"上限 = ", u""));
}

FeatureText AuraConverter(const FeatureQuery& q) {
    return Concat(q.PilotSkillName(u"オーラ"), u"レベルに合わせて各種能力が上昇する。",
                  ConverterCap(q, u"オーラ", u"上限レベル = ", u""));
}

FeatureText PsychicDrive(const FeatureQuery& q) {
    // The gains per level are fixed words of the text; the feature's level appears only as the
    // cap.
    return Concat(q.PilotSkillName(u"超能力"), u"レベルごとに", q.Term(u"装甲"), u"+100、", q.Term(u"運動性"), u"+5",
                  ConverterCap(q, u"超能力", u"上限レベル = ", u""));
}

FeatureText SyncDrive(const FeatureQuery& q) {
    return Concat(q.PilotSkillName(u"同調率"), u"に合わせて各種能力が上昇する。",
                  ConverterCap(q, u"同調率", u"上限 = ", u"%"));
}

FeatureText Stealth(const FeatureQuery& q) {
    // A written level replaces the default of ３. It is widened to match the full-width digits of
    // the sentence, so 5 reads ５.
    const Text range = q.levelGiven ? ToFullWidth(Figure(q.level)) : Text{u"３"};
    return Concat(u"敵から", range, u"マス以内にいない限り発見されない。", u"ただし自分から攻撃すると１ターン無効。");
}

FeatureText StealthBreaker(const FeatureQuery&) { return Text{u"敵のステルス能力を無効化する。"}; }

// The kinds must equal the feature's kind exactly, full-width letters included, or ComposerOf
// passes the row by.
constexpr FeatureTextRow kRows[] = {
    {u"ＨＰ回復", HpRecovery},
    {u"ＥＮ回復", EnRecovery},
    {u"霊力回復", PlanaRecovery},
    {u"ＨＰ消費", HpDrain},
    {u"ＥＮ消費", EnDrain},
    {u"霊力消費", PlanaDrain},
    {u"修理装置", Repair},
    {u"補給装置", Supply},
    {u"修理不可", NoRepair},
    {u"霊力変換器", PlanaConverter},
    {u"オーラ変換器", AuraConverter},
    {u"サイキックドライブ", PsychicDrive},
    {u"シンクロドライブ", SyncDrive},
    {u"ステルス", Stealth},
    {u"ステルス無効化", StealthBreaker},
};

}  // namespace

// The span only views the static table; nothing is copied or owned by the caller.
std::span<const FeatureTextRow> RecoveryFeatureTexts() { return kRows; }

}  // namespace qel::Help
