// The music that the units ask for: the file that the search finds is the one played.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/world_view.h"
#include "harness/answers.h"
#include "harness/temp_folder.h"
#include "platform/files.h"
#include "platform/sample_sounds.h"
#include "shell/sound.h"
#include "support/folders.h"
#include "units/ports.h"

namespace qel {
namespace {

TEST(WorldMusic, TheFirstOfTheNamesThatExistsIsPlayed) {
    StartOffscreen();
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Sound::FinalizeSound();
    const TempFolder program;
    Qel::AppPath = program.path();
    Qel::ScenarioPath = program / u"scenario\\";
    Qel::ExtDataPath.clear();
    Qel::ExtDataPath2.clear();
    program.WriteBytes(u"scenario\\Midi\\union.mid", samples::ToneMidi());
    Sound::ResetMidiFolderCache();
    App::InstallWorldView();

    EXPECT_FALSE(View().ChangeBGM(u"missing.mid"));
    EXPECT_TRUE(View().ChangeBGM(u"missing.mid union.mid"));
    EXPECT_EQ(FileNameOf(Sound::BGMFileName), u"union.mid");
    Sound::FinalizeSound();
}

}  // namespace
}  // namespace qel
