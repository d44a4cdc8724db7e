// Granted skills read from saves of older versions, which named them by their aliases.
#include <gtest/gtest.h>

#include "app/world_view.h"
#include "base/records.h"
#include "data/alias_data.h"
#include "harness/printers.h"
#include "script/saved_variables.h"
#include "script/variables.h"

namespace qel {
namespace {

TEST(SavedAliases, AnAliasInAnOldSkillListStandsForItsFirstFeature) {
    App::InstallWorldView();
    AliasData& alias = Qel::AliasList().Add(u"剣術");
    alias.AddAlias(u"剣技Lv2");
    alias.AddAlias(u"見切り");
    // The data starts with the number of variables, followed by a name and a value on each line.
    RecordReader in{u"2\r\n\"Ability(p)\",\"剣術 根性\"\r\n\"Ability(p,剣術)\",\"2\"\r\n"};
    Event::LoadGlobalVariables(in, 10723);
    // The alias goes before the checks, so the names must have been replaced during loading, not
    // when they are read.
    Qel::AliasList().Delete(u"剣術");

    // The alias gives the name of its first feature without the level, 剣技Lv2 becoming 剣技. 根性 is no
    // alias and stays.
    EXPECT_EQ(Event::GlobalVariableList.Find(u"Ability(p)")->StringValue(), u"剣技 根性");
    const VarData* level = Event::GlobalVariableList.Find(u"Ability(p,剣技)");
    ASSERT_NE(level, nullptr);
    // The old name is kept behind the level, so "2" becomes "2 剣術".
    EXPECT_EQ(level->StringValue(), u"2 剣術");
    Event::GlobalVariableList.Clear();
    Script::SetSavedVariablesPort(nullptr);
}

}  // namespace
}  // namespace qel
