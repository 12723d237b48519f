// The shop's reward widgets drawn in the game scene as ./play loads it: the row a layer chooses by
// reward count, the all-or-nothing fill of a row, the armour preview of a lone armour, and the
// picture each reward type gets in a slot.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/sprites.h"
#include "src/features/shop/ui/manage/reward_layer.h"
#include "src/framework/loader/atlas_mgr.h"
#include "src/features/shop/ui/manage/reward_templates.h"
#include "src/model/player/goods_enum.h"
#include "src/model/player/reward_mgr.h"
#include "tests/model/battle/game_scene_fixture.h"

namespace {

namespace manage = ns_shop::manage;
using reward_type = ns_reward::reward_enum::type;
using goods = ns_goods::goods_enum::goods_type;
using key = ns_pick_key::pick_key_enum::index;

constexpr int WEAPON = 0;
constexpr int ARMOR_DWARF = 79;

std::shared_ptr<ns_reward::reward_data> reward(reward_type in_type, int in_index, std::int64_t in_value) {
  return std::make_shared<ns_reward::reward_data>(in_type, in_index, in_value);
}

bool shown(const engine::component* in_c) { return in_c && in_c->game_obj().active_self(); }

class RewardWidgetsTest : public tw_battle::game_scene_fixture {
 protected:
  void SetUp() override {
    game_scene_fixture::SetUp();
    set_up_game(7);
    // A gold picture in the common atlas, loaded as the login loads it.
    engine::sprites::add_atlas("atlas/general/common/common", {engine::sprite("goods-gold")});
    ns_atlas::atlas_mgr::instance().load(ns_atlas::atlas_enum::type::COMMON);
    holder_ = engine::game_object::create("reward_holder");
    layer_ = reward_templates::make_reward_layer(holder_, "reward_layer", {0.0f, 0.0f}, 4);
  }
  void TearDown() override {
    ns_atlas::atlas_mgr::instance().init();
    engine::sprites::reset();
    game_scene_fixture::TearDown();
  }
  // Which rows of the layer show, as a string of 0 and 1 from the one-slot row up.
  std::string rows_shown() const {
    std::string out;
    for (int i = 0; i < layer_->count(); ++i) out += shown(layer_->get_item(i)) ? '1' : '0';
    return out;
  }
  // The names of the pictures a slot shows.
  static std::string pictures(const manage::reward_obj* in_slot) {
    std::string out;
    const auto add = [&](const engine::component* c, const char* name) {
      if (shown(c)) out += std::string(out.empty() ? "" : ",") + name;
    };
    add(in_slot->img_reward(), "img_reward");
    add(in_slot->img_reward_star_stone(), "star_stone");
    add(in_slot->pic_equipment(), "pic_equipment");
    add(in_slot->pic_armor(), "pic_armor");
    add(in_slot->soldier(), "soldier");
    return out;
  }

