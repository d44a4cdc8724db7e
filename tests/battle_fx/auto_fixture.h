// A small world for the engine's own battle effects: units armed with one weapon of any name and
// letters, sound files for every wave the effects may play, and a record of what was shown and
// heard on the virtual clock.
#pragma once

#include <vector>

#include "base/text.h"
#include "battle_fx/animation_requests.h"
#include "harness/answers.h"
#include "harness/printers.h"
#include "harness/temp_folder.h"
#include "platform/clock.h"

namespace qel {

class Unit;
class Item;

namespace auto_effects_tests {

struct Build {
    /// The definition moves by air only.
    bool flies = false;
    /// A character's own body.
    bool hero = false;
    int power = 1000;
    int maxRange = 3;
};

class AutoEffectsTest : public OffscreenTest, public Effect::AnimationRequests {
protected:
    AutoEffectsTest();
    ~AutoEffectsTest() override;

    /// A unit whose only weapon has that name and those letters ("" for none).
    static Unit& Armed(TextView weapon, TextView classes, Build build = {});
    /// An item of that name, class and part, put in the unit's hands without the equipment rules.
    static Item& Hold(Unit& unit, TextView name, TextView itemClass, TextView part = u"片手");
    static void DefineOption(TextView name);

    /// The animation requests so far, in order.
    const std::vector<Text>& Requests() const { return requests_; }
    /// Waves and animation requests in the order they came, each as "ms name" from the start of the
    /// test; requests are marked with "@".
    std::vector<Text> Timeline() const;
    /// Forgets what was shown and heard, and counts the time from now.
    void Forget();
    Millis Elapsed() const { return Now() - start_; }

private:
    void Show(TextView request) override;

    struct Shown {
        std::size_t heardBefore;
        Millis at;
        Text request;
    };
    TempFolder folder_;
    Millis start_ = 0;
    std::vector<Text> requests_;
    std::vector<Shown> shown_;
};

}  // namespace auto_effects_tests
}  // namespace qel
