// The classic pictures of a unit's end: a machine explodes, a character falls.
#include <optional>

#include "base/errors.h"
#include "base/text.h"
#include "battle_fx/effect.h"
#include "data/vocabulary.h"
#include "map/map_grid.h"
#include "map/terrain_queries.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "shell/draw_picture.h"
#include "shell/main_window.h"
#include "shell/message_window.h"
#include "shell/sound.h"
#include "shell/unit_images.h"
#include "shell/view_pictures.h"
#include "support/folders.h"
#include "support/settings.h"
#include "units/unit.h"

namespace qel::Effect {
namespace {

// Side in pixels of the square that a fall is drawn on; ExplodeAnimation also centres its larger
// pictures by it.
constexpr int kSquare = 32;

/// Unlike the skip test of the other effects, a message speed of 0 does not count here.
bool IsCancelHeld() { return GUI::IsRButtonPressed(true); }

// 7 gives "07" and 12 gives "12", the numbering that the frame files of an explosion use.
Text TwoDigits(int n) { return n < 10 ? Concat(u"0", n) : ToText(n); }

bool Draw(TextView file, int x, int y, int size, TextView options) {
    Text name{file};
    return GUI::DrawPicture(name, x, y, size, size, 0, 0, 0, 0, options);
}

// --- A character falls ------------------------------------------------------------------------

Text FallSound(const Unit& unit) {
    if (unit.Area == Area::Ground) return u"FallDown.wav";
    // The empty name for other areas tells DieAnimation to play nothing.
    if (unit.Area != Area::Air) return {};
    // A unit in the air is first heard to burst, and the pause keeps that sound apart from the one
    // of the landing. When messages do not wait, just the landing is heard.
    if (GUI::MessageWait > 0) {
        Sound::PlayWave(u"Bomb.wav");
        Sleep(500);
    }
    // Stays empty off the map, so the sound is then that of a fall to the ground.
    Text terrain;
    try {
        terrain = Map::TerrainClass(unit.X, unit.Y);
    } catch (const RangeError&) {
        // Off the map there is no water to fall into.
    }
    return terrain == u"水" || terrain == u"深海" ? Text{u"Splash.wav"} : Text{u"FallDown.wav"};
}

// The path carries neither number nor extension: FallFrames appends ".bmp" for the bare tile and
// "01.bmp" to "06.bmp" for the frames laid over the unit.
TextView TileSeriesOf(Side side) {
    switch (side) {
        case Side::Ally:
        case Side::Npc: return u"Bitmap\\Anime\\Common\\EFFECT_Tile(Ally)";
        case Side::Enemy: return u"Bitmap\\Anime\\Common\\EFFECT_Tile(Enemy)";
        case Side::Neutral: return u"Bitmap\\Anime\\Common\\EFFECT_Tile(Neutral)";
    }
    return {};
}

void FallFrames(Unit& unit) {
    const TextView series = TileSeriesOf(unit.Party0());
    // The bare tile alone decides the folder, and the numbered frames are then taken from that
    // same folder.
    const Text folder = FileExists(Concat(Qel::ScenarioPath, series, u".bmp")) ? Qel::ScenarioPath : Qel::AppPath;
    const Text base = Concat(folder, series);
    // Frame 01 stands for the whole set; the later ones are drawn without a test.
    if (!FileExists(Concat(base, u"01.bmp"))) return;
    // The night mode has another word as a drawing option; the other modes are passed on as they
    // are.
    const Text filter = Map::MapDrawMode == u"夜" ? Text{u"暗"} : Map::MapDrawMode;
    const Text seeThrough = Concat(u"透過 ", filter);
    const int px = GUI::MapToPixelX(unit.X);
    const int py = GUI::MapToPixelY(unit.Y);
    // The order of drawing matters: the bare tile covers the previous step, the unit stands on it,
    // and frame i lies on top of both.
    for (int i = 1; i <= 6; ++i) {
        Draw(Concat(base, u".bmp"), px, py, kSquare, filter);
        Draw(Concat(u"Unit\\", unit.Bitmap()), px, py, kSquare, seeThrough);
        Draw(Concat(base, u"0", i, u".bmp"), px, py, kSquare, seeThrough);
        GUI::RefreshView();
        Sleep(50);
    }
    // Clearing is followed by a refresh, as each drawing step is, so that the view shows the
    // change.
    GUI::ClearPicture();
    GUI::RefreshView();
}

// --- An explosion -----------------------------------------------------------------------------

struct ExplosionSeries {
    Text base;
    bool animated;
    // Frames numbered without a gap from 01; 0 when there are none, and then nothing is drawn.
    int frames;
};

// The first candidate with a frame 01 wins, so a scenario's pictures go before the program's, and
// within one folder the animated series goes before the event series.
ExplosionSeries FindExplosionSeries() {
    const std::pair<Text, bool> candidates[] = {
        {Concat(Qel::ScenarioPath, u"Bitmap\\Anime\\Explode\\EFFECT_Explode"), true},
        {Concat(Qel::ScenarioPath, u"Bitmap\\Event\\Explode"), false},
        {Concat(Qel::AppPath, u"Bitmap\\Anime\\Explode\\EFFECT_Explode"), true},
    };
    // The program's own frames are the last resort; without them the explosion is only heard.
    ExplosionSeries series{Concat(Qel::AppPath, u"Bitmap\\Event\\Explode"), false, 0};
    for (const auto& [base, animated] : candidates) {
        if (FileExists(Concat(base, u"01.bmp"))) {
            series = {base, animated, 1};
            break;
        }
    }
    // The last resort was not tested in the loop above. Without its frame 01 the count stays 0,
    // which also keeps the next loop from starting at 02.
    if (series.frames == 0 && FileExists(Concat(series.base, u"01.bmp"))) series.frames = 1;
    // Counting ends at the first gap: with 01, 02 and 04 present the result is 2.
    while (series.frames > 0 && FileExists(Concat(series.base, TwoDigits(series.frames + 1), u".bmp"))) {
        ++series.frames;
    }
    return series;
}

struct ExplosionSize {
    TextView size;
    TextView sound;
    // The Event series, then the animated one.
    int eventSide;
    int animeSide;
    int delay;
};

constexpr ExplosionSize kExplosionSizes[] = {
    {u"XL", u"Explode(Far).wav", 160, 160, 130}, {u"LL", u"Explode(Far).wav", 128, 144, 100},
    {u"L", u"Explode.wav", 96, 128, 70},         {u"M", u"Explode.wav", 64, 112, 50},
    {u"S", u"Explode.wav", 48, 80, 40},          {u"SS", u"Explode.wav", 32, 48, 40},
};

// Null for a word that is not in the table; ExplodeAnimation then plays no sound and draws no
// frame, but still clears the pictures.
const ExplosionSize* SizeRow(TextView size) {
    for (const ExplosionSize& row : kExplosionSizes) {
        if (row.size == size) return &row;
    }
    return nullptr;
}

}  // namespace

void DieAnimation(Unit& unit) {
    // Comes before every test, so the unit vanishes from the map even when the rest is skipped.
    GUI::EraseUnitBitmap(unit.X, unit.Y, true);
    if (!unit.IsHero()) {
        ExplodeAnimation(unit.Size(), unit.X, unit.Y);
        return;
    }
    if (IsCancelHeld()) return;
    // The sound comes before the test of the message speed, so a fall is heard even when its
    // frames are left out.
    if (const Text sound = FallSound(unit); !sound.empty()) Sound::PlayWave(sound);
    if (GUI::MessageWait == 0) return;
    FallFrames(unit);
}

void ExplodeAnimation(TextView size, int x, int y) {
    const ExplosionSeries series = FindExplosionSeries();
    if (IsCancelHeld()) return;
    const ExplosionSize* row = SizeRow(size);
    if (row != nullptr) Sound::PlayWave(row->sound);
    if (GUI::MessageWait == 0) return;
    if (row != nullptr) {
        const int side = series.animated ? row->animeSide : row->eventSide;
        // Half of what the picture has beyond the square, to centre it: an animated "XL" is 160
        // wide, so it starts (160 - 32) / 2 = 64 pixels to the left and above; an "SS" event frame
        // of 32 starts at 0.
        const int offset = (side - kSquare) / 2;
        for (int n = 1; n <= series.frames; ++n) {
            // Animated frames replace each other; the event frames build up.
            if (series.animated) GUI::ClearPicture();
            Draw(Concat(series.base, TwoDigits(n), u".bmp"), GUI::MapToPixelX(x) - offset, GUI::MapToPixelY(y) - offset,
                 side, u"透過");
            GUI::RefreshView();
            Sleep(row->delay);
        }
    }
    GUI::ClearPicture();
    GUI::RefreshView();
}

}  // namespace qel::Effect
