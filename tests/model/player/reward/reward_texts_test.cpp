// Reward names, amount texts, pictures and the inert overview, asked through the reward manager.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/sprites.h"
#include "src/framework/loader/atlas_mgr.h"
#include "src/model/battle/unit/soldier/local_data.h"
#include "src/services/game/lang_mgr.h"
#include "src/features/collection/local_data.h"
#include "src/features/equipment/local_data.h"
#include "src/features/trophy/local_data.h"
#include "src/model/player/goods_mgr.h"
#include "src/model/player/reward_mgr.h"
#include "src/model/battle/unit/soldier/local_ability_have_data.h"
#include "src/model/battle/unit/soldier/soldier_info_mgr.h"
#include "src/model/battle/unit/soldier/soldier_mgr.h"
#include "src/features/collection/collection_info_mgr.h"
#include "src/features/equipment/equipment_info_mgr.h"
#include "src/features/trophy/trophy_info_mgr.h"
#include "tests/model/player/player_fixture.h"

namespace {

using rtype = ns_reward::reward_enum::type;
using number = lib_infinity_number::infinity_number;

// Puts one row into each of four local tables by hand instead of loading data files, so the
// indexes asked for below (trophy 4, equipment 2, soldier 3, collection 1) have known names. The
// tables are singletons, so the rows go in after the base setup, which first takes the singletons
// back to a new process's state.
class RewardTextsTest : public player_fixture {
 protected:
  void SetUp() override {
    player_fixture::SetUp();
    lang_mgr::instance().init(true);
    auto trophy = std::make_shared<ns_trophy::trophy_data>();
    trophy->name = "Old Crown";
    ns_trophy::local_data::instance().add_data(4, trophy);
    auto sword = std::make_shared<ns_equipment::equipment_data>();
    sword->name = "Long Sword";
    ns_equipment::local_data::instance().add_data(2, sword);
    // The soldier row holds a language key where the other three hold finished text, so its name
    // also has to pass through the language table initialised above.
    ns_unit::soldier::json_data lena;
    lena.i = 3;
    lena.n = "SOLDIER_NAME_LENA";
    auto soldier = std::make_shared<ns_unit::soldier::soldier_data>();
    soldier->set_base_info(&lena);
    ns_unit::soldier::local_data::instance().add_data(3, soldier);
    auto shell = std::make_shared<ns_collection::collection_data>();
    shell->name = "Shell";
    ns_collection::local_data::instance().add_data(1, shell);
  }
  // Atlases and sprites are process-wide as well. The manager lets go of its loaded atlas before
  // the sprite registry is emptied, and the base goes last because it ends the app.
  void TearDown() override {
    ns_atlas::atlas_mgr::instance().init();
    engine::sprites::reset();
    player_fixture::TearDown();
  }
  static ns_reward::reward_mgr& rewards() { return ns_reward::reward_mgr::instance(); }
  static std::string text(const char* in_key) { return lang_mgr::instance().get_text(in_key); }
};

TEST_F(RewardTextsTest, EachThingIsNamedByItsOwnerWithItsAmount) {
  // Too large for 32 bits, so an amount narrowed to an int on its way into the text would show.
  const number big(std::int64_t{12345678901});
  const struct {
    rtype type;
    int index;
    std::int64_t value;
    std::string want;
  } rows[] = {
      {rtype::TROPHY, 4, 3, "Old Crown x3"},
      {rtype::EQUIPMENT, 2, 1, "Long Sword x1"},
      {rtype::SOLDIER, 3, 2, "\xEB\xA0\x88\xEB\x82\x98 x2"},  // 레나,
      {rtype::COLLECTION, 1, 1000, "Shell x1,000"},
      {rtype::EXP, 0, 1500, text("EXP") + " +1,500"},
      {rtype::BUFF_BLESS, 0, 2, text("BUFF_BLESS_GOLDY") + " +2" + text("HOUR")},  // no blank before the hour
      {rtype::TROPHY, 9, 1, " x1"},                                                // no row: no name
  };
  for (const auto& r : rows) EXPECT_EQ(rewards().str_reward(r.type, r.index, r.value), r.want) << r.want;
  // The wanted blessing text was built from this same lookup, so a missing translation would have
  // matched itself; this rules that out.
  EXPECT_FALSE(text("BUFF_BLESS_GOLDY").empty());
  EXPECT_EQ(rewards().str_reward(rtype::BUFF_BLESS, 1), "");  // the gold blessing is the only one

  // The type names, and the names alone without the amount.
  EXPECT_EQ(rewards().str_reward(rtype::PICK_KEY), text("PICK_FREE"));
  EXPECT_EQ(rewards().str_reward(rtype::PICK_AD), "");
  // The record form takes a flag for the amount: false gives the bare name, true the same text as
  // the first row of the table.
  const ns_reward::reward_data trophy(rtype::TROPHY, 4, std::int64_t{3});
  EXPECT_EQ(rewards().str_reward(&trophy, false), "Old Crown");
  EXPECT_EQ(rewards().str_reward(&trophy, true), "Old Crown x3");

  // A big amount stands for the amount where there is no 64-bit one.
  EXPECT_EQ(rewards().str_reward(rtype::EXP, 0, &big), text("EXP") + " +" + big.ToString());
  // GOODS index 0 is gold, whose text is the goods manager's cost text, so the two calls must
  // agree in whichever language is loaded.
  const ns_reward::reward_data gold(rtype::GOODS, 0, &big);
  EXPECT_EQ(rewards().str_reward(&gold, true),
            ns_goods::goods_mgr::instance().str_cost(ns_goods::goods_enum::goods_type::GOLD, 0, &big, true));

  // No amount, no text.
  const number zero;
  // Three different ways to have nothing to show: a big amount of zero, a 64-bit amount of zero,
  // and a positive amount without a type. A null record gets the same empty text.
  const ns_reward::reward_data no_gold(rtype::GOODS, 0, &zero);
  const ns_reward::reward_data no_soldier(rtype::SOLDIER, 3, std::int64_t{0});
  const ns_reward::reward_data no_type(rtype::NONE, 3, std::int64_t{5});
  EXPECT_EQ(rewards().str_reward(&no_gold, true), "");
  EXPECT_EQ(rewards().str_reward(&no_soldier, true), "");
  EXPECT_EQ(rewards().str_reward(&no_type, true), "");
  EXPECT_EQ(rewards().str_reward(nullptr, true), "");
}

TEST_F(RewardTextsTest, PicturesComeFromTheOwnersAndTheOverviewOpensNothing) {
  // The atlas is registered before the load below asks for COMMON, since these two sprites come
  // from nowhere else in the test.
  engine::sprites::add_atlas("atlas/general/common/common",
                             {engine::sprite("goods-star_stone"), engine::sprite("card-count")});
  ns_atlas::atlas_mgr::instance().load(ns_atlas::atlas_enum::type::COMMON);
  // The pick keys at index 3 here and index 0 below share one picture, but a negative index still
  // gives null.
  EXPECT_EQ(rewards().get_pic(rtype::PICK_KEY, 3)->name(), "card-count");
  EXPECT_EQ(rewards().get_pic(rtype::PICK_KEY, -1), nullptr);
  EXPECT_EQ(rewards().get_pic_ingame(rtype::GOODS, 1)->name(), "goods-star_stone");
  const ns_reward::reward_data key(rtype::PICK_KEY, 0, std::int64_t{1});
  EXPECT_EQ(rewards().get_pic_ingame(&key)->name(), "card-count");
  EXPECT_EQ(rewards().get_pic_ingame(nullptr), nullptr);
  // Picture slots hide for these.
  EXPECT_EQ(rewards().get_pic(rtype::BUFF_BLESS, 0), nullptr);
  EXPECT_EQ(rewards().get_pic(rtype::PICK_AD, 1), nullptr);
  EXPECT_EQ(rewards().get_pic(rtype::AWAKENING_ABILITY, 1), nullptr);

  // A record and a bare type lead to the same prefab path, and a null record gives an empty path.
  EXPECT_EQ(rewards().get_pic_path(&key), "prefab/reward/pic/pic_normal");
  EXPECT_EQ(rewards().get_pic_path(rtype::SOLDIER), "prefab/reward/pic/pic_normal");
  EXPECT_EQ(rewards().get_pic_path(nullptr), "");

  // All three forms answer false, although is_enable_show_overview is true for the same key: that
  // check tells whether a record is there to show, not whether anything opens.
  EXPECT_FALSE(rewards().show_overview(rtype::GOODS, 1, 1, true));
  EXPECT_FALSE(rewards().show_overview(&key, true));
  const ns_reward::reward_full_data full(&key);
  EXPECT_FALSE(rewards().show_overview(&full, true));
  EXPECT_TRUE(rewards().is_enable_show_overview(&key));
  EXPECT_FALSE(rewards().is_enable_show_overview(nullptr));
  EXPECT_EQ(rewards().make_reward_result_data(&full), nullptr);
}

}  // namespace
