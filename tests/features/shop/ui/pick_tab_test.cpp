// The shop's gacha tab built from its template in the running game: the rows by keys held and
// the trophy quest, each row's texts, prices and buttons, the chest's opening and 0.3 s delay
// before a draw, and the odds, level-reward and advert buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/resources/templates.h"
#include "engine/ui/finger.h"
#include "src/features/pick/pick_info_mgr.h"
#include "src/features/pick/pick_level.h"
#include "src/features/pick/ui/prob/pick_prob.h"
#include "src/features/pick/ui/result/pick_result.h"
#include "src/features/quest/quest_info_mgr.h"
#include "src/features/quest/quest_mgr.h"
#include "src/features/shop/ui/manage/pick/part_pick.h"
#include "src/features/shop/ui/manage/pick/pick_tab_templates.h"
#include "src/features/shop/ui/manage/shop_manage.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/player/record_info_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "tests/features/pick/ui/pick_screens_fixture.h"
#include "tests/support/expect_error.h"

namespace pick_screens_test {
namespace {

namespace tab = ns_shop::manage::pick;
using key = ns_pick_key::pick_key_enum::index;
using quest = ns_quest::quest_enum::index;

class PickTabTest : public PickScreensTest {
 protected:
  void TearDown() override {
    pick_tab_templates::register_all();  // a test may have planted its own chest
    PickScreensTest::TearDown();
  }
  // The page built, shown and given the screen's first refresh, its chests made.
  tab::part_pick* open() {
    contents_ = engine::game_object::create("contents");
    engine::game_object* obj = pick_tab_templates::add_page(*contents_);
    obj->set_active(true);
    auto* page = obj->get_component<tab::part_pick>();
    EXPECT_NE(page, nullptr);
    if (page) page->refresh({});
    run(3);
    return page;
  }
  static std::vector<kind> kinds(const tab::part_pick* in_page) {
    std::vector<kind> out;
    for (const auto& d : *in_page->get_list()->data_items()) out.push_back(d->pick_index);
    return out;
  }
  static tab::item* row(const tab::part_pick* in_page, int in_position) {
    const tab::list* rows = in_page->get_list();
    return rows->get_item_using_data((*rows->data_items())[in_position]);
  }
  static std::string title_of(const btn_buy* in_btn) {
    const auto* t = in_btn->game_obj().transform().find("txt_title");
    return t ? t->game_obj().get_component<engine::ui::text>()->get_text() : std::string();
  }
  static std::string text_of(const btn_common* in_btn) {
    const auto* t = in_btn->game_obj().transform().find("Text");
    return t ? t->game_obj().get_component<engine::ui::text>()->get_text() : std::string();
  }
  static bool check_sent() { return ns_network::session::instance().server_helper().is_exception_check_send(); }

