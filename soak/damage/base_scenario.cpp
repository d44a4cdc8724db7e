/*
 * Holds a small, valid scenario as text constants and turns it into the list of files that a run
 * writes to disk. The constants use bare line feeds; Text_ and EventFileWith pass them through
 * ToFileBytes, while pictures arrive as finished bytes. The tables refer to one another by name:
 * the prologue creates units and pilots that kUnits and kPilots define, and these name pictures
 * that BaseScenario adds. A name changed in one place has to change in the others, and in the
 * argument list of calls.cpp.
 */
#include "base_scenario.h"

#include "base/cp932.h"
#include "pictures.h"

namespace qel::soak {
namespace {

// The first unit has an ability list and an item after its weapons, the second has neither, so
// both shapes of an entry are read. A blank line parts the two.
constexpr TextView kUnits =
    u"試作機\n試作機, しさくき, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力\nバリアLv2, 盾=\"a, b\"\n"
    u"2000, 100, 600, 60\nAAAA, proto.bmp\n"
    u"ライフル, 1200, 1, 4, +10, 8, -, -, AAAA, +5, 射\n===\n修理装置, 回復Lv1, 1, 3, -, -, -\n\n"
    u"飛行機\n飛行機, ひこうき, 汎用, 1, 1\n空, 5, M, 800, 100\n特殊能力なし\n1500, 80, 500, 80\nAAAA, plane.bmp\n"
    u"機銃, 900, 1, 2, +0, 20, -, -, AAAA, +0, 実\n";
// The first pilot's 集中 and 必中 are defined in kSpecialPowers; the second pilot has no abilities and
// no special powers.
constexpr TextView kPilots =
    u"アキ\nアキ, あき, 男性, 汎用, AAAA, 10\n特殊能力\n先手必勝 x, 1, 底力Lv1, 1, Lv2, 10\n"
    u"100, 100, 100, 100, 100, 100, 普通\nＳＰ, 40, 集中, 1, 必中, 3\naki.bmp, -\n\n"
    u"ハル\nハル, はる, 女性, 汎用, AAAA, 10\n特殊能力なし\n100, 100, 100, 100, 100, 100, 普通\nＳＰ, 40\nharu.bmp, "
    u"-\n";
constexpr TextView kSpeakers = u"ナレーター\nナレーター, narrator.bmp\n";
constexpr TextView kAliases = u"強化\nバリアLv+1=p q <c> (s)\n底力Lv*2\n";
constexpr TextView kSpecialPowers =
    u"必中, ひっちゅう\n必中, 5, 自分, 攻撃, -, -, 必中, 特殊\nＨＰ回復Lv5 付加=バリアLv2=500\n解説\n\n"
    u"集中, しゅうちゅう\n集中, 10, 自分, 即効, -, -\n命中強化Lv3\n解説\n";
constexpr TextView kItems =
    u"剣\n剣, けん, 剣, 片手\n特殊能力\nバリアLv2, \"解説=a, b\"\n0, 100, 0, 0, 0\n"
    u"剣, 1000, 1, 2, +10, -, -, -, AAAA, +0, 格\n===\n修理, 回復Lv1, 1, 1, 0, 0, 回\n*help\n\n"
    u"盾\n盾, 盾, 盾\n特殊能力, 大型アイテム\n0, 0, 200, 0, 0\n";
constexpr TextView kMessages = u"汎用\n攻撃, 行くぞ！\n回避, 当たらない\n\nアキ\n攻撃, いけっ\n破壊, うわあ\n";
constexpr TextView kDialogs = u"アキ  ハル\n格闘\nアキ, 行くよ\nハル, ……\n回避\n@赤, よし\n";
constexpr TextView kEffects = u"汎用\n攻撃, 光\n回避(対ハル), 影\n\nアキ\n格闘, a, b\n";
constexpr TextView kAnimations = u"汎用\n回避, 残像\n攻撃, Wait 1\n";
// The numbers 0, 1, 2 and 7 are exactly those that StageMap puts on the map. The jump from 2 to 7
// leaves a gap in the numbering.
constexpr TextView kTerrain =
    u"0\n平地, plain\n陸, 1, 0, 0\n\n1\n道路, road\n陸, 1, 0, 0\n\n2\n森林, forest\n陸, 2, 15, 10\n\n"
    u"7\n基地, base\n陸, 1.5, 10, 5\nＨＰ回復Lv2\n";
constexpr TextView kBattle = u"命中率\n攻撃側補正 - 防御側補正\n\nダメージ\n1 _\n+ 2\n";

// Talk with faces, pictures of both kinds, units of both sides on the map, then the first turn.
constexpr TextView kPrologue =
    u"# 見本\n"
    u"プロローグ:\n"
    u"ChangeMap stage.map\n"
    u"Create 味方 試作機 0 アキ 1 2 2\n"
    u"Create 敵 飛行機 0 ハル 1 6 5\n"
    u"Talk アキ\n行くよ。\nハル\n……\nEnd\n"
    u"PaintPicture event.bmp 10 10\n"
    u"PaintPicture event.png 60 10\n"
    u"Set 結果 Info(ユニット, アキ, 名称)\n";
// The first Exit closes the prologue, so lines placed before this constant still belong to the
// prologue. The start label then has a body that ends at once.
constexpr TextView kEpilogue = u"Exit\n\nスタート:\nExit\n";

// The header says 12 by 10, and the loop writes one line for each of those 120 cells; the two must
// agree.
Text StageMap() {
    Text map = u"MapData,\"平原\",12,10\n";
    constexpr int kTerrains[] = {0, 0, 1, 2, 7};
    for (int i = 0; i < 12 * 10; ++i) {
        // As 7 and 5 share no factor, i * 7 % 5 visits every index: 0, 2, 4, 1, 3 for the first
        // five cells, which gives terrains 0, 1, 7, 0, 2, and then repeats.
        map += Concat(FromUtf8(std::to_string(kTerrains[(i * 7) % 5])), u",0\n");
    }
    return map;
}

InputFile Text_(TextView path, TextView text, Kind kind) { return {Text{path}, ToFileBytes(text), kind, Grain::Lines}; }
// Picture bytes must not go through ToFileBytes, which would alter them; they are also marked for
// damage by bytes, not by lines.
InputFile Picture(TextView path, std::string bytes) {
    return {Text{path}, std::move(bytes), Kind::Picture, Grain::Bytes};
}

}  // namespace

const char* KindName(Kind kind) {
    switch (kind) {
        case Kind::Data: return "data";
        case Kind::Script: return "script";
        case Kind::Map: return "map";
        case Kind::Picture: return "picture";
        case Kind::Save: return "save";
        case Kind::Settings: return "settings";
        case Kind::Arguments: return "arguments";
    }
    // Reached only by a value outside the enumerators. With no default case, a compiler can warn
    // when a new kind has no name here.
    return "?";
}

// Expects bare line feeds: text that already had CR LF would come out with CR CR LF.
std::string ToFileBytes(TextView text) { return EncodeCp932(Replaced(text, u"\n", u"\r\n")); }

// `extra` has to end with a line feed, or its last line would run into the Exit that follows. An
// empty `extra` gives the plain event file.
std::string EventFileWith(TextView extra) { return ToFileBytes(Concat(kPrologue, extra, kEpilogue)); }

// Builds a new list at each call, so a caller may damage its copy and the next call still starts
// valid. Several texts serve two paths, such as kItems for the scenario's own item.txt and the one
// under System.
std::vector<InputFile> BaseScenario() {
    return {
        {Text{kEventFile}, EventFileWith(u""), Kind::Script, Grain::Lines},
        Text_(u"scenario\\stage.map", StageMap(), Kind::Map),
        Text_(u"scenario\\Data\\unit.txt", kUnits, Kind::Data),
        Text_(u"scenario\\Data\\pilot.txt", kPilots, Kind::Data),
        Text_(u"scenario\\Data\\non_pilot.txt", kSpeakers, Kind::Data),
        Text_(u"scenario\\Data\\alias.txt", kAliases, Kind::Data),
        Text_(u"scenario\\Data\\sp.txt", kSpecialPowers, Kind::Data),
        Text_(u"scenario\\Data\\item.txt", kItems, Kind::Data),
        Text_(u"scenario\\Data\\pilot_message.txt", kMessages, Kind::Data),
        Text_(u"scenario\\Data\\pilot_dialog.txt", kDialogs, Kind::Data),
        Text_(u"scenario\\Data\\effect.txt", kEffects, Kind::Data),
        Text_(u"scenario\\Data\\animation.txt", kAnimations, Kind::Data),
        Text_(u"scenario\\Data\\ext_animation.txt", kAnimations, Kind::Data),
        Text_(u"scenario\\Data\\System\\terrain.txt", kTerrain, Kind::Data),
        Text_(u"scenario\\Data\\System\\battle.txt", kBattle, Kind::Data),
        Text_(u"scenario\\Data\\System\\alias.txt", kAliases, Kind::Data),
        Text_(u"scenario\\Data\\System\\item.txt", kItems, Kind::Data),
        Text_(u"scenario\\Data\\System\\sp.txt", kSpecialPowers, Kind::Data),
        Picture(u"scenario\\Bitmap\\Unit\\proto.bmp", MakeBmp(10)),
        Picture(u"scenario\\Bitmap\\Unit\\plane.bmp", MakeBmp(20)),
        Picture(u"scenario\\Bitmap\\Pilot\\aki.bmp", MakeBmp(30)),
        Picture(u"scenario\\Bitmap\\Pilot\\haru.bmp", MakeBmp(40)),
        Picture(u"scenario\\Bitmap\\Event\\event.bmp", MakeBmp(50)),
        Picture(u"scenario\\Bitmap\\Event\\event.png", MakePng(60)),
        Picture(u"scenario\\Bitmap\\Map\\plain\\plain0000.bmp", MakeBmp(70)),
    };
}

}  // namespace qel::soak
