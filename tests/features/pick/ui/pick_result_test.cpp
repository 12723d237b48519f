// The result popup as a draw opens it in the running game: the rarity and wait of each drawn
// reward, the summary by family, the reveal's pacing on the game clock against the flicker on
// the real clock, skip, the draw buttons at the end, the refill by a second draw and the close.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/finger.h"
#include "src/features/equipment/equipment_mgr.h"
#include "src/features/pick/ui/result/pick_result.h"
#include "src/features/pick/ui/result/util_result.h"
#include "src/model/battle/unit/unit_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "tests/support/expect_error.h"
#include "tests/features/pick/ui/pick_screens_fixture.h"

namespace pick_screens_test {
namespace {

using ns_pick::result::pick_result;
using grade = ns_equipment::equipment_enum::grade;
using key = ns_pick_key::pick_key_enum::index;

class PickResultTest : public PickScreensTest {
 protected:
  // The popup opened by the draw's own way in, its fade-in over.
  pick_result* open(kind in_kind, const std::vector<reward_ptr>& in_rewards) {
    EXPECT_TRUE(picks().show_result(in_kind, in_rewards));
    run(1);  // the deferred opening (or refill)
    return wait_shown<pick_result>(popup_index::PICK_RESULT);
  }
  static int revealed(const pick_result* in_popup) { return in_popup->grid()->data_count(); }
};

TEST_F(PickResultTest, EachRewardsRarityAndWaitFollowItsStarOrGrade) {
  struct row {
    const char* what;
    rtype type;
    int index;
    int unique_lv;
  };
  const std::vector<row> rows = {
      {"3-star soldier", rtype::SOLDIER, soldier_of_star(3), 0},
      {"4-star soldier", rtype::SOLDIER, soldier_of_star(4), 1},
      {"5-star soldier", rtype::SOLDIER, soldier_of_star(5), 2},
      {"1-star trophy", rtype::TROPHY, trophy_of_star(1), 0},
      {"4-star trophy", rtype::TROPHY, trophy_of_star(4), 1},
      {"5-star trophy", rtype::TROPHY, trophy_of_star(5), 2},
      {"grade B", rtype::EQUIPMENT, equipment_of_grade(grade::B), 0},
      {"grade A", rtype::EQUIPMENT, equipment_of_grade(grade::A), 1},
      {"grade S", rtype::EQUIPMENT, equipment_of_grade(grade::S), 2},
      {"no such soldier", rtype::SOLDIER, 9999, 0},
      {"star stones", rtype::GOODS, 1, 0},
  };
  for (const row& r : rows) {
    if (r.index < 0) continue;  // the shipped table has no such row
    SCOPED_TRACE(r.what);
    const auto rw = reward(r.type, r.index);
    EXPECT_EQ(ns_pick::result::unique_lv_of(rw.get()), r.unique_lv);
  }
  EXPECT_EQ(ns_pick::result::unique_lv_of(nullptr), 0);
  EXPECT_FLOAT_EQ(ns_pick::result::delay_of(0, false), 0.1f);
  EXPECT_FLOAT_EQ(ns_pick::result::delay_of(1, false), 0.5f);
  EXPECT_FLOAT_EQ(ns_pick::result::delay_of(2, false), 1.0f);
  EXPECT_FLOAT_EQ(ns_pick::result::delay_of(2, true), 0.0f);
}

TEST_F(PickResultTest, TheSummaryCountsEachStarOrGradeOfTheKindsFamily) {
  const int s3 = soldier_of_star(3);
  const int s5 = soldier_of_star(5);
  const int t5 = trophy_of_star(5);
  const int ga = equipment_of_grade(grade::A);
  const int gs = equipment_of_grade(grade::S);
  ASSERT_GE(s3, 0);
  ASSERT_GE(s5, 0);
  ASSERT_GE(t5, 0);
  ASSERT_GE(ga, 0);
  ASSERT_GE(gs, 0);
  const auto star = [](int s) { return ns_unit::unit_mgr::instance().str_star(s); };
  const auto letter = [](grade g) { return ns_equipment::equipment_mgr::instance().str_grade(g, false); };

  std::vector<reward_ptr> soldiers = rewards(rtype::SOLDIER, s3, 9);
  soldiers.push_back(reward(rtype::SOLDIER, s5));
  soldiers.push_back(reward(rtype::GOODS, 1));      // another type: not counted
  soldiers.push_back(reward(rtype::SOLDIER, 9999));  // no row: not counted
  EXPECT_EQ(ns_pick::result::str_brief(kind::SOLDIER_FREE, soldiers),
            star(1) + ":0 / " + star(2) + ":0 / " + star(3) + ":9 / " + star(4) + ":0 / " + star(5) + ":1");

  // A 55-item weapon draw with two grade S results lists all six grades, zeros included.
  std::vector<reward_ptr> weapons = rewards(rtype::EQUIPMENT, ga, 53);
  weapons.push_back(reward(rtype::EQUIPMENT, gs));
  weapons.push_back(reward(rtype::EQUIPMENT, gs));
  EXPECT_EQ(ns_pick::result::str_brief(kind::EQUIPMENT_WEAPON, weapons),
            letter(grade::E) + ":0 / " + letter(grade::D) + ":0 / " + letter(grade::C) + ":0 / " + letter(grade::B) +
                ":0 / " + letter(grade::A) + ":53 / " + letter(grade::S) + ":2");

  std::vector<reward_ptr> trophies = rewards(rtype::TROPHY, t5, 1200);
  EXPECT_EQ(ns_pick::result::str_brief(kind::TROPHY_STAR_5, trophies),
            star(1) + ":0 / " + star(2) + ":0 / " + star(3) + ":0 / " + star(4) + ":0 / " + star(5) + ":1,200");
  EXPECT_EQ(ns_pick::result::str_brief(kind::NONE, trophies), "");
}

// 110 ordinary results wait 0.1 s of game time each; skip after the first shows the rest when
// the wait under way ends.
TEST_F(PickResultTest, AHundredAndTenOrdinaryResultsTakeElevenSecondsAndSkipShowsTheRestAtOnce) {
  const int s3 = soldier_of_star(3);
  ASSERT_GE(s3, 0);
  set_star_stones(0);
  pick_result* p = open(kind::SOLDIER, rewards(rtype::SOLDIER, s3, 110));
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->txt_title()->get_text(), lang_mgr::fill_placeholders(text("PICK_RESULT"),
                                                                    {picks().str_name(kind::SOLDIER), "110"}));
  EXPECT_TRUE(visible(p->btn_skip()));
  EXPECT_FALSE(visible(p->btn_pick(count::COUNT_1)));
  EXPECT_EQ(p->txt_brief()->get_text(), "");
  const double elapsed = scaled_until([&] { return !p->is_ani_running(); });
  EXPECT_EQ(revealed(p), 110);
  // The fade-in took a few frames of the 11 s already.
  EXPECT_GT(elapsed, 10.6);
  EXPECT_LT(elapsed, 11.3);
  EXPECT_FALSE(visible(p->btn_skip()));
  EXPECT_NE(p->txt_brief()->get_text(), "");

