// The brief record of a server save text, the recency test against the live managers, the upload
// gate and the login's decision.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/templates.h"
#include "src/services/app/popup/popup_layers.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/services/app/scene/scene_mgr.h"
#include "src/services/app/shell/resource_loader.h"
#include "src/model/battle/stage/stage_info_mgr.h"
#include "src/model/battle/stage/stage_info_mgr_saved_data.h"
#include "src/model/battle/unit/hero/hero_growth_info_mgr.h"
#include "src/model/battle/unit/hero/hero_info_mgr.h"
#include "src/model/battle/unit/hero/hero_info_record.h"
#include "src/model/battle/unit/hero/hero_levelup_info_mgr.h"
#include "src/model/battle/unit/hero/local_data.h"
#include "src/model/battle/unit/hero/util_exp.h"
#include "src/model/battle/unit/soldier/soldier_info_record.h"
#include "src/framework/core/serializer.h"
#include "src/features/equipment/equipment_info_struct_record.h"
#include "src/features/pick/pick_info_mgr_saved_data.h"
#include "src/features/trophy/trophy_info_record.h"
#include "src/services/save/record_part.h"
#include "src/services/save/util_record.h"
#include "src/services/save/util_server.h"
#include "src/main/composition_root.h"
#include "src/model/battle/unit/hero/hero_growth_info_mgr.h"
#include "src/model/battle/unit/hero/hero_levelup_info_mgr.h"
#include "src/model/battle/unit/hero/local_data.h"
#include "src/model/battle/unit/hero/hero_info_mgr.h"
#include "src/model/battle/unit/hero/local_growth_data.h"
#include "src/model/battle/unit/hero/local_levelup_data.h"
#include "src/features/equipment/equipment_info_mgr.h"
#include "src/features/equipment/local_data.h"
#include "src/features/pick/pick_info_mgr.h"
#include "src/features/trophy/local_data.h"
#include "src/features/trophy/trophy_info_mgr.h"
#include "tests/model/player/player_fixture.h"
#include "tests/support/expect_error.h"

namespace {

using kind = ns_save_data::save_data_enum::type;
using state = ns_save_data::util_server::recent_state;
using brief = ns_record::record_brief_data;
using number = lib_infinity_number::infinity_number;
using goods = ns_goods::goods_enum::goods_type;
using ns_save_data::util_server;

// Compares server save texts, built here kind by kind, with the live managers. The baseline is a
// new player with login count 5 and stage level 1, and the numbers in the tests are chosen against
// it.
class RecencyTest : public player_fixture {
 protected:
  void SetUp() override {
    player_fixture::SetUp();
    local_player();
    // The hero's row must exist for the brief to work out a hero level from experience; without it
    // the level stays at -1.
    ns_unit::hero::local_data::instance().add_data(0, std::make_shared<ns_unit::hero::hero_data>());
  }
  // A new player with level 1 unlocked and five logins.
  static void local_player() {
    // Static and separate from SetUp because the table test calls it again for each row, after
    // fresh_player() has wiped the managers.
    ns_stage::stage_info_mgr::instance().add_item(1);
    game_info_mgr::instance().set_login_count(5);
  }
  void TearDown() override {
    ns_stage::stage_info_mgr::instance().init();
    player_fixture::TearDown();
  }

