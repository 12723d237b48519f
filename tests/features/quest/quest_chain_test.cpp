// The quest chain over the shipped quest table, in a running app with the popups: reports and
// the states they lead to, the completion toast, the refresh raised once a frame, loading, the
// reward take and the move to the next quest (with its already-met check), the contents gate,
// the stage-clear lookup, and the HUD's quest box and a guide host following the chain.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "src/features/quest/local_data.h"
#include "src/features/quest/quest_info_mgr.h"
#include "src/features/quest/quest_mgr.h"
#include "src/features/quest/ui/quest_brief.h"
#include "src/features/quest/ui/quest_obj.h"
#include "src/model/battle/stage/stage_info_mgr.h"
#include "src/model/player/goods_mgr.h"
#include "src/services/app/notice/notice_mgr.h"
#include "src/services/app/notice/ui/notice.h"
#include "src/services/game/game_info_mgr.h"
#include "tests/model/player/ui/view_fixture.h"

namespace {

using quest = ns_quest::quest_enum::index;
using qstate = ns_quest::quest_enum::state;
using step = ns_quest::quest_enum::step;

class QuestChainTest : public view_fixture {
 protected:
  void SetUp() override {
    view_fixture::SetUp();
    ASSERT_TRUE(ns_quest::local_data::instance().load_data());
    chain().init();
    ns_quest::quest_mgr::instance().event_refresh.add(this, &QuestChainTest::onRefresh);
  }
  void TearDown() override {
    ns_quest::quest_mgr::instance().event_refresh.remove(this, &QuestChainTest::onRefresh);
    chain().init();
    ns_quest::local_data::instance().dispose();
    view_fixture::TearDown();
  }
  static ns_quest::quest_info_mgr& chain() { return ns_quest::quest_info_mgr::instance(); }
  static ns_quest::quest_mgr& quests() { return ns_quest::quest_mgr::instance(); }
  // The chain as a save would leave it.
  static void at(int in_index, int in_count, bool in_did_start) {
    ns_quest::quest_info_mgr_saved_data saved{static_cast<quest>(in_index), in_count, in_did_start};
    ASSERT_TRUE(chain().load_from_data(serializer::ObjectToByteArraySerialize(saved)));
  }
  static int goal(quest in_index) { return quests().get_data(in_index)->count(); }
  void onRefresh() { ++refreshed; }

