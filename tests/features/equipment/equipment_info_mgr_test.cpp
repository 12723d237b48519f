// Owned equipment: copies become cards and armours are unique (a new one opens its take popup),
// refreshes collapse within a frame, the lock, and the EQUIPMENT record: written and read back
// with every field, and a hostile record made fit.
#include "src/features/equipment/equipment_info_mgr.h"

#include <gtest/gtest.h>

#include "src/framework/core/serializer.h"
#include "tests/support/expect_error.h"
#include "tests/features/equipment/equipment_fixture.h"

namespace {

struct refresh_spy {
  std::vector<int> heard;
  void onRefresh(int in_index) { heard.push_back(in_index); }
};

class equipment_info_mgr_test : public equipment_fixture {
 protected:
  void SetUp() override {
    equipment_fixture::SetUp();
    mgr().event_refresh.add(&spy_, &refresh_spy::onRefresh);
  }
  void TearDown() override {
    mgr().event_refresh.remove(&spy_, &refresh_spy::onRefresh);
    equipment_fixture::TearDown();
  }
  refresh_spy spy_;
};

TEST_F(equipment_info_mgr_test, copies_become_cards_and_armours_are_unique) {
  add_spy_template(index::EQUIPMENT_ARMOR_TAKE);
  const auto first = mine().add_item(1, false);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->lv(), 1);
  EXPECT_EQ(first->card(), 0);
  EXPECT_TRUE(first->is_new());
  EXPECT_EQ(first->property(), ns_property::property_enum::index::NONE);
  EXPECT_EQ(mine().add_item(1, false), first);
  EXPECT_EQ(first->card(), 1);
  EXPECT_EQ(mine().get_item(type::WEAPON)->count(), 1);

  // A new armour opens its take popup; a second copy is refused with nothing else happening.
  ASSERT_NE(mine().add_item(6, false), nullptr);
  frames(3);
  const auto* take = held<spy_popup>(index::EQUIPMENT_ARMOR_TAKE);
  ASSERT_NE(take, nullptr);
  EXPECT_EQ(std::any_cast<int>(take->last_list->at(0)), 6);
  spy_.heard.clear();
  EXPECT_EQ(mine().add_item(6, false), nullptr);
  frames(3);
  EXPECT_EQ(take->set_info_count, 1);
  EXPECT_TRUE(spy_.heard.empty());
  EXPECT_EQ(mine().get_info(6)->card(), 0);

  EXPECT_EQ(mine().add_item(40, false), nullptr);  // no row
  EXPECT_EQ(mine().count(), 2);
  EXPECT_EQ(ns_equipment::equipment_info_mgr::get_info(team::MY_TEAM, 1), first);
  EXPECT_EQ(ns_equipment::equipment_info_mgr::get_info(team::ENEMY_TEAM, 1), nullptr);
  EXPECT_EQ(ns_equipment::equipment_info_mgr::get_info_mgr(team::OTHER_TEAM), nullptr);
  EXPECT_EQ(mine().get_info(-1), nullptr);
  EXPECT_TRUE(mine().is_exist_equipment(mgr().get_data(6).get()));
  EXPECT_FALSE(mine().is_exist_equipment(nullptr));

  // Only an armour has a level cap.
  mine().get_info(6)->set_lv(3);
  EXPECT_TRUE(mine().get_info(6)->is_lv_max());
  first->set_lv(5000);
  EXPECT_FALSE(first->is_lv_max());
}

TEST_F(equipment_info_mgr_test, refreshes_of_one_frame_deliver_the_last_index) {
  owned(0);
  owned(4);
  EXPECT_TRUE(spy_.heard.empty());
  frames(2);
  EXPECT_EQ(spy_.heard, std::vector<int>{4});
  EXPECT_TRUE(mgr().dispatch_refresh(0, true));
  EXPECT_EQ(spy_.heard, (std::vector<int>{4, 0}));

  // The lock of an owned item.
  EXPECT_FALSE(mine().lock_set(5, true));
  EXPECT_TRUE(mine().lock_set(4, true));
  EXPECT_TRUE(mine().get_info(4)->is_lock());
  frames(2);
  EXPECT_EQ(spy_.heard.back(), 4);
}

