// Buying shop-table rows with in-game goods over the shipped tables: the rows and what each
// grants, the lifetime limits, the price refused or short, and the purchases refused before
// anything is spent when a reward could not be granted.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "src/features/equipment/equipment_info_mgr.h"
#include "src/features/equipment/equipment_mgr.h"
#include "src/features/shop/local_data.h"
#include "src/features/shop/shop_info_mgr.h"
#include "src/features/shop/shop_mgr.h"
#include "src/features/shop/shop_popup_params.h"
#include "src/model/player/equipment_enum.h"
#include "src/model/player/goods_mgr.h"
#include "src/model/player/user_info_mgr.h"
#include "src/services/game/game_info_mgr.h"
#include "src/services/game/game_mgr.h"
#include "tests/features/shop/shop_popup_fixture.h"
#include "tests/services/app/popup_fixture.h"
#include "tests/support/enum_table_check.h"

namespace {

using idx = ns_shop::shop_enum::index;
using goods = ns_goods::goods_enum::goods_type;
using reward_type = ns_reward::reward_enum::type;
using eq = ns_equipment::equipment_enum;
using tab = ns_shop::shop_mgr::manage_type;

// Shop, wallet, owned equipment and purchase counts are singletons that outlive a test, so the
// fixture resets the player's data on both sides of each one. The tests buy through shop().buy()
// and then read back four things: the wallet, the counts, the toast and the common popup. A
// refusal is told apart from a success by all of them together, since a return value alone would
// not show whether the price was taken.
class shop_buy_test : public shop_popup_fixture<popup_fixture> {
 protected:
  // English is loaded because some tests compare literal text such as "Gold Blessing". The tables
  // must be in place before any row is looked up or overlaid. The player's data is reset last, and
  // the tests count on balances of zero: one expects exactly 500 Star Stone after a purchase
  // without having given any.
  void SetUp() override {
    shop_popup_fixture::SetUp();
    game_info_mgr::instance().load_lang_type(lang_enum::lang_type::ENG, false, false);
    ASSERT_TRUE(game_mgr::instance().load_json_data());
    ns_user::user_info_mgr::instance().init();
  }
  // The player's data is cleared while the base fixture is still up, so goods and armour granted
  // here do not reach the next test.
  void TearDown() override {
    ns_user::user_info_mgr::instance().init();
    shop_popup_fixture::TearDown();
  }
  static ns_shop::shop_mgr& shop() { return ns_shop::shop_mgr::instance(); }
  static ns_shop::shop_info_mgr& counts() { return ns_shop::shop_info_mgr::instance(); }
  static ns_user::user_info_mgr& wallet() { return ns_user::user_info_mgr::instance(); }
  // Adds to the balance rather than setting it. A failed ASSERT leaves only this helper, not the
  // test that called it, so later expectations still run and report too.
  static void give(goods in_type, std::int64_t in_value) { ASSERT_TRUE(wallet().add_goods(in_type, in_value, false, "")); }
  static std::int64_t amount(goods in_type) { return wallet().get_goods(in_type); }
  static bool owns(int in_equipment_index) {
    return ns_equipment::equipment_info_mgr_my::instance().get_info(in_equipment_index) != nullptr;
  }
  // A row laid over the shipped one at its index.
  static void lay(idx in_index, goods in_price, int in_cost, int in_value, int in_limit) {
    // Only the fields a purchase test varies are set here; the others keep the defaults of
    // shop_data. What the row grants still follows its index: a row laid at KEY_DUNGEON_DWARF with
    // value 1 gives one dwarf dungeon key.
    auto row = std::make_shared<ns_shop::shop_data>();
    row->index = in_index;
    row->category = ns_shop::shop_enum::category::KEY;
    row->goods_type = in_price;
    row->cost = in_cost;
    row->value = in_value;
    // A positive limit caps the purchases of this row for life; zero and negative both mean no
    // limit.
    row->buy_count = in_limit;
    ASSERT_TRUE(ns_shop::local_data::instance().add_data(static_cast<int>(in_index), row));
  }
};

TEST_F(shop_buy_test, the_shipped_table_holds_every_named_row_at_its_index_with_its_rewards) {
  for (int i = 0; i < static_cast<int>(idx::END); ++i) {
    // The loop starts at 0, not at the first named index, so the unnamed low rows must exist as
    // well even though they grant nothing.
    const auto row = shop().get_data(static_cast<idx>(i));
    ASSERT_NE(row, nullptr) << i;
    EXPECT_EQ(static_cast<int>(row->index), i);
    // Every named row grants something and names its rewards' owners' things.
    if (i >= static_cast<int>(idx::MILEAGE_STARSTONE)) {
      EXPECT_FALSE(shop().get_reward(row.get()).empty()) << i;
    }
  }
  // The loop above found a row for each index below END, so 40 can only return null while it lies
  // at or past END. An enum that grows beyond 40 needs a larger number here.
  for (idx none : {idx::NONE, static_cast<idx>(-5), static_cast<idx>(40)}) EXPECT_EQ(shop().get_data(none), nullptr);
  // A row without its limit key is unlimited.
  EXPECT_EQ(shop().get_data(idx::KEY_RAID)->buy_count, -1);

  // The meaning of index depends on type: a goods type for GOODS, an equipment index for
  // EQUIPMENT, and 0 for the blessing.
  struct grant {
    reward_type type;
    int index;
    std::int64_t value;
  };
  struct row_case {
    idx row;
    std::vector<grant> rewards;
    std::string title;
  };
  // Reads the expected amount from the table itself, so a changed key or stone amount does not
  // break the case. It dereferences the row unchecked, which relies on the ASSERT_NE in the loop
  // above having passed.
  const auto value = [](idx in_row) { return std::int64_t{shop().get_data(in_row)->value}; };
  const std::string armour_79 = ns_equipment::equipment_mgr::instance().str_name(eq::INDEX_ARMOR_DWARF);
  // Rewards are compared position by position, so their order matters: the dwarf row must give its
  // stones first and its armour second. An empty title means str_name has no name for that row.
  // The title of SANTA_SLIME2_STARSTONE is built from a literal 300, so that one does pin the
  // shipped amount.
  const row_case cases[] = {
      {idx::MILEAGE_ARMOR_DWARF,
       {{reward_type::GOODS, static_cast<int>(goods::STAR_STONE), 500}, {reward_type::EQUIPMENT, eq::INDEX_ARMOR_DWARF, 1}},
       armour_79},
      {idx::ARMOR_HIGH_CLASS_KNIGHT, {{reward_type::EQUIPMENT, eq::INDEX_ARMOR_HIGH_CLASS_KNIGHT, 1}}, ""},
      {idx::DARK_SLIME_ARMOR, {{reward_type::EQUIPMENT, eq::INDEX_ARMOR_DARK_SLIME, 1}},
       ns_equipment::equipment_mgr::instance().str_name(eq::INDEX_ARMOR_DARK_SLIME)},
      {idx::KEY_RAID, {{reward_type::GOODS, static_cast<int>(goods::KEY_RAID), value(idx::KEY_RAID)}}, ""},
      {idx::SANTA_SLIME2_STARSTONE,
       {{reward_type::GOODS, static_cast<int>(goods::STAR_STONE), value(idx::SANTA_SLIME2_STARSTONE)}},
       ns_goods::goods_mgr::instance().str_cost(goods::STAR_STONE, 300, nullptr, true)},
      {idx::SANTA_SLIME2_BUFF_GOLDY, {{reward_type::BUFF_BLESS, 0, 1}}, "Gold Blessing"},
  };
  for (const row_case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.row));
    const auto rewards = shop().get_reward(shop().get_data(c.row).get());
    // Fatal on purpose: the loop below indexes both vectors with the same i and would run past the
    // shorter one.
    ASSERT_EQ(rewards.size(), c.rewards.size());
    for (std::size_t i = 0; i < rewards.size(); ++i) {
      EXPECT_EQ(rewards[i]->type(), c.rewards[i].type);
      EXPECT_EQ(rewards[i]->index(), c.rewards[i].index);
      EXPECT_EQ(rewards[i]->value(), c.rewards[i].value);
    }
    EXPECT_EQ(shop().str_name(c.row), c.title);
  }
  // The armour is the second reward of this row, so the lookup has to find the equipment among the
  // rewards and not just take the first.
  EXPECT_EQ(shop().get_equipment_index(shop().get_data(idx::MILEAGE_ARMOR_DWARF).get()), eq::INDEX_ARMOR_DWARF);
  EXPECT_FALSE(shop().is_include_equipment(shop().get_data(idx::KEY_RAID).get()));
  // The rows below the first named index grant nothing, so buying one is refused with a notice.
  EXPECT_TRUE(shop().get_reward(shop().get_data(static_cast<idx>(3)).get()).empty());
  // Ample stones, so a missing price cannot be the reason for the refusal.
  give(goods::STAR_STONE, 10000);
  EXPECT_FALSE(shop().buy(static_cast<idx>(3)));
  EXPECT_EQ(toast(), text("ERROR_NONE"));
  EXPECT_EQ(amount(goods::STAR_STONE), 10000);
}

