// The battle-field drops: shown by the battle scene's reward routine from a pool, complete once
// after five seconds of game time (waiting while paused), then hidden and pooled again.
#include "src/model/player/ui/reward_obj/reward_obj.h"

#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "src/model/battle/stage/ui/reward_drop_list.h"
#include "src/model/player/ui/player_templates.h"
#include "src/model/player/ui/reward_obj/reward_obj_normal.h"
#include "tests/model/player/ui/view_fixture.h"

namespace {

using rtype = ns_reward::reward_enum::type;

// Counts how often the complete event fires; the drop passed in is ignored, so the count alone
// tells one firing from two.
struct completions {
  int count = 0;
  void on(ns_reward::reward_obj*) { ++count; }
};

class RewardObjTest : public view_fixture {
 protected:
  void SetUp() override {
    // The base set-up runs first, and the sprite has to be in the atlas before a test shows star_,
    // because the drop takes its picture by name.
    view_fixture::SetUp();
    atlas(atlas_type::COMMON, {"goods-star_stone"});
    owner_ = engine::game_object::create("reward_routine")->add_component<ns_scene_ingame::reward_drop_list>();
  }
  // The argument true makes the search include inactive objects; without it a drop that is hidden
  // in the pool could not be found, which the refusal test relies on.
  ns_reward::reward_obj_normal* drop() const {
    return owner_->game_obj().get_component_in_children<ns_reward::reward_obj_normal>(true);
  }
  // Game time in steps of a tenth of a second.
  void advance(float in_seconds) { frames(static_cast<int>(in_seconds * 10.0f + 0.5f), 0.1f); }