  // The kind and the record type are not tied together, which lets a test file one kind's record
  // under another, as with the trophies stored under SOLDIER.
  template <class Record>
  static void put(util_server::blob_table& t, kind k, const Record& r) {
    t.add(k, serializer::ObjectToByteArraySerialize(r));
  }
  static std::string text_of(const util_server::blob_table& t) { return util_server::make_save_text(t); }
  // A save text of the play record alone.
  static std::string record_text(std::int64_t in_hunts, std::int64_t in_soldier_picks = 0) {
    // Other counters keep the record's defaults. The two that can be set act differently: soldier
    // picks count for the upload and the load, hunts for the upload alone, so record_text(50) is
    // SAME to a load and record_text(50, 2) is SERVER.
    ns_record::record_info_mgr::saved_data r;
    r.hunt_monster_count = in_hunts;
    r.pick_normal_soldier_count = in_soldier_picks;
    util_server::blob_table t;
    put(t, kind::RECORD, r);
    return text_of(t);
  }
  // The requests the session's server error sent to the server's debug log.
  std::vector<std::string> debug_logs() const {
    // Other requests are skipped, and of a debug log only its "str" field is kept, so tests can
    // compare the whole list of messages in the order sent.
    std::vector<std::string> out;
    for (const auto& r : log()) {
      if (r.name != ns_network::session::DEBUG_LOG) continue;
      for (const auto& [key, value] : r.form) {
        if (key == "str") out.push_back(value);
      }
    }
    return out;
  }
};

TEST_F(RecencyTest, TheBriefReadsEachKindItComparesOutOfTheSaveText) {
  // Neighbouring figures get different values, such as 4, 5 and 6 for the three draw counters, so
  // that a reader mixing up two fields is noticed.
  util_server::blob_table t;
  ns_user::user_info_mgr::saved_data user;
  user.goods.items_.add(goods::STAR_STONE, ns_user::goods_item(goods::STAR_STONE, 7));
  ns_user::goods_infinity_item gold(goods::GOLD);
  gold.value_ = number(std::int64_t{123456});
  user.goods_infinity.items_.add(goods::GOLD, gold);
  put(t, kind::USER, user);

  ns_record::record_info_mgr::saved_data record;
  record.pick_normal_soldier_count = 4;
  record.pick_normal_equipment_weapon_count = 5;
  record.pick_normal_equipment_acc_count = 6;
  record.hunt_monster_count = 700;
  put(t, kind::RECORD, record);

  ns_stage::stage_info_mgr_saved_data stage;
  // Level 2 is added last and has the highest chapter, 13. The last stage must still come from
  // level 3 with chapter 2, so neither insertion order nor the largest chapter may decide.
  for (auto [lv, chapter, at] : {std::tuple{1, 9, 40}, std::tuple{3, 2, 5}, std::tuple{2, 13, 1}}) {
    auto info = std::make_shared<ns_stage::stage_info_mgr_saved_data::stage_info>();
    info->lv = lv;
    info->chapter = chapter;
    info->stage = at;
    stage.items.add(lv, info);
  }
  // The current position is stage 4 while the row of level 3 says stage 5, which shows that the
  // brief takes the current figures from these fields and not from the row.
  stage.current_lv = 3;
  stage.current_chapter = 2;
  stage.current_stage = 4;
  put(t, kind::STAGE, stage);

  ns_unit::hero::hero_info_mgr_saved_data hero;
  auto devo = std::make_shared<ns_unit::hero::hero_info_record>();
  devo->index = ns_unit::hero::hero_enum::index::DEVO;
  devo->exp = 185;  // the first total of level 11
  hero.items.add(devo->index, devo);
  put(t, kind::HERO, hero);

  ns_equipment::equipment_info_mgr_saved_data equipment;
  // Type 0 gets one item, type 1 two and type 2 three: 6 in all, the number expected as
  // equipment_count, where counting the parts would give 3. Keys 0, 10, 11, 20, 21 and 22 do not
  // collide.
  for (int type = 0; type < 3; ++type) {
    auto part = std::make_shared<ns_equipment::equipment_info_struct_record>();
    part->type = static_cast<ns_equipment::equipment_enum::type>(type);
    for (int i = 0; i <= type; ++i)
      part->items.add(type * 10 + i, std::make_shared<ns_equipment::equipment_info_record>());
    equipment.items.add(part->type, part);
  }
  put(t, kind::EQUIPMENT, equipment);

  ns_trophy::trophy_info_mgr_saved_data trophies;
  // The keys are 4 and 8, so the expected count of 2 cannot be confused with a sum or with the
  // highest key.
  for (int i : {4, 8}) trophies.items.add(i, std::make_shared<ns_trophy::trophy_info_record>());
  put(t, kind::TROPHY, trophies);

  ns_unit::hero::hero_levelup_info_mgr::saved_data levelups;
  // Levels 20 and 21, which the brief adds up to 41.
  for (int i : {0, 1}) {
    auto item = std::make_shared<ns_unit::hero::hero_levelup_info_mgr::record>();
    item->index = static_cast<ns_unit::hero::hero_enum::levelup_index>(i);
    item->lv = 20 + i;
    levelups.items.add(item->index, item);
  }
  put(t, kind::HERO_LEVELUP, levelups);

  ns_pick::pick_info_mgr_saved_data picks;
  // The three reward levels make one pick level: 2 + 3 + 4 = 9.
  picks.take_reward_lv_soldier = 2;
  picks.take_reward_lv_weapon = 3;
  picks.take_reward_lv_acc = 4;
  put(t, kind::PICK, picks);

  using pick_key = ns_pick_key::pick_key_enum::index;
  ns_goods::goods_info_saved_data<pick_key, ns_pick_key::pick_key_index_comparer> keys;
  // The brief adds the amounts held, 3 + 9 = 12, and does not count the two kinds of key.
  for (auto [k, v] : {std::pair{0, 3}, std::pair{4, 9}}) {
    ns_goods::goods_info<pick_key> key(static_cast<pick_key>(k), -1);
    key.set_value(v);
    keys.items.add(static_cast<pick_key>(k), key);
  }
  put(t, kind::PICK_KEY, keys);

  std::shared_ptr<brief> b = ns_save_data::util_record::make_record_data(text_of(t));
  ASSERT_NE(b, nullptr);
  ASSERT_NE(b->gold(), nullptr);
  EXPECT_EQ(b->gold()->ToString(), number(std::int64_t{123456}).ToString());
  EXPECT_EQ(b->starstone(), 7);
  EXPECT_EQ(b->pick_normal_soldier_count(), 4);
  EXPECT_EQ(b->pick_normal_equipment_weapon_count(), 5);
  EXPECT_EQ(b->pick_normal_equipment_acc_count(), 6);
  EXPECT_EQ(b->monster_hunt_count(), 700);
  EXPECT_EQ(b->stage_lv_current(), 3);
  EXPECT_EQ(b->stage_chapter_current(), 2);
  EXPECT_EQ(b->stage_stage_current(), 4);
  EXPECT_EQ(b->stage_lv1_chapter(), 9);
  EXPECT_EQ(b->stage_lv1_stage(), 40);
  EXPECT_EQ(b->stage_lv_last(), 3);  // the highest key, not the last one added
  EXPECT_EQ(b->stage_chapter_last(), 2);
  EXPECT_EQ(b->hero_lv(), 11);
  EXPECT_EQ(b->equipment_count(), 6);
  EXPECT_EQ(b->trophy_count(), 2);
  EXPECT_EQ(b->hero_levelup_lv(), 41);
  EXPECT_EQ(b->pick_lv(), 9);
  EXPECT_EQ(b->pick_key_count(), 12);
  // Kinds the text lacks keep their defaults.
  EXPECT_EQ(b->soldier_count(), -1);
  EXPECT_EQ(b->hero_growth_lv(), -1);
  EXPECT_EQ(b->quest_lv(), -1);
  EXPECT_EQ(b->shop_count(), -1);
  // Kinds the text does not contain are not unread ones: they stay at their defaults without being
  // listed. A kind is listed when its bytes are there but cannot be read.
  EXPECT_TRUE(b->unread_kinds().empty());

  // The level needs the hero's row, as the roster's own loading does.
  ns_unit::hero::local_data::instance().dispose();
  EXPECT_EQ(ns_save_data::util_record::make_record_data(text_of(t))->hero_lv(), -1);
}

TEST_F(RecencyTest, WhatTheBriefCannotReadStaysAtItsDefault) {
  // An empty text gives null outside the scope that expects an error, unlike the two texts below
  // that fail to deserialize.
  EXPECT_EQ(ns_save_data::util_record::make_record_data(""), nullptr);
  {
    tw_test::expect_error e("Deserialize error");
    EXPECT_EQ(ns_save_data::util_record::make_record_data("not a save text"), nullptr);
    EXPECT_EQ(ns_save_data::util_record::make_record_data("AAEAAAD/////AQAAAAAAAAAL"), nullptr);
  }
  util_server::blob_table empty;
  // A well-formed text holding no kinds gives null as well, so null alone does not tell an empty
  // copy from an unreadable one. The upload gate does separate them: it lets the upload go over an
  // empty copy and refuses over an unreadable one.
  EXPECT_EQ(ns_save_data::util_record::make_record_data(text_of(empty)), nullptr);

  // A stage record without level 1 fills no stage figure; another kind's record in a kind's
  // place reads as nothing and is named.
  util_server::blob_table t;
  ns_stage::stage_info_mgr_saved_data stage;
  auto lv2 = std::make_shared<ns_stage::stage_info_mgr_saved_data::stage_info>();
  lv2->lv = 2;
  stage.items.add(2, lv2);
  // The current level is set to 2, yet stage_lv_current() must stay at -1: without level 1, even
  // figures that could be read are left out.
  stage.current_lv = 2;
  put(t, kind::STAGE, stage);
  put(t, kind::SOLDIER, ns_trophy::trophy_info_mgr_saved_data{});
  // These bytes are no reason for an entry in unread_kinds(), since no installed part asks for
  // this kind.
  t.add(kind::TUTORIAL, {1, 2, 3});  // a kind the brief does not read
  std::shared_ptr<brief> b;
  {
    tw_test::expect_error e("Deserialize error");
    b = ns_save_data::util_record::make_record_data(text_of(t));
  }
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->stage_lv_current(), -1);
  EXPECT_EQ(b->stage_lv_last(), -1);
  EXPECT_EQ(b->soldier_count(), -1);
  EXPECT_EQ(b->unread_kinds(), std::vector<kind>{kind::SOLDIER});
  // Defaults differ by field: a null pointer for gold, 0 for star stones and -1 for the counts and
  // levels checked above.
  EXPECT_EQ(b->gold(), nullptr);
  EXPECT_EQ(b->starstone(), 0);
}

