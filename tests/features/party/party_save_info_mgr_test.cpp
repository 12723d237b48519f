// The player's saved parties over the composition root's save kinds: slots bought for their
// price up to the most, a party saved into a slot and loaded back into another scene's party
// (an empty slot empties it), names and their length limit, and the saved record read back
// (a record without slots gives the default ones).
#include "src/features/party/party_save_info_mgr.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "src/features/party/party_mgr.h"
#include "src/framework/core/serializer.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/timer.h"
#include "tests/features/party/party_fixture.h"
#include "tests/support/expect_error.h"

namespace {

using goods = ns_goods::goods_enum::goods_type;

class party_save_info_mgr_test : public party_fixture {
 protected:
  static ns_party::party_save_info_mgr& slots() { return ns_party::party_save_info_mgr::instance(); }
  static ns_party::party_info_mgr& parties() { return ns_party::party_info_mgr_my::instance(); }
  static ns_user::user_info_mgr& wallet() { return ns_user::user_info_mgr::instance(); }
  static std::vector<soldier> members(const ns_party::party_info& in_party) {
    std::vector<soldier> out;
    for (int slot : in_party.party_index_list()) out.push_back(in_party.get_party_soldier_index(slot));
    return out;
  }
  static bool pending(ns_timer::timer_enum::type in_kind) { return ns_timer::timer::instance()->is_exist(in_kind); }
};

struct counter {
  int heard = 0;
  void onAdd() { ++heard; }
};

// Slots 19 to 20 cost 300 stones; short of stones or at 20 nothing is paid or added.
TEST_F(party_save_info_mgr_test, a_slot_is_bought_for_300_stones_up_to_20) {
  ASSERT_EQ(slots().count(), 5);
  EXPECT_EQ(slots().get_item(0)->name_using_default(), lang_mgr::fill_placeholder(text("PARTY_SLOT"), 0, "1"));
  EXPECT_EQ(slots().get_item(4)->name_using_default(), lang_mgr::fill_placeholder(text("PARTY_SLOT"), 0, "5"));
  while (slots().count() < 19) ASSERT_TRUE(slots().slot_add());
  counter added;
  ns_party::party_mgr::instance().event_save_slot_add.add(&added, &counter::onAdd);

  EXPECT_FALSE(ns_party::party_mgr::instance().save_slot_add());  // no stones: the shortage popup
  EXPECT_EQ(slots().count(), 19);
  frames(2);
  ASSERT_TRUE(wallet().add_goods(goods::STAR_STONE, 650, false, ""));
  EXPECT_TRUE(ns_party::party_mgr::instance().save_slot_add());
  EXPECT_EQ(slots().count(), 20);
  EXPECT_EQ(slots().index_list().back(), 19);
  EXPECT_EQ(wallet().get_goods(goods::STAR_STONE), 350);
  EXPECT_EQ(toast(), text("PARTY_SLOT_ADD_NOTICE"));
  EXPECT_FALSE(ns_party::party_mgr::instance().save_slot_add());
  EXPECT_FALSE(slots().slot_add());
  EXPECT_EQ(slots().count(), 20);
  EXPECT_EQ(wallet().get_goods(goods::STAR_STONE), 350);
  EXPECT_EQ(added.heard, 1);
  ns_party::party_mgr::instance().event_save_slot_add.remove(&added, &counter::onAdd);
}

// [A, -, B] saved into slot 2 comes back into another scene's party whatever it held; an empty
// slot empties the party; the player's parties are saved and every view hears one refresh.
TEST_F(party_save_info_mgr_test, a_saved_party_loads_into_another_scenes_party) {
  ASSERT_TRUE(parties().party_set(scene::GAME, 0, 0, soldier::ALICE));
  ASSERT_TRUE(parties().party_set(scene::GAME, 0, 2, soldier::LENA));
  ASSERT_TRUE(parties().party_set(scene::DUNGEON_DWARF, 0, 1, soldier::PORONG));
  ASSERT_TRUE(slots().party_save(2, parties().get_party_info(scene::GAME, 0)));
  EXPECT_TRUE(pending(ns_timer::timer_enum::type::SAVE_DELAY_PARTY_SAVE));
  frames(40);
  ns_timer::timer::instance()->remove_items(ns_timer::timer_enum::type::SAVE_DELAY_PARTY);

  std::vector<std::tuple<scene, int, int>> heard;
  struct listener {
    std::vector<std::tuple<scene, int, int>>* out;
    void onRefresh(scene s, int set, int slot) { out->emplace_back(s, set, slot); }
  } l{&heard};
  ns_party::party_mgr::instance().event_refresh.add(&l, &listener::onRefresh);
  ns_party::party_info* dwarf = parties().get_party_info(scene::DUNGEON_DWARF, 0);
  ASSERT_TRUE(slots().party_load(2, dwarf));
  EXPECT_EQ(members(*dwarf), (std::vector<soldier>{soldier::ALICE, soldier::NONE, soldier::LENA}));
  EXPECT_TRUE(game_info_mgr::instance().need_change_ingame());
  EXPECT_TRUE(pending(ns_timer::timer_enum::type::SAVE_DELAY_PARTY));
  EXPECT_TRUE(heard.empty());
  frames(1);
  EXPECT_EQ(heard, (std::vector<std::tuple<scene, int, int>>{{scene::NONE, -1, -1}}));

  ASSERT_TRUE(slots().party_load(0, dwarf));
  EXPECT_EQ(dwarf->party_count(), 0);
  EXPECT_FALSE(slots().party_load(5, dwarf));
  EXPECT_FALSE(slots().party_load(-1, dwarf));
  EXPECT_FALSE(slots().party_save(0, nullptr));
  ns_party::party_mgr::instance().event_refresh.remove(&l, &listener::onRefresh);
}

// Names up to 16 UTF-16 units (a Korean syllable is one); an empty one gives the default back.
TEST_F(party_save_info_mgr_test, names_hold_up_to_16_units) {
  std::string sixteen;
  for (int i = 0; i < 16; ++i) sixteen += "\xEA\xB0\x80";  // U+AC00
  EXPECT_TRUE(slots().name_set(1, sixteen));
  EXPECT_EQ(slots().get_item(1)->name_using_default(), sixteen);
  EXPECT_FALSE(slots().name_set(1, sixteen + "a"));
  EXPECT_EQ(slots().get_item(1)->name(), sixteen);
  EXPECT_FALSE(slots().name_set(7, "x"));
  EXPECT_TRUE(slots().name_set(1, ""));
  EXPECT_EQ(slots().get_item(1)->name_using_default(), lang_mgr::fill_placeholder(text("PARTY_SLOT"), 0, "2"));
}

// The record reads back; a record without slots gives the five default ones; bytes of no record
// are refused with the slots unchanged.
TEST_F(party_save_info_mgr_test, the_record_reads_back) {
  ASSERT_TRUE(parties().party_set(scene::GAME, 0, 1, soldier::LENA));
  ASSERT_TRUE(slots().party_save(3, parties().get_party_info(scene::GAME, 0)));
  ASSERT_TRUE(slots().name_set(3, "boss"));
  ASSERT_TRUE(slots().slot_add());
  const std::vector<std::uint8_t> bytes = slots().save_to_data();
  slots().init();
  ASSERT_TRUE(slots().load_from_data(bytes, false));
  EXPECT_EQ(slots().count(), 6);
  EXPECT_EQ(slots().get_item(3)->name(), "boss");
  EXPECT_EQ(members(slots().get_item(3)->party()), (std::vector<soldier>{soldier::NONE, soldier::LENA, soldier::NONE}));

  const std::vector<std::uint8_t> garbage = {1, 2, 3};
  {
    tw_test::expect_error refused("Deserialize error : stream does not start with a header record");
    EXPECT_FALSE(slots().load_from_data(garbage, false));
  }
  EXPECT_EQ(slots().count(), 6);
  ASSERT_TRUE(slots().load_from_data(serializer::ObjectToByteArraySerialize(ns_party::party_save_info_mgr::saved_data{}), false));
  EXPECT_EQ(slots().count(), 5);
  EXPECT_TRUE(slots().get_item(3)->name().empty());
  frames(40);
}

}  // namespace
