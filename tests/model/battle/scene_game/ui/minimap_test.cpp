// The main stage minimap in the running GAME scene: where stages sit on the bar, the boss at its
// right end, rankers of other chapters at the ends with their distance, invalid rankers left
// hidden, distance labels counting to a new value, the player's rank only for the level played,
// and the bar hidden in a boss fight.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "src/model/battle/scene_game/ui/minimap/minimap.h"
#include "src/model/battle/stage/stage_info.h"
#include "src/model/battle/stage/stage_info_mgr.h"
#include "src/model/battle/stage/stage_mgr.h"
#include "src/services/game/game_event_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/features/ranking/ranking_mgr.h"
#include "tests/model/battle/game_scene_fixture.h"

namespace {

using namespace ns_scene_game::minimap;
using ranker = ns_ranking::ranking_near_user_data;

class minimap_test : public tw_battle::game_scene_fixture {
 protected:
  static constexpr const char* MY_UID = "1234567890123456";
  // The campaign at that point on level 1, reached up to chapter 5, then the fight.
  void play_at(int in_chapter, int in_stage) {
    auto& place = ns_stage::stage_info_mgr::instance();
    if (!place.get_item(1)) place.add_item(1);
    place.get_item(1)->chapter = 5;
    place.set_current_chapter(in_chapter);
    place.set_current_stage(in_stage);
    game_info_mgr::instance().set_uid(MY_UID);
    start_game(41);
  }
  minimap* map() const {
    engine::game_object* obj = app_->find("minimap");
    return obj ? obj->get_component<minimap>() : nullptr;
  }
  static float x_of(const minimap_item_abstract* in_item) { return in_item->pos().x; }
  static std::string distance_text(int in_metres) { return ns_stage::stage_mgr::instance().str_distance(in_metres); }
};

TEST_F(minimap_test, stages_run_from_a_tenth_to_nine_tenths_of_the_bar_with_the_boss_at_the_end) {
  const struct {
    int stage;
    float ratio;
  } rows[] = {{1, 0.1f}, {100, 0.9f}, {50, 0.1f + 0.8f * 49.0f / 99.0f}, {0, 0.1f}, {150, 0.9f}};
  for (const auto& r : rows) EXPECT_NEAR(minimap::ratio_of(r.stage), r.ratio, 1e-5f) << r.stage;

  play_at(2, 50);
  minimap* m = map();
  ASSERT_NE(m, nullptr);
  ASSERT_GE(m->width(), 1.0f);
  EXPECT_NEAR(x_of(m->item_me()), m->width() * minimap::ratio_of(50), 0.01f);
  EXPECT_NEAR(x_of(m->item_boss()), m->width() * 0.9f, 0.01f);
  // The player's own marker has no distance; the boss is 50 stages on.
  EXPECT_FALSE(m->item_me()->txt_distance()->game_obj().active_self());
  EXPECT_TRUE(m->item_me()->game_obj_me()->active_self());
  EXPECT_EQ(m->item_boss()->txt_distance()->get_text(), distance_text(500));
  EXPECT_GE(m->item_boss()->monster_index(), 0);
}

TEST_F(minimap_test, rankers_of_other_chapters_stand_at_the_ends_and_invalid_ones_stay_hidden) {
  play_at(2, 5);
  minimap* m = map();
  ASSERT_NE(m, nullptr);
  const std::vector<ranker> list = {
      {.index = 0, .uid = "1000000000000001", .name = "ahead", .rank = 3, .chapter = 4, .stage = 20, .armor_index = -1, .badge_index = -1},
      {.index = 1, .uid = "1000000000000002", .name = "behind", .rank = 9, .chapter = 1, .stage = 70, .armor_index = -1, .badge_index = -1},
      {.index = 2, .uid = "1000000000000003", .name = "no rank", .rank = 0, .chapter = 2, .stage = 7, .armor_index = -1, .badge_index = -1},
      {.index = 7, .uid = "1000000000000004", .name = "no marker", .rank = 1, .chapter = 2, .stage = 7, .armor_index = -1, .badge_index = -1},
  };
  ASSERT_TRUE(ns_stage::stage_mgr::instance().dispatch_near_ranker_set(&list));
  minimap_item_user* ahead = m->get_item_user(0);
  ASSERT_TRUE(ahead->game_obj().active_self());
  EXPECT_NEAR(x_of(ahead), m->width(), 0.01f);
  EXPECT_EQ(ahead->distance(), (200 + 20 - 5) * 10);
  EXPECT_EQ(ahead->txt_distance()->get_text(), distance_text((200 + 20 - 5) * 10));
  EXPECT_NE(ahead->txt_rank()->get_text().find(ns_ranking::ranking_mgr::instance().str_rank(3)), std::string::npos);
  EXPECT_FALSE(ahead->game_obj_me()->active_self());
  minimap_item_user* behind = m->get_item_user(1);
  ASSERT_TRUE(behind->game_obj().active_self());
  EXPECT_NEAR(x_of(behind), 0.0f, 0.01f);
  EXPECT_EQ(behind->distance(), (105 - 70) * 10);
  EXPECT_FALSE(m->get_item_user(2)->game_obj().active_self());

  // A new list hides what it does not name; none at all hides every ranker.
  const std::vector<ranker> empty_uid = {{.index = 0, .uid = "", .name = "nobody", .rank = 1, .chapter = 2, .stage = 9, .armor_index = -1, .badge_index = -1}};
  ns_stage::stage_mgr::instance().dispatch_near_ranker_set(&empty_uid);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(m->get_item_user(i)->game_obj().active_self()) << i;
}

TEST_F(minimap_test, a_distance_counts_to_its_new_value_and_a_marker_slides_after_its_first_place) {
  play_at(2, 5);
  minimap_item_user* item = map()->get_item_user(0);
  ASSERT_TRUE(item->set_info("1000000000000009", "counter", -1, -1, 120, 4, 1, 2, 17));
  EXPECT_EQ(item->txt_distance()->get_text(), distance_text(120));
  ASSERT_TRUE(item->set_distance(110));
  // Part of the way the label shows a number in between (the tween runs on the game's clock).
  app_->run_frames(10, hb::DT);
  const std::string half_way = item->txt_distance()->get_text();
  EXPECT_NE(half_way, distance_text(120));
  EXPECT_NE(half_way, distance_text(110));
  app_->run_frames(40, hb::DT);
  EXPECT_EQ(item->txt_distance()->get_text(), distance_text(110));
  ASSERT_TRUE(item->set_distance(0));
  app_->run_frames(70, hb::DT);
  EXPECT_EQ(item->txt_distance()->get_text(), "");
  // A negative distance hides the label.
  EXPECT_FALSE(item->set_distance(-1));
  EXPECT_FALSE(item->txt_distance()->game_obj().active_self());

  // The first placement jumps, the next slides over half a second.
  minimap_item_user* other = map()->get_item_user(1);
  other->show();
  ASSERT_TRUE(other->set_pos_x(100.0f));
  EXPECT_FLOAT_EQ(x_of(other), 100.0f);
  ASSERT_TRUE(other->set_pos_x(300.0f));
  EXPECT_FLOAT_EQ(x_of(other), 100.0f);
  app_->run_frames(40, hb::DT);
  EXPECT_NEAR(x_of(other), 300.0f, 0.01f);
}

TEST_F(minimap_test, the_players_rank_shows_only_for_the_level_played_and_a_boss_fight_hides_the_bar) {
  play_at(2, 5);
  minimap* m = map();
  auto& rules = ns_stage::stage_mgr::instance();
  ASSERT_TRUE(rules.dispatch_my_ranking_refresh(1, 5));
  EXPECT_NE(m->item_me()->txt_rank()->get_text().find(ns_ranking::ranking_mgr::instance().str_rank(5)),
            std::string::npos);
  ASSERT_TRUE(rules.dispatch_my_ranking_refresh(2, 3));
  EXPECT_EQ(m->item_me()->rank(), -1);

  ns_stage::stage_info_mgr::instance().set_current_wave(10);
  game_event_mgr::instance().dispatch_reset_ingame_info();
  EXPECT_FALSE(m->game_obj().active_self());
  ns_stage::stage_info_mgr::instance().set_current_wave(1);
  game_event_mgr::instance().dispatch_reset_ingame_info();
  EXPECT_TRUE(m->game_obj().active_self());
}

}  // namespace