TEST_F(RecencyTest, SumsOfAHostileTextAreHeldAtTheirLimits) {
  constexpr std::int64_t max64 = std::numeric_limits<std::int64_t>::max();
  constexpr std::int32_t max32 = std::numeric_limits<std::int32_t>::max();
  util_server::blob_table t;
  ns_unit::hero::hero_growth_info_mgr::saved_data growth;
  for (int i : {0, 1, 2}) {
    auto item = std::make_shared<ns_unit::hero::hero_growth_info_mgr::record>();
    item->index = static_cast<ns_unit::hero::hero_enum::growth_index>(i);
    // Two such levels already exceed the 64-bit range. Expecting max64 rather than max64 - 1 shows
    // that the sum was held at the limit, not that a single item was taken.
    item->lv = max64 - 1;
    growth.items.add(item->index, item);
  }
  put(t, kind::HERO_GROWTH, growth);
  ns_pick::pick_info_mgr_saved_data picks;
  // The pick level is held at the 32-bit limit, although the sum of three such values would fit
  // into 64 bits.
  picks.take_reward_lv_soldier = picks.take_reward_lv_weapon = picks.take_reward_lv_acc = max32;
  put(t, kind::PICK, picks);
  ns_unit::hero::hero_info_mgr_saved_data hero;
  auto devo = std::make_shared<ns_unit::hero::hero_info_record>();
  devo->index = ns_unit::hero::hero_enum::index::DEVO;
  devo->exp = max64;
  hero.items.add(devo->index, devo);
  put(t, kind::HERO, hero);

  std::shared_ptr<brief> b = ns_save_data::util_record::make_record_data(text_of(t));
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->hero_growth_lv(), max64);
  EXPECT_EQ(b->pick_lv(), max32);
  EXPECT_GT(b->hero_lv(), 1000);  // the curve stops at the range's end instead of overflowing
  // The edge of a level: a total of 184 is still level 10 and 185 is the first of level 11, the
  // same total get_next_exp(10) gives. Level 0 has no next total and yields -1.
  EXPECT_EQ(ns_unit::hero::util_exp::get_lv(184), 10);
  EXPECT_EQ(ns_unit::hero::util_exp::get_lv(185), 11);
  EXPECT_EQ(ns_unit::hero::util_exp::get_next_exp(10), 185);
  EXPECT_EQ(ns_unit::hero::util_exp::get_next_exp_from_current_lv(10), 32);
  EXPECT_EQ(ns_unit::hero::util_exp::get_next_exp(0), -1);
}