  int refreshed = 0;
};

TEST_F(QuestChainTest, ANewChainStartsAtTheFirstQuestInProgressWithoutAGuide) {
  EXPECT_EQ(ns_quest::local_data::instance().item_count(), 121);
  for (int k = 0; k < 121; ++k) EXPECT_EQ(static_cast<int>(quests().get_data(k)->index()), k);
  EXPECT_EQ(chain().current_index(), 0);
  EXPECT_EQ(chain().current_count(), 0);
  EXPECT_EQ(chain().current_state(), qstate::ING);
  EXPECT_EQ(chain().current_step(), step::NONE);
  // A saved chain without a quest restarts at quest 0, started; a started one gets its guide.
  at(-1, 7, false);
  EXPECT_EQ(chain().current_index(), 0);
  EXPECT_EQ(chain().current_count(), 0);
  EXPECT_TRUE(chain().did_start());
  at(static_cast<int>(quest::DEVO_GROW_ATK), 1, true);
  EXPECT_EQ(chain().current_step(), step::DEVO_GROW_ATK_MENU);
  EXPECT_FALSE(chain().load_from_data({}));
  EXPECT_EQ(chain().current_index(), static_cast<int>(quest::DEVO_GROW_ATK));
}

TEST_F(QuestChainTest, OnlyTheCurrentQuestInProgressCountsAndItMayPassItsGoal) {
  const int lv = static_cast<int>(quest::DEVO_LEVELUP_ATK);
  ASSERT_EQ(goal(quest::DEVO_LEVELUP_ATK), 5);
  struct refusal {
    int index, count;
    bool did_start;
    quest report;
    std::int64_t amount;
  };
  for (const refusal& r : std::vector<refusal>{{lv, 0, true, quest::DEVO_GROW_ATK, 1},   // another quest
                                               {lv, 0, true, quest::DEVO_LEVELUP_ATK, 0},  // nothing
                                               {lv, 0, true, quest::NONE, 1},
                                               {lv, 0, false, quest::DEVO_LEVELUP_ATK, 1},  // READY
                                               {lv, 5, true, quest::DEVO_LEVELUP_ATK, 1},   // COMPLETE
                                               {121, 0, true, quest::END, 1}}) {            // past the end
    at(r.index, r.count, r.did_start);
    EXPECT_FALSE(chain().add_count(r.report, r.amount)) << r.index << " " << static_cast<int>(r.report);
    EXPECT_EQ(chain().current_count(), r.count);
  }
  EXPECT_EQ(toast(), "");
  // Ten on a goal of five: ten, COMPLETE, the toast with the title.
  at(lv, 0, true);
  EXPECT_TRUE(chain().add_count(quest::DEVO_LEVELUP_ATK, 10));
  EXPECT_EQ(chain().current_count(), 10);
  EXPECT_EQ(chain().current_state(), qstate::COMPLETE);
  EXPECT_EQ(toast(), "Quest complete: Level up attack 5 times");
  clear_toast();
  EXPECT_FALSE(chain().add_count(quest::DEVO_LEVELUP_ATK, 1));
  EXPECT_EQ(toast(), "");
}

TEST_F(QuestChainTest, AFrameOfReportsRaisesOneRefreshOnTheNextFrame) {
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(chain().add_count(quest::HUNT_NORMAL_1, 1));
  EXPECT_EQ(refreshed, 0);
  frames(1);
  frames(1);
  EXPECT_EQ(refreshed, 1);
  EXPECT_EQ(chain().current_count(), 4);
}

TEST_F(QuestChainTest, TakingTheRewardPaysMovesOnAndChecksTheNextQuestAtOnce) {
  EXPECT_FALSE(quests().take_reward());  // in progress
  ASSERT_TRUE(chain().add_count(quest::HUNT_NORMAL_1, goal(quest::HUNT_NORMAL_1)));
  const auto& reward = quests().get_data(quest::HUNT_NORMAL_1)->reward_data();
  const auto held = [&] {
    return std::stoll(ns_goods::goods_mgr::instance().get_value_infinity(reward.type(), reward.index())->ToString());
  };
  const long long before = held();
  ASSERT_TRUE(quests().take_reward());
  EXPECT_EQ(held() - before, reward.value());
  EXPECT_EQ(chain().current_index(), static_cast<int>(quest::DEVO_LEVELUP_ATK));
  EXPECT_EQ(chain().current_state(), qstate::ING);
  EXPECT_EQ(chain().current_count(), 0);
  EXPECT_EQ(chain().current_step(), step::DEVO_LEVELUP_ATK_MENU);
  // The boss mode is AUTO already: the quest asking for it is complete on arrival.
  game_info_mgr::instance().set_boss_battle_type(game_enum::boss_battle_type::AUTO);
  at(static_cast<int>(quest::STAGE_CLEAR_1_1), 1, true);
  ASSERT_TRUE(quests().take_reward());
  EXPECT_EQ(chain().current_index(), static_cast<int>(quest::BOSS_AUTO_SET));
  EXPECT_EQ(chain().current_state(), qstate::COMPLETE);
  EXPECT_EQ(chain().current_count(), goal(quest::BOSS_AUTO_SET));
  ASSERT_TRUE(quests().take_reward());
  EXPECT_EQ(chain().current_index(), static_cast<int>(quest::PICK_SOLDIER));
  EXPECT_EQ(chain().current_state(), qstate::ING);
  EXPECT_EQ(chain().current_step(), step::PICK_SOLDIER_MENU);
  // The last quest's reward leaves the chain at END: no row, every quest done.
  at(static_cast<int>(quest::STAGE_CLEAR_1_100), 1, true);
  ASSERT_TRUE(quests().take_reward());
  EXPECT_EQ(chain().current_index(), static_cast<int>(quest::END));
  EXPECT_EQ(chain().current_state(), qstate::NONE);
  EXPECT_TRUE(chain().did_complete(quest::STAGE_CLEAR_1_100));
}

TEST_F(QuestChainTest, TheContentsGateOpensOnlyPastQuestThirty) {
  struct gate {
    int index, count;
    bool open;
  };
  for (const gate& g : std::vector<gate>{{30, 0, false}, {30, 1, false}, {31, 0, true}, {121, 0, true}}) {
    at(g.index, g.count, true);
    EXPECT_EQ(quests().check_complete_to_contents_open(false), g.open) << g.index << " " << g.count;
  }
  at(30, 1, true);
  clear_toast();
  EXPECT_FALSE(quests().check_complete_to_contents_open(true));
  EXPECT_EQ(toast(), "Opens after the quest \"Clear stage 1-10\".");
  EXPECT_FALSE(chain().did_complete(quest::NONE));
  EXPECT_FALSE(chain().did_complete(quest::STAGE_CLEAR_1_10));
  EXPECT_TRUE(chain().did_complete(quest::STAGE_CLEAR_1_9));
}

TEST_F(QuestChainTest, AStageClearFindsItsQuestAndAStageBehindThePlayerCompletesOnArrival) {
  EXPECT_EQ(quests().get_stage_clear_quest_index(1, 1, 10), quest::STAGE_CLEAR_1_10);
  EXPECT_EQ(quests().get_stage_clear_quest_index(1, 1, 0), quest::NONE);
  EXPECT_EQ(quests().get_stage_clear_quest_index(0, 1, 1), quest::NONE);
  EXPECT_EQ(quests().get_stage_clear_quest_index(2, 1, 1), quest::NONE);
  // The player stands at stage 5 of the first chapter: stage 4 lies behind, stage 5 does not.
  ns_stage::stage_info_mgr::instance().set_current_stage(5);
  at(static_cast<int>(quest::STAGE_CLEAR_1_5), 0, true);
  EXPECT_FALSE(quests().check_complete_already());
  EXPECT_EQ(chain().current_state(), qstate::ING);
  at(static_cast<int>(quest::STAGE_CLEAR_1_4), 0, true);
  EXPECT_TRUE(quests().check_complete_already());
  EXPECT_EQ(chain().current_state(), qstate::COMPLETE);
  EXPECT_FALSE(quests().check_complete_already());  // only a quest in progress
}

TEST_F(QuestChainTest, TheBoxShowsTheChainAndItsButtonStartsAndTakes) {
  engine::game_object* parent = engine::game_object::create("hud");
  ns_quest::brief::quest_brief* box = ns_quest::brief::quest_brief::build(parent, 0.0f, 0.0f);
  ASSERT_NE(box, nullptr);
  const auto text = [](const engine::ui::text* in_txt) { return in_txt ? in_txt->get_text() : "<none>"; };
  EXPECT_EQ(text(box->txt_desc()), "Defeat 10 monsters");
  EXPECT_EQ(text(box->txt_progress()), "0/10");
  EXPECT_EQ(text(box->process()->txt_title()), "In progress");
  EXPECT_FALSE(shown(box->game_obj_guide()->get_component<engine::ui::image>()));
  // In progress the button only says so.
  box->onProcessClick();
  EXPECT_EQ(toast(), "Finish the quest first.");
  clear_toast();
  // Ten on a goal of five reads "10/5" and offers the reward with its pointer.
  at(static_cast<int>(quest::DEVO_LEVELUP_ATK), 0, true);
  ASSERT_TRUE(chain().add_count(quest::DEVO_LEVELUP_ATK, 10));
  frames(2);
  EXPECT_EQ(text(box->txt_progress()), "10/5");
  EXPECT_EQ(text(box->txt_desc()), "Level up attack 5 times(Complete)");
  EXPECT_EQ(text(box->process()->txt_title()), "Take");
  EXPECT_TRUE(box->game_obj_guide()->active_self());
  clear_toast();
  // A quest loaded unstarted is started from the box, at its first step.
  at(static_cast<int>(quest::DEVO_GROW_ATK), 0, false);
  box->refresh();
  EXPECT_EQ(text(box->process()->txt_title()), "Start");
  EXPECT_FALSE(shown(box->txt_progress()));
  box->onProcessClick();
  EXPECT_EQ(chain().current_state(), qstate::ING);
  EXPECT_EQ(chain().current_step(), step::DEVO_GROW_ATK_MENU);
  // Past the last quest and while the menu is hidden, the box is hidden.
  at(121, 0, true);
  frames(2);
  EXPECT_FALSE(box->refresh());
  EXPECT_FALSE(box->game_obj_box()->active_self());
  at(0, 0, true);
  box->onMenuVisible(false);
  EXPECT_FALSE(box->game_obj_box()->active_self());
  box->onMenuVisible(true);
  EXPECT_TRUE(box->game_obj_box()->active_self());
}

TEST_F(QuestChainTest, AGuideHostShowsItsPointerOnlyAtItsStepOfTheQuestInProgress) {
  engine::game_object* item = engine::game_object::create("item");
  ns_quest::quest_obj* host = ns_quest::quest_obj::ensure(*item, quest::SKILL_USE);
  EXPECT_FALSE(host->set_step(quest::SKILL_BUY, step::SKILL_BUY_ITEM));  // not served
  EXPECT_TRUE(host->set_step(quest::SKILL_USE, step::SKILL_USE_SLOT));
  EXPECT_EQ(host->game_obj_guide(), nullptr);  // SKILL_USE is not the current quest
  at(static_cast<int>(quest::SKILL_USE), 0, true);
  EXPECT_EQ(chain().current_step(), step::SKILL_USE_SLOT);
  EXPECT_TRUE(host->refresh());
  engine::game_object* pointer = host->game_obj_guide();
  ASSERT_NE(pointer, nullptr);
  EXPECT_FALSE(host->refresh());  // a second refresh keeps the one pointer
  EXPECT_EQ(host->game_obj_guide(), pointer);
  // The quest complete: the pointer goes.
  ASSERT_TRUE(chain().add_count(quest::SKILL_USE, goal(quest::SKILL_USE)));
  frames(2);
  EXPECT_EQ(host->game_obj_guide(), nullptr);
  clear_toast();
  // A host with empty lists never shows one.
  engine::game_object* bare = engine::game_object::create("bare");
  ns_quest::quest_obj* empty = bare->add_component<ns_quest::quest_obj>();
  EXPECT_FALSE(empty->is_proper_step());
}

}  // namespace