TEST_F(shop_buy_test, a_mileage_armour_row_pays_mileage_for_its_stones_and_armour_once) {
  const auto row = shop().get_data(idx::MILEAGE_ARMOR_DWARF);
  // Twice the price leaves exactly one more price after the first purchase, so the second attempt
  // cannot fail for lack of mileage.
  give(goods::MILEAGE, row->cost * 2);
  ASSERT_TRUE(shop().buy(idx::MILEAGE_ARMOR_DWARF));
  EXPECT_EQ(amount(goods::STAR_STONE), 500);
  EXPECT_TRUE(owns(eq::INDEX_ARMOR_DWARF));
  EXPECT_EQ(amount(goods::MILEAGE), row->cost);
  EXPECT_EQ(counts().get_buy_count(idx::MILEAGE_ARMOR_DWARF), 1);
  EXPECT_EQ(counts().index_list(), std::vector<idx>{idx::MILEAGE_ARMOR_DWARF});
  EXPECT_EQ(toast(), text("BUY_NOTICE_BRIEF"));
  // Its limit of one is reached: refused before anything else, nothing spent.
  clear_toast();
  EXPECT_FALSE(shop().buy(idx::MILEAGE_ARMOR_DWARF));
  // The armour is owned by now as well, which on its own would give HAVE_ALREADY. Getting
  // BUY_FAIL_COUNT shows that the limit is checked before ownership.
  EXPECT_EQ(toast(), text("BUY_FAIL_COUNT"));
  EXPECT_EQ(amount(goods::MILEAGE), row->cost);
  EXPECT_EQ(amount(goods::STAR_STONE), 500);
}

