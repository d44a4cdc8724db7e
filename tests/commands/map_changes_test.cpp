// The commands that change the map, its draw mode and the view as a whole, and those that style
// the status panel and lay hot points on the view.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "data/data_file.h"
#include "data/pilot_data_list.h"
#include "data/terrain.h"
#include "data/unit_data.h"
#include "harness/printers.h"
#include "harness/script_run.h"
#include "map/map_grid.h"
#include "map/terrain_images.h"
#include "platform/clock.h"
#include "platform/images.h"
#include "script/hot_points.h"
#include "shell/main_window_chrome.h"
#include "shell/map_view.h"
#include "shell/view_pictures.h"
#include "status/status_panel.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel {
namespace {

// One colour for each sort of chip, so that a single pixel of the back picture tells which chip
// was drawn there.
constexpr Colour kGreen = Rgb(0, 160, 0);
constexpr Colour kBlue = Rgb(0, 0, 200);
constexpr Colour kGrey = Rgb(120, 120, 120);

// Drops the problems reported while data is loaded, so that the texts the tests compare hold only
// what the script run reported.
class Quiet : public DataReporter {
public:
    void Warn(const DataProblem&) override {}
};

/// A 3 × 3 map of plain (chips 0 and 1) with sea chip 0 and a half-white road chip for layers.
class MapCommands : public testing::Test {
protected:
    explicit MapCommands() = default;

