// Info: the map, one square of it, and the settings.
#include <cstdio>

#include "base/numbers.h"
#include "commands/info/info_query.h"
#include "data/terrain.h"
#include "map/map_grid.h"
#include "map/terrain_images.h"
#include "map/terrain_queries.h"
#include "script/expression.h"
#include "shell/sound.h"
#include "support/folders.h"
#include "support/settings.h"
#include "units/unit.h"

namespace qel::Commands::Info {
namespace {

// The whole map.

Text MapFile() {
    // These are references to shared map and scenario state, so the answer follows whatever map is
    // loaded at the time of the call.
    const Text& file = Map::MapFileName;
    const Text& folder = Qel::ScenarioPath;
    // Strips the scenario folder, so a file "C:\S\map\a.map" under the folder "C:\S\" answers
    // "map\a.map". The size test keeps a path that is no longer than the folder whole, and a path
    // outside the folder also comes back in full.
    if (file.size() > folder.size() && file.starts_with(folder)) return file.substr(folder.size());
    return file;
}

/// Six hexadecimal digits, red first, from a colour stored blue first.
Text FilterColourDigits(int stored) {
    char digits[16];
    // The mask keeps 24 bits, so the output is exactly six digits even for a negative value;
    // without it a set high byte would add digits and shift the pairs cut out below.
    std::snprintf(digits, sizeof digits, "%06X", static_cast<unsigned>(stored) & 0xFFFFFFu);
    const std::string bgr{digits};
    // Swaps the outer pairs: a stored 0xFF8000 prints as "FF8000" and becomes "0080FF".
    const std::string rgb = bgr.substr(4, 2) + bgr.substr(2, 2) + bgr.substr(0, 2);
    // The digits are plain ASCII, so widening them character by character into the 16-bit text is
    // exact.
    return Text{rgb.begin(), rgb.end()};
}

Text TimeOfDay() {
    // An empty draw mode is answered as daytime at once, before the map-only suffix is considered.
    if (Map::MapDrawMode.empty()) return u"昼";
    // Works on a copy, because the suffix below would otherwise be written into the map's own draw
    // mode.
    Text mode = Map::MapDrawMode;
    if (mode == u"フィルタ") {
        // The word for the filter is replaced by its colour and strength: the colour above with a
        // transparency of 0.5 reads "#0080FF 50%".
        mode = Concat(u"#", FilterColourDigits(Map::MapDrawFilterColor), u" ",
                      FormatNum(Map::MapDrawFilterTransparency * 100), u"%");
    }
    if (Map::IsMapOnlyFilter) mode += u" マップ限定";
    return mode;
}

// One square.

/// A picture number written with at least four digits.
Text Padded(int number) {
    Text digits = ToText(number);
    // 7 becomes "0007", while 12345 stays as it is. The size test must come first, since 4 -
    // digits.size() is unsigned and would wrap for longer numbers. Negative numbers are left
    // alone, so that no zeros land before the sign.
    if (digits.size() < 4 && number >= 0) digits.insert(0, 4 - digits.size(), u'0');
    return digits;
}

/// The file name of a chip in the name form found for the square; empty for a terrain the table
/// has no slot for, as the "no layer" number is.
Text ChipFile(int terrain, int picture, int form) {
    // Must stay ahead of the Bitmap lookup, which is only asked for numbers from 0 to kMaxID.
    if (terrain < 0 || terrain > TerrainDataList::kMaxID) return {};
    const Text& bitmap = Qel::TerrainList().Bitmap(terrain);
    // With the bitmap "plain" and picture 3 the forms give "plain\plain0003.bmp", "plain0003.bmp"
    // and "plain3.bmp". A form number outside these three leaves the switch and answers empty.
    switch (static_cast<Map::ImageNameForm>(form)) {
        case Map::ImageNameForm::InOwnFolder: return Concat(bitmap, u"\\", bitmap, Padded(picture), u".bmp");
        case Map::ImageNameForm::PaddedNumber: return Concat(bitmap, Padded(picture), u".bmp");
        case Map::ImageNameForm::PlainNumber: return Concat(bitmap, ToText(picture), u".bmp");
    }
    return {};
}

// Expects a square that is inside the map; MapAnswer checks this before it calls. An unknown or
// empty word answers empty.
Text Cell(int x, int y, TextView word) {
    if (word == u"地形名") return Map::TerrainName(x, y);
    if (word == u"地形タイプ" || word == u"地形クラス") return Map::TerrainClass(x, y);
    // Costs are kept in half steps.
    if (word == u"移動コスト") return Decimal(Map::TerrainMoveCost(x, y) / 2.0);
    if (word == u"回避修正") return Whole(Map::TerrainHitMod(x, y));
    if (word == u"ダメージ修正") return Whole(Map::TerrainDamageMod(x, y));
    if (word == u"ＨＰ回復量") return Whole(Map::TerrainHPRecovery(x, y));
    if (word == u"ＥＮ回復量") return Whole(Map::TerrainENRecovery(x, y));
    // The two picture words take different number pairs from the square, base and layer, but share
    // the one name form found for the square.
    const Map::SquareData& square = Map::MapData(x, y);
    const int form = Map::MapImageNameForm(x, y);
    if (word == u"ビットマップ名") return ChipFile(square.terrain, square.picture, form);
    if (word == u"レイヤービットマップ名") return ChipFile(square.layerTerrain, square.layerPicture, form);
    if (word == u"ユニットＩＤ") {
        const Unit* unit = Map::UnitAtPoint(x, y);
        return unit ? unit->ID : Text{};
    }
    return {};
}

int CoordinateOf(TextView argument) {
    // Text that is no number becomes 0 instead of an error, and MapAnswer then puts that 0 through
    // the same inside test as a written coordinate.
    const auto number = ParseNumber(argument);
    return number ? ToInt16(*number) : 0;
}

Text MapAnswer(const Query& query) {
    // The first argument is either a word about the whole map or the x coordinate. The words are
    // tried first; otherwise the arguments are x, y and a word for the square, as in 3, 5, 地形名.
    const Text& word = query.After(1);
    if (word == u"ファイル名") return MapFile();
    if (word == u"幅") return Whole(Map::MapWidth);
    if (word == u"高さ") return Whole(Map::MapHeight);
    if (word == u"時間帯") return TimeOfDay();
    const int x = CoordinateOf(word);
    const int y = CoordinateOf(query.After(2));
    if (!Map::IsInside(x, y)) return {};
    return Cell(x, y, query.After(3));
}

// Settings.

Text OnOff(bool on) { return on ? Text{u"On"} : Text{u"Off"}; }

/// The keys that Info reads straight from the settings file.
constexpr TextView kFileOptions[] = {
    u"Turn",
    u"Square",
    u"KeepEnemyBGM",
    u"MidiReset",
    u"AutoMoveCursor",
    u"DebugMode",
    u"MIDIPortID",
    u"MP3Volume",
    u"WeaponAnimation",
    u"MoveAnimation",
    u"ImageBufferNum",
    u"MaxImageBufferSize",
    u"KeepStretchedImage",
    u"UseTransparentBlt",
    u"NewGUI",
};

bool IsFileOption(TextView name) {
    for (const TextView key : kFileOptions) {
        // The match is exact, so letter case counts. A key missing from the list is not read from
        // the file but ends as an option test in OptionAnswer.
        if (key == name) return true;
    }
    return false;
}

Text OptionAnswer(const Query& query) {
    const Text& name = query.After(1);
    // The order decides where a name is looked up: the running program's own variables first, then
    // the settings file, and last the options known to the script expressions. Values held in
    // variables are answered as they are now, whatever the file says.
    if (name == u"MessageWait") return Whole(GUI::MessageWait);
    if (name == u"BattleAnimation") return OnOff(Qel::BattleAnimation);
    if (name == u"ExtendedAnimation") return OnOff(Qel::ExtendedAnimation);
    if (name == u"SpecialPowerAnimation") return OnOff(Qel::SpecialPowerAnimation);
    if (name == u"AutoDeffence") return OnOff(Qel::AutoDefense);
    if (name == u"UseDirectMusic") return OnOff(Sound::UseDirectMusic);
    if (IsFileOption(name)) return ReadIni(u"Option", name);
    // This key lives in the "Log" section, unlike the listed ones, which are read from "Option".
    if (name == u"LastFolder") return ReadIni(u"Log", name);
    // Any name not handled above is answered On or Off, so a misspelt name gets no empty answer
    // that would give it away.
    return OnOff(Expression::IsOptionDefined(name));
}

constexpr Attribute kMapAndOptions[] = {
    {u"マップ", MapAnswer},
    {u"オプション", OptionAnswer},
};

}  // namespace

// The span points at a constant table with static storage, so callers may keep it.
std::span<const Attribute> MapAndOptionAttributes() { return kMapAndOptions; }

}  // namespace qel::Commands::Info
