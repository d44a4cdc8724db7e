/*
 * Times how a battle line is picked for one speaker, once with that speaker's record alone in the
 * message list and once with 999 others loaded before it. A Battle loads the definitions and
 * messages, puts two units on the map and fills in the global selection. MeasureChoice then looks
 * up the record and selects a line from it on each pass, so the gap between the two results shows
 * what the size of the list costs.
 */
#include <benchmark/benchmark.h>

#include "battle_fx/message_choice.h"
#include "data/data_file.h"
#include "data/message_data.h"
#include "data/pilot_data_list.h"
#include "data/unit_data.h"
#include "harness/target.h"
#include "map/map_grid.h"
#include "units/pilot.h"
#include "units/pilots_roster.h"
#include "units/selection.h"
#include "units/unit.h"
#include "units/units_roster.h"

namespace qel {
namespace {

struct Silent : DataReporter {
    void Warn(const DataProblem&) override {}
};

constexpr TextView kUnits =
    u"ジム\nジム, じむ, 汎用, 1, 1\n陸, 3, M, 1000, 100\n特殊能力なし\n2000, 100, 600, 60\nAAAA, gm.bmp\n"
    u"ビームサーベル, 1200, 1, 1, +0, -, -, -, AAAA, +0, 武\n"
    u"ビームライフル, 1500, 1, 4, +0, -, 10, -, AAAA, +0, ＢL2\n";

constexpr TextView kPilots =
    u"ケン\nケン, けん, 男性, 汎用, AAAA, 10\n特殊能力なし\n100, 100, 100, 100, 100, 100, 普通\nＳＰ, 40\nken.bmp, "
    u"-\n\n"
    u"ジョウ\nジョウ, じょう, 男性, 汎用, AAAA, 10\n特殊能力なし\n100, 100, 100, 100, 100, 100, 普通\nＳＰ, "
    u"40\njo.bmp, -\n";

/// 500 lines of one speaker over fifty situations, a fifth of them written for some opponent.
Text FiveHundredLines(TextView speaker) {
    Text record = Concat(speaker, u"\n");
    for (int situation = 0; situation < 50; ++situation) {
        for (int line = 0; line < 10; ++line) {
            const Text qualifier = line % 5 == 0 ? Concat(u"(対", line == 0 ? u"ジョウ" : u"強敵", u")") : Text{};
            record += Concat(u"状況", situation, qualifier, u", 台詞", situation, u"の", line, u"\n");
        }
    }
    return record + u"\n";
}

struct Battle {
    Unit* speaker = nullptr;

    explicit Battle(int speakers) {
        Silent silent;
        Qel::UnitDefList().LoadText(u"unit.txt", Text{kUnits}, silent);
        Qel::PilotDefList().LoadText(u"pilot.txt", Text{kPilots}, silent);
        Map::SetMapSize(10, 10);
        Text file;
        // Runs from 1 to speakers - 1, so a count of 1 adds no other speaker. With 1000, the
        // record of ケン comes after 999 others, some 500,000 message lines in all.
        for (int n = 1; n < speakers; ++n) file += FiveHundredLines(Concat(u"話者", n));
        file += FiveHundredLines(u"ケン");
        Qel::MessageList().LoadText(u"pilot_message.txt", std::move(file), silent);
        speaker = Place(u"ケン", Side::Ally, 3, 3);
        Unit* opponent = Place(u"ジョウ", Side::Enemy, 4, 3);
        Commands::SelectedUnit = speaker;
        Commands::SelectedWeapon = 2;
        Commands::SelectedTarget = opponent;
        Commands::SelectedTargetWeapon = 1;
    }

    // Sets the unit's position and status by hand. The coordinates and the grid cell must name the
    // same square, since each is written separately here.
    static Unit* Place(TextView pilotName, Side side, int x, int y) {
        Unit* unit = Units::Add(u"ジム", 0, side);
        Pilot* pilot = Pilots::Add(pilotName, 10, side);
        pilot->Ride(*unit);
        unit->X = x;
        unit->Y = y;
        unit->Area = Area::Ground;
        unit->Status = UnitStatus::Deployed;
        Map::UnitGrid(x, y) = unit;
        return unit;
    }
};

/// Finding the speaker's record among all of them and choosing its line for one situation, with
/// an opponent on the map for whom some of the lines are written.
void MeasureChoice(benchmark::State& state, const Battle& battle) {
    SetTarget(state, 50us);
    for (auto _ : state) {
        const MessageData* record = Qel::MessageList().Item(u"ケン");
        benchmark::DoNotOptimize(SelectMessage(*record, u"状況25", battle.speaker));
    }
}

void BM_ChooseLineOfTheOnlySpeaker(benchmark::State& state) {
    // Static because the library may call this function several times while it settles the number
    // of iterations, and the loading should happen once.
    static const Battle battle{1};
    MeasureChoice(state, battle);
}
void BM_ChooseLineAmongAThousandSpeakers(benchmark::State& state) {
    static const Battle battle{1000};
    MeasureChoice(state, battle);
}
BENCHMARK(BM_ChooseLineOfTheOnlySpeaker);
BENCHMARK(BM_ChooseLineAmongAThousandSpeakers);

}  // namespace
}  // namespace qel