    /// `beforeRun` sets up what the script finds on the map.
    std::string Run(TextView lines, const std::function<void()>& beforeRun = {}) {
        // Made before anything else, because the chip files below are written into the folder of
        // this run.
        ScriptRun run{Concat(u"プロローグ:\n", lines, u"\nExit\n")};
        Quiet quiet;
        // The terrains are numbered 0 plain, 1 sea, 2 road and 3 deep sea; the tests compare the
        // grid with these numbers.
        Qel::TerrainList().LoadText(u"terrain.txt",
                                    Text{u"0\n平地, plain\n陸, 1, 0, 0\n\n1\n海, sea\n水, 1, 0, 0\n\n"
                                         u"2\n道路, road\n陸, 1, 0, 0\n\n3\n深海, deep\n深水, 1, 0, 0\n\n"},
                                    quiet);
        // Only these chips exist. The tests for missing bitmaps rely on there being no sea5, sea-4
        // or road5, and sea-3 is the local chip 3 of the sea. The bytes are PNG under a .bmp name,
        // so the loader cannot go by the ending.
        run.folder().WriteBytes(u"Bitmap\\Map\\plain0.bmp", EncodePng(Surface{32, 32, kGreen}));
        run.folder().WriteBytes(u"Bitmap\\Map\\plain1.bmp", EncodePng(Surface{32, 32, kGreen}));
        run.folder().WriteBytes(u"Bitmap\\Map\\sea0.bmp", EncodePng(Surface{32, 32, kBlue}));
        run.folder().WriteBytes(u"Bitmap\\Map\\sea-3.bmp", EncodePng(Surface{32, 32, kBlue}));
        run.folder().WriteBytes(u"Bitmap\\Map\\deep0.bmp", EncodePng(Surface{32, 32, kBlue}));
        Surface road{32, 32, Rgb(255, 255, 255)};
        // The left half, x from 0 to 15, is grey and the rest stays white, so one chip shows both
        // the opaque and the see-through part of a layer.
        road.Fill({0, 0, 16, 32}, kGrey);
        run.folder().WriteBytes(u"Bitmap\\Map\\road0.bmp", EncodePng(road));
        // Folders remembered from an earlier run would lead away from the files just written.
        Map::ForgetTerrainImageFolders();
        // The order counts: the pictures are sized after the map, and the background is drawn once
        // the chips, the size and the draw mode are in place.
        Map::SetMapSize(3, 3);
        GUI::ResizeMapPictures();
        Map::MapFileName = u"test.map";
        Map::MapDrawMode.clear();
        Map::IsMapOnlyFilter = false;
        GUI::SetupBackground(u"", u"非同期");
        // Comes after the whole set-up, so that units find the 3 × 3 map and anything painted here
        // is not covered by the background.
        if (beforeRun) beforeRun();
        // Run() gives true even when a command fails. The failure is found only in the returned
        // text, which is why callers compare that text with "" or search it.
        EXPECT_TRUE(run.Run());
        return run.errors();
    }
    // The map, its name and its mode are global; a map of one square is left behind for whatever
    // runs next.
    ~MapCommands() override {
        Map::MapFileName.clear();
        Map::MapDrawMode.clear();
        Map::SetMapSize(1, 1);
    }
    // Squares count from 1 and are 32 pixels wide; the sample lies 4 pixels inside the corner.
    // Square (2, 3), for example, is read at pixel (36, 68).
    static Colour Back(int x, int y) { return GUI::BackPicture().surface.At((x - 1) * 32 + 4, (y - 1) * 32 + 4); }
    // Searches for the message inside the text, so that whatever the report adds around it does
    // not matter.
    static bool Says(const std::string& errors, TextView message) {
        return errors.find(ToUtf8(message)) != std::string::npos;
    }
};

TEST_F(MapCommands, ChangeTerrainAndChangeLayerCheckEverythingBeforeTheGridChanges) {
    struct Case {
        TextView line;
        TextView message;
    };
    // Each line breaks one rule: a coordinate outside 1 to 3, an unknown terrain, a chip without a
    // file, a missing argument or an unknown option. A local chip is looked up with a minus sign,
    // so 海(ローカル) 4 asks for sea-4.bmp.
    const Case cases[] = {
        {u"ChangeTerrain 0 1 海 0", u"Ｘ座標の値は1～3で指定してください"},
        {u"ChangeTerrain 1 4 海 0", u"Ｙ座標の値は1～3で指定してください"},
        {u"ChangeTerrain 1 1 溶岩 0", u"「溶岩」という地形は存在しません"},
        {u"ChangeTerrain 1 1 海 5", u"マップビットマップ「sea5.bmp」が見つかりません"},
        {u"ChangeTerrain 1 1 海(ローカル) 4", u"マップビットマップ「sea-4.bmp」が見つかりません"},
        {u"ChangeTerrain 1 1 海", u"ChangeTerrainコマンドの引数の数が違います"},
        {u"ChangeLayer 1 1 道路 5", u"マップビットマップ「road5.bmp」が見つかりません"},
        {u"ChangeLayer 1 1 道路 5 画像限定", u"マップビットマップ「road5.bmp」が見つかりません"},
        {u"ChangeLayer 1 1 道路 0 半分", u"ChangeLayerコマンドのOptionが不正です"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Says(Run(c.line), c.message)) << ToUtf8(c.line);
        // The square must be as it was after each refusal; a terrain stored before the chip was
        // looked up would show here as 1.
        EXPECT_EQ(Map::MapData(1, 1).terrain, 0) << ToUtf8(c.line);
        EXPECT_EQ(Map::MapData(1, 1).picture, 0) << ToUtf8(c.line);
        EXPECT_EQ(Map::MapData(1, 1).layerTerrain, Map::kNoLayer) << ToUtf8(c.line);
        EXPECT_EQ(Map::MapData(1, 1).layerKind, Map::LayerKind::None) << ToUtf8(c.line);
    }
}

TEST_F(MapCommands, ChangeTerrainRepaintsTheSquareAndALocalChipIsStoredNegated) {
    EXPECT_EQ(Run(u"ChangeTerrain 2 3 海 0\nChangeTerrain 3 3 海(ローカル) 3"), "");
    EXPECT_EQ(Map::MapData(2, 3).terrain, 1);
    EXPECT_EQ(Map::MapData(3, 3).picture, -3);
    EXPECT_EQ(Back(2, 3), kBlue);
    EXPECT_EQ(Back(3, 3), kBlue);
    // A square that was not named keeps its picture.
    EXPECT_EQ(Back(1, 3), kGreen);
}

TEST_F(MapCommands, ChangeTerrainUnderAUnitPlacesItAgainWhereItCanStand) {
    Unit* stays = nullptr;
    Unit* moves = nullptr;
    const auto deploy = [](Square at) {
        Unit& unit = *Units::Add(u"陸戦機", 0, Side::Ally);
        // The last argument joins the x coordinate to the name, so the two pilots get the distinct
        // texts 操縦士1 and 操縦士2.
        Pilot& pilot = *Pilots::Add(u"操縦士", 1, Side::Ally, Concat(u"操縦士", at.x));
        // The link is made in both directions, and the pilot is aboard before the unit takes its
        // place on the map.
        pilot.Unit = &unit;
        unit.AddPilot(pilot);
        unit.StandBy(at.x, at.y);
        return &unit;
    };
    // Loading and deploying happen in the callback, since the map is set up inside Run and the
    // definitions must be there before a unit is added. The two pointers are filled by the time
    // the script starts.
    const std::string errors = Run(u"ChangeTerrain 1 1 海 0\nChangeTerrain 2 2 深海 0", [&] {
        Quiet quiet;
        Qel::UnitDefList().LoadText(u"unit.txt",
                                    Text{u"陸戦機\n陸戦機, りくせんき, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力なし\n"
                                         u"2000, 100, 600, 60\nAAAA, land.bmp\n"},
                                    quiet);
        Qel::PilotDefList().LoadText(u"pilot.txt",
                                     Text{u"操縦士\n操縦士, そうじゅうし, 男性, 汎用, AAAA, 10\n特殊能力なし\n"
                                          u"100, 100, 100, 100, 100, 100, 普通\nＳＰ, 0\npilot.bmp, -\n"},
                                     quiet);
        stays = deploy({1, 1});
        moves = deploy({2, 2});
    });
    EXPECT_EQ(errors, "");
    // A null pointer here would mean that the callback did not run, and the lines below read
    // through it.
    ASSERT_NE(moves, nullptr);
    // Shallow water still holds a ground unit, which goes under it.
    EXPECT_EQ((Square{stays->X, stays->Y}), (Square{1, 1}));
    EXPECT_EQ(stays->Area, Area::Underwater);
    EXPECT_EQ(Map::UnitGrid(1, 1), stays);
    // Deep water does not: the unit goes to the nearest free square of land.
    EXPECT_EQ(Map::MapData(2, 2).terrain, 3);
    EXPECT_EQ(Map::UnitGrid(2, 2), nullptr);
    // The steps across and down add up to 1, so any of the four neighbours of (2, 2), all of them
    // plain, is accepted.
    EXPECT_EQ(std::abs(moves->X - 2) + std::abs(moves->Y - 2), 1);
    EXPECT_EQ(Map::UnitGrid(moves->X, moves->Y), moves);
    EXPECT_EQ(moves->Status, UnitStatus::Deployed);
    EXPECT_EQ(moves->Area, Area::Ground);
}

TEST_F(MapCommands, LayersShowKeyedAndAnInformationLayerChangesOnlyTheTerrain) {
    EXPECT_EQ(Run(u"ChangeLayer 1 1 道路 0\nChangeLayer 2 1 海 0 情報限定"), "");
    EXPECT_EQ(Map::MapData(1, 1).layerKind, Map::LayerKind::Normal);
    EXPECT_EQ(Back(1, 1), kGrey);
    EXPECT_EQ(GUI::BackPicture().surface.At(20, 4), kGreen);  // white of the layer is see-through
    // The square counts as sea for the rules while its picture stays plain: 情報限定 takes the terrain
    // of the layer and leaves its chip undrawn.
    EXPECT_EQ(Map::MapData(2, 1).EffectiveTerrain(), 1);
    EXPECT_EQ(Back(2, 1), kGreen);
    EXPECT_TRUE(Says(Run(u"ChangeLayer 1 1 道路 0 半分"), u"ChangeLayerコマンドのOptionが不正です"));
}

TEST_F(MapCommands, ClearLayerTouchesOnlySquaresThatHaveALayer) {
    // Without coordinates the command covers the whole map. 画像限定 takes away only the picture, so
    // the road remains as the effective terrain 2 while the plain shows again.
    EXPECT_EQ(Run(u"ChangeLayer 1 1 道路 0\nClearLayer 画像限定"), "");
    EXPECT_EQ(Map::MapData(1, 1).layerKind, Map::LayerKind::InformationOnly);
    EXPECT_EQ(Map::MapData(1, 1).EffectiveTerrain(), 2);
    EXPECT_EQ(Back(1, 1), kGreen);
    // A square without a layer keeps counting as its own terrain.
    EXPECT_EQ(Map::MapData(2, 2).layerKind, Map::LayerKind::None);
    EXPECT_EQ(Map::MapData(2, 2).EffectiveTerrain(), 0);

    // With coordinates and no option the whole layer goes, its terrain included.
    EXPECT_EQ(Run(u"ChangeLayer 1 1 道路 0\nClearLayer 1 1"), "");
    EXPECT_EQ(Map::MapData(1, 1).layerKind, Map::LayerKind::None);
    EXPECT_EQ(Map::MapData(1, 1).layerTerrain, Map::kNoLayer);
    EXPECT_TRUE(Says(Run(u"ClearLayer 1 1 全部"), u"ClearLayerコマンドの引数Optionが不正です"));
    EXPECT_TRUE(Says(Run(u"ClearLayer 1 1 通常 x"), u"ClearLayerコマンドの引数の数が違います"));
}

TEST_F(MapCommands, ChangeMapGivesTheBlankMapInNormalColours) {
    // Night runs first and the set-up names the map test.map, so the empty mode and the empty name
    // must both come from ChangeMap.
    EXPECT_EQ(Run(u"Night 非同期\nChangeMap \"\" 非同期"), "");
    EXPECT_EQ(Map::MapDrawMode, u"");
    EXPECT_TRUE(Map::MapFileName.empty());
    EXPECT_TRUE(Says(Run(u"ChangeMap a.map 後で"), u"ChangeMapコマンドのオプションが不正です"));
}

TEST_F(MapCommands, DrawModesReadTheirWords) {
    EXPECT_EQ(Run(u"Night マップ限定 非同期"), "");
    EXPECT_EQ(Map::MapDrawMode, u"夜");
    EXPECT_TRUE(Map::IsMapOnlyFilter);
    EXPECT_TRUE(Says(Run(u"Sepia 茶色"), u"Sepiaコマンドに不正なオプション「茶色」が使われています"));
    // The set-up of Run has cleared the mark left by Night, so false shows that the refused Sepia
    // did not set it.
    EXPECT_FALSE(Map::IsMapOnlyFilter);

    struct Case {
        TextView line;
        double strength;
    };
    // The strength is 0.5 when none is given, and a percentage over 100 is held at 1. A leading X
    // is accepted in place of #.
    for (const Case& c : {Case{u"ColorFilter #0000FF 30%", 0.3}, Case{u"ColorFilter #0000FF 150%", 1},
                          Case{u"ColorFilter X0000FF 非同期", 0.5}}) {
        EXPECT_EQ(Run(c.line), "") << ToUtf8(c.line);
        EXPECT_EQ(Map::MapDrawMode, u"フィルタ");
        EXPECT_EQ(Map::MapDrawFilterColor, static_cast<int>(Rgb(0, 0, 255)));
        EXPECT_DOUBLE_EQ(Map::MapDrawFilterTransparency, c.strength);
    }
    // A short colour is read as far as it goes, its pairs joined blue first.
    struct Short {
        TextView line;
        int colour;
    };
    // #1234 has the pairs 12 and 34, which join as 34 then 12 into 0x3412. The fifth digit of
    // #12345 stands alone in front of them and gives 0x53412.
    for (const Short& c : {Short{u"ColorFilter #FF", 0xFF}, Short{u"ColorFilter #1234", 0x3412},
                           Short{u"ColorFilter #12345", 0x53412}}) {
        EXPECT_EQ(Run(c.line), "") << ToUtf8(c.line);
        EXPECT_EQ(Map::MapDrawFilterColor, c.colour) << ToUtf8(c.line);
    }
    // A character that is not a hexadecimal digit spoils the colour even after a valid pair, and
    // so does having no digit at all.
    for (TextView bad : {u"ColorFilter #00GG00", u"ColorFilter #", u"ColorFilter #12G"}) {
        EXPECT_TRUE(Says(Run(bad), u"ColorFilterコマンドのカラー指定が不正です")) << ToUtf8(bad);
    }
    EXPECT_TRUE(Says(Run(u"Noon 後で"), u"Noonコマンドのオプションが不正です"));
}

TEST_F(MapCommands, ADrawModeKeepsTheCentreAndCenterKeepsToTheMap) {
    EXPECT_EQ(Run(u"Center 2 2 非同期\nSunset 非同期"), "");
    EXPECT_EQ(Map::MapDrawMode, u"夕焼け");
    EXPECT_EQ(GUI::MapX, 2);
    EXPECT_EQ(GUI::MapY, 2);
    // Coordinates off the map are drawn in to its nearest edge: 0 becomes 1, and 9 becomes 3 on
    // this map of three squares.
    EXPECT_EQ(Run(u"Center 0 9"), "");
    EXPECT_EQ(GUI::MapX, 1);
    EXPECT_EQ(GUI::MapY, 3);
    EXPECT_TRUE(Says(Run(u"Center 1 2 3"), u"Centerコマンドの引数の数が違います"));
}

TEST_F(MapCommands, AFadeOutOfNoStepsStillEndsCoveredAndKeepsRedrawsOff) {
    // With a count of 0 the final, fully covered frame is still drawn, black here and white for
    // WhiteOut; a count below 0 draws none.
    EXPECT_EQ(Run(u"FadeOut 0"), "");
    EXPECT_EQ(GUI::MainPicture(0).surface.At(100, 100), Rgb(0, 0, 0));
    EXPECT_TRUE(GUI::IsPictureDrawn);
    EXPECT_EQ(Run(u"WhiteOut 0"), "");
    EXPECT_EQ(GUI::MainPicture(0).surface.At(100, 100), Rgb(255, 255, 255));
    EXPECT_TRUE(Says(Run(u"FadeIn 1 2"), u"FadeInコマンドの引数の数が違います"));
}

// A count below 0 leaves no frame to draw: the view keeps its picture and nothing is waited for.
TEST_F(MapCommands, AFadeOfFewerThanNoStepsDrawsNothing) {
    Millis start = 0;
    EXPECT_EQ(Run(u"FadeOut -1\nWhiteOut -2\nFadeIn -1\nWhiteIn -3",
                  [&] {
                      // The colour and the start time are set after the map is prepared, so the
                      // set-up can neither paint over the one nor add to the other.
                      GUI::MainPicture(0).surface.Fill(kGreen);
                      start = Now();
                  }),
              "");
    EXPECT_EQ(Now() - start, 0);
    EXPECT_EQ(GUI::MainPicture(0).surface.At(100, 100), kGreen);
    EXPECT_TRUE(GUI::IsPictureDrawn) << "the view still counts as covered";
}

TEST_F(MapCommands, WindowColoursOutliveASaveUnderTheirVariables) {
    // Uses its own ScriptRun, because Run drops the run when it returns and the variables are read
    // from it afterwards.
    ScriptRun run{u"プロローグ:\nSetWindowColor #102030\nSetStatusStringColor #00FF00 無効\nExit\n"};
    EXPECT_TRUE(run.Run());
    // No target is named, so the one colour goes to both the background and the frame, each kept
    // as the text of its number.
    EXPECT_EQ(run.Value(u"StatusWindow(BackBolor)"), Concat(static_cast<int>(Rgb(0x10, 0x20, 0x30))));
    EXPECT_EQ(run.Value(u"StatusWindow(FrameColor)"), Concat(static_cast<int>(Rgb(0x10, 0x20, 0x30))));
    // 無効 chooses the colour for disabled text; a target outside the known words is refused below.
    EXPECT_EQ(Status::StatusWindowDisableColor, Rgb(0, 255, 0));
    EXPECT_TRUE(Says(Run(u"SetStatusStringColor #00FF00 強調"), u"設定対象の指定が不正です"));
    EXPECT_TRUE(Says(Run(u"SetWindowColor #00FF00 中"), u"色設定対象の指定が不正です"));
}

TEST_F(MapCommands, HotPointsOfOneNameAreRemovedFirstOneFirst) {
    // The first ClearObj removes points that an earlier test may have left. Of the two named 扉,
    // removal by name takes the one added first, at 10, and leaves the one at 50.
    EXPECT_EQ(Run(u"ClearObj\nHotPoint 扉 10 10 20 20\nHotPoint 扉 50 50 5 5 非表示\nClearObj 扉 非同期"), "");
    ASSERT_EQ(Event::HotPointList.size(), 1u);
    EXPECT_EQ(Event::HotPointList[0].left, 50);
    EXPECT_EQ(Event::HotPointList[0].caption, u"非表示");
    // 非同期 is read as an option and not as the name of a point, so this clears them all.
    EXPECT_EQ(Run(u"ClearObj 非同期"), "");
    EXPECT_TRUE(Event::HotPointList.empty());
    EXPECT_TRUE(Says(Run(u"HotPoint 扉 1 2 3"), u"HotPointコマンドの引数の数が違います"));
}

}  // namespace
}  // namespace qel
