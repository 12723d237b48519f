/*
 * Checks rewards from single records up to whole granted lists: amounts held as 64-bit or big
 * numbers, lists that merge equal things, the goods facade that routes a type to its store, and
 * the take step that asks the owner of each type. Two small stores over a test enum and a test
 * trophy owner let caps, refusals and notices be watched directly. Much of the state sits in
 * singletons, so the fixtures plug their own objects in after the base setup and unplug them
 * before the base teardown. Notices and saves can be delayed, so tests run frames before looking
 * for them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <filesystem>
#include <functional>
#include <span>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/debug_log.h"
#include "engine/render/sprites.h"
#include "src/framework/loader/atlas_mgr.h"
#include "src/services/game/lang_mgr.h"
#include "src/framework/core/serializer_codec.h"
#include "src/model/player/pick_key_mgr.h"
#include "src/services/net/http_connect_best.h"
#include "src/services/net/session.h"
#include "src/model/player/goods_infinity_info_mgr.h"
#include "src/model/player/goods_info_mgr.h"
#include "src/model/player/goods_mgr.h"
#include "src/model/player/infinity_number_codec.h"
#include "src/model/player/reward_data_list.h"
#include "src/model/player/reward_mgr.h"
#include "src/services/save/save_data_connect_mgr.h"
#include "tests/model/player/player_fixture.h"
#include "tests/support/expect_error.h"

namespace {

using goods = ns_goods::goods_enum::goods_type;
using rtype = ns_reward::reward_enum::type;
using number = lib_infinity_number::infinity_number;
using sub = ns_goods::goods_enum::sub_type;

// Amounts are compared by their debug text; a missing number gives "null", so a test reports a
// mismatch instead of reading through a null pointer.
std::string text(const number* n) { return n ? n->ToStringDebug() : "null"; }

// The values are the integer indexes the goods facade works with: PICK_KEY with index 2 is key C,
// and index 7 is no key at all.
enum class key_kind : int { A = 0, B = 1, C = 2 };
constexpr const char* nrbf_enum_name(key_kind) { return "key_kind"; }

// A concrete store over a small index enum, recording its change notices.
class key_store : public ns_goods::goods_info_mgr<key_kind> {
 public:
  // Borrows the reward type, save kind and delay timer of the pick keys, so its goods logs and its
  // save file appear under PICK_KEY.
  key_store()
      : goods_info_mgr("key_store", rtype::PICK_KEY, ns_save_data::save_data_enum::type::PICK_KEY,
                       ns_timer::timer_enum::type::SAVE_DELAY_PICK_KEY) {
    // Called from the derived constructor, where virtual calls already resolve to this class's
    // overrides; from the base constructor they would not.
    init();
  }
  std::vector<int> notices;

 protected:
  // The changed index travels as the first element of the dispatched list. any_cast needs exactly
  // key_kind there; a plain int would throw.
  void onDispatchRefresh(const obj_list& l) override {
    notices.push_back(static_cast<int>(std::any_cast<key_kind>(l->at(0))));
  }
  int get_index_int(key_kind k) const override { return static_cast<int>(k); }
};

// The big-number counterpart of key_store. It is not registered with the save manager: its round
// trip goes through bytes in memory. It counts notices without recording which key changed.
class big_store : public ns_goods::goods_infinity_info_mgr<key_kind> {
 public:
  big_store()
      : goods_infinity_info_mgr("big_store", rtype::GOODS, ns_save_data::save_data_enum::type::SHOP,
                                ns_timer::timer_enum::type::SAVE_DELAY_SHOP) {
    init();
  }
  int notices = 0;

 protected:
  void onDispatchRefresh(const obj_list&) override { ++notices; }
  int get_index_int(key_kind k) const override { return static_cast<int>(k); }
};

// Puts the test's key store in the place of the game's pick-key store, both for the goods facade
// and for saving. The store is a member of the fixture, so it is built before SetUp and lives
// until after TearDown.
class RewardTest : public player_fixture {
 protected:
  void SetUp() override {
    player_fixture::SetUp();
    ns_goods::goods_mgr::instance().set_pick_key_store(&store);
    // Must follow the base SetUp, which clears the save kinds and registers the game's own;
    // registered earlier, this store would be dropped again.
    ns_save_data::save_data_mgr::register_kind(ns_save_data::save_data_enum::type::PICK_KEY, &store);
  }
  void TearDown() override {
    // The facade holds a pointer to a member of this fixture, so the game's store goes back before
    // the fixture dies. The save kind needs no undoing here, because the base TearDown clears and
    // registers the kinds anew.
    ns_goods::goods_mgr::instance().set_pick_key_store(&ns_pick_key::pick_key_info_mgr::instance());
    player_fixture::TearDown();
  }
  ns_goods::goods_mgr& gm() { return ns_goods::goods_mgr::instance(); }
  key_store store;
};

TEST_F(RewardTest, RecordsKeepOneAmountForm) {
  const number big(100);
  ns_reward::reward_data r(rtype::GOODS, 0, &big);
  // The record was made with a big amount, so the 64-bit setter has no effect: value() stays 0 and
  // the big amount stays 100.
  r.set_value(5);
  EXPECT_EQ(r.value(), 0);
  ns_reward::reward_data copy(r);
  EXPECT_EQ(text(copy.value_infinity()), text(&big));
  // Multiplying by 1 changes nothing and answers false; multiplying by 2 turns 100 into 200 and
  // answers true.
  EXPECT_FALSE(r.multiply_value_infinity(1.0f));
  EXPECT_TRUE(r.multiply_value_infinity(2.0f));
  EXPECT_EQ(text(r.value_infinity()), number(200).ToStringDebug());
  EXPECT_EQ(text(copy.value_infinity()), text(&big));  // deep copy

  // A valid record needs a type and an amount above zero: the default record fails, trophy 1 with
  // amount 0 fails, and with amount 1 it passes.
  EXPECT_FALSE(ns_reward::reward_data().is_valid());
  EXPECT_FALSE(ns_reward::reward_data(rtype::TROPHY, 1, std::int64_t{0}).is_valid());
  EXPECT_TRUE(ns_reward::reward_data(rtype::TROPHY, 1, std::int64_t{1}).is_valid());
}

TEST_F(RewardTest, ListsMergeExactlyAcrossForms) {
  ns_reward::reward_data_list list;
  const number b100(100), b50(50);
  // Entries of the same type and index join into one, whichever form the amount comes in: 100 + 50
  // + 70 leaves a single entry of 220.
  EXPECT_TRUE(list.add_item(rtype::GOODS, 0, &b100));
  EXPECT_TRUE(list.add_item(rtype::GOODS, 0, &b50));
  EXPECT_TRUE(list.add_item(rtype::GOODS, 0, std::int64_t{70}));  // joins the big entry
  ASSERT_EQ(list.count(), 1);
  EXPECT_EQ(text(list.get_item(0)->value_infinity()), number(220).ToStringDebug());

  EXPECT_TRUE(list.add_item(rtype::TROPHY, 3, std::int64_t{1}));
  EXPECT_TRUE(list.add_item(rtype::TROPHY, 3, std::int64_t{1}));
  // A zero amount is refused and leaves the entry at 1 + 1 = 2.
  EXPECT_FALSE(list.add_item(rtype::TROPHY, 3, std::int64_t{0}));
  EXPECT_EQ(list.get_item(rtype::TROPHY, 3)->value(), 2);
  // A 64-bit entry meeting a big amount keeps both digits exactly.
  EXPECT_TRUE(list.add_item(rtype::TROPHY, 3, &b50));
  // 2 + 50 = 52: the counter entry has become a big-number entry and is now read through
  // value_infinity().
  EXPECT_EQ(text(list.get_item(rtype::TROPHY, 3)->value_infinity()), number(52).ToStringDebug());
  const std::int64_t max = std::numeric_limits<std::int64_t>::max();
  // An addition that would pass the 64-bit limit is refused outright. The entry stays at the
  // maximum; it neither wraps nor changes to the big form.
  EXPECT_TRUE(list.add_item(rtype::EXP, 0, max));
  EXPECT_FALSE(list.add_item(rtype::EXP, 0, std::int64_t{1}));
  EXPECT_EQ(list.get_item(rtype::EXP, 0)->value(), max);

  ns_reward::reward_data_list with_zero;
  // Pushed straight into items(), past add_item and its refusal of zero amounts. That makes the
  // whole list invalid, yet clone accepts it and leaves the zero entry out, so the copy is empty.
  with_zero.items().push_back(std::make_shared<ns_reward::reward_data>(rtype::TROPHY, 1, std::int64_t{0}));
  EXPECT_FALSE(with_zero.is_valid());
  ns_reward::reward_data_list cloned;
  EXPECT_TRUE(cloned.clone(&with_zero));
  EXPECT_EQ(cloned.count(), 0);
}

TEST_F(RewardTest, GoodsFacadeRoutesByTypeAndConvertsExactly) {
  // 16777217 is 2^24 + 1, the first whole number a 32-bit float cannot hold; a detour through
  // float would lose the last digit. The fresh wallet already has 100 gold, which gives 16777317.
  EXPECT_TRUE(gm().add_goods(rtype::GOODS, 0, std::int64_t{16777217}, false, "t"));
  EXPECT_EQ(text(ns_user::user_info_mgr::instance().gold()), number(16777317).ToStringDebug());
  // Gold is kept as a big number, so the 64-bit query answers 0 even though the wallet is full of
  // it. The -1 for EQUIPMENT 5 is a different answer from an amount of zero.
  EXPECT_EQ(gm().get_value(rtype::GOODS, 0), 0);
  EXPECT_EQ(gm().get_value(rtype::EQUIPMENT, 5), -1);
  EXPECT_TRUE(gm().add_goods(rtype::GOODS, 1, std::int64_t{16777217}, false, "t"));
  EXPECT_EQ(gm().get_value(rtype::GOODS, 1), 16777217);
  const number ten(10);
  // Star stones are a 64-bit counter, and this facade call refuses a big amount for them even when
  // it is a whole number such as 10.
  EXPECT_FALSE(gm().add_goods(rtype::GOODS, 1, &ten, false, "t"));

  // Adding gold accepts a 64-bit amount and converts it, but paying from a record is stricter:
  // gold must be in the big form, so 5 as a 64-bit amount is refused and 10 as a big number goes
  // through.
  ns_reward::reward_data gold_as_long(rtype::GOODS, 0, std::int64_t{5});
  EXPECT_FALSE(gm().sub_goods(&gold_as_long, false, true, "t"));
  ns_reward::reward_data gold_big(rtype::GOODS, 0, &ten);
  EXPECT_TRUE(gm().sub_goods(&gold_big, false, true, "t"));
  // One more than the 16777217 held.
  ns_reward::reward_data too_many(rtype::GOODS, 1, std::int64_t{16777218});
  EXPECT_FALSE(gm().has_goods(&too_many, true));

  ns_reward::reward_data kind7(rtype::PICK_KEY, 7, std::int64_t{1});
  EXPECT_FALSE(gm().has_goods(&kind7, true));
  // Index 2 reaches key C of the fixture's own store, which shows that the facade uses the store
  // it was given.
  EXPECT_TRUE(gm().add_goods(rtype::PICK_KEY, 2, std::int64_t{3}, false, ""));
  EXPECT_EQ(gm().get_value(rtype::PICK_KEY, 2), 3);
}

TEST_F(RewardTest, ThePictureOfARewardIsItsOwnersPicture) {
  // Registers just the two pictures asked for below, before the manager loads COMMON.
  engine::sprites::add_atlas("atlas/general/common/common",
                             {engine::sprite("goods-gold"), engine::sprite("goods-exp")});
  ns_atlas::atlas_mgr::instance().load(ns_atlas::atlas_enum::type::COMMON);
  auto& rm = ns_reward::reward_mgr::instance();
  EXPECT_EQ(rm.get_pic(rtype::GOODS, static_cast<int>(goods::GOLD))->name(), "goods-gold");
  const ns_reward::reward_data exp(rtype::EXP, 0, std::int64_t{5});
  EXPECT_EQ(rm.get_pic(&exp)->name(), "goods-exp");
  EXPECT_EQ(rm.get_pic(rtype::GOODS, -1), nullptr);
  EXPECT_EQ(rm.get_pic(rtype::BUFF_BLESS, 0), nullptr);
  EXPECT_EQ(rm.get_pic(rtype::EQUIPMENT, 5), nullptr);  // no such row
  EXPECT_EQ(rm.get_pic(nullptr), nullptr);
  // The fixture's TearDown does not clear pictures, so the test drops the loaded atlas and the
  // sprites itself; otherwise they would stay for the next test.
  ns_atlas::atlas_mgr::instance().init();
  engine::sprites::reset();
}

TEST_F(RewardTest, BigStoreRefusesBelowZeroUnlessAskedAndRoundTrips) {
  big_store b;
  const number five(5), three(3);
  // ENABLE_BELOW_0 does not create an item: subtracting from a key that was not added is refused
  // in that mode too.
  EXPECT_FALSE(b.sub_item(key_kind::A, &five, false, sub::ENABLE_BELOW_0));  // no item yet
  EXPECT_TRUE(b.add_item(key_kind::A, &three, false, false));
  struct row {
    sub mode;
    bool ok;
    std::string after;
  };
  // Each row takes 5 from 3. In this store SET_0_BELOW_0 refuses just as FAIL_BELOW_0 does, and
  // ENABLE_BELOW_0 accepts but stops at zero instead of -2. The 64-bit store treats the same modes
  // differently, as its own test shows.
  for (const row& r : {row{sub::FAIL_BELOW_0, false, number(3).ToStringDebug()},
                       row{sub::SET_0_BELOW_0, false, number(3).ToStringDebug()},
                       row{sub::ENABLE_BELOW_0, true, number().ToStringDebug()}}) {
    b.set_item(key_kind::A, &three);
    EXPECT_EQ(b.sub_item(key_kind::A, &five, false, r.mode), r.ok);
    EXPECT_EQ(text(b.get_value(key_kind::A)), r.after);
  }
  EXPECT_TRUE(b.set_item(key_kind::B, &five));
  EXPECT_TRUE(b.has_value(key_kind::B, &three));
  EXPECT_FALSE(b.has_value(key_kind::C, &three));
  frames(1);
  // The six are one add to A, three sets of A in the loop, one accepted subtraction and one set of
  // B. Setting 3 over 3 therefore counts as a change here, while the 64-bit store refuses to set
  // an equal value.
  EXPECT_EQ(b.notices, 6);  // every accepted change, none for the refusals
  big_store c;
  ASSERT_TRUE(c.load_from_data(b.save_to_data(), false));
  EXPECT_EQ(text(c.get_value(key_kind::B)), text(&five));
}

TEST_F(RewardTest, GoodsNamesAndCostTexts) {
  auto& gi = game_info_mgr::instance();
  gi.load_lang_type(lang_enum::lang_type::ENG, false, false);
  // The blanks belong to the texts: English gold has one in front and one before the name, Santa
  // Slime has none before its x, and Korean gold below joins amount and name directly. With the
  // last flag false just the amount remains.
  EXPECT_EQ(gm().str_cost(goods::GOLD, 100, nullptr, true), " 100 Gold");
  EXPECT_EQ(gm().str_cost(goods::KEY_RAID, 3, nullptr, false), "3");
  EXPECT_EQ(gm().str_cost(goods::SANTA_SLIME2, 1234, nullptr, true), "Santa Slimex1,234");
  // When a big number is passed it is the amount shown, and the 0 beside it is ignored.
  const number big(5);
  EXPECT_EQ(gm().str_cost(goods::HERO_STONE, 0, &big, false), big.ToString());
  // Goods without a text give an empty string instead of a bare amount; the same goes for a value
  // such as 14 that has no name.
  EXPECT_EQ(gm().str_cost(goods::STAT_POINT, 3, nullptr, true), "");
  EXPECT_EQ(gm().str_goods(static_cast<goods>(14)), "");
  EXPECT_EQ(gm().str_goods(goods::CASH), "");
  gi.load_lang_type(lang_enum::lang_type::KR, false, false);
  EXPECT_EQ(gm().str_cost(goods::GOLD, 100, nullptr, true), "100" + gm().str_goods(goods::GOLD));

  // Owned against needed, red while short, named by the reward texts: the key's name and amount.
  auto& rewards = ns_reward::reward_mgr::instance();
  // TROPHY_STAR_5 is the key the rewards address as PICK_KEY index 1. Its name comes from the
  // pick-key manager, but the owned amount in the texts below comes from the fixture's store,
  // where index 1 is key B and starts at 0.
  const std::string key =
      ns_pick_key::pick_key_mgr::instance().str_name(ns_pick_key::pick_key_enum::index::TROPHY_STAR_5);
  EXPECT_EQ(rewards.str_reward(rtype::PICK_KEY, 1, 2), key + " x2");
  EXPECT_EQ(gm().str_cost(rtype::PICK_KEY, 1, 2, false), key + " x2(<color=#FF0000>0</color>/2)");
  // The key's name ("무료 5성 트로피 뽑기") ends on a vowel: its particle is 가.
  ASSERT_FALSE(key.empty());
  EXPECT_EQ(gm().str_shortage(rtype::PICK_KEY, 1, 5), key + "가 부족합니다. (<color=#FF0000>0</color>/5)");
  // With 2 owned of 2 needed the amount is no longer short, so the colour tag disappears from the
  // text.
  gm().add_goods(rtype::PICK_KEY, 1, std::int64_t{2}, false, "");
  EXPECT_EQ(gm().str_goods(rtype::PICK_KEY, 1, 2), key + " x2(2/2)");
  const struct {
    rtype type;
    int index;
    std::int64_t value;
    std::string want;
  } texts[] = {
      {rtype::EXP, 0, 1500, lang_mgr::instance().get_text("EXP") + " +1,500"},
      {rtype::GOODS, 1, 30, gm().str_cost(goods::STAR_STONE, 30, nullptr, true)},
      {rtype::BUFF_BLESS, 0, 2,
       lang_mgr::instance().get_text("BUFF_BLESS_GOLDY") + " +2" + lang_mgr::instance().get_text("HOUR")},
      {rtype::BADGE, 3, 1, lang_mgr::instance().get_text("BADGE_NONE") + " x1"},
  };
  for (const auto& t : texts)
    EXPECT_EQ(rewards.str_reward(t.type, t.index, t.value), t.want) << static_cast<int>(t.type);
  EXPECT_EQ(gm().get_goods_pic(goods::STAT_POINT), nullptr);
}

TEST_F(RewardTest, StoreCapsSubtypesLogAndNotices) {
  EXPECT_TRUE(store.add_item(key_kind::A, 3, false, false));
  // The packet clients have no transport, so the goods log of the change stays queued and can be
  // read here.
  ASSERT_EQ(log().size(), 1u);
  EXPECT_EQ(log()[0].form[1].second, "8");  // reward type PICK_KEY
  EXPECT_EQ(log()[0].form[3].second, "3");
  EXPECT_EQ(log()[0].form[4].second, "3");

  // The third argument is the cap: 4 + 3 is cut to 5 and still answers true, but once the key
  // stands at 5 another 1 is refused. With the last flag set the cap is passed over and the key
  // reaches 6.
  EXPECT_TRUE(store.add_item(key_kind::B, 4, 5, false, false));
  EXPECT_TRUE(store.add_item(key_kind::B, 3, 5, false, false));
  EXPECT_EQ(store.get_value(key_kind::B), 5);
  EXPECT_FALSE(store.add_item(key_kind::B, 1, 5, false, false));
  EXPECT_TRUE(store.add_item(key_kind::B, 1, 5, false, true));
  EXPECT_EQ(store.get_value(key_kind::B), 6);

  struct row {
    sub mode;
    bool ok;
    std::int64_t after;
  };
  // Again 5 taken from 3. Here SET_0_BELOW_0 accepts and leaves 0, FAIL_BELOW_0 refuses and leaves
  // 3, and ENABLE_BELOW_0 really goes to -2.
  for (const row& r :
       {row{sub::SET_0_BELOW_0, true, 0}, row{sub::FAIL_BELOW_0, false, 3}, row{sub::ENABLE_BELOW_0, true, -2}}) {
    store.set_item(key_kind::C, 3);
    EXPECT_EQ(store.sub_item(key_kind::C, 5, false, r.mode), r.ok);
    EXPECT_EQ(store.get_value(key_kind::C), r.after);
  }
  // ENABLE_BELOW_0 lets a positive amount cross zero, as 3 - 5 did, but from exactly 0 the
  // subtraction is refused.
  store.set_item(key_kind::C, 0);
  EXPECT_FALSE(store.sub_item(key_kind::C, 1, false, sub::ENABLE_BELOW_0));
  // Setting the value already held is refused and writes no goods log.
  const auto logged = log().size();
  EXPECT_FALSE(store.set_item(key_kind::C, 0));
  EXPECT_EQ(log().size(), logged);
  // 3 plus the 64-bit maximum would overflow, so the addition is refused and the 3 stays.
  EXPECT_FALSE(store.add_item(key_kind::A, std::numeric_limits<std::int64_t>::max(), false, false));
  EXPECT_EQ(store.get_value(key_kind::A), 3);

  // Runs the notices still waiting from the steps above, then empties the record so that the next
  // two changes are seen alone.
  frames(1);
  store.notices.clear();
  store.add_item(key_kind::A, 1, true, false);
  store.add_item(key_kind::A, 1, true, false);
  EXPECT_TRUE(store.notices.empty());
  frames(1);
  // Notices wait for the next frame but are not merged: two changes of key A give two entries of
  // index 0.
  EXPECT_EQ(store.notices, (std::vector<int>{0, 0}));
  // The save timer needs time to run out: 40 frames of 1/60 s are about 0.67 s.
  frames(40);  // one write for the burst
  std::filesystem::path file = ns_save_data::util_save::get_path(ns_save_data::save_data_enum::type::PICK_KEY);
  ASSERT_TRUE(std::filesystem::exists(file));

  key_store loaded;
  ASSERT_TRUE(loaded.load_from_data(ns_save_data::util_save::read_payload(file.string()), false));
  // Key A is 3 + 1 + 1 = 5. For key B the cap of 5 is saved with the item, although its amount was
  // taken past it to 6.
  EXPECT_EQ(loaded.get_value(key_kind::A), 5);
  EXPECT_EQ(loaded.get_item(key_kind::B)->max_value(), 5);
  EXPECT_EQ(loaded.get_total_value(), store.get_total_value());
}

// A trophy-like owner: each index can be held once, also within one list.
class once_taker : public ns_reward::reward_taker {
 public:
  rtype type() const override { return rtype::TROPHY; }
  // Judges the grants together. An index is refused if it is held already or if it came earlier in
  // the same list, a repeat that asking about one grant at a time would miss.
  bool can_take(std::span<const grant> in_grants) const override {
    std::vector<int> seen;
    for (const grant& g : in_grants) {
      if (owned(g.index) || std::find(seen.begin(), seen.end(), g.index) != seen.end()) return false;
      seen.push_back(g.index);
    }
    return true;
  }
  // The amount, the big amount and the save flag are ignored: holding an index is all or nothing,
  // and a second take of it is refused.
  bool take(int i, std::int64_t, const number*, bool) override {
    if (owned(i)) return false;
    held.push_back(i);
    return true;
  }
  std::string str_name(int i) const override { return "trophy " + std::to_string(i); }
  engine::sprites::sprite_ptr get_pic(int) const override { return nullptr; }
  bool owned(int i) const { return std::find(held.begin(), held.end(), i) != held.end(); }
  std::vector<int> held;
};

// Adds the test trophy owner to the reward manager, so grants of trophies land in a plain vector
// that the tests can read.
class TakeTest : public RewardTest {
 protected:
  void SetUp() override {
    RewardTest::SetUp();
    // init comes before set_taker because it sets the takers up anew, without the test's trophy
    // owner.
    rm().init();
    rm().take_util()->set_taker(rtype::TROPHY, &trophies);
  }
  void TearDown() override {
    // Makes the manager let go of the pointer to trophies, a member that dies with this fixture.
    rm().init();
    RewardTest::TearDown();
  }
  ns_reward::reward_mgr& rm() { return ns_reward::reward_mgr::instance(); }
  std::string gold() { return text(ns_user::user_info_mgr::instance().gold()); }
  once_taker trophies;
};

// A list is granted all or nothing: with one entry its owner would refuse, nothing of it is
// granted or saved and the answer is false, so whoever pays it keeps what it would have paid.
TEST_F(TakeTest, AListIsGrantedAllOrNothing) {
  // Pushes a record without the merging done by add_item, so two entries for one thing stay apart.
  const auto apart = [](ns_reward::reward_data_list& l, rtype t, int i, std::int64_t v) {
    l.items().push_back(std::make_shared<ns_reward::reward_data>(t, i, v));
  };
  constexpr std::int64_t max64 = std::numeric_limits<std::int64_t>::max();
  auto& wallet = ns_user::user_info_mgr::instance();
  const number b500(500);
  const number three(3);
  const number half(0.5f);
  // One case: before changes the fresh starting state, list fills what is to be granted, and the
  // remaining fields are the answer and what is held afterwards.
  struct row {
    const char* name;
    std::function<void()> before;
    std::function<void(ns_reward::reward_data_list&)> list;
    bool granted;
    std::int64_t stars_after;  // with before's stars when nothing is granted
    std::vector<int> trophies_after;
  };
  const std::vector<row> rows = {
      {"every entry grantable",
       [] {},
       [&](auto& l) {
         l.add_item(rtype::GOODS, 0, &b500);
         l.add_item(rtype::GOODS, 1, std::int64_t{5});
         l.add_item(rtype::TROPHY, 4, std::int64_t{1});
         l.add_item(rtype::TROPHY, 6, std::int64_t{1});
       },
       true,
       5,
       {4, 6}},
      {"a counter entry merged with a big amount, granted on the counter side",
       [] {},
       [&](auto& l) {
         // The two entries merge into one big amount, 5 + 3 = 8. Star stones are a 64-bit counter,
         // and a whole big number that fits is converted for them.
         l.add_item(rtype::GOODS, 1, std::int64_t{5});
         l.add_item(rtype::GOODS, 1, &three);
       },
       true,
       8,
       {}},
      {"a type nobody can take",
       [] {},
       [&](auto& l) {
         // Entries that could be granted stand on both sides of the refused one, so a grant that
         // stopped halfway or skipped the bad entry would show in gold or star stones.
         l.add_item(rtype::GOODS, 0, &b500);
         l.add_item(rtype::AWAKENING_ABILITY, 2, std::int64_t{1});
         l.add_item(rtype::GOODS, 1, std::int64_t{5});
       },
       false,
       0,
       {}},
      {"a trophy already held",
       [&] { ASSERT_TRUE(trophies.take(4, 1, nullptr, true)); },
       [&](auto& l) {
         // The star stones come first, so they would already be paid out if the held trophy were
         // noticed only while granting.
         l.add_item(rtype::GOODS, 1, std::int64_t{5});
         l.add_item(rtype::TROPHY, 4, std::int64_t{1});
       },
       false,
       0,
       {4}},
      // (Entries of one thing are merged by add_item; a list put together otherwise, or a plain
      // vector of records, can hold them apart.)
      {"one trophy twice in the list",
       [] {},
       [&](auto& l) {
         apart(l, rtype::TROPHY, 4, 1);
         apart(l, rtype::TROPHY, 4, 1);
       },
       false,
       0,
       {}},
      {"a wallet near its limit: each entry fits alone, not both",
       [&] { wallet.set_goods(goods::STAR_STONE, max64 - 5, "t"); },
       [&](auto& l) {
         // The counter is 5 below the maximum. One entry of 3 fits, but both need 6, so the check
         // has to add up the entries for the same counter.
         apart(l, rtype::GOODS, 1, 3);
         apart(l, rtype::GOODS, 1, 3);
       },
       false,
       max64 - 5,
       {}},
      {"a wallet near its limit, both entries fitting",
       [&] { wallet.set_goods(goods::STAR_STONE, max64 - 6, "t"); },
       [&](auto& l) {
         // With 6 left, 3 + 3 lands exactly on the maximum, which is still allowed.
         apart(l, rtype::GOODS, 1, 3);
         apart(l, rtype::GOODS, 1, 3);
       },
       true,
       max64,
       {}},
      {"a type whose owner is not installed",
       [&] { rm().take_util()->set_taker(rtype::TROPHY, nullptr); },
       [&](auto& l) {
         l.add_item(rtype::GOODS, 1, std::int64_t{5});
         l.add_item(rtype::TROPHY, 9, std::int64_t{1});
       },
       false,
       0,
       {}},
      {"a big amount that is no whole number for a 64-bit owner",
       [] {},
       [&](auto& l) {
         // 0.5 has no 64-bit form. The list is refused, not rounded, and the gold in front of it
         // is not paid either.
         l.add_item(rtype::GOODS, 0, &b500);
         l.add_item(rtype::GOODS, 1, &half);
       },
       false,
       0,
       {}},
  };
  const auto user_file = ns_save_data::util_save::get_path(ns_save_data::save_data_enum::type::USER);
  for (const row& r : rows) {
    // Each row starts from a new player. The trophy owner is installed again because the reset
    // covers the reward manager and an earlier row may have removed the owner.
    fresh_player();
    rm().take_util()->set_taker(rtype::TROPHY, &trophies);
    trophies.held.clear();
    r.before();
    // Lets the saves caused by the reset and by before finish, then removes their file and logs.
    // Without this the checks below could not tell them from the work of the take itself.
    frames(40);
    std::filesystem::remove(user_file);
    clear_log();
    const std::string gold_before = gold();
    const std::int64_t stars_before = wallet.starstone();
    ns_reward::reward_data_list list;
    r.list(list);
    // The check works on plain pointers; the records stay owned by list, which outlives them.
    std::vector<const ns_reward::reward_data*> records;
    for (const auto& item : list.items()) records.push_back(item.get());
    EXPECT_EQ(rm().take_util()->can_take(records), r.granted) << r.name;  // the check says what the take does

    EXPECT_EQ(rm().take(&list), r.granted) << r.name;
    // Gives a delayed save time to reach the disk; looking sooner would make the check for no file
    // pass even if a save were waiting.
    frames(40);
    EXPECT_EQ(wallet.starstone(), r.granted ? r.stars_after : stars_before) << r.name;
    EXPECT_EQ(trophies.held, r.trophies_after) << r.name;
    if (!r.granted) {
      EXPECT_EQ(gold(), gold_before) << r.name;
      EXPECT_FALSE(std::filesystem::exists(user_file)) << r.name << ": nothing saved";
      EXPECT_TRUE(log().empty()) << r.name << ": no goods log";
    } else {
      EXPECT_TRUE(std::filesystem::exists(user_file)) << r.name;
    }
  }
}

// A single grant is its owner's answer: a type whose owner is not installed is refused with a
// line naming the owner, a counter that would overflow is refused.
TEST_F(TakeTest, ASingleGrantIsRefusedByItsOwner) {
  // Taking the owner away gives a null record as the answer, and the reason is found in the debug
  // log.
  rm().take_util()->set_taker(rtype::TROPHY, nullptr);
  EXPECT_EQ(rm().take(rtype::TROPHY, 9, 1, nullptr, {}, false, true), nullptr);
  bool named = false;
  for (const auto& e : engine::debug_log::entries())
    named = named || e.text.find("TROPHY 9, its owner (the trophies) is not built yet") != std::string::npos;
  EXPECT_TRUE(named);
  // At the maximum even 1 more overflows: the grant is refused and the counter keeps its value.
  ns_user::user_info_mgr::instance().set_goods(goods::STAR_STONE, std::numeric_limits<std::int64_t>::max(), "t");
  EXPECT_EQ(rm().take(rtype::GOODS, 1, 1, nullptr, {}, false, true), nullptr);
  EXPECT_EQ(ns_user::user_info_mgr::instance().starstone(), std::numeric_limits<std::int64_t>::max());
}

// The texts and pictures of a reward are its type's owner's; the installer puts each owner in
// the place of its type whatever the order, and refuses a second owner of one type.
TEST_F(TakeTest, TheOwnerOfATypeNamesItsThingsAndIsInstalledInItsPlace) {
  // "trophy 3" is the test owner's own str_name; the reward manager adds " x2" when an amount is
  // given.
  EXPECT_EQ(rm().str_reward(rtype::TROPHY, 3), "trophy 3");
  EXPECT_EQ(rm().str_reward(rtype::TROPHY, 3, 2), "trophy 3 x2");
  EXPECT_EQ(rm().get_pic(rtype::TROPHY, 3), nullptr);

  once_taker second;
  // Clears the owner set by SetUp, so install fills an empty place and the clash comes from its
  // own list.
  rm().init();
  {
    // The scope limits the expected error to the install call. The first owner in the list keeps
    // the place.
    tw_test::expect_error e("a second taker of TROPHY");
    rm().take_util()->install({&trophies, &second});
  }
  EXPECT_EQ(rm().take_util()->get_taker(rtype::TROPHY), &trophies);
  EXPECT_EQ(rm().take_util()->get_taker(rtype::AWAKENING_ABILITY), nullptr);
  ASSERT_NE(rm().take_util()->get_taker(rtype::GOODS), nullptr);  // the built-in ones stay
  EXPECT_EQ(rm().take_util()->get_taker(rtype::GOODS)->type(), rtype::GOODS);
  rm().init();
}

TEST_F(TakeTest, SingleGrantsKeepEveryDigitAndTheSaveFlag) {
  // The grant is given as a 64-bit number but the returned record holds it in the big form, as
  // gold is kept. The wallet shows 100 + 16777217 with no digit lost.
  auto r = rm().take(rtype::GOODS, 0, 16777217, nullptr, {}, false, false);
  ASSERT_TRUE(r);
  EXPECT_EQ(text(r->value_infinity()), number(16777217).ToStringDebug());
  EXPECT_EQ(gold(), number(16777317).ToStringDebug());
  EXPECT_EQ(rm().take(rtype::EXP, 0, 100, nullptr, {}, false, true), nullptr);  // no hero yet
  EXPECT_EQ(rm().take(rtype::GOODS, 1, 0, nullptr, {}, false, true), nullptr);

  int refreshes = 0;
  struct listener {
    int* n;
    void on(goods) { ++*n; }
  } l{&refreshes};
  ns_user::user_info_mgr::instance().event_goods_refresh.add(&l, &listener::on);
  // Here the refresh is held back and saving is off. The frames that follow give a delayed save
  // time to appear, so the missing file means that none was started.
  EXPECT_TRUE(rm().take(rtype::GOODS, 1, 3, nullptr, {}, true, false));
  EXPECT_EQ(refreshes, 0);
  frames(40);
  EXPECT_FALSE(std::filesystem::exists(ns_save_data::util_save::get_path(ns_save_data::save_data_enum::type::USER)));
  EXPECT_TRUE(rm().take(rtype::GOODS, 1, 3, nullptr, {}, false, true));
  // Counts both takes: the first raised no refresh even after its 40 frames, and the second raised
  // its one at once.
  EXPECT_EQ(refreshes, 1);
  // The listener is a local object and the event belongs to a singleton, so it must be removed
  // before the test ends.
  ns_user::user_info_mgr::instance().event_goods_refresh.remove(&l, &listener::on);

  // A plain list grants each valid record; a list with an invalid entry grants nothing.
  std::vector<std::shared_ptr<ns_reward::reward_data>> plain{
      std::make_shared<ns_reward::reward_data>(rtype::TROPHY, 1, std::int64_t{1}),
      std::make_shared<ns_reward::reward_data>(rtype::TROPHY, 2, std::int64_t{0}), nullptr};
  ns_reward::reward_data_list with_zero;
  // Copies the valid and the zero record but not the null. This list is taken first and must grant
  // nothing, or trophy 1 would already be held when the plain vector is taken.
  for (const auto& p : plain) {
    if (p) with_zero.items().push_back(p);
  }
  EXPECT_FALSE(rm().take(&with_zero));
  EXPECT_TRUE(rm().take(&plain));
  EXPECT_EQ(trophies.held, std::vector<int>{1});
}

// The session sends only the latest check; its pass grants every waiting list, then the auto save
// downloads the server's copy at once (to test it before the upload).
TEST_F(TakeTest, ASecondServerCheckDoesNotDropTheFirstRewards) {
  game_info_mgr::instance().load_lang_type(lang_enum::lang_type::KR, false, false);
  auto& client = *lib_network::http_connect_best::instance();
  auto first = std::make_shared<ns_reward::reward_data_list>();
  first->add_item(rtype::TROPHY, 1, std::int64_t{1});
  auto second = std::make_shared<ns_reward::reward_data_list>();
  second->add_item(rtype::TROPHY, 2, std::int64_t{1});
  // Both lists are accepted but only wait: no trophy is held until the server's answer arrives,
  // and a single request is queued for the two of them.
  EXPECT_TRUE(rm().take_after_check_exception(first, false));
  EXPECT_TRUE(rm().take_after_check_exception(second, false));
  EXPECT_TRUE(trophies.held.empty());
  ASSERT_EQ(client.items().size(), 1u);
  EXPECT_EQ(client.items().front()->packet_name(), ns_network::session::EXCEPTION_INFO_GET);
  ASSERT_TRUE(pass_server_check());
  // Both lists are granted in the order they were handed in, and none is left waiting.
  EXPECT_EQ(trophies.held, (std::vector<int>{1, 2}));
  EXPECT_EQ(rm().pending_check_count(), 0);
  EXPECT_TRUE(client.is_exist(ns_save_data::save_data_connect_mgr::LOAD));
  const auto& connect = ns_save_data::save_data_connect_mgr::instance();
  EXPECT_EQ(connect.load_type(), ns_save_data::save_data_enum::load_type::SAVE_AUTO);
  EXPECT_TRUE(connect.need_log());

  // A list its owners would refuse now is not sent for a check: the caller keeps what it pays.
  const std::size_t sent = client.items().size();
  EXPECT_FALSE(rm().take_after_check_exception(first, false));  // trophy 1 is held
  EXPECT_EQ(rm().pending_check_count(), 0);
  EXPECT_EQ(client.items().size(), sent);

  // A check the session cannot send (its client is in the error state) keeps nothing waiting.
  client.reset(true);
  EXPECT_FALSE(rm().take_after_check_exception(first, false));
  EXPECT_EQ(rm().pending_check_count(), 0);
}

}  // namespace