  // Again, skipping after the first.
  p = open(kind::SOLDIER, rewards(rtype::SOLDIER, s3, 110));
  ASSERT_NE(p, nullptr);
  ASSERT_LT(revealed(p), 110);
  EXPECT_EQ(p->txt_brief()->get_text(), "");
  p->onSkipClick();
  EXPECT_TRUE(p->is_skip());
  EXPECT_FALSE(visible(p->btn_skip()));
  EXPECT_NE(p->txt_brief()->get_text(), "");  // written at once
  run(4);                                      // the wait under way: 0.1 s
  EXPECT_EQ(revealed(p), 110);
  EXPECT_FALSE(p->is_ani_running());
  for (count c : {count::COUNT_1, count::COUNT_10, count::COUNT_50, count::COUNT_100}) {
    EXPECT_TRUE(visible(p->btn_pick(c)));
  }
  EXPECT_FALSE(visible(p->btn_pick_free()));
}

// The grid waits on the game clock (halved at speed 2, standing while paused); a rare entry's
// flicker waits on the real clock (0.9 s for a 5-star) whatever the game does.
TEST_F(PickResultTest, TheGridFollowsTheGameClockWhileTheFlickerFollowsTheRealClock) {
  const int t5 = trophy_of_star(5);
  const int t1 = trophy_of_star(1);
  ASSERT_GE(t5, 0);
  ASSERT_GE(t1, 0);
  struct row {
    const char* what;
    float speed;
    bool pause;
    double grid_unscaled;  // real seconds until the second entry; < 0: not within 3 s
  };
  const row rows[] = {{"speed 1", 1.0f, false, 1.0}, {"speed 2", 2.0f, false, 0.5}, {"paused", 1.0f, true, -1.0}};
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    game_info_mgr& game = game_info_mgr::instance();
    game.set_game_speed(r.speed);
    std::vector<reward_ptr> list = {reward(rtype::TROPHY, t5), reward(rtype::TROPHY, t1)};
    ASSERT_TRUE(picks().show_result(kind::TROPHY, list));
    for (int i = 0; i < 10 && !popups().get_item(popup_index::PICK_RESULT); ++i) run(1);
    auto* p = dynamic_cast<pick_result*>(popups().get_item(popup_index::PICK_RESULT));
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(revealed(p), 1);
    auto* first = p->grid()->get_item_using_data((*p->grid()->data_items())[0]);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(visible(first->img_frame()));
    EXPECT_TRUE(first->tween_scale_pingpong()->is_playing());
    if (r.pause) game.set_is_pause(true);
    const double start = app_->unscaled_time();
    double flicker = -1.0;
    double grid = -1.0;
    for (int i = 0; i < 90 && (flicker < 0.0 || grid < 0.0); ++i) {
      run(1);
      if (flicker < 0.0 && !first->is_ani_running()) flicker = app_->unscaled_time() - start;
      if (grid < 0.0 && revealed(p) == 2) grid = app_->unscaled_time() - start;
    }
    EXPECT_NEAR(flicker, 0.9, 0.05);
    EXPECT_TRUE(visible(first->effect_red()));
    EXPECT_FALSE(visible(first->effect()));
    if (r.grid_unscaled < 0.0) {
      EXPECT_LT(grid, 0.0);
    } else {
      EXPECT_NEAR(grid, r.grid_unscaled, 0.05);
    }
    if (r.pause) game.set_is_pause(false);
    game.set_game_speed(1.0f);
    p->onCloseClick();
    run(10);
  }
}