  // Goods of index 1 are drawn with the goods-star_stone sprite laid in SetUp. Being a member, the
  // reward stays alive for the whole test while its address is handed to the drops.
  const ns_reward::reward_data star_{rtype::GOODS, 1, std::int64_t{5}};
  ns_scene_ingame::reward_drop_list* owner_ = nullptr;
  const char* normal_ = player_templates::REWARD_OBJ_NORMAL;
};

TEST_F(RewardObjTest, ADropCompletesOnceAfterFiveSecondsAndGoesBackToItsPool) {
  ASSERT_TRUE(owner_->show_reward(&star_, {0.0f, 0.0f}, {2.5f, -1.0f}, normal_));
  ns_reward::reward_obj_normal* shown_drop = drop();
  ASSERT_NE(shown_drop, nullptr);
  completions heard;
  // The listener is attached after show_reward, so it counts only completions that come later.
  shown_drop->complete.add(&heard, &completions::on);
  EXPECT_EQ(shown_drop->game_obj().name(), "reward_obj");
  EXPECT_TRUE(shown_drop->game_obj().active_self());
  EXPECT_EQ(shown_drop->pos().x, 2.5f);
  EXPECT_EQ(shown_drop->pos().y, -1.0f);
  EXPECT_EQ(shown_drop->sprite_renderer()->get_sprite()->name(), "goods-star_stone");
  EXPECT_TRUE(shown_drop->tween_alpha()->is_playing());
  EXPECT_EQ(shown_drop->tween_alpha()->duration(), ns_reward::reward_obj::TWEEN_DURATION);

  // 4.8 * 10 + 0.5 is cut to 48, so this runs 48 frames of 0.1 s and stops 0.2 s short of the end.
  // The 4 frames of the next advance bring the total to 5.2 s, a margin on both sides that keeps
  // float rounding out of the result.
  advance(4.8f);
  EXPECT_FALSE(shown_drop->is_complete());
  EXPECT_EQ(heard.count, 0);
  advance(0.4f);
  EXPECT_TRUE(shown_drop->is_complete());
  EXPECT_EQ(heard.count, 1);
  EXPECT_FALSE(shown_drop->game_obj().active_self());  // hidden and pooled by its owner
  EXPECT_EQ(owner_->pool_count(normal_), 1);
  EXPECT_EQ(owner_->showing_count(), 0);
  // Six seconds is longer than a whole period, so a drop that kept running in the pool would raise
  // the count again.
  advance(6.0f);
  EXPECT_EQ(heard.count, 1);

  // The next drop of that look is the pooled one, with a new five seconds.
  ASSERT_TRUE(owner_->show_reward(&star_, {0.0f, 0.0f}, {1.0f, 1.0f}, normal_));
  EXPECT_EQ(drop(), shown_drop);
  EXPECT_EQ(owner_->pool_count(normal_), 0);
  EXPECT_FALSE(shown_drop->is_complete());
  advance(4.8f);
  // The listener from the first showing is still attached, since going back to the pool does not
  // remove listeners. The same counter therefore moves from 1 to 2 when the second period ends.
  EXPECT_EQ(heard.count, 1);
  advance(0.4f);
  EXPECT_EQ(heard.count, 2);
}

TEST_F(RewardObjTest, ASecondShowingStartsANewPeriod) {
  ASSERT_TRUE(owner_->show_reward(&star_, {0.0f, 0.0f}, {0.0f, 0.0f}, normal_));
  ns_reward::reward_obj_normal* d = drop();
  completions heard;
  d->complete.add(&heard, &completions::on);
  advance(3.0f);
  // set_info is called on the drop itself, without its owner, and restarts the period. The time
  // then runs 3.0 s before it and 3.0 + 2.2 = 5.2 s after it, so exactly one completion is due.
  ASSERT_TRUE(d->set_info(&star_, {0.0f, 0.0f}, {0.0f, 0.0f}));
  advance(3.0f);  // the first period would have ended by now
  EXPECT_EQ(heard.count, 0);
  advance(2.2f);
  EXPECT_EQ(heard.count, 1);
  advance(6.0f);
  EXPECT_EQ(heard.count, 1);
}

TEST_F(RewardObjTest, TheFadeWaitsWhileTheGameIsPaused) {
  ASSERT_TRUE(owner_->show_reward(&star_, {0.0f, 0.0f}, {0.0f, 0.0f}, normal_));
  ns_reward::reward_obj_normal* d = drop();
  advance(2.0f);
  game_info_mgr::instance().set_is_pause(true);
  // The pause is twice as long as a period, yet adds nothing to the elapsed time: 2.0 + 2.8 = 4.8
  // s leaves the drop open, and 0.4 s more completes it.
  advance(10.0f);
  EXPECT_FALSE(d->is_complete());
  EXPECT_EQ(owner_->showing_count(), 1);
  game_info_mgr::instance().set_is_pause(false);
  advance(2.8f);
  EXPECT_FALSE(d->is_complete());
  advance(0.4f);
  EXPECT_TRUE(d->is_complete());
  EXPECT_EQ(owner_->pool_count(normal_), 1);
}

TEST_F(RewardObjTest, ARewardWithoutABattleFieldPictureIsRefusedAndPooledAtOnce) {
  const ns_reward::reward_data blessing(rtype::BUFF_BLESS, 0, std::int64_t{2});
  EXPECT_FALSE(owner_->show_reward(&blessing, {0.0f, 0.0f}, {0.0f, 0.0f}, normal_));
  // The refused drop was still created, and lies inactive in the pool of its look.
  ASSERT_NE(drop(), nullptr);
  EXPECT_FALSE(drop()->game_obj().active_self());
  EXPECT_EQ(owner_->pool_count(normal_), 1);
  EXPECT_EQ(owner_->showing_count(), 0);
  EXPECT_FALSE(owner_->show_reward(nullptr, {0.0f, 0.0f}, {0.0f, 0.0f}, normal_));
  EXPECT_FALSE(owner_->show_reward(&star_, {0.0f, 0.0f}, {0.0f, 0.0f}, "no_such_look"));

  // The event looks draw their template's own picture, whatever the reward.
  EXPECT_TRUE(owner_->show_reward(&blessing, {0.0f, 0.0f}, {0.0f, 0.0f}, player_templates::REWARD_OBJ_PUMPKIN));
  EXPECT_EQ(owner_->showing_count(), 1);
}

TEST_F(RewardObjTest, DisposingStopsTheFadeAndDropsTheListeners) {
  ASSERT_TRUE(owner_->show_reward(&star_, {0.0f, 0.0f}, {0.0f, 0.0f}, normal_));
  ns_reward::reward_obj_normal* d = drop();
  completions heard;
  d->complete.add(&heard, &completions::on);
  d->dispose();
  EXPECT_FALSE(d->tween_alpha()->is_playing());
  // After dispose the event has no listener left, and dispatch_complete reports that with false.
  EXPECT_FALSE(d->dispatch_complete());
  advance(6.0f);
  EXPECT_EQ(heard.count, 0);
  EXPECT_TRUE(d->is_complete());  // the time passed, though nobody heard it
}

}  // namespace