TEST_F(RecencyTest, TheUploadAndTheLoadTestAsATableOfCases) {
  auto& counts = ns_record::record_info_mgr::instance();
  auto& wallet = ns_user::user_info_mgr::instance();
  auto& stages = ns_stage::stage_info_mgr::instance();
  // Each row changes the live managers through local and the brief through server, then names the
  // state expected from the upload check and from the load check. The changes are functions
  // because they must run after the managers are wiped for that row.
  struct row {
    const char* name;
    std::int32_t server_login_count;
    std::function<void()> local;
    std::function<void(brief&)> server;
    state upload;
    state load;
  };
  const auto nothing = [] {};
  const auto none = [](brief&) {};
  // A level-up roster with a total of 2.
  ns_unit::hero::hero_levelup_info_mgr::saved_data two;
  auto two_item = std::make_shared<ns_unit::hero::hero_levelup_info_mgr::record>();
  two_item->index = ns_unit::hero::hero_enum::levelup_index::ATTACK;
  two_item->lv = 2;
  two.items.add(two_item->index, two_item);
  // Serialised once, so that a row can load the roster into the live manager the way a save would
  // be loaded.
  const std::vector<std::uint8_t> two_bytes = serializer::ObjectToByteArraySerialize(two);
  // The local login count is 5. A server count of 7 wins although the device has 99 picks; at 6
  // the counters decide, and 99 picks make it CLIENT; at 4 the device wins against 50 server
  // picks. With equal counts, draws and the hero level decide both checks, hunts only the upload,
  // and the remaining figures only the load.
  const std::vector<row> rows = {
      {"equal", 5, nothing, none, state::SAME, state::SAME},
      {"server login count 2 ahead wins whatever the counters", 7, [&] { counts.set_pick_normal_soldier_count(99); },
       none, state::SERVER, state::SERVER},
      {"server login count 1 ahead: the counters decide", 6, [&] { counts.set_pick_normal_soldier_count(99); }, none,
       state::CLIENT, state::CLIENT},
      {"local login count ahead", 4, nothing, [](brief& b) { b.set_pick_normal_soldier_count(50); }, state::CLIENT,
       state::CLIENT},
      {"a higher local hunt: the upload goes ahead, the load ignores it", 5, [&] { counts.set_hunt_monster_count(10); },
       [](brief& b) { b.set_monster_hunt_count(3); }, state::CLIENT, state::SAME},
      {"a higher server hunt", 5, nothing, [](brief& b) { b.set_monster_hunt_count(3); }, state::SERVER, state::SAME},
      {"more server weapon draws", 5, nothing, [](brief& b) { b.set_pick_normal_equipment_weapon_count(1); },
       state::SERVER, state::SERVER},
      {"more local accessory draws", 5, [&] { counts.set_pick_normal_equipment_acc_count(2); },
       [](brief& b) { b.set_pick_normal_equipment_acc_count(1); }, state::CLIENT, state::CLIENT},
      {"a hero level only the server has", 5, nothing, [](brief& b) { b.set_hero_lv(3); }, state::SERVER,
       state::SERVER},
      {"star stones only the server has, the local wallet new", 5, nothing, [](brief& b) { b.set_starstone(3); },
       state::SAME, state::SERVER},
      {"server gold against a new wallet", 5, nothing,
       [](brief& b) { b.set_gold(std::make_shared<number>(std::int64_t{5})); }, state::SAME, state::SERVER},
      {"server gold against a wallet above 100", 5,
       [&] {
         // One gold is enough to lift the wallet off its starting amount. The server's 5000 then
         // no longer makes the load SERVER, while in the row before, a mere 5 does against an
         // untouched wallet.
         const number one(std::int64_t{1});
         wallet.gold_add(&one, false, "test");
       },
       [](brief& b) { b.set_gold(std::make_shared<number>(std::int64_t{5000})); }, state::SAME, state::SAME},
      {"server star stones against a local star stone", 5, [&] { wallet.star_stone_add(1, false, "test"); },
       [](brief& b) { b.set_starstone(30); }, state::SAME, state::SAME},
      {"a level-up total of 2 against 50 is not behind", 5,
       [&] { ASSERT_TRUE(ns_unit::hero::hero_levelup_info_mgr_my::instance().load_from_data(two_bytes, false)); },
       [](brief& b) { b.set_hero_levelup_lv(50); }, state::SAME, state::SAME},
      {"level-up totals: a local total of 0 against 50", 5, nothing, [](brief& b) { b.set_hero_levelup_lv(50); },
       state::SAME, state::SERVER},
      {"growth total: server ahead of a local 0", 5, nothing, [](brief& b) { b.set_hero_growth_lv(2); }, state::SAME,
       state::SERVER},
      {"more server soldiers", 5, nothing, [](brief& b) { b.set_soldier_count(1); }, state::SAME, state::SERVER},
      {"more server shop rows", 5, nothing, [](brief& b) { b.set_shop_count(2); }, state::SAME, state::SERVER},
      {"a server pick level above the fresh 3", 5, nothing, [](brief& b) { b.set_pick_lv(4); }, state::SAME,
       state::SERVER},
      {"a pick level equal to the fresh 3", 5, nothing, [](brief& b) { b.set_pick_lv(3); }, state::SAME, state::SAME},
      {"a quest only the server started", 5, nothing, [](brief& b) { b.set_quest_lv(2); }, state::SAME, state::SERVER},
      {"a server chapter ahead on level 1", 5, nothing, [](brief& b) { b.set_stage_lv1_chapter(2); }, state::SAME,
       state::SERVER},
      {"the same chapter, a server stage ahead", 5, nothing,
       [](brief& b) {
         // The chapter equals the local one, so the comparison goes on to the stage, where 9 puts
         // the server ahead.
         b.set_stage_lv1_chapter(1);
         b.set_stage_lv1_stage(9);
       },
       state::SAME, state::SERVER},
      {"no local level 1 against a text without stages", 5, [&] { stages.init(); }, none, state::SAME, state::SERVER},
  };
  for (const row& r : rows) {
    // The order matters: wipe, put the baseline back, then apply the row's own change. No row sees
    // what another did, and a row such as the one calling stages.init() can take part of the
    // baseline away.
    fresh_player();
    local_player();
    r.local();
    // The server's copy matches the local counters unless the row says otherwise.
    brief b;
    b.set_monster_hunt_count(0);
    b.set_pick_normal_soldier_count(0);
    b.set_pick_normal_equipment_weapon_count(0);
    b.set_pick_normal_equipment_acc_count(0);
    // Runs after the zeros above, so a row's own value replaces them.
    r.server(b);
    // The last argument picks the check: false for the upload, true for the load. Both get the
    // same brief and the same live state, so a row shows where the two rules part.
    EXPECT_EQ(util_server::check_recent_state(&b, r.server_login_count, false), r.upload) << r.name;
    EXPECT_EQ(util_server::check_recent_state(&b, r.server_login_count, true), r.load) << r.name;
  }
  // Without a brief the answer is CLIENT even at a server login count of 100, which would win if
  // the count were looked at first.
  EXPECT_EQ(util_server::check_recent_state(nullptr, 100, true), state::CLIENT);
}

