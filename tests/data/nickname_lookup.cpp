#include <gtest/gtest.h>

#include <vector>

#include "data/nickname_index.h"
#include "harness/printers.h"

namespace qel {
namespace {

/// Nicknames as stored and as shown, counting how often a shown form is made.
struct Records {
    std::vector<Text> stored;
    std::vector<Text> shown;
    mutable int evaluations = 0;

    int Find(const NicknameIndex& index, TextView text) const {
        return index.Find(
            text, static_cast<int>(stored.size()), [this](int i) -> TextView { return stored[i - 1]; },
            [this](int i) {
                ++evaluations;
                return shown[i - 1];
            });
    }
};

TEST(NicknameLookup, AMissEvaluatesOnlyTheNicknamesThatRunScript) {
    Records records;
    for (int i = 0; i < 1000; ++i) {
        records.stored.push_back(Concat(u"名", i));
        records.shown.push_back(Concat(u"名", i));
    }
    records.stored[500] = u"主人公";
    records.shown[500] = u"アキラ";
    NicknameIndex index;
    EXPECT_EQ(records.Find(index, u"誰でもない"), 0);
    EXPECT_EQ(records.evaluations, 1);
    EXPECT_EQ(records.Find(index, u"アキラ"), 501);
    // A plain match before the scripted nickname needs no evaluation.
    records.evaluations = 0;
    EXPECT_EQ(records.Find(index, u"名3"), 4);
    EXPECT_EQ(records.evaluations, 0);
    // A scripted nickname defined first wins over a later plain one.
    EXPECT_EQ(records.Find(index, u"名700"), 701);
    records.shown[500] = u"名700";
    EXPECT_EQ(records.Find(index, u"名700"), 501);
}

TEST(NicknameLookup, SeesChangesAfterTheyAreNoted) {
    Records records{{u"甲", u"乙"}, {u"甲", u"乙"}};
    NicknameIndex index;
    EXPECT_EQ(records.Find(index, u"乙"), 2);
    records.stored[1] = records.shown[1] = u"丙";
    NicknameIndex::NoteChange();
    EXPECT_EQ(records.Find(index, u"乙"), 0);
    EXPECT_EQ(records.Find(index, u"丙"), 2);
}

TEST(NicknameLookup, ANicknameThatLooksUpNicknamesDoesNotRecurse) {
    NicknameIndex index;
    Records records{{u"$(関数())", u"平"}, {u"?", u"平"}};
    int depth = 0;
    const auto find = [&](auto& self, TextView text) -> int {
        return index.Find(
            text, 2, [&](int i) -> TextView { return records.stored[i - 1]; },
            [&](int i) -> Text {
                ++depth;
                // Evaluating the first nickname calls a function whose name is looked up again.
                if (i == 1) return self(self, u"関数") == 0 ? Text{u"無名"} : Text{u"有名"};
                return records.shown[i - 1];
            });
    };
    EXPECT_EQ(find(find, u"平"), 2);
    EXPECT_EQ(depth, 1);
}

}  // namespace
}  // namespace qel