TEST_F(shop_buy_test, limits_hold_for_life_and_zero_or_negative_limits_never_refuse) {
  // Three rows with the same price and value that differ only in their limit: 3, 0 and -1.
  lay(idx::KEY_DUNGEON_DWARF, goods::STAR_STONE, 10, 1, 3);
  lay(idx::KEY_DUNGEON_FLAME, goods::STAR_STONE, 10, 1, 0);
  lay(idx::KEY_PVP_BASIC, goods::STAR_STONE, 10, 1, -1);
  give(goods::STAR_STONE, 1000);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(shop().buy(idx::KEY_DUNGEON_DWARF)) << i;
  // The successful purchases leave their own notice, so it is cleared to make sure the next toast
  // comes from the refusal.
  clear_toast();
  EXPECT_FALSE(shop().buy(idx::KEY_DUNGEON_DWARF));
  EXPECT_EQ(toast(), text("BUY_FAIL_COUNT"));
  EXPECT_EQ(amount(goods::KEY_DUNGEON_DWARF), 3);
  EXPECT_EQ(counts().get_buy_count(idx::KEY_DUNGEON_DWARF), 3);
  for (idx unlimited : {idx::KEY_DUNGEON_FLAME, idx::KEY_PVP_BASIC}) {
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(shop().buy(unlimited)) << static_cast<int>(unlimited) << " " << i;
    EXPECT_EQ(counts().get_buy_count(unlimited), 5);
  }
  // 3 + 5 + 5 = 13 purchases at 10 each cost 130 and leave 870; the refused fourth one must not
  // add another 10.
  EXPECT_EQ(amount(goods::STAR_STONE), 1000 - 13 * 10);
  // Counts the different rows bought, not the purchases: 3 rows, though 13 purchases were made.
  EXPECT_EQ(counts().count(), 3);
}

TEST_F(shop_buy_test, a_free_price_is_refused_quietly_and_a_short_one_asks_for_the_star_stone_tab) {
  // A cost of 0 is not a giveaway: the purchase is refused with neither toast nor popup, and no
  // key is granted.
  lay(idx::KEY_DUNGEON_DWARF, goods::STAR_STONE, 0, 1, 0);
  EXPECT_FALSE(shop().buy(idx::KEY_DUNGEON_DWARF));
  EXPECT_EQ(toast(), "");
  EXPECT_EQ(common_body(), "");
  EXPECT_EQ(counts().get_buy_count(idx::KEY_DUNGEON_DWARF), 0);
  EXPECT_EQ(amount(goods::KEY_DUNGEON_DWARF), 0);

  // With 120 in hand against a price of 300 the popup shows both figures, the held one in red, and
  // the balance stays at 120.
  lay(idx::KEY_DUNGEON_FLAME, goods::STAR_STONE, 300, 1, 0);
  give(goods::STAR_STONE, 120);
  EXPECT_FALSE(shop().buy(idx::KEY_DUNGEON_FLAME));
  EXPECT_EQ(common_body(), "Not enough Star Stone. (<color=#FF0000>120</color>/300)");
  EXPECT_EQ(amount(goods::STAR_STONE), 120);
  EXPECT_EQ(counts().count(), 0);
  confirm_common();
  const shop_screen_stand_in* screen = shop_screen();
  ASSERT_NE(screen, nullptr);
  const auto* opened = ns_popup::popup::params_of<ns_shop::manage::manage_params>(screen->opened_with);
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(opened->tab, tab::STARSTONE);
}

