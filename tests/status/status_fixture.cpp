/*
 * Builds a small game world for the status panel tests and reads back what the panel wrote. The
 * constructor fills the global definition lists and picks the narrow layout; a test then draws a
 * map, places units and displays a status, and the readers search the pieces that the status
 * writer recorded. Rosters, map, layout and pictures are global state shared by consecutive tests,
 * so the destructor empties the rosters and the map name, and the next constructor sets the layout
 * again. DrawMap has to run before Place puts a unit on a square, because it sizes the grid that
 * Place writes to.
 */
#include "status_fixture.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "base/errors.h"
#include "data/data_file.h"
#include "data/pilot_data_list.h"
#include "data/special_power.h"
#include "data/terrain.h"
#include "data/unit_data.h"
#include "map/map_grid.h"
#include "platform/images.h"
#include "script/expression.h"
#include "script/variables.h"
#include "shell/main_window_chrome.h"
#include "shell/status_boxes.h"
#include "shell/view_pictures.h"
#include "status/panel/status_writer.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/script_world.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel::status_tests {
namespace {

// The number opening a record is the terrain id that DrawMap stores in a cell, so the two change
// together. The forest's 15 and 10 are the figures the panel shows as 回+15% and 防+10%.
constexpr TextView kTerrain =
    u"0\n平地, plain\n陸, 1, 0, 0\n\n"
    u"2\n森林(林), forest\n陸, 2, 15, 10\n\n"
    u"4\n基地, base\n陸, 1, 0, 0\nＨＰ回復Lv1, ＥＮ回復Lv2\n\n"
    u"5\n荒地, rough\n陸, 1, -10, 0\n摩擦Lv2, 状態付加=麻痺\n\n"
    u"6\n荒野, waste\n陸, 1, 0, 0\nＨＰ減少Lv1=毒, ＥＮ増加Lv2\n\n";

// Name, power, min and max range, precision, bullets, EN, morale, adaption, critical, attributes.
constexpr TextView kUnits =
    u"標準機\n標準機, ひょうじゅんき, 汎用, 1, 2\n陸, 5, M, 1000, 100\n特殊能力なし\n3000, 120, 900, 70\n"
    u"AAAB, plain.bmp\n"
    u"ビームライフル, 1800, 2, 5, +10, 8, -, -, AABA, +0, Ｂ\n"
    u"ビームサーベル, 1400, 1, 1, +10, -, 5, -, AAAA, +10, 武\n"
    u"\n"
    u"重装機\n重装機, じゅうそうき, 汎用, 2, 2\n空陸, 6, L, 1000, 100\n特殊能力\n"
    u"バリア=バリア 1000 10, 盾Lv3, ＨＰ回復Lv1, 分身, ブースト, ＺＯＣ=ＺＯＣ 2 直線, 格闘強化Lv1=格闘強化 110\n"
    u"12000, 150, 1500, 90\nSAAA, heavy.bmp\n"
    u"大型ミサイルランチャー, 2200, 2, 6, +0, 4, -, -, AAAA, +0, 実Ｐ\n"
    u"ヘビーマシンガン, 1200, 1, 3, +20, 10, -, -, AAAA, +0, 実\n"
    u"ビームソード, 1400, 1, 1, +10, -, 5, -, AAAA, +10, 武\n"
    u"メガ粒子砲, 1400, 1, 4, +0, -, -, -, AAAA, +0, Ｂ\n"
    u"ハイパーメガ粒子砲, 12000, 2, 8, -10, -, 60, 120, AAAA, +20, ＢＭ直\n"
    u"チャージショット, 1400, 1, 4, +0, -, 10, -, AAAA, +0, ＢＳ\n"
    u"===\n"
    u"修理装置, 回復Lv1, 1, 1, 0, 0, Ｂ\n"
    u"結界, 回復Lv1, 0, 2, 0, 0, Ｐ\n"
    u"\n"
    u"試作機\n試作機, しさくき, 汎用, 1, 2\n陸, 4, M, 1000, 100\n特殊能力\n"
    u"超回避=超回避 abc, 緊急テレポート=緊急テレポート 3\n2000, 100, 800, 80\nAAAA, proto.bmp\n"
    u"ビームガン, 1000, 1, 3, +0, -, -, -, AAAA, +0, Ｂ\n";

// アキラ has no skills, and his SP of 40 reads as 60/60 at the level 10 that Place gives. ミナト carries
// the skills that depend on state.
constexpr TextView kPilots =
    u"アキラ\nアキラ, あきら, 男性, 汎用, AAAA, 50\n特殊能力なし\n120, 110, 130, 140, 150, 160, 普通\n"
    u"ＳＰ, 40, 集中, 1, 熱血, 1\nakira.bmp, -\n\n"
    u"ミナト\nミナト, みなと, 女性, 汎用, AAAA, 50\n特殊能力\n底力Lv3, 1\nカウンターLv2, 1\n援護攻撃Lv2, 1\n"
    u"切り払いLv1, 1\nスペシャルパワー自動発動=熱血 気力 120, 1\n"
    u"150, 1, 130, 140, 150, 160, 強気\nＳＰ, 60, 集中, 1, 熱血, 1, 鉄壁, 1\nminato.bmp, -\n";

// Costs are 15, 40 and 70; a test with 30 SP left relies on falling between the first two.
constexpr TextView kSpecialPowers =
    u"集中, しゅうちゅう\n集中, 15, 自分, ターン, -, -\n回避率増加Lv30\n説明\n\n"
    u"熱血, ねっけつ\n熱血, 40, 自分, 攻撃, -, -\nダメージ増加Lv1\n説明\n\n"
    u"鉄壁, てっぺき\n鉄壁, 70, 自分, 敵ターン, -, -\nダメージ低下Lv3\n説明\n";

// Drops what the loaders report, so a bad definition fails no test by itself; it shows later, when
// something looks for it.
class Quiet : public DataReporter {
public:
    void Warn(const DataProblem&) override {}
};

// Runs for every test through the StatusTest constructor. Special powers are loaded before the
// pilots, whose records name them.
void LoadDefinitions() {
    Quiet quiet;
    Qel::TerrainList().LoadText(u"terrain.txt", Text{kTerrain}, quiet);
    Qel::UnitDefList().LoadText(u"unit.txt", Text{kUnits}, quiet);
    Qel::SpecialPowerDefList().LoadText(u"sp.txt", Text{kSpecialPowers}, quiet);
    Qel::PilotDefList().LoadText(u"pilot.txt", Text{kPilots}, quiet);
    InstallUnitScriptWorld();
}

// Pieces form one line when their y is exactly equal, and the map's ordering returns the lines
// from top to bottom. "レベル 10 (0)" and " Ｗ", written separately at one height, become a single
// text with two or more entries in pieces.
std::vector<PanelLine> LinesOf(const Canvas* box) {
    std::map<int, PanelLine> byY;
    for (const Status::WrittenPiece& piece : Status::WrittenPieces()) {
        if (piece.box != box) continue;
        PanelLine& line = byY.try_emplace(piece.at.y, PanelLine{piece.at.y, piece.at.x, {}, {}}).first->second;
        // x ends as the leftmost piece's, while the text keeps the order of writing.
        line.x = std::min(line.x, piece.at.x);
        line.text += piece.text;
        line.pieces.emplace_back(piece.text, piece.colour);
    }
    std::vector<PanelLine> lines;
    for (auto& [y, line] : byY) lines.push_back(std::move(line));
    return lines;
}

}  // namespace

