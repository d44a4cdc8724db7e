/*
 * Turns one comma-separated line into a weapon or an ability and adds it to an armament. Each
 * reader splits off the name, creates the record under it, then pulls the remaining fields from
 * left to right through one cursor, so the calls must stay in the order of the line. A missing
 * comma ends the reading with a fatal fault, while a bad value only warns and leaves a usable
 * number behind. The last field is cut into class, needed skill and needed condition by a function
 * that both readers share.
 */
#include "data/weapon_line.h"

#include <optional>

#include "base/errors.h"
#include "base/lists.h"
#include "base/numbers.h"
#include "data/fields.h"

namespace qel {

namespace {

/// What a numeric field accepts.
struct NumberRule {
    FieldLimits limits;
    // Int32 is needed where a limit lies above 32767, as the weapon power's 99999 does.
    FieldWidth width = FieldWidth::Int16;
    /// "-" stands for 0.
    bool dashIsZero = false;
};

/// The fields of one line, read from the left. A field that holds two words where a number was
/// expected lost its comma: the second word is given back as the next field.
class LineFields {
public:
    // The line and the item name are kept as views, so both must outlive this object. The readers
    // pass the name stored in the new record.
    LineFields(DataFile& file, TextView rest, TextView itemName) : file_(file), rest_(rest), name_(itemName) {}
    // After a recovery rest_ views this object's own recovered_, so a copied object would point
    // into the old one's text.
    LineFields(const LineFields&) = delete;

    /// The next field; fatal `missing` when no comma follows it.
    Text Next(TextView missing) {
        // A missing comma after one field means that the next is absent, so callers pass the
        // message for the following field: the power is fetched with the one about a missing
        // minimum range.
        const auto split = SplitAtComma(rest_);
        if (!split) file_.Fail(Concat(name_, missing));
        rest_ = split->rest;
        // A copy rather than a view, because Recover may replace the text the field came from
        // while the field is still being read.
        return Text{split->head};
    }
    // Takes everything that is left, so commas inside the class field do not cut it short.
    Text Last() const { return Text{TrimBlanks(rest_)}; }

    /// Stores the field's number, or warns `invalid` and keeps `fallback` (when given).
    void Number(TextView field, const NumberRule& rule, int& target, TextView invalid,
                std::optional<int> fallback = std::nullopt) {
        // Tested before the number is parsed, so that a permitted "-" gives 0 without a warning.
        if (rule.dashIsZero && field == u"-") {
            target = 0;
        } else if (const auto value = ParseNumber(field)) {
            target = LimitedNumber(*value, rule.limits, rule.width);
        } else {
            // The fallback goes in first and a recovery then overrides it. A maximum range of "3
            // 5" before "80,…" warns, is set to 1, then becomes 3, and the line goes on as
            // "5,80,…". Without a fallback or a second word the target keeps the value it had.
            Warn(invalid);
            if (fallback) target = *fallback;
            if (Recover(field)) target = FirstWordValue(field, rule.width);
        }
    }
    void Adaption(TextView field, Text& target, TextView invalid) {
        // One character for each of the four terrains. Another length warns and gives "----",
        // unless the comma was lost: "AABC 10" stores "AABC" and hands 10 back as the critical
        // rate.
        if (field.size() == 4) {
            target = Text{field};
            return;
        }
        Warn(invalid);
        target = u"----";
        if (Recover(field)) target = Text{LIndex(field, 1)};
    }
    void Warn(TextView message) const { file_.Warn(Concat(name_, message)); }

private:
    /// No limit applies to the first word, but it must fit the field.
    static int FirstWordValue(TextView field, FieldWidth width) {
        const int value = StrToLng(LIndex(field, 1));
        // For a 16-bit field "40000 5" throws here, whereas "120 5" stores 120 even where the
        // limit is 99.
        if (width == FieldWidth::Int16 && (value < INT16_MIN || value > INT16_MAX)) {
            throw RangeError{u"a number too large for its field"};
        }
        return value;
    }
    /// A field of several words gives its second word back to the line.
    bool Recover(TextView field) {
        if (LLength(field) <= 1) return false;
        // The new text is built in full before recovered_ is assigned, because rest_ may already
        // view recovered_ from an earlier recovery on this line. rest_ is then pointed at the new
        // text.
        recovered_ = Concat(LIndex(field, 2), u",", rest_);
        rest_ = recovered_;
        return true;
    }