  engine::game_object* holder_ = nullptr;
  manage::reward_layer* layer_ = nullptr;
};

TEST_F(RewardWidgetsTest, ALayerShowsOnlyTheRowOfTheRewardCountInListOrder) {
  const manage::reward_items three = {reward(reward_type::GOODS, static_cast<int>(goods::STAR_STONE), 500),
                                      reward(reward_type::GOODS, static_cast<int>(goods::GOLD), 1234567),
                                      reward(reward_type::EQUIPMENT, WEAPON, 1)};
  ASSERT_TRUE(layer_->set_info_product(&three));
  EXPECT_EQ(rows_shown(), "0010");
  manage::reward_list* row = layer_->get_item(2);
  EXPECT_EQ(row->get_item(0)->txt_value()->get_text(), "x500");
  EXPECT_EQ(row->get_item(1)->txt_value()->get_text(), "x1,234,567");
  EXPECT_EQ(row->get_item(1)->txt_title()->get_text(),
            ns_reward::reward_mgr::instance().str_reward(three[1].get(), false));
  EXPECT_EQ(pictures(row->get_item(0)), "star_stone");
  EXPECT_EQ(pictures(row->get_item(1)), "img_reward");
  EXPECT_EQ(pictures(row->get_item(2)), "pic_equipment");

  // Five rewards: no row of five, nothing shows; the earlier row is hidden too.
  manage::reward_items five = three;
  five.push_back(reward(reward_type::GOODS, static_cast<int>(goods::GOLD), 1));
  five.push_back(reward(reward_type::GOODS, static_cast<int>(goods::GOLD), 2));
  EXPECT_FALSE(layer_->set_info_product(&five));
  EXPECT_EQ(rows_shown(), "0000");
  // A null product changes nothing.
  ASSERT_TRUE(layer_->set_info(&three));
  EXPECT_FALSE(layer_->set_info_product(nullptr));
  EXPECT_EQ(rows_shown(), "0010");
  EXPECT_FALSE(layer_->set_info(nullptr));
  EXPECT_EQ(rows_shown(), "0000");
}

TEST_F(RewardWidgetsTest, ARowIsFilledOnlyByAListOfItsOwnLength) {
  manage::reward_list* two_slots = layer_->get_item(1);
  ASSERT_EQ(two_slots->count(), 2);
  const manage::reward_items one = {reward(reward_type::GOODS, static_cast<int>(goods::GOLD), 7)};
  const manage::reward_items three = {one[0], one[0], one[0]};
  const manage::reward_items empty;
  for (const manage::reward_items* list : {&one, &three, &empty, static_cast<const manage::reward_items*>(nullptr)}) {
    EXPECT_FALSE(two_slots->set_info(list));
  }
  EXPECT_EQ(two_slots->get_item(0)->txt_value()->get_text(), "");
  EXPECT_EQ(two_slots->get_item(1)->txt_value()->get_text(), "");
  // A null reward leaves its slot as it was.
  const manage::reward_items with_null = {reward(reward_type::GOODS, static_cast<int>(goods::GOLD), 9), nullptr};
  EXPECT_TRUE(two_slots->set_info(&with_null));
  EXPECT_EQ(two_slots->get_item(0)->txt_value()->get_text(), "x9");
  EXPECT_EQ(two_slots->get_item(1)->txt_value()->get_text(), "");
}

TEST_F(RewardWidgetsTest, ALoneArmourShowsTheHeroFigureButAProductsArmourShowsItsSlot) {
  const manage::reward_items armour = {reward(reward_type::EQUIPMENT, ARMOR_DWARF, 1)};
  ASSERT_TRUE(layer_->set_info(&armour));
  EXPECT_EQ(rows_shown(), "0000");
  manage::reward_armor* preview = layer_->item_armor();
  EXPECT_TRUE(shown(preview));
  ASSERT_NE(preview->unit(), nullptr);
  EXPECT_EQ(&preview->unit()->game_obj().transform().parent()->game_obj(), preview->transform_unit());

  // The same armour as a product's reward: the one-slot row with the armour's slot picture.
  ASSERT_TRUE(layer_->set_info_product(&armour));
  EXPECT_FALSE(shown(preview));
  EXPECT_EQ(rows_shown(), "1000");
  EXPECT_EQ(pictures(layer_->get_item(0)->get_item(0)), "pic_armor");

  // One weapon: the one-slot row with the weapon's picture.
  const manage::reward_items weapon = {reward(reward_type::EQUIPMENT, WEAPON, 1)};
  ASSERT_TRUE(layer_->set_info(&weapon));
  EXPECT_FALSE(shown(preview));
  EXPECT_EQ(pictures(layer_->get_item(0)->get_item(0)), "pic_equipment");
}

TEST_F(RewardWidgetsTest, MakingTheFigureAgainLeavesOneFigure) {
  manage::reward_armor* preview = layer_->item_armor();
  ASSERT_TRUE(preview->set_unit(ARMOR_DWARF));
  ASSERT_TRUE(preview->set_unit(78));
  run(1);
  int alive = 0;
  for (engine::transform* child : preview->transform_unit()->transform().children()) {
    alive += child->game_obj().alive() ? 1 : 0;
  }
  EXPECT_EQ(alive, 1);
  EXPECT_TRUE(preview->dispose_unit());
  EXPECT_FALSE(preview->dispose_unit());
}

TEST_F(RewardWidgetsTest, EachRewardTypeGetsItsPicture) {
  struct case_row {
    std::shared_ptr<ns_reward::reward_data> reward;
    bool drawn;
    const char* pictures;
    int stars;  // lit stars of the soldier row, -1 when it does not show
  };
  const case_row cases[] = {
      {reward(reward_type::PICK_KEY, static_cast<int>(key::SOLDIER_STAR_4), 1), true, "soldier", 4},
      {reward(reward_type::PICK_KEY, static_cast<int>(key::SOLDIER_STAR_5), 1), true, "soldier", 5},
      {reward(reward_type::PICK_KEY, static_cast<int>(key::TROPHY_STAR_5), 1), false, "", -1},
      {reward(reward_type::EQUIPMENT, ARMOR_DWARF, 1), true, "pic_armor", -1},
      {reward(reward_type::EQUIPMENT, 9999, 1), false, "", -1},
      {reward(reward_type::GOODS, static_cast<int>(goods::STAR_STONE), 500), true, "star_stone", -1},
      {reward(reward_type::GOODS, static_cast<int>(goods::GOLD), 5), true, "img_reward", -1},
      {reward(reward_type::AWAKENING_ABILITY, 0, 1), false, "", -1},
      {reward(reward_type::BUFF_BLESS, 0, 1), false, "", -1},
  };
  manage::reward_obj* slot = layer_->get_item(0)->get_item(0);
  for (const case_row& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.reward->type())) + "/" + std::to_string(c.reward->index()));
    // Every case starts from a slot showing a picture of another kind.
    ASSERT_TRUE(slot->set_soldier(3));
    EXPECT_TRUE(slot->set_info(c.reward.get()));
    EXPECT_EQ(slot->set_reward(c.reward.get()), c.drawn);
    EXPECT_EQ(pictures(slot), c.pictures);
    EXPECT_EQ(slot->txt_value()->get_text(), "x" + std::to_string(c.reward->value()));
    EXPECT_EQ(slot->txt_title()->get_text(), ns_reward::reward_mgr::instance().str_reward(c.reward.get(), false));
    if (c.stars > 0) {
      const ns_pic::star_list* stars = slot->soldier()->star();
      int lit = 0;
      for (int i = 0; stars->get_item(i); ++i) lit += shown(stars->get_item(i)) ? 1 : 0;
      EXPECT_EQ(lit, c.stars);
    }
  }
  EXPECT_FALSE(slot->set_info(nullptr));
  EXPECT_FALSE(slot->set_reward(nullptr));
}

}  // namespace