// The brief and the load test ask the installed part of each kind: a planted part of a kind the
// game's parts leave out reads that kind's bytes into the brief and has its progress test asked;
// a second part of one kind is refused.
TEST_F(RecencyTest, TheBriefAndTheProgressTestsAskEachKindsOwnReader) {
  struct planted : ns_save_data::record_part {
    ns_save_data::save_data_enum::type kind() const override { return ns_save_data::save_data_enum::type::TUTORIAL; }
    // Takes exactly one byte and stores it as the shop count, so the blob {7} reads as 7. Another
    // length is refused, which is how a part reports bytes it cannot read.
    bool read(bytes in_bytes, brief& out) const override {
      if (in_bytes.size() != 1) return false;
      out.set_shop_count(in_bytes[0]);
      return true;
    }
    void read_live(brief& out) const override { out.set_shop_count(live); }
    bool is_behind(const brief& in_server) const override {
      // Counts the questions, so the test can tell a part that answered "not behind" from one that
      // was not asked. The counter is mutable because the interface's method is const.
      ++asked;
      return live < in_server.shop_count();
    }
    std::int32_t live = 0;
    mutable int asked = 0;
  } tutorial, second;
  std::vector<ns_save_data::record_part*> parts;
  for (ns_save_data::record_part* p : ns_save_data::util_record::parts()) {
    // The planted part borrows the shop count for its figure, so the game's SHOP part is left out;
    // otherwise two parts would work on the same field.
    if (p->kind() != kind::SHOP) parts.push_back(p);
  }
  // The order decides which of the two stays: the first part of a kind is kept and the later one
  // reported, as part(TUTORIAL) shows.
  parts.push_back(&tutorial);
  parts.push_back(&second);
  {
    tw_test::expect_error e("a second part of TUTORIAL");
    ns_save_data::util_record::install(parts);
  }
  EXPECT_EQ(ns_save_data::util_record::part(kind::TUTORIAL), &tutorial);
  EXPECT_EQ(ns_save_data::util_record::part(kind::SHOP), nullptr);

  util_server::blob_table t;
  t.add(kind::TUTORIAL, {7});
  std::shared_ptr<brief> b = ns_save_data::util_record::make_record_data(text_of(t));
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->shop_count(), 7);
  // The four counters are set level with the live ones, so that they do not decide and the answer
  // depends on the parts' is_behind.
  b->set_monster_hunt_count(0);
  b->set_pick_normal_soldier_count(0);
  b->set_pick_normal_equipment_weapon_count(0);
  b->set_pick_normal_equipment_acc_count(0);
  // The live figure is 0 against 7 on the server, so the part is behind and the load takes the
  // server's copy.
  EXPECT_EQ(util_server::check_recent_state(b.get(), 5, true), state::SERVER);
  EXPECT_EQ(tutorial.asked, 1);
  // Now 7 against 7: is_behind is strict, so an equal figure is not behind and the result is SAME.
  tutorial.live = 7;
  EXPECT_EQ(util_server::check_recent_state(b.get(), 5, true), state::SAME);
  EXPECT_EQ(util_server::check_recent_state(b.get(), 5, false), state::SAME);  // the upload asks no part
  // Two questions for two load checks; the upload check between them added none.
  EXPECT_EQ(tutorial.asked, 2);
  // The brief of the live state is gathered from the same installed parts, here through the
  // planted read_live.
  EXPECT_EQ(ns_save_data::util_record::make_live_record_data()->shop_count(), 7);

  // The installed list holds pointers to parts that live on this test's stack, so it has to be
  // replaced before the test returns.
  register_root_kinds();  // the game's own parts again
  EXPECT_EQ(ns_save_data::util_record::part(kind::TUTORIAL), nullptr);
  EXPECT_NE(ns_save_data::util_record::part(kind::SHOP), nullptr);
}