    DataFile& file_;
    /// Views the line, or the text that a recovery gave back.
    TextView rest_;
    Text recovered_;
    TextView name_;
};

void ApplyClassField(DataFile& file, TextView field, Text& cls, Text& skill, Text& condition, const Text& name) {
    ClassField parts = SplitClassField(field);
    cls = std::move(parts.Class);
    skill = std::move(parts.NecessarySkill);
    condition = std::move(parts.NecessaryCondition);
    // Checked after the split, so a level inside the skill part raises no warning: "武(格闘Lv2)"
    // leaves just "武" to be tested. The class is stored either way.
    if (Contains(cls, u"Lv")) file.Warn(Concat(name, u"の属性のレベル指定が間違っています。"));
}

}  // namespace

// Works from the right end inwards. "武突<気力> (格闘)" first gives up the skill "格闘", then the
// condition "気力", and "武突" remains as the class.
ClassField SplitClassField(TextView text) {
    ClassField parts;
    TextView field = TrimBlanks(text);
    if (!field.empty() && field.back() == u')') {
        // Looked for before a plain "(", since the condition may hold brackets of its own: in
        // "武<A(B)> (C)" the first "(" belongs to the condition.
        if (const auto mark = field.find(u"> "); mark != TextView::npos) {
            const TextView tail = field.substr(mark + 2);
            const auto open = tail.find(u'(');
            // Without a "(" after the condition the skill starts at the tail's first character;
            // the closing ")" is dropped in both cases. An empty "()" fails the test below and
            // leaves the skill empty.
            const std::size_t from = open == TextView::npos ? 0 : open + 1;
            const std::size_t to = tail.size() - 1;
            if (from < to) parts.NecessarySkill = Text{tail.substr(from, to - from)};
            // The cut keeps the ">", which the condition step below looks for at the end of the
            // field.
            field = TrimBlanks(field.substr(0, mark + 1));
        } else if (const auto open = field.find(u'('); open != TextView::npos) {
            // The 2 stands for the two brackets: "武(A)" has size 4 and "(" at 1, so one character
            // is taken.
            parts.NecessarySkill = Text{TrimBlanks(field.substr(open + 1, field.size() - open - 2))};
            field = TrimBlanks(field.substr(0, open));
        }
    }
    if (!field.empty() && field.back() == u'>') {
        if (const auto open = field.find(u'<'); open != TextView::npos) {
            parts.NecessaryCondition = Text{TrimBlanks(field.substr(open + 1, field.size() - open - 2))};
            field = TrimBlanks(field.substr(0, open));
        }
    }
    if (field != u"-") parts.Class = Text{field};
    return parts;
}

WeaponData& ReadWeaponLine(DataFile& file, TextView line, Armament& armament, DefinitionFile kind) {
    const auto first = SplitAtComma(line);
    if (!first) file.Fail(u"武器データの終りには空行を置いてください。");
    if (first->head.empty()) file.Fail(u"武器名の設定が間違っています。");
    // The returned record is filled in place, so after a fatal fault further along the line it
    // stays in the armament with the fields read so far.
    WeaponData& weapon = armament.AddWeapon(first->head);
    LineFields fields{file, first->rest, weapon.Name};

    // Only an item's weapon has its minimum range limited.
    const FieldLimits minRange = kind == DefinitionFile::Item ? FieldLimits{.most = 99} : FieldLimits{};
    fields.Number(fields.Next(u"の最小射程が抜けています。"), {{.most = 99999}, FieldWidth::Int32, true}, weapon.Power,
                  u"の攻撃力の設定が間違っています。");
    fields.Number(fields.Next(u"の最大射程の設定が抜けています。"), {minRange}, weapon.MinRange,
                  u"の最小射程の設定が間違っています。", 1);
    fields.Number(fields.Next(u"の命中率の設定が抜けています。"), {{.most = 99}}, weapon.MaxRange,
                  u"の最大射程の設定が間違っています。", 1);
    fields.Number(fields.Next(u"の弾数の設定が抜けています。"), {{-999, 999}}, weapon.Precision,
                  u"の命中率の設定が間違っています。");
    fields.Number(fields.Next(u"の消費ＥＮの設定が抜けています。"), {{.most = 99}, FieldWidth::Int16, true},
                  weapon.Bullet, u"の弾数の設定が間違っています。");
    fields.Number(fields.Next(u"の必要気力が抜けています。"), {{.most = 999}, FieldWidth::Int16, true},
                  weapon.ENConsumption, u"の消費ＥＮの設定が間違っています。");
    fields.Number(fields.Next(u"の地形適応が抜けています。"), {{0, 1000}, FieldWidth::Int16, true},
                  weapon.NecessaryMorale, u"の必要気力の設定が間違っています。");
    fields.Adaption(fields.Next(u"のクリティカル率が抜けています。"), weapon.Adaption,
                    u"の地形適応の設定が間違っています。");
    fields.Number(fields.Next(u"の武器属性が抜けています。"), {{-999, 999}}, weapon.Critical,
                  u"のクリティカル率の設定が間違っています。");

    // An empty class is only a warning, unlike a missing comma before it, and the weapon is still
    // returned.
    const Text classField = fields.Last();
    if (classField.empty()) fields.Warn(u"の武器属性の設定が間違っています。");
    ApplyClassField(file, classField, weapon.Class, weapon.NecessarySkill, weapon.NecessaryCondition, weapon.Name);
    return weapon;
}

AbilityData& ReadAbilityLine(DataFile& file, TextView line, Armament& armament, DefinitionFile kind) {
    const auto first = SplitAtComma(line);
    if (!first) {
        file.Fail(kind == DefinitionFile::Unit ? u"アビリティデータの終りに空行を置いてください。"
                                               : u"アビリティデータの終りには空行を置いてください。");
    }
    if (first->head.empty()) file.Fail(u"アビリティ名の設定が間違っています。");
    AbilityData& ability = armament.AddAbility(first->head);
    // An ability line has no minimum range; its one range field goes to MaxRange.
    ability.MinRange = 0;
    LineFields fields{file, first->rest, ability.Name};

    // Not const, because SetEffect trims the text in place. A RecordError from there passes
    // through to the caller, with the ability already added.
    Text effects = fields.Next(u"の射程の設定が抜けています。");
    ability.SetEffect(effects);
    fields.Number(fields.Next(u"の回数の設定が抜けています。"), {{.most = 99}, FieldWidth::Int16, true},
                  ability.MaxRange, u"の射程の設定が間違っています。");
    fields.Number(fields.Next(u"の消費ＥＮの設定が抜けています。"), {{.most = 99}, FieldWidth::Int16, true},
                  ability.Stock, u"の回数の設定が間違っています。");
    fields.Number(fields.Next(u"の必要気力の設定が抜けています。"), {{.most = 999}, FieldWidth::Int16, true},
                  ability.ENConsumption, u"の消費ＥＮの設定が間違っています。");
    fields.Number(fields.Next(u"のアビリティ属性の設定が抜けています。"), {{0, 1000}, FieldWidth::Int16, true},
                  ability.NecessaryMorale, u"の必要気力の設定が間違っています。");

    const Text classField = fields.Last();
    if (classField.empty()) fields.Warn(u"のアビリティ属性の設定が間違っています。");
    ApplyClassField(file, classField, ability.Class, ability.NecessarySkill, ability.NecessaryCondition, ability.Name);
    return ability;
}

}  // namespace qel
