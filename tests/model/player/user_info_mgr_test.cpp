/*
 * Drives the wallet and the play record through their process-wide instances and checks the stored
 * values together with the log requests that goods changes leave behind. The calls that add,
 * subtract or set report whether they were accepted, and log() keeps the requests in the order
 * they were made, so the tests read them by position. Saved data is fed in through the serializer
 * to see how loading repairs it. Record setters lead on to badges and to a refresh event raised
 * some frames later. Listeners live on the stack, so they must be removed before a test ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "tests/model/player/player_fixture.h"
#include "src/services/game/game_event_mgr.h"
#include "src/framework/core/serializer.h"
#include "tests/support/expect_error.h"

namespace {

using goods = ns_goods::goods_enum::goods_type;
using number = lib_infinity_number::infinity_number;

class WalletTest : public player_fixture {
 protected:
  ns_user::user_info_mgr& w() { return ns_user::user_info_mgr::instance(); }
  // Reads one form value of the i-th logged request. An index past the end throws from at(), and
  // an absent key gives "?", which differs from the "-" that stands for an empty detail.
  std::string field(std::size_t i, const std::string& key) {
    const std::vector<held_request> held = log();
    for (const auto& [k, v] : held.at(i).form) {
      if (k == key) return v;
    }
    return "?";
  }
};

TEST_F(WalletTest, NewWalletAndCounterRules) {
  EXPECT_EQ(w().gold()->ToStringDebug(), number(100).ToStringDebug());
  EXPECT_EQ(w().starstone(), 0);
  EXPECT_TRUE(log().empty());  // the starting gold is never logged

  w().star_stone_add(9, false, "shop_buy");
  ASSERT_EQ(log().size(), 1u);
  EXPECT_EQ(log()[0].name, "goods_log_req");
  // The form is compared whole, order of keys included. For an addition, value is the change and
  // result the new balance; both are 9 because the counter started at 0.
  EXPECT_EQ(log()[0].form, (decltype(held_request::form){{"uid", "u-1"},
                                                  {"type", "0"},
                                                  {"idx", "1"},
                                                  {"value", "9"},
                                                  {"result", "9"},
                                                  {"detail", "shop_buy"},
                                                  {"db_idx", "3"}}));
  // Taking 10 from 9 is refused as a whole: the balance stays and no request is logged.
  EXPECT_FALSE(w().sub_goods(goods::STAR_STONE, 10, true, false, "t"));
  EXPECT_EQ(w().starstone(), 9);
  EXPECT_EQ(log().size(), 1u);

  EXPECT_FALSE(w().set_goods(goods::MILEAGE, -5, "t"));  // clamps to 0 = the counter
  // Raising the counter to 3 first makes the next set to -5 a real change, 3 to 0, so it returns
  // true. The log then holds value 0, the amount set and not the difference of -3.
  w().mileage_add(3, false, "t");
  EXPECT_TRUE(w().set_goods(goods::MILEAGE, -5, ""));
  EXPECT_EQ(w().mileage(), 0);
  EXPECT_EQ(field(log().size() - 1, "value"), "0");
  EXPECT_EQ(field(log().size() - 1, "detail"), "-");

  // An amount of 0 is refused for a counter even though 9 are held, whereas a big amount of zero
  // counts as held.
  EXPECT_FALSE(w().has_goods(goods::STAR_STONE, 0));
  const number zero;
  EXPECT_TRUE(w().has_goods(goods::GOLD, &zero));  // nothing compares below zero
  EXPECT_EQ(w().get_goods(goods::GOLD), 0);        // big goods have no counter
  // Counters and big amounts are kept apart: asking for goods through the getter of the other kind
  // gives 0 or null.
  EXPECT_EQ(w().get_goods_infinity(goods::STAR_STONE), nullptr);
}

TEST_F(WalletTest, AnAdditionBeyondTheRangeIsRefusedAndNotLogged) {
  const std::int64_t max = std::numeric_limits<std::int64_t>::max();
  ASSERT_TRUE(w().set_goods(goods::KEY_RAID, max - 1, "t"));
  // Taken after set_goods, so that a request from the set itself does not disturb the comparison.
  const auto logged = log().size();
  int refreshes = 0;
  struct listener {
    int* n;
    void on(goods) { ++*n; }
  } l{&refreshes};
  w().event_goods_refresh.add(&l, &listener::on);
  // max - 1 + 2 would pass the 64-bit limit, so nothing changes and no refresh is raised. Adding 1
  // lands exactly on the limit and is accepted.
  EXPECT_FALSE(w().add_goods(goods::KEY_RAID, 2, true, "t"));
  EXPECT_EQ(w().key_raid(), max - 1);
  EXPECT_EQ(log().size(), logged);
  EXPECT_EQ(refreshes, 0);
  EXPECT_TRUE(w().add_goods(goods::KEY_RAID, 1, true, "t"));
  EXPECT_EQ(refreshes, 1);
  w().event_goods_refresh.remove(&l, &listener::on);
}

TEST_F(WalletTest, BigAmountsAndTheirLog) {
  const number fifty(50);
  EXPECT_TRUE(w().gold_add(&fifty, false, "t"));
  EXPECT_TRUE(log().empty());  // gold is never logged
  const number much(1000);
  EXPECT_FALSE(w().gold_sub(&much, false, "t"));
  EXPECT_EQ(w().gold()->ToStringDebug(), number(150).ToStringDebug());
  EXPECT_TRUE(w().hero_stone_add(&fifty, false, "t"));
  EXPECT_TRUE(w().hero_stone_sub(&fifty, false, "t"));
  // The addition is at position 0 and the subtraction at 1, where the change is written with its
  // sign: -50, leaving 0.
  ASSERT_EQ(log().size(), 2u);
  EXPECT_EQ(field(1, "value"), "-50");
  EXPECT_EQ(field(1, "result"), "0");
  // Star stones are a counter, so the overload for big amounts refuses them.
  EXPECT_FALSE(w().add_goods(goods::STAR_STONE, &fifty, false, "t"));
}

TEST_F(WalletTest, SantaSlimeFeedsTheRecordEvenWithoutAfterProcess) {
  w().santa_slime2_add(10, false, "t");
  EXPECT_EQ(ns_record::record_info_mgr::instance().take_santa_slime2(), 10);
  EXPECT_TRUE(log().empty());
}

TEST_F(WalletTest, LoadingRepairsOldAndBadRecords) {
  // A record written before KEY_RAID existed, with a negative counter a tool left behind.
  ns_user::user_info_mgr::saved_data old;
  // Only two goods are put into the record; loading has to supply the rest, such as KEY_RAID at 0,
  // which can then be added to.
  old.goods.items_.add(goods::STAR_STONE, ns_user::goods_item(goods::STAR_STONE, 5));
  ns_user::goods_item bad(goods::MILEAGE);
  bad.value_ = -40;
  old.goods.items_.add(goods::MILEAGE, bad);
  ASSERT_TRUE(w().load_from_data(serializer::ObjectToByteArraySerialize(old), false));
  EXPECT_EQ(w().starstone(), 5);
  EXPECT_EQ(w().mileage(), 0);
  EXPECT_EQ(w().key_raid(), 0);
  EXPECT_TRUE(w().key_raid_add(1, false, "t"));
  ASSERT_NE(w().gold(), nullptr);  // the missing big list is built new

  // Announces the error text that the failing load will report, so it must be in place before the
  // call. The failed load leaves the wallet as it was, still with 5 star stones.
  tw_test::expect_error unreadable("Deserialize error : ");
  EXPECT_FALSE(w().load_from_data(std::vector<std::uint8_t>{1, 2, 3}, false));
  EXPECT_EQ(w().starstone(), 5);
}

TEST_F(WalletTest, GoodsLogRefusals) {
  using rt = ns_reward::reward_enum::type;
  struct row {
    rt type;
    int index;
    bool sent;
  };
  // Index 0 is refused for goods but accepted for a pick key, so the index rule depends on the
  // type. The last row is one that is sent, which makes log().back() its request.
  for (const row& r :
       {row{rt::NONE, 1, false}, row{rt::GOODS, -1, false}, row{rt::GOODS, 0, false}, row{rt::GOODS, 2, false},
        row{rt::GOODS, 7, false}, row{rt::GOODS, 20, false}, row{rt::GOODS, 12, true}, row{rt::PICK_KEY, 0, true}}) {
    EXPECT_EQ(goods_log::send(r.type, r.index, 1, 1, ""), r.sent) << static_cast<int>(r.type) << "/" << r.index;
  }
  // The account and its database index come with every log; no account, no log.
  const auto form = log().back().form;
  EXPECT_NE(std::find(form.begin(), form.end(), std::pair<std::string, std::string>{"uid", "u-1"}), form.end());
  EXPECT_NE(std::find(form.begin(), form.end(), std::pair<std::string, std::string>{"db_idx", "3"}), form.end());
  game_info_mgr::instance().set_uid("");
  EXPECT_FALSE(goods_log::send(rt::GOODS, 12, 1, 1, ""));
}

TEST_F(WalletTest, RecordSettersAwardBadgesAtTheirThreshold) {
  auto& r = ns_record::record_info_mgr::instance();
  using badge = ns_badge::badge_enum::index;
  auto& badges = ns_badge::badge_info_mgr_my::instance();
  // One below the threshold, then on it: 11 awards nothing and 12 does. Likewise 99 dwarf plays
  // are too few while 100 wins are enough, which makes two badges.
  r.set_hunt_vorun_slime_count(11);
  EXPECT_EQ(badges.count(), 0);
  r.set_hunt_vorun_slime_count(12);
  r.set_play_dungeon_dwarf(99);
  r.set_win_pvp_basic(100);
  EXPECT_EQ(badges.count(), 2);
  EXPECT_NE(badges.get_item(badge::VORUN_SLIME), nullptr);
  EXPECT_NE(badges.get_item(badge::PVP_BASIC_WIN), nullptr);
  r.set_hunt_vorun_slime_count(13);  // owned already: awarded once
  EXPECT_EQ(badges.count(), 2);

  ns_record::record_info_mgr::saved_data d;
  // 150 is already past the dwarf threshold, but the badge comes only with the next setter call,
  // at 151. A setter thus awards at or above the threshold, not just on it.
  d.play_dungeon_dwarf = 150;
  d.hunt_boss_count = -3;
  ASSERT_TRUE(r.load_from_data(serializer::ObjectToByteArraySerialize(d), false));
  EXPECT_EQ(badges.count(), 2);  // loading awards nothing
  EXPECT_EQ(r.hunt_boss_count(), 0);
  r.set_play_dungeon_dwarf(r.play_dungeon_dwarf() + 1);
  EXPECT_NE(badges.get_item(badge::DUNGEON_DWARF_PLAY), nullptr);

  // Refreshes come a frame later, one per burst; the event goods total raises none.
  int refreshes = 0;
  struct listener {
    int* n;
    void on() { ++*n; }
  } l{&refreshes};
  game_event_mgr::instance().event_record_refresh.add(&l, &listener::on);
  // Refreshes still pending from the setters above are let out first, and the count is then
  // cleared so that it covers only what follows.
  frames(3);
  refreshes = 0;
  r.set_take_santa_slime2(5);
  frames(3);
  EXPECT_EQ(refreshes, 0);
  r.set_play_time(1);
  r.set_play_time(2);
  frames(3);
  EXPECT_EQ(refreshes, 1);
  game_event_mgr::instance().event_record_refresh.remove(&l, &listener::on);
}

}  // namespace