// The layout flag outlives a test that chose the wide panel, so the narrow one is set afresh here.
StatusTest::StatusTest() {
    LoadDefinitions();
    UseLayout(false);
}

StatusTest::~StatusTest() {
    Units::Clear();
    Pilots::Clear();
    Map::MapFileName.clear();
}

// Rows run from top to bottom and squares count from 1. The first row gives the width, so the list
// must not be empty and no row may be shorter than the first.
void StatusTest::DrawMap(std::initializer_list<TextView> rows) {
    const int height = static_cast<int>(rows.size());
    const int width = static_cast<int>(rows.begin()->size());
    Map::SetMapSize(width, height);
    GUI::ResizeMapPictures();
    int y = 1;
    for (TextView row : rows) {
        for (int x = 1; x <= width; ++x) {
            const char16_t c = row[static_cast<std::size_t>(x - 1)];
            // Any character other than f, b, r and w gives terrain 0, so a mistyped letter becomes
            // plain.
            Map::MapData(x, y).terrain = c == u'f' ? 2 : c == u'b' ? 4 : c == u'r' ? 5 : c == u'w' ? 6 : 0;
            // Each terrain has a colour of its own in the map's background picture.
            const Colour colour = c == u'f' ? Rgb(0, 90, 0) : c == u'b' ? Rgb(150, 150, 150) : Rgb(0, 160, 0);
            // Squares are 32 pixels wide: (2, 2) fills from pixel (32, 32).
            GUI::BackPicture().surface.Fill(Rect::At({(x - 1) * 32, (y - 1) * 32}, {32, 32}), colour);
        }
        ++y;
    }
    // A map name that is not empty is what makes the panel count the uses left of a skill.
    Map::MapFileName = u"test.map";
}

