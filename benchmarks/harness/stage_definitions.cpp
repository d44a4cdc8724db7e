#include "harness/stage_definitions.h"

#include "data/data_file.h"
#include "data/pilot_data_list.h"
#include "data/terrain.h"
#include "data/unit_data.h"

namespace qel {
namespace {

// The texts are the benchmark's own and known to be sound; a warning would only slow the run.
class Quiet final : public DataReporter {
public:
    void Warn(const DataProblem&) override {}
};

}  // namespace

void LoadStageDefinitions(TextView units, TextView pilots, TextView terrains) {
    Quiet quiet;
    Qel::UnitDefList().LoadText(u"unit.txt", Text{units}, quiet);
    Qel::PilotDefList().LoadText(u"pilot.txt", Text{pilots}, quiet);
    Qel::TerrainList().LoadText(u"terrain.txt", Text{terrains}, quiet);
}

}  // namespace qel