// Each of these once took the price and then lost the reward: now nothing is spent or counted.
TEST_F(shop_buy_test, rewards_that_would_be_refused_keep_the_price_and_the_count) {
  // All three currencies are well stocked, so that only the check on the reward can refuse these
  // purchases.
  give(goods::MILEAGE, 100000);
  give(goods::STAR_STONE, 100000);
  give(goods::SANTA_SLIME2, 50);
  // An armour the player owns already (here from elsewhere in the game).
  ASSERT_NE(ns_equipment::equipment_info_mgr_my::instance().add_item(eq::INDEX_ARMOR_DWARF, false, false), nullptr);
  // The armour was added directly and not bought, so the row's purchase count is still 0 and its
  // limit cannot be what refuses it.
  EXPECT_TRUE(shop().has_armor(shop().get_data(idx::MILEAGE_ARMOR_DWARF).get()));
  EXPECT_FALSE(shop().buy(idx::MILEAGE_ARMOR_DWARF));
  EXPECT_EQ(toast(), text("HAVE_ALREADY"));
  // The gold blessing's grant is a request to the server, which cannot be queued without an account.
  clear_toast();
  EXPECT_FALSE(shop().buy(idx::SANTA_SLIME2_BUFF_GOLDY));
  EXPECT_EQ(toast(), text("BUY_FAIL_REWARD"));

  // Checked once after both refusals, so a price taken by either of them would show here.
  EXPECT_EQ(amount(goods::MILEAGE), 100000);
  EXPECT_EQ(amount(goods::STAR_STONE), 100000);
  EXPECT_EQ(amount(goods::SANTA_SLIME2), 50);
  EXPECT_EQ(counts().count(), 0);
}

TEST_F(shop_buy_test, purchases_raise_one_shop_refresh_a_frame_later) {
  struct listener {
    int heard = 0;
    void onRefresh() { ++heard; }
  } l;
  // The listener is a local object while the shop lives on, so it has to be removed again before
  // the test ends.
  shop().event_refresh.add(&l, &listener::onRefresh);
  lay(idx::KEY_DUNGEON_DWARF, goods::STAR_STONE, 10, 1, 0);
  give(goods::STAR_STONE, 100);
  ASSERT_TRUE(shop().buy(idx::KEY_DUNGEON_DWARF));
  ASSERT_TRUE(shop().buy(idx::KEY_DUNGEON_DWARF));
  // Nothing is heard during the purchases themselves. Both mark the same pending refresh, which
  // reaches the listener once when the frames run.
  EXPECT_EQ(l.heard, 0);
  frames(2);
  EXPECT_EQ(l.heard, 1);
  // Passing true raises the event within the call, without waiting for a frame. The result tells
  // whether anyone was listening: true here, false after the removal below.
  EXPECT_TRUE(shop().dispatch_refresh(true));
  EXPECT_EQ(l.heard, 2);
  shop().event_refresh.remove(&l, &listener::onRefresh);
  EXPECT_FALSE(shop().dispatch_refresh(true));
}

TEST(shop_enum_test, each_table_names_every_value_once) {
  using ns_shop::shop_enum;
  // The check returns a list of faults, so an empty list is a pass and a failure prints what is
  // wrong. The range starts at MILEAGE_STARSTONE because the indices below it have no names.
  EXPECT_EQ(tw_test::enum_table_faults(shop_enum::INDEX_NAMES, idx::MILEAGE_STARSTONE, idx::END),
            std::vector<std::string>{});
  EXPECT_EQ(tw_test::enum_table_faults(shop_enum::CATEGORY_NAMES, shop_enum::category::STAR_STONE,
                                       shop_enum::category::END),
            std::vector<std::string>{});
}

TEST_F(shop_buy_test, the_stage_notice_names_its_stage) {
  // Stage 0 gives no notice and returns false.
  EXPECT_FALSE(shop().show_buy_fail_stage_notice(0));
  EXPECT_TRUE(shop().show_buy_fail_stage_notice(1200));
  // The stage number is shown with a thousands separator, so 1200 must appear as "1,200".
  EXPECT_EQ(toast(), lang_mgr::fill_placeholder(text("BUY_FAIL_STAGE"), 0, "1,200"));
}

}  // namespace