// The roster keeps the unit, so the reference holds until Units::Clear. The unit name must be
// defined already, as the result of Units::Add is dereferenced unchecked. An empty pilot name
// leaves the unit unmanned.
Unit& StatusTest::Place(TextView unitName, TextView pilotName, int x, int y, Side side) {
    Unit& unit = *Units::Add(unitName, 0, side);
    if (!pilotName.empty()) {
        // A pilot of that name may be in play once only.
        Pilot* pilot = Pilots::Add(pilotName, 10, side);
        if (pilot == nullptr) throw RangeError{Concat(u"no second pilot ", pilotName)};
        pilot->Ride(unit);
    }
    unit.Update();
    unit.FullRecover();
    // With x at 0 the unit stays off the map. Otherwise both x and y must lie inside the map drawn
    // before.
    if (x > 0) {
        unit.Status = UnitStatus::Deployed;
        unit.X = x;
        unit.Y = y;
        unit.Area = Area::Ground;
        Map::UnitGrid(x, y) = &unit;
    }
    return unit;
}

// The width is 20 × 32 = 640 pixels when wide and 15 × 32 = 480 when narrow. The globals are set
// before SizeViewPictures runs. A change in mid-test draws no status, so display it again before
// reading lines.
void StatusTest::UseLayout(bool wide) {
    GUI::NewGUIMode = wide;
    GUI::MainWidth = wide ? 20 : 15;
    GUI::MainPixelWidth = GUI::MainWidth * 32;
    GUI::MainPixelHeight = 480;
    GUI::SizeViewPictures();
    if (wide) {
        GUI::ResetStatusWindowStyle();
        GUI::UnitStatusPicture().surface.Resize(235, 460);
    } else {
        GUI::UnitStatusPicture().surface.Resize(230, 432, Rgb(192, 192, 192));
    }
}

void StatusTest::DefineUnit(TextView definition) {
    Quiet quiet;
    Qel::UnitDefList().LoadText(u"unit.txt", Text{definition}, quiet);
}

void StatusTest::DefinePilot(TextView definition) {
    Quiet quiet;
    Qel::PilotDefList().LoadText(u"pilot.txt", Text{definition}, quiet);
}

void StatusTest::DefineOption(TextView name) { Expression::DefineGlobalVariable(Concat(u"Option(", name, u")")); }

std::vector<PanelLine> StatusTest::UnitLines() { return LinesOf(&GUI::UnitStatusPicture()); }
// The wide layout writes pilot and unit on one picture, so there both readers return the same
// lines.
std::vector<PanelLine> StatusTest::PilotLines() {
    return LinesOf(GUI::NewGUIMode ? &GUI::UnitStatusPicture() : &GUI::PilotStatusPicture());
}

// The pilot box is searched first and wins when both boxes have a match. A miss records a failure
// but lets the test run on with an empty line.
PanelLine StatusTest::LineStarting(TextView start) {
    for (const auto& lines : {PilotLines(), UnitLines()}) {
        for (const PanelLine& line : lines) {
            if (TextView{line.text}.starts_with(start)) return line;
        }
    }
    ADD_FAILURE() << "no line starts with " << ToUtf8(start);
    return {};
}

bool StatusTest::HasLineContaining(TextView part) {
    for (const auto& lines : {PilotLines(), UnitLines()}) {
        for (const PanelLine& line : lines) {
            if (line.text.find(part) != Text::npos) return true;
        }
    }
    return false;
}

// The match is exact, trailing padding included, and runs over all boxes in the order of writing.
Colour StatusTest::ColourOf(TextView piece) {
    for (const Status::WrittenPiece& written : Status::WrittenPieces()) {
        if (written.text == piece) return written.colour;
    }
    ADD_FAILURE() << "nothing written reads " << ToUtf8(piece);
    // A colour unlike the four panel constants, so a comparison with one of them fails as well.
    return Rgb(1, 2, 3);
}

Surface StatusTest::Keep(const std::string& name) {
    Surface picture;
    if (GUI::NewGUIMode) {
        picture = GUI::MainPicture(0).surface;
        if (GUI::IsStatusPanelVisible()) picture.Copy(GUI::UnitStatusPicture().surface, GUI::StatusPanelPosition());
    } else {
        // Puts the three narrow boxes together as on screen: the unit box at y 72 is 432 high,
        // which gives the height of 504.
        picture = Surface{253, 504, Rgb(192, 192, 192)};
        picture.Copy(GUI::StatusFacePicture().surface, {20, 0});
        picture.Copy(GUI::PilotStatusPicture().surface, {92, 0});
        picture.Copy(GUI::UnitStatusPicture().surface, {20, 72});
    }
    if (const char* folder = std::getenv("QEL_PICTURES"); folder != nullptr && *folder != '\0') {
        std::filesystem::create_directories(folder);
        std::ofstream{std::filesystem::path{folder} / (name + ".png"), std::ios::binary} << EncodePng(picture);
    }
    return picture;
}

}  // namespace qel::status_tests
