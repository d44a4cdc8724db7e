// A drill on a 15 × 15 field: one ally with a rifle that may be fired after moving, and a target
// that neither moves nor shoots back, so that nothing in the game depends on the dice. Each unit
// has a picture of one flat colour of its own, by which the test finds it on the screen.
#pragma once

#include <string>

#include "base/text.h"
#include "x_session.h"

namespace qel::realprogram {

inline constexpr Rgb kAllyColour{40, 90, 230};
inline constexpr Rgb kTargetColour{230, 60, 40};

/// Where the ally stands after its move, as the map counts, and the target's full HP.
inline constexpr int kMovedX = 8;
inline constexpr int kMovedY = 6;
inline constexpr int kTargetHP = 3000;

// The ally starts in the middle, four squares below the target. The third turn's event writes down
// what the test checks after the saved game is resumed.
inline constexpr TextView kDrillEvents =
    u"プロローグ:\n"
    u"ChangeMap stage.map\n"
    u"Create 味方 試作機 0 アキ 1 8 8\n"
    u"Create 敵 標的機 0 ハル 1 8 4\n"
    u"Talk システム\n"
    u"演習を始める。\n"
    u"End\n"
    u"Exit\n"
    u"\n"
    u"スタート:\n"
    u"Exit\n"
    u"\n"
    u"ターン 3 味方:\n"
    u"Open \"report.txt\" For 出力 As f\n"
    u"Print f $(ターン数) $(X(アキ)) $(Y(アキ)) $(HP(ハル))\n"
    u"Close f\n"
    u"Exit\n";

inline constexpr TextView kDrillUnits =
    u"試作機\n試作機, しさくき, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力なし\n2000, 100, 600, 60\n"
    u"AAAA, proto.bmp\n"
    u"ライフル, 1200, 1, 4, +200, 8, -, -, AAAA, +5, 射Ｐ\n"
    u"\n"
    u"標的機\n標的機, ひょうてきき, 汎用, 1, 1\n陸, 0, M, 1000, 100\n特殊能力なし\n3000, 100, 600, 60\n"
    u"AAAA, target.bmp\n";

inline constexpr TextView kDrillPilots =
    u"アキ\nアキ, あき, 男性, 汎用, AAAA, 10\n特殊能力なし\n100, 100, 100, 100, 100, 100, 普通\nＳＰ, 40\n"
    u"aki.bmp, -\n"
    u"\n"
    u"ハル\nハル, はる, 女性, 汎用, AAAA, 10\n特殊能力なし\n100, 100, 100, 100, 100, 100, 普通\nＳＰ, 40\n"
    u"haru.bmp, -\n";

/// A field of plain land.
inline Text DrillMap() {
    Text map = u"MapData,\"演習場\",15,15\r\n";
    for (int i = 0; i < 15 * 15; ++i) map += u"0,0\r\n";
    return map;
}

/// A 32 × 32 picture of one colour, as a 24-bit bitmap file.
inline std::string FlatBitmap(Rgb colour) {
    constexpr int kSide = 32;
    constexpr int kData = kSide * kSide * 3;
    std::string file;
    const auto put = [&file](unsigned value, int bytes) {
        for (int i = 0; i < bytes; ++i) file += static_cast<char>((value >> (8 * i)) & 0xFFu);
    };
    file += "BM";
    put(54 + kData, 4);
    put(0, 4);
    put(54, 4);
    put(40, 4);
    put(kSide, 4);
    put(kSide, 4);
    put(1, 2);
    put(24, 2);
    put(0, 4);
    put(kData, 4);
    put(2835, 4);
    put(2835, 4);
    put(0, 4);
    put(0, 4);
    for (int i = 0; i < kSide * kSide; ++i) {
        file += static_cast<char>(colour.blue);
        file += static_cast<char>(colour.green);
        file += static_cast<char>(colour.red);
    }
    return file;
}

}  // namespace qel::realprogram