TEST_F(equipment_info_mgr_test, the_record_is_read_back_with_every_field) {
  auto axe = owned(1, 12, 7, 2);
  axe->set_property(ns_property::property_enum::index::WIND);
  axe->set_is_new(false);
  owned(5)->set_is_lock(true);
  owned(6);
  const std::vector<std::uint8_t> bytes = mine().save_to_data();
  ASSERT_FALSE(bytes.empty());
  ASSERT_TRUE(mine().check_data(bytes));

  auto& theirs = ns_equipment::equipment_info_mgr_enemy::instance();
  ASSERT_TRUE(theirs.load_from_data(bytes, false));
  EXPECT_FALSE(theirs.save(false));  // the opponent's copy never saves
  EXPECT_EQ(theirs.count(), 3);
  EXPECT_EQ(theirs.index_list(), (std::vector<type>{type::WEAPON, type::ACCESSORY, type::ARMOR}));
  const auto back = theirs.get_info(1);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->lv(), 7);
  EXPECT_EQ(back->awakening(), 2);
  EXPECT_EQ(back->card(), 12);
  EXPECT_EQ(back->property(), ns_property::property_enum::index::WIND);
  EXPECT_FALSE(back->is_new());
  EXPECT_TRUE(theirs.get_info(5)->is_lock());
  // The row is linked again and the abilities come from the tables as they are now.
  EXPECT_EQ(back->data(), mgr().get_data(1));
  EXPECT_NEAR((*back->ability_equip_list())[0]->ratio(), 0.4f + 6 * 0.04f + 0.4f, 1e-5f);

  {
    tw_test::expect_error e("Deserialize error");
    EXPECT_FALSE(mine().load_from_data({}, false));
    EXPECT_FALSE(mine().check_data(std::vector<std::uint8_t>{1, 2, 3}));
  }
  EXPECT_EQ(mine().count(), 3);  // a refused record changes nothing
  EXPECT_TRUE(mine().reset());
  EXPECT_EQ(mine().count(), 0);
  EXPECT_NE(mine().get_item(type::ARMOR), nullptr);
}

TEST_F(equipment_info_mgr_test, a_hostile_record_is_made_fit) {
  using ns_equipment::equipment_info_record;
  ns_equipment::equipment_info_mgr::saved_data data;
  const auto part = [&](type t) {
    auto p = std::make_shared<ns_equipment::equipment_info_struct_record>();
    p->type = t;
    data.items.add(t, p);
    return p;
  };
  // Weapons: out-of-range numbers, an unknown element, an accessory filed as a weapon.
  auto weapons = part(type::WEAPON);
  const auto entry = [&](int in_index, int in_lv) {
    auto e = std::make_shared<equipment_info_record>();
    e->equipment_index = in_index;
    e->lv = in_lv;
    weapons->items.add(in_index, e);
    return e;
  };
  auto odd = entry(0, 0);
  odd->awakening = -3;
  odd->card = -5;
  odd->property = static_cast<ns_property::property_enum::index>(9);
  entry(4, 3);
  entry(-1, 3);
  entry(40, 8);  // no row yet
  // No accessory or armour struct at all.
  ASSERT_TRUE(mine().load_from_data(serializer::ObjectToByteArraySerialize(data), false));
  const auto item = mine().get_info(0);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->lv(), 1);
  EXPECT_EQ(item->awakening(), 0);
  EXPECT_EQ(item->card(), 0);
  EXPECT_EQ(item->property(), ns_property::property_enum::index::NONE);
  EXPECT_EQ(mine().get_info(4), nullptr);
  // An item whose row is missing stays owned without a row until the table has it.
  const auto later = mine().get_item(type::WEAPON)->get_info_using_equipment_index(40);
  ASSERT_NE(later, nullptr);
  EXPECT_EQ(later->data(), nullptr);
  EXPECT_EQ(later->name(), "");
  EXPECT_EQ(later->ability_have_list(), nullptr);
  EXPECT_EQ(mine().count(), 2);
  // Every type has its struct again, so new items can come.
  EXPECT_NE(mine().add_item(6, false), nullptr);
}

}  // namespace