// The gate answers true when the upload must not go ahead. A refusal also raises a server error,
// which leaves need_relogin() set and sends a debug log naming the cause.
TEST_F(RecencyTest, TheUploadGateRefusesANewerOrAnUnreadableServerCopy) {
  EXPECT_FALSE(util_server::check_server_recent_for_save("", false, 5, ""));  // no copy: upload
  // A copy level with the device and a copy that holds no kinds at all both let the upload pass,
  // and neither may disturb the session.
  EXPECT_FALSE(util_server::check_server_recent_for_save(record_text(0), false, 5, ""));
  EXPECT_FALSE(util_server::check_server_recent_for_save(text_of(util_server::blob_table{}), false, 5, ""));
  EXPECT_FALSE(ns_network::session::instance().need_relogin());

  // Three soldier picks on the server against none here make the copy the newer one.
  EXPECT_TRUE(util_server::check_server_recent_for_save(record_text(0, 3), false, 5, ""));
  EXPECT_TRUE(ns_network::session::instance().need_relogin());
  EXPECT_EQ(debug_logs(), std::vector<std::string>{"[check_server_recent_for_save] server recent"});

  // A copy this client cannot read is never overwritten, whole or in part.
  ns_network::session::instance().reset_for_test();
  // The log is emptied along with the session, so the list compared at the end holds the two
  // refusals below and not the earlier one.
  clear_log();
  {
    tw_test::expect_error e("Deserialize error");
    EXPECT_TRUE(util_server::check_server_recent_for_save("bm90IGEgc2F2ZQ==", false, 5, ""));
    util_server::blob_table t;
    // The text itself can be read, but the trophies stored under USER cannot be read as that kind.
    // One such kind is enough to refuse, and the log names it after the colon.
    put(t, kind::USER, ns_trophy::trophy_info_mgr_saved_data{});
    EXPECT_TRUE(util_server::check_server_recent_for_save(text_of(t), false, 5, ""));
  }
  EXPECT_EQ(debug_logs(), (std::vector<std::string>{"[check_server_recent_for_save] server save unreadable",
                                                    "[check_server_recent_for_save] server save unreadable: USER"}));
}

