// No failed purchase of hero or soldier progression loses goods: every refusal leaves the
// wallet, the levels and the cards as they were.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "src/model/battle/rules/ability/local_data.h"
#include "src/model/battle/unit/hero/local_data.h"
#include "src/model/battle/unit/hero/local_growth_data.h"
#include "src/model/battle/unit/hero/local_levelup_data.h"
#include "src/model/battle/unit/soldier/local_data.h"
#include "src/model/battle/unit/soldier/soldier_info_mgr.h"
#include "src/model/battle/unit/soldier/soldier_mgr.h"
#include "tests/model/battle/unit/hero/hero_progress_fixture.h"

namespace {

using line = ns_unit::hero::hero_growth_set_data;

// Tries purchases that must be refused and compares a text of the player's goods and progress from
// before and after each one. Every row of the table brings a setup that creates the reason for
// refusal and a call that attempts to buy. The loop gives each row a new player with the same
// hero, soldier and goods, then runs the setup, takes the text, buys and compares. The order
// matters, because the setup changes the common values and the text has to include those changes.
class purchase_safety_test : public hero_progress_fixture {
 protected:
  void SetUp() override {
    hero_progress_fixture::SetUp();
    ASSERT_TRUE(ns_unit::soldier::local_data::instance().load_data());
  }
  // Everything a purchase could take or give, in one text.
  static std::string state() {
    std::string text = goods() + "|";
    // Lists the stats the rows try to buy. A new row that buys another stat needs it added here or
    // in the growth list below, or a change to it would go unnoticed.
    for (auto index : {levelup_index::ATTACK, levelup_index::CRITICAL_RATIO, levelup_index::HP}) {
      text += std::to_string(levelups().get_level(index)) + ",";
    }
    for (auto index : {growth_index::ATTACK, growth_index::HIT}) text += std::to_string(growth().get_level(index)) + ",";
    const auto hero = heroes().devo_info();
    // -1 stands for no hero, which keeps it apart from a hero at awakening 0.
    text += std::to_string(hero ? hero->awakening() : -1) + "|";
    auto& soldiers = ns_unit::soldier::soldier_info_mgr_my::instance();
    for (auto key : soldiers.index_list()) {
      const auto s = soldiers.get_item(key);
      text += std::to_string(s->lv()) + "/" + std::to_string(s->awakening()) + "/" + std::to_string(s->card()) + ",";
    }
    return text;
  }
};

TEST_F(purchase_safety_test, no_refused_purchase_loses_goods) {
  using soldier_index = ns_unit::soldier::soldier_enum::index;
  struct row {
    const char* name;
    std::function<void()> setup;
    std::function<bool()> buy;
  };
  auto& soldiers = ns_unit::soldier::soldier_info_mgr_my::instance();
  // Fetches the soldier at each use, because every row starts a new player. The roster keeps
  // ownership, so the raw pointer must not be held across rows.
  const auto soldier = [&] { return soldiers.get_item(soldier_index(0)).get(); };
  const std::vector<row> rows = {
      {"level-up at the cap",
       [] {
         // 1 and 4 add up to 5, the cap this stat has in the fixture's table. The 1000 gold set
         // for each row covers the price, so the cap is what refuses.
         levelups().add_item(levelup_index::CRITICAL_RATIO, 1);
         levelups().add_item(levelup_index::CRITICAL_RATIO, 4);
       },
       [] { return heroes().do_levelup(levelup_index::CRITICAL_RATIO); }},
      {"level-up with too little gold", [] { set_gold(99); }, [] { return heroes().do_levelup(levelup_index::ATTACK); }},
      {"level-up of a stat without price", [] {}, [] { return heroes().do_levelup(levelup_index::HP); }},
      {"max-buy at the cap",
       [] {
         levelups().add_item(levelup_index::CRITICAL_RATIO, 1);
         levelups().add_item(levelup_index::CRITICAL_RATIO, 4);
       },
       [] { return heroes().do_levelup_max(levelup_index::CRITICAL_RATIO); }},
      {"max-buy of a stat not owned", [] {}, [] { return heroes().do_levelup_max(levelup_index::ATTACK); }},
      {"growth naming one stat twice past its cap",
       [] {
         growth().add_item(growth_index::HIT, false)->set_lv(99);
       },
       [] {
         // The plan has to be summed per stat. Each line alone would lead from 99 to 100, but both
         // together reach 101. The 7 points held are enough for two levels, so points are not the
         // cause.
         const ns_unit::hero::util_growth::plan p = {line(growth_index::HIT, 1), line(growth_index::HIT, 1)};
         return heroes().do_growth(&p);
       }},
      {"growth with too few points",
       [] { wallet().set_goods(goods_type::STAT_POINT, 1, "test"); },
       [] {
         const ns_unit::hero::util_growth::plan p = {line(growth_index::ATTACK, 2)};
         return heroes().do_growth(&p);
       }},
      {"growth reset without growth", [] {}, [] { return heroes().reset_growth(); }},
      {"growth reset with too few star stones",
       [] {
         // Growth is given first, since a reset without any is refused for that reason, as in the
         // row before. The stones are then lowered from 600 to 499.
         growth().add_item(growth_index::ATTACK, false)->set_lv(3);
         wallet().set_goods(goods_type::STAR_STONE, 499, "test");
       },
       [] { return heroes().reset_growth(); }},
      {"awakening below the level", [] { set_big(goods_type::HERO_STONE, 1000000); }, [] { return heroes().awakening(); }},
      {"soldier level-up waiting for an awakening", [&] { soldier()->set_lv(10); },
       [&] { return ns_unit::soldier::soldier_mgr::instance().do_levelup(soldier(), true, true); }},
      {"soldier level-up without cards", [&] { soldier()->set_card(0); },
       [&] { return ns_unit::soldier::soldier_mgr::instance().do_levelup(soldier(), true, true); }},
      {"soldier awakening below the level", [] {},
       [&] { return ns_unit::soldier::soldier_mgr::instance().do_awakening(soldier(), true, true); }},
      {"soldier awakening with too few cards", [&] {
         // Level and awakening are set so that the single card is what falls short, not the level
         // as in the row above.
         soldier()->set_lv(20);
         soldier()->set_awakening(1);
         soldier()->set_card(1);
       },
       [&] { return ns_unit::soldier::soldier_mgr::instance().do_awakening(soldier(), true, true); }},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    fresh_player();
    // A new player needs its tables loaded again, with abilities first because the rows of the
    // unit tables are checked against them.
    ASSERT_TRUE(ns_ability::local_data::instance().load_data());
    ASSERT_TRUE(ns_unit::hero::local_data::instance().load_data());
    ASSERT_TRUE(ns_unit::hero::local_levelup_data::instance().load_data());
    ASSERT_TRUE(ns_unit::hero::local_growth_data::instance().load_data());
    ASSERT_TRUE(ns_unit::soldier::local_data::instance().load_data());
    own_hero(30);
    ASSERT_NE(soldiers.add_item(soldier_index(0)), nullptr);
    soldier()->set_card(5);
    // Goods are set after the hero is created, since gaining levels can add stat points; this way
    // each row starts from exactly these amounts.
    set_gold(1000);
    set_big(goods_type::HERO_STONE, 5);
    wallet().set_goods(goods_type::STAR_STONE, 600, "test");
    wallet().set_goods(goods_type::STAT_POINT, 7, "test");
    r.setup();
    // Taken after the setup, so that just the purchase itself can make a difference.
    const std::string before = state();
    EXPECT_FALSE(r.buy());
    // The return value alone isn't enough: a purchase could take its price and then report
    // failure.
    EXPECT_EQ(state(), before);
  }
}

}  // namespace