// A star-stone kind ends on its four priced buttons, re-priced when star stones change; a key
// kind ends on its key button while keys are held, its text left until the next fill.
TEST_F(PickResultTest, TheDrawButtonsAtTheEndFollowTheKindAndTheWallet) {
  const int s3 = soldier_of_star(3);
  ASSERT_GE(s3, 0);
  set_star_stones(50);
  pick_result* p = open(kind::SOLDIER, rewards(rtype::SOLDIER, s3, 1));
  ASSERT_NE(p, nullptr);
  run(6);
  ASSERT_FALSE(p->is_ani_running());
  const std::pair<count, const char*> buttons[] = {
      {count::COUNT_1, "1"}, {count::COUNT_10, "11"}, {count::COUNT_50, "55"}, {count::COUNT_100, "110"}};
  for (const auto& [c, items] : buttons) {
    btn_buy* b = p->btn_pick(c);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(visible(b));
    EXPECT_EQ(b->txt_cost()->get_text(),
              util_mgr::instance().str_num(picks().get_cost(kind::SOLDIER, c)->value()));
    const auto* title = b->game_obj().transform().find("txt_title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->game_obj().get_component<engine::ui::text>()->get_text(),
              lang_mgr::fill_placeholder(text("PICK_COUNT"), 0, items));
  }
  const engine::color red(1.0f, 0.0f, 0.0f, 1.0f);
  EXPECT_EQ(p->btn_pick(count::COUNT_1)->txt_cost()->get_color(), red);  // 50 held
  set_star_stones(100000);
  run(2);
  EXPECT_FALSE(p->btn_pick(count::COUNT_1)->txt_cost()->get_color() == red);
  EXPECT_FALSE(visible(p->btn_pick_free()));

  // The last SOLDIER_STAR_4 key spent: the key button stays hidden and reads 0 and 0.
  set_keys(key::SOLDIER_STAR_4, 0);
  p = open(kind::SOLDIER_STAR_4, rewards(rtype::SOLDIER, s3, 1));
  ASSERT_NE(p, nullptr);
  run(6);
  EXPECT_FALSE(visible(p->btn_pick_free()));
  EXPECT_FALSE(visible(p->btn_pick(count::COUNT_1)));
  const auto* free_text = p->btn_pick_free()->game_obj().transform().find("Text");
  ASSERT_NE(free_text, nullptr);
  EXPECT_EQ(free_text->game_obj().get_component<engine::ui::text>()->get_text(),
            lang_mgr::fill_placeholders(text("FREE_USE"), {"0", "0"}));
  // Keys gained while it is open wait for the next fill.
  set_keys(key::SOLDIER_STAR_4, 3);
  run(2);
  EXPECT_EQ(free_text->game_obj().get_component<engine::ui::text>()->get_text(),
            lang_mgr::fill_placeholders(text("FREE_USE"), {"0", "0"}));
  p = open(kind::SOLDIER_STAR_4, rewards(rtype::SOLDIER, s3, 1));
  run(6);
  EXPECT_TRUE(visible(p->btn_pick_free()));
  EXPECT_EQ(free_text->game_obj().get_component<engine::ui::text>()->get_text(),
            lang_mgr::fill_placeholders(text("FREE_USE"), {"3", "3"}));
}