// Adds the popup manager, the layers and a listener for the load's success event, so a test can
// see which way check_load went: login continued, copy applied, confirmation asked or error
// raised. The login scene and the confirmation screen are left to each test, because both change
// the outcome.
class LoadDecisionTest : public RecencyTest {
 protected:
  void SetUp() override {
    RecencyTest::SetUp();
    // The tests bring their own confirmation screen when they want one: the game's, which an
    // earlier test in the process may have registered, would be there before they ask.
    engine::templates::remove(CONFIRM_PATH);
    // The loader and the layers are in place before the popup manager is initialised, so that a
    // test adding the confirmation's template can have it opened.
    root_->add_component<ns_loader::resource_loader>();
    popup_layers::build();
    ns_popup::popup_mgr::instance().init();
    ns_network::session::instance().event_server_save_data_load_succ.add(this, &LoadDecisionTest::onLoadSucc);
  }
  void TearDown() override {
    // The event holds a pointer to this fixture, which is destroyed after the test, so the handler
    // has to come off here.
    ns_network::session::instance().event_server_save_data_load_succ.remove(this, &LoadDecisionTest::onLoadSucc);
    engine::templates::remove(CONFIRM_PATH);
    ns_popup::popup_mgr::instance().init();
    RecencyTest::TearDown();
  }
  void onLoadSucc() { ++load_succ; }
  // Tests that do not call this run outside the login scene, where check_load applies the copy
  // instead of going through the login's decision.
  void enter_login_scene() {
    scenes_ = engine::game_object::create("scene_mgr")->add_component<ns_scene::scene_mgr>();
    scenes_->reset_scene(ns_scene::scene_enum::index::LOGIN);
  }
  // The confirmation's screen stands in for the one of the server connection.
  void add_confirm_template() {
    // Registered under the path the popup manager loads the confirmation from. Until a test calls
    // this, the confirmation cannot open and check_load ends in a server error.
    engine::templates::add(CONFIRM_PATH, [](engine::game_object& root) { root.add_component<confirm>(); });
  }
  // Accepts whatever list it is given and keeps it, so a test can inspect the parameters. The
  // empty init() lets it open on a bare object without the real screen's children.
  class confirm : public ns_popup::popup {
   public:
    bool set_info(const obj_list& in_list) override {
      list = in_list;
      return true;
    }
    obj_list list;

   protected:
    void init() override {}
  };

  static constexpr const char* CONFIRM_PATH = "prefab/popup/session/server_load_confirm";
  int load_succ = 0;
  ns_scene::scene_mgr* scenes_ = nullptr;
};

