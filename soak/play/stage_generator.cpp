/*
 * Writes a whole stage as text: random records for units, pilots and special powers, a map, and an
 * event script. MakeCast settles the names and the map size first; the writers of records and
 * script then draw from that one Cast, so the units, pilots and powers they name have records in
 * the same stage. Small helpers make fields, which are joined into lines and records, and
 * GenerateStage gathers the results into files. All chance comes from the one generator passed
 * down by reference, so adding, dropping or moving a draw changes what a seed yields from there
 * on.
 */
#include "play/stage_generator.h"

#include <algorithm>
#include <string>

#include "play/engine_names.h"

namespace qel::soak {
namespace {

// Both ends can come up. Low must not exceed high, as the distribution requires.
int Between(Random& random, int low, int high) { return std::uniform_int_distribution<int>{low, high}(random); }
// The draw runs from 1 to 100, so 0 percent never succeeds and 100 always does; 35 succeeds on a
// draw of 1 to 35.
bool Chance(Random& random, int percent) { return Between(random, 1, 100) <= percent; }
Text Num(int n) { return FromUtf8(std::to_string(n)); }

// Entries are equally likely, so a table gives a value more weight by repeating it. The list must
// not be empty, or the draw would run from 0 to -1. The result is a copy, and a single letter when
// the list is a TextView.
template <typename List>
auto Pick(Random& random, const List& list) {
    return list[static_cast<std::size_t>(Between(random, 0, static_cast<int>(std::size(list)) - 1))];
}

// Zero counts as positive and gives "+0"; a negative number already brings its own sign.
Text Signed(int n) { return n >= 0 ? Concat(u"+", Num(n)) : Num(n); }

constexpr TextView kSides[] = {u"味方", u"敵", u"中立", u"ＮＰＣ"};
// 陸 and 陸空 stand here twice, so each comes up two times in ten and the others once.
constexpr TextView kTransport[] = {u"陸", u"陸",   u"空",   u"陸空",   u"陸空",
                                   u"水", u"陸水", u"宇宙", u"空宇宙", u"陸空水宇宙"};
constexpr TextView kSizes[] = {u"SS", u"S", u"M", u"L", u"LL", u"XL"};
constexpr TextView kPersonalities[] = {u"普通", u"強気", u"超強気", u"弱気", u"機械"};
constexpr TextView kPowerTargets[] = {u"自分", u"味方", u"全味方", u"破壊味方", u"敵", u"全敵", u"任意", u"全"};
constexpr TextView kDurations[] = {u"攻撃", u"防御", u"戦闘終了", u"移動", u"ターン"};
constexpr TextView kConditions[] = {u"攻撃力ＵＰ", u"防御力ＵＰ", u"運動性ＵＰ", u"移動力ＵＰ", u"狂戦士",
                                    u"行動不能",   u"装甲劣化",   u"混乱",       u"石化",       u"麻痺"};
constexpr TextView kTerrainWords[] = {u"陸", u"空", u"水", u"宇宙", u"地中", u"水中", u"平地", u"森林", u"海"};
// The enemy's turn label compares with "greater than", so turn 40 is still played and the enemy's
// turn in turn 41 ends the stage.
constexpr int kMaxTurns = 40;
/// Plain land mostly, so that units meet; every other terrain of the system data now and then.
constexpr int kTerrains[] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 2, 2, 3, 4, 5, 6, 7, 8, 9, 10};

/// What the stage is made of, named before anything is written, so that every part can refer to
/// the others (a feature names another unit, an event names a pilot).
struct Cast {
    std::vector<Text> units;
    std::vector<Text> pilots;
    /// Pilots that come only with the units whose features name them, never created on their own.
    std::vector<Text> crewOnly;
    /// Pilots not yet placed: each Create takes a fresh one while there are any.
    mutable std::size_t nextPilot = 0;
    // Pilot records and the SpecialPower command both draw from these names, and each name gets
    // its own record.
    std::vector<Text> powers;
    int width = 0;
    int height = 0;
};

Text Adaption(Random& random) {
    // Mostly fit to fight, so that battles happen; now and then a terrain where it cannot.
    constexpr TextView kRanks = u"SAAAAAAAAAABBC-";
    Text adaption;
    // Four separate draws of one letter each, giving something like "AABA". The repeated letters
    // in kRanks set the odds.
    for (int i = 0; i < 4; ++i) adaption += Pick(random, kRanks);
    return adaption;
}

// Half the time empty, otherwise Lv1 to Lv9, so callers can append it to a name without a test.
Text Level(Random& random) { return Chance(random, 50) ? Concat(u"Lv", Num(Between(random, 1, 9))) : Text{}; }

/// A few words of data for a feature: numbers mostly, then terrains, attribute codes and the cast.
Text DataWords(Random& random, const Cast& cast) {
    const int count = Between(random, 1, 3);
    Text data;
    for (int i = 0; i < count; ++i) {
        if (i > 0) data += u" ";
        // Ten equal chances: 0 to 4 give a number, 5 and 6 a terrain word, 7 and 8 an attribute
        // code, and 9 a unit name.
        const int kind = Between(random, 0, 9);
        if (kind < 5) {
            data += Num(Between(random, -50, 3000));
        } else if (kind < 7) {
            data += Pick(random, kTerrainWords);
        } else if (kind < 9) {
            data += Pick(random, Names().attributes);
        } else {
            data += Pick(random, cast.units);
        }
    }
    return data;
}

/// The data of a feature that ties a unit to other forms, in the shape its kind reads.
Text FormData(Random& random, const Cast& cast, TextView kind) {
    // The two units are drawn independently, so they can be the same one, or the very unit whose
    // record is being written. Both draws happen before the kind is looked at, even where neither
    // name is used.
    const Text a = Pick(random, cast.units);
    const Text b = Pick(random, cast.units);
    // These two kinds repeat their own name as the first word of the data: 変形 with units 3 and 1
    // gives "変形 機体3 機体1".
    if (kind == u"変形" || kind == u"分離") return Concat(kind, u" ", a, u" ", b);
    if (kind == u"合体") return Concat(u"合体 ", a, u" ", b, u" ", Pick(random, cast.units));
    if (kind == u"ハイパーモード") return Concat(Num(Between(random, 100, 150)), u" ", a);
    // The first word here is 分離, not the kind itself as in the case of 変形.
    if (kind == u"パーツ分離") return Concat(u"分離 ", a);
    if (kind == u"ノーマルモード" || kind == u"パーツ合体") return a;
    // Pilots of their own: one already in play would be taken from the unit it sits in.
    if (kind == u"追加パイロット" || kind == u"追加サポート") return Pick(random, cast.crewOnly);
    return Concat(a, u" ", b);
}

Text Feature(Random& random, const Cast& cast) {
    const TextView kind = Pick(random, Names().features);
    // The level belongs to the name and so comes before the equals sign, as in a kind followed by
    // "Lv3=" and its data.
    Text element = Concat(kind, Level(random));
    // Forms name other units; data of any other kind would only have them refused at creation.
    if (std::find(std::begin(kFormFeatures), std::end(kFormFeatures), kind) != std::end(kFormFeatures)) {
        return Concat(element, u"=", FormData(random, cast, kind));
    }
    // Outside the form kinds the data is free: about a third of the features get random words, the
    // rest stand alone.
    return Chance(random, 35) ? Concat(element, u"=", DataWords(random, cast)) : element;
}

/// A unit that transforms, combines, splits or carries others.
Text FormFeature(Random& random, const Cast& cast) {
    const TextView kind = Pick(random, kFormFeatures);
    // 母艦 is written bare. The other kinds need data, and the shape of it depends on the kind.
    return kind == u"母艦" ? Text{kind} : Concat(kind, u"=", FormData(random, cast, kind));
}

Text FeatureLine(Random& random, const Cast& cast) {
    const int count = Between(random, 0, 5);
    // This settles only half of the cases with no ordinary features; the other half may still get
    // a form feature below.
    if (count == 0 && !Chance(random, 50)) return u"特殊能力なし";
    Text line = u"特殊能力";
    if (Chance(random, 40)) line = Concat(line, u", ", FormFeature(random, cast));
    for (int i = 0; i < count; ++i) line = Concat(line, u", ", Feature(random, cast));
    // With a count of 0 and no form feature drawn, the line is still the bare heading, which is
    // replaced by the wording for none.
    return line == u"特殊能力" ? Text{u"特殊能力なし"} : line;
}

// Up to four codes run together without a separator, each with a one in five chance of a level
// from L1 to L5. No codes at all gives "-", so the field is never blank.
Text AttributeClass(Random& random) {
    Text code;
    const int count = Between(random, 0, 4);
    for (int i = 0; i < count; ++i) {
        code += Pick(random, Names().attributes);
        if (Chance(random, 20)) code = Concat(code, u"L", Num(Between(random, 1, 5)));
    }
    return code.empty() ? Text{u"-"} : code;
}

// Half the time the field is "-" in place of a number from the range.
Text Optional(Random& random, int low, int high) {
    return Chance(random, 50) ? Text{u"-"} : Num(Between(random, low, high));
}

Text WeaponLine(Random& random, int n) {
    // Drawn first because the next field adds 0 to 4 to it, so the upper figure never falls below
    // the lower: 2 and a draw of 3 give "2, 5".
    const int minimum = Between(random, 1, 2);
    return Concat(u"武器", Num(n), u", ", Num(Between(random, 300, 4500)), u", ", Num(minimum), u", ",
                  Num(minimum + Between(random, 0, 4)), u", ", Signed(Between(random, -20, 30)), u", ",
                  Optional(random, 1, 10), u", ", Optional(random, 5, 60), u", ", Optional(random, 100, 130), u", ",
                  Adaption(random), u", ", Signed(Between(random, 0, 30)), u", ", AttributeClass(random));
}

Text AbilityEffects(Random& random, const Cast& cast) {
    Text effects;
    const int count = Between(random, 1, 3);
    for (int i = 0; i < count; ++i) {
        if (i > 0) effects += u" ";
        const TextView type = Pick(random, Names().abilityEffects);
        effects = Concat(effects, type, Level(random));
        // These three types name a condition or a pilot skill, half and half, while the two below
        // name a unit of the cast. The remaining types go without data.
        if (type == u"状態" || type == u"付加" || type == u"強化") {
            effects =
                Concat(effects, u"=", Chance(random, 50) ? Pick(random, kConditions) : Pick(random, Names().skills));
        } else if (type == u"召喚" || type == u"変身") {
            effects = Concat(effects, u"=", Pick(random, cast.units));
        }
    }
    return effects;
}

Text AbilityLine(Random& random, const Cast& cast, int n) {
    return Concat(u"能力", Num(n), u", ", AbilityEffects(random, cast), u", ", Num(Between(random, 0, 4)), u", ",
                  Optional(random, 1, 5), u", ", Optional(random, 5, 40), u", ", Optional(random, 100, 120), u", ",
                  AttributeClass(random));
}

// The lines must keep this order, since they carry no labels until the feature line. The number n
// goes only into the reading after the name, which keeps the readings distinct.
Text UnitRecord(Random& random, const Cast& cast, const Text& name, int n) {
    Text record = Concat(name, u"\n", name, u", きたい", Num(n), u", 汎用, ", Num(Between(random, 1, 2)), u", ",
                         Num(Between(random, 0, 2)), u"\n");
    record = Concat(record, Pick(random, kTransport), u", ", Num(Between(random, 3, 7)), u", ", Pick(random, kSizes),
                    u", ", Num(Between(random, 100, 5000)), u", ", Num(Between(random, 10, 200)), u"\n");
    record = Concat(record, FeatureLine(random, cast), u"\n");
    record = Concat(record, Num(Between(random, 800, 6000)), u", ", Num(Between(random, 50, 250)), u", ",
                    Num(Between(random, 400, 1600)), u", ", Num(Between(random, 50, 130)), u"\n");
    record = Concat(record, Adaption(random), u", unit.bmp\n");
    // At least one weapon is written, while abilities may be missing altogether.
    const int weapons = Between(random, 1, 5);
    for (int w = 1; w <= weapons; ++w) record = Concat(record, WeaponLine(random, w), u"\n");
    const int abilities = Between(random, 0, 3);
    // The "===" line is written only when abilities follow it. Their numbering starts again at 1,
    // apart from that of the weapons.
    if (abilities > 0) {
        record += u"===\n";
        for (int a = 1; a <= abilities; ++a) record = Concat(record, AbilityLine(random, cast, a), u"\n");
    }
    // The extra line break leaves a blank line between this record and the next.
    return Concat(record, u"\n");
}

Text SkillLine(Random& random, const Cast& cast) {
    const int count = Between(random, 0, 5);
    if (count == 0) return u"特殊能力なし";
    Text line = u"特殊能力";
    for (int i = 0; i < count; ++i) {
        // One word of data at most: the one-line form takes no blanks.
        Text skill = Concat(Pick(random, Names().skills), Level(random));
        if (Chance(random, 15)) skill = Concat(skill, u"=", Pick(random, cast.pilots));
        // Skills are drawn independently, so a name can stand twice in one line. The number after
        // each is drawn separately from the level in its name.
        line = Concat(line, u", ", skill, u", ", Num(Between(random, 1, 5)));
    }
    return line;
}

Text PowersLine(Random& random, const Cast& cast) {
    // With a count of 0 the line ends after this number, without a trailing comma.
    Text line = Concat(u"ＳＰ, ", Num(Between(random, 20, 90)));
    const int count = Between(random, 0, 5);
    for (int i = 0; i < count; ++i)
        line = Concat(line, u", ", Pick(random, cast.powers), u", ", Num(Between(random, 1, 6)));
    return line;
}

Text PilotRecord(Random& random, const Cast& cast, const Text& name, int n) {
    Text record = Concat(name, u"\n", name, u", ぱいろっと", Num(n), u", ", Chance(random, 50) ? u"男性" : u"女性",
                         u", 汎用, ", Adaption(random), u", ", Num(Between(random, 10, 120)), u"\n");
    record = Concat(record, SkillLine(random, cast), u"\n");
    // Each of the six numbers leaves a comma behind it, so the personality added next closes the
    // same line.
    for (int i = 0; i < 6; ++i) record = Concat(record, Num(Between(random, 80, 180)), u", ");
    record = Concat(record, Pick(random, kPersonalities), u"\n", PowersLine(random, cast), u"\n");
    return Concat(record, u"pilot.bmp, -\n\n");
}

Text PowerEffect(Random& random, bool instant) {
    // An instant power takes only instant effects. A lasting one still takes an instant effect
    // three times in ten, so the two sorts get mixed in one record. For an instant power the 30
    // percent draw is skipped.
    const TextView type = instant || Chance(random, 30) ? Pick(random, Names().instantPowerEffects)
                                                        : Pick(random, Names().lastingPowerEffects);
    return Concat(type, Chance(random, 70) ? Concat(u"Lv", Num(Between(random, 1, 100))) : Text{});
}

Text PowerRecord(Random& random, const Text& name) {
    // Decided once for the record, so that the duration word and the choice of effects agree: an
    // instant power is marked 即効, any other gets a drawn duration.
    const bool instant = Chance(random, 50);
    Text record = Concat(name, u", ぱわー\n", name.substr(0, 2), u", ", Num(Between(random, 1, 60)), u", ",
                         Pick(random, kPowerTargets), u", ", instant ? TextView{u"即効"} : Pick(random, kDurations),
                         u", -, -, -\n");
    const int count = Between(random, 1, 3);
    for (int i = 0; i < count; ++i) record = Concat(record, i > 0 ? u" " : u"", PowerEffect(random, instant));
    return Concat(record, u"\n試験用のスペシャルパワー\n\n");
}

Text MapFile(Random& random, const Cast& cast) {
    Text map = Concat(u"MapData,\"試験場\",", Num(cast.width), u",", Num(cast.height), u"\r\n");
    // One line for each square, as many as the header's width times height: a map of 6 by 5 gets
    // 30.
    for (int i = 0; i < cast.width * cast.height; ++i) map = Concat(map, Num(Pick(random, kTerrains)), u",0\r\n");
    return map;
}

// Squares count from 1 and include the last column and row. Nothing here looks at the terrain or
// at who already stands there.
Text Square(Random& random, const Cast& cast) {
    return Concat(Num(Between(random, 1, cast.width)), u" ", Num(Between(random, 1, cast.height)));
}

Text CreateLine(Random& random, const Cast& cast, TextView side) {
    // The opening creates at most 5 + 6 + 2 = 13 units and the cast has at least 16 pilots, so no
    // pilot repeats there. Later lines use up the rest, then fall back to repeats. The index moves
    // on when a line is written, not when the script runs it.
    const Text pilot = cast.nextPilot < cast.pilots.size() ? cast.pilots[cast.nextPilot++] : Pick(random, cast.pilots);
    return Concat(u"Create ", side, u" ", Pick(random, cast.units), u" ", Num(Between(random, 0, 3)), u" ", pilot, u" ",
                  Num(Between(random, 1, 30)), u" ", Square(random, cast), u"\n");
}

/// One command that changes the battle under the player's feet. A new map (the last case) only
/// after an attack: at the start of a turn it would start the turn again, for ever.
Text EventCommand(Random& random, const Cast& cast, bool newMap) {
    // Drawn from the whole cast, so a command may name a pilot who is not on the map at that
    // moment. Both names are drawn even for commands that use only one or neither.
    const Text pilot = Pick(random, cast.pilots);
    const Text unit = Pick(random, cast.units);
    // 20 can be drawn only when newMap is set, and it is the only value that reaches the default
    // case. A new command needs a case number below 20 and both bounds moved up.
    switch (Between(random, 0, newMap ? 20 : 19)) {
        case 0: return Concat(u"Transform ", pilot, u" ", unit, u"\n");
        case 1: return Concat(u"RemoveUnit ", pilot, u"\n");
        case 2: return Concat(u"Destroy ", pilot, u"\n");
        case 3: return Concat(u"Escape ", pilot, u"\n");
        case 4: return Concat(u"ChangeParty ", pilot, u" ", Pick(random, kSides), u"\n");
        case 5: return CreateLine(random, cast, Pick(random, kSides));
        case 6: return Concat(u"Split ", pilot, u"\n");
        case 7: return Concat(u"Combine ", pilot, u" ", unit, u"\n");
        case 8: return Concat(u"RecoverHP ", pilot, u" ", Num(Between(random, -50, 100)), u"\n");
        // The range reaches below zero, so negative amounts are tried too.
        case 9:
            return Concat(u"SetStatus ", pilot, u" ", Pick(random, kConditions), u" ", Num(Between(random, 1, 3)),
                          u"\n");
        case 10: return Concat(u"SpecialPower ", pilot, u" ", Pick(random, cast.powers), u"\n");
        case 11: return u"QuickLoad\n";
        case 12:
            return Concat(u"SetSkill ", pilot, u" ", Pick(random, Names().skills), u" ", Num(Between(random, 0, 5)),
                          u"\n");
        case 13: return Concat(u"Move ", pilot, u" ", Square(random, cast), u"\n");
        case 14: return Concat(u"Launch ", pilot, u" ", Square(random, cast), u"\n");
        case 15: return Concat(u"Leave ", pilot, u"\n");
        case 16: return Concat(u"GetOff ", pilot, u"\n");
        case 17: return Concat(u"RecoverEN ", pilot, u" ", Num(Between(random, -50, 100)), u"\n");
        case 18: return Concat(u"IncreaseMorale ", pilot, u" ", Num(Between(random, -30, 30)), u"\n");
        case 19: return Concat(u"Unit ", unit, u" ", Num(Between(random, 0, 3)), u"\n");
        default:
            // The map change is followed at once by the creation of one ally and one enemy, so the
            // script does not leave the changed map without new units.
            return Concat(u"ChangeMap stage.map\n", CreateLine(random, cast, u"味方"), CreateLine(random, cast, u"敵"));
    }
}

// The first line runs each time the label is raised. The one to three commands after it each sit
// behind their own random test, so one raising may run several of them or none. What a command
// does is fixed here; only whether it runs is left to play.
Text EventLabel(Random& random, const Cast& cast, TextView label, TextView firstLine, bool newMap = false) {
    Text body = Concat(label, u":\n", firstLine);
    const int commands = Between(random, 1, 3);
    for (int i = 0; i < commands; ++i) {
        body = Concat(body, u"If Random(", Num(Between(random, 2, 8)), u") = 1 Then\n",
                      EventCommand(random, cast, newMap), u"EndIf\n");
    }
    return Concat(body, u"Exit\n");
}

Text EventFile(Random& random, const Cast& cast) {
    // Both variables are declared before any label counts with them, and the map is loaded before
    // the units are created on its squares.
    Text script = Concat(u"プロローグ:\nGlobal ", kBattleCounter, u"\nGlobal 増援\nChangeMap stage.map\n");
    const int allies = Between(random, 2, 5);
    for (int i = 0; i < allies; ++i) script += CreateLine(random, cast, u"味方");
    const int enemies = Between(random, 2, 6);
    for (int i = 0; i < enemies; ++i) script += CreateLine(random, cast, u"敵");
    const int others = Between(random, 0, 2);
    for (int i = 0; i < others; ++i) script += CreateLine(random, cast, Chance(random, 50) ? u"中立" : u"ＮＰＣ");
    script += u"Exit\nスタート:\nExit\n";
    // The only label that passes true and so may change the map. Its first line raises the counter
    // under the same constant that declares it above.
    script += EventLabel(random, cast, u"攻撃後 全 全", Concat(u"Incr ", kBattleCounter, u"\n"), true);
    // Events may take every ally away without ending the stage; the computer would then play alone
    // for ever, so the stage has an end in turns.
    script += EventLabel(random, cast, u"ターン 全 敵",
                         Concat(u"If 総ターン数 > ", Num(kMaxTurns), u" Then\nGameOver\nExit\nEndIf\n"));
    for (const TextView label : {u"攻撃 全 全", u"破壊 全", u"ターン 全 味方", u"行動終了 全", u"変形 全", u"合体 全",
                                 u"分離 全", u"損傷率 全 50"}) {
        // Each of these labels is left out four times in ten, so stages differ in which events
        // they react to.
        if (Chance(random, 60)) script += EventLabel(random, cast, label, {});
    }
    // The first three times the enemies are wiped out the count is 1, 2 and 3, and the same
    // written group of one to three enemies is created. The fourth time 4 > 3 holds and the stage
    // is cleared.
    script += u"全滅 敵:\nIncr 増援\nIf 増援 > 3 Then\nGameClear\nExit\nEndIf\n";
    for (int i = Between(random, 1, 3); i > 0; --i) script += CreateLine(random, cast, u"敵");
    script += u"Exit\n全滅 味方:\nGameOver\nExit\n";
    return script;
}

// The loops count down, so a draw of 4 names units 4, 3, 2 and 1, without duplicates. The lower
// bounds keep every list filled, which Pick relies on.
Cast MakeCast(Random& random) {
    Cast cast;
    for (int i = Between(random, 4, 10); i > 0; --i) cast.units.push_back(Concat(u"機体", Num(i)));
    for (int i = Between(random, 16, 24); i > 0; --i) cast.pilots.push_back(Concat(u"隊員", Num(i)));
    for (int i = Between(random, 1, 3); i > 0; --i) cast.crewOnly.push_back(Concat(u"補佐", Num(i)));
    for (int i = Between(random, 3, 8); i > 0; --i) cast.powers.push_back(Concat(u"パワー", Num(i)));
    // Small, so that the sides meet soon.
    cast.width = Between(random, 6, 12);
    cast.height = Between(random, 5, 10);
    return cast;
}

}  // namespace