// A draw from the open popup passes the server's check and fills the same popup again; closing
// it ends the drawing flag.
TEST_F(PickResultTest, DrawingAgainRefillsTheSamePopupAndClosingEndsTheDrawingFlag) {
  const int t1 = trophy_of_star(1);
  ASSERT_GE(t1, 0);
  set_star_stones(picks().get_cost(kind::TROPHY, count::COUNT_1)->value());
  pick_result* p = open(kind::TROPHY, rewards(rtype::TROPHY, t1, 3));
  ASSERT_NE(p, nullptr);
  run(30);
  ASSERT_FALSE(p->is_ani_running());
  ASSERT_TRUE(visible(p->btn_pick(count::COUNT_1)));
  ASSERT_TRUE(engine::ui::click(&p->btn_pick(count::COUNT_1)->game_obj()));
  EXPECT_TRUE(picks().is_pick_ing());
  // A second tap while the draw waits for the server is ignored.
  p->onPick1Click();
  ASSERT_TRUE(pass_server_check());
  run(2);
  EXPECT_EQ(shown<pick_result>(popup_index::PICK_RESULT), p);
  EXPECT_EQ(p->reward_list().size(), 1u);
  EXPECT_EQ(revealed(p), 1);
  EXPECT_EQ(ns_user::user_info_mgr::instance().starstone(), 0);
  EXPECT_FALSE(pass_server_check());  // the ignored tap asked nothing

  picks().set_pick_ing(true);
  p->onCloseClick();
  run(10);
  EXPECT_FALSE(popups().is_show(popup_index::PICK_RESULT));
  EXPECT_FALSE(picks().is_pick_ing());
}

TEST_F(PickResultTest, OpenedWithoutAKindOrRewardsTheResultIsRefused) {
  EXPECT_FALSE(picks().show_result(kind::NONE, rewards(rtype::SOLDIER, 0, 1)));
  EXPECT_FALSE(picks().show_result(kind::SOLDIER, {}));
  {
    tw_test::expect_error e("the parameter list holds no");
    ASSERT_TRUE(popups().show(popup_index::PICK_RESULT, nullptr));
    run(4);
  }
  EXPECT_FALSE(popups().is_show(popup_index::PICK_RESULT));
}

}  // namespace
}  // namespace pick_screens_test