// The steps build on each other: the hunts and picks applied in the second are the local state the
// third starts from.
TEST_F(LoadDecisionTest, InTheLoginSceneSameAndADeviceAheadGoOnAndANewPlayerTakesTheServerCopy) {
  enter_login_scene();
  // SAME: nothing applied, no file written, the login goes on.
  EXPECT_TRUE(util_server::check_load(record_text(50), 5, "2024-01-01"));
  EXPECT_EQ(load_succ, 1);
  EXPECT_EQ(ns_record::record_info_mgr::instance().hunt_monster_count(), 0);
  EXPECT_FALSE(std::filesystem::exists(ns_save_data::util_save::get_path(kind::RECORD)));

  // SERVER for a new player: applied at once, the login goes on.
  EXPECT_TRUE(util_server::check_load(record_text(50, 2), 5, "2024-01-01"));
  EXPECT_EQ(load_succ, 2);
  EXPECT_EQ(ns_record::record_info_mgr::instance().pick_normal_soldier_count(), 2);
  EXPECT_TRUE(std::filesystem::exists(ns_save_data::util_save::get_path(kind::RECORD)));

  // CLIENT (the device has picked more than the copy holds, as after a game killed between two
  // uploads): the login goes on with the local data, nothing applied, no confirmation asked.
  add_confirm_template();
  // Five local picks against the copy's three put the device ahead.
  ns_record::record_info_mgr::instance().set_pick_normal_soldier_count(5);
  EXPECT_TRUE(util_server::check_load(record_text(70, 3), 5, "2024-01-01"));
  // Frames run before the check, so a confirmation that opens late would be caught too; the
  // template is registered for the same reason.
  frames(3);
  EXPECT_EQ(load_succ, 3);
  EXPECT_EQ(ns_record::record_info_mgr::instance().pick_normal_soldier_count(), 5);
  EXPECT_EQ(ns_record::record_info_mgr::instance().hunt_monster_count(), 50);  // the copy's 70 not taken
  EXPECT_FALSE(ns_popup::popup_mgr::instance().is_show(ns_popup::popup_enum::index::SERVER_LOAD_CONFIRM));

  // Unreadable: false, the login itself goes on with the local data.
  tw_test::expect_error e("Deserialize error");
  // An unreadable text and an empty one both return false, unlike the cases above, which return
  // true even when nothing was applied.
  EXPECT_FALSE(util_server::check_load("bm90IGEgc2F2ZQ==", 5, ""));
  EXPECT_FALSE(util_server::check_load("", 5, ""));
}

TEST_F(LoadDecisionTest, APlayerWhoIsNotNewIsAskedAndAPopupThatCannotOpenIsAServerError) {
  enter_login_scene();
  // One star stone ends the new player's state. Without it, the two picks of the copy below would
  // be applied at once, as in the test before.
  ns_user::user_info_mgr::instance().star_stone_add(1, false, "test");  // not a new player any more
  const std::string server_ahead = record_text(0, 2);

  // True does not mean the copy was applied: here the confirmation had no screen, the login did
  // not go on and a server error was logged.
  EXPECT_TRUE(util_server::check_load(server_ahead, 5, "2024-01-01"));  // no screen yet
  EXPECT_EQ(debug_logs(), std::vector<std::string>{"[check_load] server recent"});
  EXPECT_EQ(load_succ, 0);

  // Clears the error and its log, so that the second attempt starts clean and the empty log at the
  // end speaks for that attempt alone.
  ns_network::session::instance().reset_for_test();
  clear_log();
  add_confirm_template();
  EXPECT_TRUE(util_server::check_load(server_ahead, 5, "2024-01-01 10:00"));
  frames(3);
  // The cast gives null when no popup is held or when it is not the test's own class, and the
  // assertion covers both.
  auto* shown = dynamic_cast<confirm*>(
      ns_popup::popup_mgr::instance().get_item(ns_popup::popup_enum::index::SERVER_LOAD_CONFIRM));
  ASSERT_NE(shown, nullptr);
  // The order is brief, save text, time. any_cast needs the exact stored types and throws on
  // others, so these lines also fix the types the real dialog receives.
  ASSERT_EQ(shown->list->size(), 3u);
  auto shown_brief = std::any_cast<std::shared_ptr<brief>>(shown->list->at(0));
  EXPECT_EQ(shown_brief->pick_normal_soldier_count(), 2);
  EXPECT_EQ(std::any_cast<std::string>(shown->list->at(1)), server_ahead);
  EXPECT_EQ(std::any_cast<std::string>(shown->list->at(2)), "2024-01-01 10:00");
  EXPECT_EQ(ns_record::record_info_mgr::instance().pick_normal_soldier_count(), 0);  // nothing applied yet
  EXPECT_TRUE(debug_logs().empty());
}

// No scene manager is created here, so neither the login's event nor a confirmation plays a part
// and load_succ stays at 0.
TEST_F(LoadDecisionTest, OutsideTheLoginSceneTheServerCopyIsApplied) {
  EXPECT_TRUE(util_server::check_load(record_text(9, 4), 5, ""));  // SERVER
  EXPECT_EQ(ns_record::record_info_mgr::instance().pick_normal_soldier_count(), 4);
  // The picks are level at 4 after the first load and hunts do not count, hence SAME. In the login
  // scene nothing would be applied; here the hunts go from 9 to 12.
  EXPECT_TRUE(util_server::check_load(record_text(12, 4), 5, ""));  // SAME: applied as well
  EXPECT_EQ(ns_record::record_info_mgr::instance().hunt_monster_count(), 12);
  EXPECT_EQ(load_succ, 0);
}

}  // namespace