GeneratedStage GenerateStage(Random& random) {
    // Const here, yet writing the event file still moves its mutable pilot index forward.
    const Cast cast = MakeCast(random);
    Text units;
    for (std::size_t i = 0; i < cast.units.size(); ++i)
        units += UnitRecord(random, cast, cast.units[i], static_cast<int>(i));
    Text pilots;
    for (std::size_t i = 0; i < cast.pilots.size(); ++i)
        pilots += PilotRecord(random, cast, cast.pilots[i], static_cast<int>(i));
    // These records go into the same file, and their numbers carry on where the pilots stop: after
    // 20 pilots, numbered 0 to 19, the first one here is 20.
    for (std::size_t i = 0; i < cast.crewOnly.size(); ++i)
        pilots += PilotRecord(random, cast, cast.crewOnly[i], static_cast<int>(cast.pilots.size() + i));
    Text powers;
    for (const Text& power : cast.powers) powers += PowerRecord(random, power);
    GeneratedStage stage;
    stage.width = cast.width;
    stage.height = cast.height;
    // Entries in braces are evaluated from left to right, so the script takes its draws before the
    // map does. Swapping the two changes both for a given seed.
    stage.files = {{u"scenario\\start.eve", EventFile(random, cast)},
                   {u"scenario\\stage.map", MapFile(random, cast)},
                   {u"scenario\\Data\\unit.txt", units},
                   {u"scenario\\Data\\pilot.txt", pilots},
                   {u"scenario\\Data\\sp.txt", powers}};
    return stage;
}

}  // namespace qel::soak
