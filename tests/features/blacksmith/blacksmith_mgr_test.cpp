// The blacksmith on the player's items: composing five cards into the next item (one item and
// all of a type), reinforcement for equipment stones up to each awakening's level, awakening for
// cards with the first element, the paid element change and the armour level-up. A refusal never
// changes the item or the wallet.
#include "src/features/blacksmith/blacksmith_mgr.h"

#include <gtest/gtest.h>

#include "tests/features/equipment/equipment_fixture.h"

namespace {

using property = ns_property::property_enum::index;

class blacksmith_mgr_test : public equipment_fixture {
 protected:
  static ns_blacksmith::blacksmith_mgr& smith() { return ns_blacksmith::blacksmith_mgr::instance(); }
  static std::int64_t cards(int in_index) {
    const auto item = mine().get_info(in_index);
    return item ? item->card() : -1;
  }
};

TEST_F(blacksmith_mgr_test, five_cards_compose_one_copy_of_the_next_item) {
  owned(0, 12);
  // The next weapon is not owned: it comes with the copies beyond the first as cards.
  ASSERT_TRUE(smith().compose(0, 2));
  EXPECT_EQ(cards(0), 2);
  EXPECT_EQ(cards(1), 1);
  EXPECT_EQ(toast(), text("COMPOSE_COMPLETE"));
  // Owned now: every copy is a card.
  owned(0)->set_card(5);
  ASSERT_TRUE(smith().compose(0, 1));
  EXPECT_EQ(cards(0), 0);
  EXPECT_EQ(cards(1), 2);

  // Refusals are silent and change nothing.
  EXPECT_FALSE(smith().compose(0, 1));   // too few cards
  EXPECT_FALSE(smith().compose(1, 0));   // nothing to make
  EXPECT_FALSE(smith().compose(2, 1));   // not owned
  EXPECT_FALSE(smith().compose(-1, 1));
  owned(3, 40);
  EXPECT_FALSE(smith().compose(3, 1));   // the last weapon: nothing to compose into
  EXPECT_EQ(cards(3), 40);
  EXPECT_FALSE(smith().compose(3, INT64_MAX));  // a count no card stock covers
  EXPECT_EQ(cards(3), 40);

  EXPECT_EQ(smith().get_compose_make_count(12), 2);
  EXPECT_EQ(smith().get_compose_make_count(0), 0);
  EXPECT_EQ(smith().get_compose_make_count(-7), 0);
  EXPECT_EQ(smith().find_compose_equipment(mgr().get_data(4).get())->index, 5);
  EXPECT_EQ(smith().find_compose_equipment(mgr().get_data(5).get()), nullptr);
  EXPECT_EQ(smith().find_compose_equipment(nullptr), nullptr);
}

TEST_F(blacksmith_mgr_test, compose_all_carries_up_the_orders_and_skips_locked_items) {
  owned(0, 25);
  ASSERT_TRUE(smith().compose_all(type::WEAPON));
  // 25 cards make 5 copies of order 1 (an item and 4 cards), which compose no further.
  EXPECT_EQ(cards(0), 0);
  EXPECT_EQ(cards(1), 4);
  EXPECT_EQ(cards(2), -1);
  EXPECT_EQ(toast(), text("COMPOSE_ALL_COMPLETE"));

  owned(1)->set_card(9);
  mine().lock_set(1, true);
  owned(4, 6);
  ASSERT_TRUE(smith().compose_all(type::WEAPON));  // nothing composable: still done
  EXPECT_EQ(cards(1), 9);
  ASSERT_TRUE(smith().compose_all(type::ACCESSORY));
  EXPECT_EQ(cards(4), 1);
  EXPECT_EQ(cards(5), 0);
  // The lock guards only compose-all.
  EXPECT_TRUE(smith().compose(1, 1));
  EXPECT_FALSE(smith().compose_all(type::ARMOR));
  EXPECT_FALSE(smith().compose_all(type::NONE));
}

TEST_F(blacksmith_mgr_test, reinforcement_pays_stones_up_to_each_awakening) {
  auto axe = owned(1, 0, 49);
  give(goods::EQUIPMENT_STONE, 100000);
  // Level 49 to 50 costs cost + 48 x cost_inc.
  EXPECT_EQ(smith().get_reinforcement_cost(axe.get())->ToString(false), std::to_string(1200 + 48 * 70));
  ASSERT_TRUE(smith().reinforcement(1));
  EXPECT_EQ(axe->lv(), 50);
  EXPECT_EQ(held_goods(goods::EQUIPMENT_STONE), std::to_string(100000 - 1200 - 48 * 70));
  EXPECT_EQ(ns_mission::mission::mission_info_mgr::instance().get_value(
                ns_mission::mission::mission_enum::index::LEVELUP_EQUIPMENT),
            1);
  // Level 50 needs the first awakening.
  EXPECT_FALSE(smith().reinforcement(1));
  EXPECT_EQ(toast(), text("AWAKENING_LV_SHORTAGE"));
  EXPECT_EQ(axe->lv(), 50);
  axe->set_awakening(1);
  ASSERT_TRUE(smith().reinforcement(1));
  EXPECT_EQ(axe->lv(), 51);

  // Short of stones: refused silently, nothing paid.
  give(goods::EQUIPMENT_STONE, 10);
  EXPECT_FALSE(smith().reinforcement(1));
  EXPECT_EQ(axe->lv(), 51);
  EXPECT_EQ(held_goods(goods::EQUIPMENT_STONE), "10");
  // No cost (a weapon without formula, an armour), or not owned: the general error.
  owned(3);
  EXPECT_FALSE(smith().reinforcement(3));
  EXPECT_EQ(toast(), text("ERROR_NONE"));
  EXPECT_FALSE(smith().reinforcement(2));
  // An armour at its maximum level.
  owned(6, 0, 3);
  EXPECT_FALSE(smith().reinforcement(6));
  EXPECT_EQ(toast(), text("MAX_LV_HELP"));

  EXPECT_EQ(smith().get_reinforcement_cost(1, 1)->ToString(false), "1200");
  EXPECT_EQ(smith().get_reinforcement_cost(1, 3)->ToString(false), "1340");
  EXPECT_EQ(smith().get_reinforcement_cost(1, 0), nullptr);
  EXPECT_EQ(smith().get_reinforcement_cost(-1, 1), nullptr);
  EXPECT_EQ(smith().get_reinforcement_need_awakening(49), 0);
  EXPECT_EQ(smith().get_reinforcement_need_awakening(100), 2);
  EXPECT_EQ(smith().get_reinforcement_need_awakening(-1), -1);
}

TEST_F(blacksmith_mgr_test, awakening_pays_cards_once_the_level_is_reached) {
  const int costs[] = {1, 2, 3, 4, 5, 5, 5};
  for (int a = 0; a < 7; ++a) EXPECT_EQ(smith().get_awakening_cost(a), costs[a]) << a;
  EXPECT_EQ(smith().get_awakening_cost(-1), -1);
  EXPECT_EQ(smith().get_awakening_need_lv(0), 50);
  EXPECT_EQ(smith().get_awakening_need_lv(3), 200);
  EXPECT_EQ(smith().get_awakening_cost(nullptr), -1);

  auto axe = owned(1, 3, 49);
  EXPECT_FALSE(smith().awakening(1));
  EXPECT_EQ(toast(), "Level 50 is needed (now 49).");
  axe->set_lv(50);
  ASSERT_TRUE(smith().awakening(1));
  EXPECT_EQ(axe->awakening(), 1);
  EXPECT_EQ(axe->card(), 2);
  // The first awakening gives an element; later ones keep it.
  const property first = axe->property();
  EXPECT_NE(first, property::NONE);
  EXPECT_EQ(toast(), text("AWAKENING_SUCC_NOTI"));
  axe->set_lv(100);
  ASSERT_TRUE(smith().awakening(1));
  EXPECT_EQ(axe->property(), first);
  EXPECT_EQ(axe->card(), 0);
  axe->set_lv(150);
  EXPECT_FALSE(smith().awakening(1));
  EXPECT_EQ(toast(), text("CARD_SHORTAGE"));
  EXPECT_EQ(axe->awakening(), 2);
  EXPECT_FALSE(smith().awakening(2));  // not owned
  EXPECT_EQ(toast(), text("ERROR_NONE"));
}

TEST_F(blacksmith_mgr_test, the_element_change_is_paid_only_when_it_happens) {
  auto axe = owned(1);
  give(goods::STAR_STONE, 150);
  const auto stones = [] { return ns_user::user_info_mgr::instance().get_goods(goods::STAR_STONE); };
  // No element yet, the same element, no element named: refused without charge.
  EXPECT_FALSE(mgr().change_property(axe.get(), property::FIRE));
  EXPECT_EQ(toast(), text("PROPERTY_CHANGE_ERROR_NONE"));
  axe->set_property(property::FIRE);
  EXPECT_FALSE(mgr().change_property(axe.get(), property::FIRE));
  EXPECT_EQ(toast(), text("PROPERTY_CHANGE_ERROR_SAME"));
  EXPECT_FALSE(mgr().change_property(axe.get(), property::NONE));
  EXPECT_FALSE(mgr().change_property(nullptr, property::WATER));
  EXPECT_EQ(stones(), 150);

  ASSERT_TRUE(mgr().change_property(axe.get(), property::WATER));
  EXPECT_EQ(axe->property(), property::WATER);
  EXPECT_EQ(stones(), 50);
  EXPECT_EQ(toast(), text("PROEPRTY_CHANGE_SUCC"));
  // Short of stones: the wallet refuses and the element stays.
  EXPECT_FALSE(mgr().change_property(axe.get(), property::LAND));
  EXPECT_EQ(axe->property(), property::WATER);
  EXPECT_EQ(stones(), 50);

  // A random element only for an item without one.
  EXPECT_FALSE(mgr().make_property(axe.get()));
  EXPECT_EQ(axe->property(), property::WATER);
}

TEST_F(blacksmith_mgr_test, armours_level_up_for_berserker_stones_to_their_cap) {
  auto bear = owned(6);
  give(goods::BERSERKER_STONE, 300);
  // The next level costs cost_inc x level + cost_base.
  EXPECT_EQ(mgr().get_armor_levelup_cost(bear.get())->ToString(false), "150");
  ASSERT_TRUE(mgr().do_armor_levelup(bear.get()));
  EXPECT_EQ(bear->lv(), 2);
  EXPECT_EQ(held_goods(goods::BERSERKER_STONE), "150");
  EXPECT_FALSE(mgr().do_armor_levelup(bear.get()));  // 200 needed: refused, nothing paid
  EXPECT_EQ(bear->lv(), 2);
  EXPECT_EQ(held_goods(goods::BERSERKER_STONE), "150");
  give(goods::BERSERKER_STONE, 1000);
  ASSERT_TRUE(mgr().do_armor_levelup(bear.get()));
  EXPECT_TRUE(bear->is_lv_max());
  EXPECT_EQ(mgr().get_armor_levelup_cost(bear.get()), nullptr);
  EXPECT_FALSE(mgr().do_armor_levelup(bear.get()));
  // No cost base, or not an armour: no level-up.
  EXPECT_EQ(mgr().get_armor_levelup_cost(owned(7).get()), nullptr);
  EXPECT_EQ(mgr().get_armor_levelup_cost(owned(1).get()), nullptr);
}

}  // namespace