  engine::game_object* contents_ = nullptr;
};

TEST_F(PickTabTest, TheRowsAreTheHeldKeyKindsThenTheStarStoneKindsWithTheTrophyFirstInItsQuest) {
  struct row_case {
    const char* what;
    std::vector<std::pair<key, std::int64_t>> keys;
    bool trophy_quest;
    std::vector<kind> rows;
    std::string first_free;  // the first row's key button, "" for a star-stone row
  };
  const row_case cases[] = {
      {"no keys", {}, false, {kind::SOLDIER, kind::EQUIPMENT_WEAPON, kind::EQUIPMENT_ACC, kind::TROPHY}, ""},
      {"keys of two kinds",
       {{key::SOLDIER_STAR_4, 3}, {key::TROPHY, 2}},
       false,
       {kind::SOLDIER_STAR_4, kind::TROPHY_FREE, kind::SOLDIER, kind::EQUIPMENT_WEAPON, kind::EQUIPMENT_ACC,
        kind::TROPHY},
       "3/3"},
      {"more keys than one draw spends",
       {{key::SOLDIER, 150}},
       false,
       {kind::SOLDIER_FREE, kind::SOLDIER, kind::EQUIPMENT_WEAPON, kind::EQUIPMENT_ACC, kind::TROPHY},
       "100/150"},
      {"the trophy quest", {}, true, {kind::TROPHY, kind::SOLDIER, kind::EQUIPMENT_WEAPON, kind::EQUIPMENT_ACC}, ""},
  };
  for (const row_case& c : cases) {
    SCOPED_TRACE(c.what);
    for (key k : {key::SOLDIER_STAR_4, key::TROPHY, key::SOLDIER}) set_keys(k, 0);
    for (const auto& [k, v] : c.keys) set_keys(k, v);
    ns_quest::quest_info_mgr::instance().set_current_index(c.trophy_quest ? quest::PICK_TROPHY : quest::PICK_SOLDIER);
    tab::part_pick* page = open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(kinds(page), c.rows);
    tab::item* first = row(page, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->txt_title()->get_text(), picks().str_name(c.rows[0]));
    if (c.first_free.empty()) {
      EXPECT_FALSE(visible(first->btn_pick_free()));
      EXPECT_TRUE(visible(first->btn_pick_1()));
    } else {
      const auto slash = c.first_free.find('/');
      EXPECT_TRUE(visible(first->btn_pick_free()));
      EXPECT_FALSE(visible(first->btn_pick_10()));
      EXPECT_EQ(text_of(first->btn_pick_free()),
                lang_mgr::fill_placeholders(text("FREE_USE"), {c.first_free.substr(0, slash),
                                                               c.first_free.substr(slash + 1)}));
    }
    // Odds for every kind but the three star kinds; adverts for the four star-stone kinds.
    EXPECT_EQ(visible(first->btn_prob()), c.rows[0] != kind::SOLDIER_STAR_4);
    EXPECT_EQ(visible(first->btn_ad()), static_cast<int>(c.rows[0]) <= 3);
    ASSERT_NE(first->deco(c.rows[0]), nullptr);
    EXPECT_TRUE(first->deco(c.rows[0])->active_self());
    ASSERT_NE(first->get_chest(), nullptr);
    EXPECT_NE(first->get_chest()->model(), nullptr);
    contents_->destroy();
    run(2);
  }
}

TEST_F(PickTabTest, AStarStoneRowShowsItsPricesItsLevelAndItsLevelRewardWhenOneIsDue) {
  set_star_stones(50);
  ns_record::record_info_mgr::instance().set_pick_normal_soldier_count(400);  // level 3
  ASSERT_TRUE(ns_pick::pick_info_mgr::instance().set_lv(kind::SOLDIER, 2));
  tab::part_pick* page = open();
  ASSERT_NE(page, nullptr);
  tab::item* soldier = row(page, 0);
  ASSERT_EQ(soldier->get_chest() != nullptr, true);
  const engine::color red(1.0f, 0.0f, 0.0f, 1.0f);
  EXPECT_EQ(soldier->btn_pick_1()->txt_cost()->get_text(), "100");
  EXPECT_EQ(soldier->btn_pick_10()->txt_cost()->get_text(), "1,000");
  EXPECT_EQ(soldier->btn_pick_1()->txt_cost()->get_color(), red);
  EXPECT_EQ(soldier->btn_pick_10()->txt_cost()->get_color(), red);
  EXPECT_EQ(title_of(soldier->btn_pick_1()), lang_mgr::fill_placeholder(text("PICK_COUNT"), 0, "1"));
  EXPECT_EQ(title_of(soldier->btn_pick_10()), lang_mgr::fill_placeholder(text("PICK_COUNT"), 0, "11"));
  EXPECT_EQ(soldier->txt_desc()->get_text(),
            "- " + text("SUMMON_LIST") + " : " + text("SOLDIER") + "\n- " +
                lang_mgr::fill_placeholders(text("PICK_LV"), {"3", "0", "1,000"}));
  EXPECT_TRUE(visible(soldier->btn_reward_take()));
  EXPECT_FALSE(visible(row(page, 3)->btn_reward_take()));  // the trophy kinds have no track
  EXPECT_EQ(row(page, 3)->txt_desc()->get_text(), "- " + text("SUMMON_LIST") + " : " + text("TROPHY"));

  // Star stones bought redraw the prices; the level reward taken hides its button.
  set_star_stones(5000);
  run(2);
  EXPECT_FALSE(soldier->btn_pick_10()->txt_cost()->get_color() == red);
  soldier->onRewardTakeClick();
  run(3);
  EXPECT_EQ(ns_pick::get_reward_take_lv(kind::SOLDIER), 3);
  EXPECT_FALSE(visible(soldier->btn_reward_take()));
}

// A draw tap opens the chest and waits 0.3 s of unscaled time under the drawing flag before the
// draw asks the server; a tap during the wait is ignored. The draw then opens the result popup.
TEST_F(PickTabTest, ADrawTapOpensTheChestWaitsThreeTenthsOfASecondThenDraws) {
  set_star_stones(picks().get_cost(kind::TROPHY, count::COUNT_10)->value());
  tab::part_pick* page = open();
  ASSERT_NE(page, nullptr);
  tab::item* trophy = row(page, 3);
  ASSERT_NE(trophy->get_chest(), nullptr);
  ASSERT_NE(trophy->get_chest()->model(), nullptr);
  EXPECT_EQ(trophy->get_chest()->model()->current_ani_name(), "idle");
  game_info_mgr::instance().set_game_speed(3.0f);  // unscaled: the game speed does not shorten it
  trophy->onPick10Click();
  EXPECT_TRUE(picks().is_pick_ing());
  EXPECT_EQ(trophy->get_chest()->model()->current_ani_name(), "open");
  EXPECT_FALSE(check_sent());
  trophy->onPick10Click();  // ignored: a draw is under way
  const double start = app_->unscaled_time();
  while (!check_sent() && app_->unscaled_time() - start < 2.0) run(1);
  EXPECT_NEAR(app_->unscaled_time() - start, 0.3, 0.04);
  ASSERT_TRUE(pass_server_check());
  auto* result = wait_shown<ns_pick::result::pick_result>(popup_index::PICK_RESULT);
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->pick_index(), kind::TROPHY);
  EXPECT_EQ(result->reward_list().size(), 11u);
  EXPECT_EQ(ns_user::user_info_mgr::instance().starstone(), 0);
  EXPECT_FALSE(pass_server_check());  // one draw only
  game_info_mgr::instance().set_game_speed(1.0f);
}

// A chest whose skeleton never comes gives up after 100 frames; its row draws at once.
TEST_F(PickTabTest, AChestWithoutASkeletonStopsWaitingAndItsRowDrawsWithoutTheDelay) {
  engine::templates::add("prefab/chest/miguel_chest", [](engine::game_object& root) {
    engine::ui::rect_transform::of(root);
    root.add_component<tab::chest>();
  });
  set_star_stones(picks().get_cost(kind::TROPHY, count::COUNT_1)->value());
  tab::part_pick* page = open();
  ASSERT_NE(page, nullptr);
  tab::item* trophy = row(page, 3);
  ASSERT_NE(trophy->get_chest(), nullptr);
  {
    tw_test::expect_error e("model_obj");
    run(105);
  }
  EXPECT_EQ(trophy->get_chest()->model(), nullptr);
  trophy->onPick1Click();
  EXPECT_TRUE(picks().is_pick_ing());
  EXPECT_TRUE(check_sent());
  ASSERT_TRUE(pass_server_check());
  EXPECT_NE(wait_shown<ns_pick::result::pick_result>(popup_index::PICK_RESULT), nullptr);
}

// The HUD's shop button opens the shop on this tab, whose buttons take a finger's tap; closing
// the shop ends a draw it was about to start.
TEST_F(PickTabTest, TheShopFromTheHudOpensOnThisTabAndAFingerStartsADraw) {
  engine::game_object* btn = app_->find("btn_shop");
  ASSERT_NE(btn, nullptr);
  ASSERT_TRUE(engine::ui::click(btn));
  auto* shop = wait_shown<ns_shop::manage::shop_manage>(popup_index::SHOP_MANAGE);
  ASSERT_NE(shop, nullptr);
  auto* page = dynamic_cast<tab::part_pick*>(shop->part()->get_part(ns_shop::manage::shop_manage::type::PICK));
  ASSERT_NE(page, nullptr);
  run(3);
  ASSERT_EQ(kinds(page)[0], kind::SOLDIER);
  ASSERT_TRUE(engine::ui::click(&row(page, 0)->btn_pick_10()->game_obj()));
  EXPECT_TRUE(picks().is_pick_ing());
  shop->onCloseClick();
  run(15);
  EXPECT_FALSE(picks().is_pick_ing());
}

TEST_F(PickTabTest, TheOddsOfAKeyKindAreItsTwinsAndTheAdvertNeedsTheContentsGate) {
  set_keys(key::TROPHY, 2);
  tab::part_pick* page = open();
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(kinds(page)[0], kind::TROPHY_FREE);
  row(page, 0)->onProbClick();
  auto* prob = wait_shown<ns_pick::prob::pick_prob>(popup_index::PICK_PROB);
  ASSERT_NE(prob, nullptr);
  EXPECT_EQ(prob->txt_name()->get_text(), picks().str_name(kind::TROPHY));
  prob->onCloseClick();
  run(10);

  // Before the contents gate the advert button shows the gate's notice and opens nothing.
  ASSERT_FALSE(ns_quest::quest_mgr::instance().check_complete_to_contents_open(false));
  row(page, 1)->onAdClick();
  EXPECT_NE(toast().find(lang_mgr::instance().get_text("COUPON_ERROR_QUEST").substr(0, 6)), std::string::npos);
  EXPECT_FALSE(popups().is_show(popup_index::PICK_AD));
}

}  // namespace
}  // namespace pick_screens_test
