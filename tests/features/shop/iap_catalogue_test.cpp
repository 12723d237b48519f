// The product catalogue (its products in building order, their rewards and texts, the rules a
// product must pass) and the purchase counts that decide ownership.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "src/features/shop/iap/iap_data_mgr.h"
#include "src/features/shop/iap/iap_info_mgr.h"
#include "src/model/player/goods_enum.h"
#include "src/model/player/pick_key_enum.h"
#include "src/services/game/game_info_mgr.h"
#include "tests/services/app/popup_fixture.h"

namespace {

using namespace ns_shop::iap;
using category = iap_enum::category;
using reward_type = ns_reward::reward_enum::type;
// A reward as (type, index, amount).
using reward = std::tuple<reward_type, int, std::int64_t>;

// Both managers are singletons shared by the tests, so purchase counts are cleared after each one;
// a count left over would make a product look owned in the next.
class iap_catalogue_test : public popup_fixture {
 protected:
  void SetUp() override {
    popup_fixture::SetUp();
    // Titles and costs are compared as English text, so the language is set before each test, also
    // after the one that switches to Korean.
    game_info_mgr::instance().load_lang_type(lang_enum::lang_type::ENG, false, false);
  }
  void TearDown() override {
    counts().reset();
    game_info_mgr::instance().init();
    popup_fixture::TearDown();
  }
  static iap_data_mgr& catalogue() { return iap_data_mgr::instance(); }
  static iap_info_mgr& counts() { return iap_info_mgr::instance(); }
  // Turns shared pointers into tuples, because comparing the lists themselves would compare
  // addresses and not type, index and amount. Each entry is dereferenced, so the list must hold no
  // null.
  static std::vector<reward> rewards_of(const iap_data::reward_list& in_list) {
    std::vector<reward> out;
    for (const auto& r : in_list) out.emplace_back(r->type(), r->index(), r->value());
    return out;
  }
};

constexpr int STONE = static_cast<int>(ns_goods::goods_enum::goods_type::STAR_STONE);
constexpr int STAR_5 = static_cast<int>(ns_pick_key::pick_key_enum::index::SOLDIER_STAR_5);
constexpr int STAR_4 = static_cast<int>(ns_pick_key::pick_key_enum::index::SOLDIER_STAR_4);
constexpr reward_type GOODS = reward_type::GOODS;
constexpr reward_type KEY = reward_type::PICK_KEY;
constexpr reward_type ITEM = reward_type::EQUIPMENT;

// The sum is 6 + 6 star products, 4 daily, 4 weekly, 6 monthly, 4 single ones and 15 growth
// passes: 45. Comparing vectors checks the order too, so a new product must be entered here at its
// place as well as in the total.
TEST_F(iap_catalogue_test, holds_the_45_products_in_building_order) {
  std::vector<std::string> expected;
  for (const char* prefix : {"star", "star2x"}) {
    for (int n = 1; n <= 6; ++n) expected.push_back(prefix + std::to_string(n));
  }
  for (int n = 1; n <= 4; ++n) expected.push_back("daily" + std::to_string(n));
  for (int n = 1; n <= 4; ++n) expected.push_back("weekly" + std::to_string(n));
  for (int n = 1; n <= 6; ++n) expected.push_back("monthly" + std::to_string(n));
  for (const char* id : {"package_skull_1", "ad_free", "period_dwarf", "period_flame"}) expected.push_back(id);
  for (int n = 1; n <= 15; ++n) expected.push_back("grow_pass" + std::to_string(n));
  EXPECT_EQ(catalogue().index_list(), expected);
  EXPECT_EQ(catalogue().count(), 45);
}

TEST_F(iap_catalogue_test, each_kind_of_product_carries_its_texts_price_mileage_and_rewards) {
  struct row {
    const char* id;
    category kind;
    const char* title;
    const char* cost;
    int mileage;
    std::vector<reward> rewards;
  };
  // The doubled product keeps its bonus in one reward: 11,000x2 in the title is a single entry of
  // 22000. Mileage is 0 on the two free rows and above 0 on the others, as the rules for a product
  // demand.
  const row rows[] = {
      {"star1", category::NONE, "1,000 Star Stone", "1,200원", 10, {{GOODS, STONE, 1000}}},
      {"star2x3", category::X2, "11,000x2 Star Stone", "11,000원", 100, {{GOODS, STONE, 22000}}},
      {"daily1", category::FREE, "Daily Package 1", "Free", 0, {{GOODS, STONE, 500}}},
      {"daily2", category::NONE, "Daily Package 2", "1,200원", 10, {{GOODS, STONE, 1000}, {KEY, STAR_4, 1}}},
      {"weekly2", category::NONE, "Weekly Package 2", "5,900원", 50,
       {{GOODS, STONE, 5000}, {KEY, STAR_5, 1}, {ITEM, 17, 1}}},
      {"monthly1", category::FREE, "Monthly Package 1", "Free", 0, {{GOODS, STONE, 2000}}},
      {"monthly6", category::NONE, "Monthly Package 6", "110,000원", 1000,
       {{GOODS, STONE, 100000}, {KEY, STAR_5, 5}, {ITEM, 24, 1}}},
      {"package_skull_1", category::ONLY, "Skull Axe Package", "79,000원", 700,
       {{GOODS, STONE, 130000}, {ITEM, 80, 1}}},
      {"ad_free", category::INFINITE, "No Adverts", "3,900원", 30, {{GOODS, STONE, 5000}}},
      {"period_flame", category::PERIOD, "Flame Pass", "22,000원", 200,
       {{GOODS, STONE, 2200}, {GOODS, 8, 12}, {GOODS, 9, 12}}},
      {"grow_pass12", category::PASS, "Growth Pass 12", "11,000원", 100, {{GOODS, STONE, 10000}}},
  };
  for (const row& r : rows) {
    const auto data = catalogue().get_item(r.id);
    ASSERT_NE(data, nullptr) << r.id;
    EXPECT_EQ(data->category(), r.kind) << r.id;
    EXPECT_EQ(data->title(), r.title) << r.id;
    EXPECT_EQ(data->cost(), r.cost) << r.id;
    EXPECT_EQ(data->mileage(), r.mileage) << r.id;
    EXPECT_EQ(rewards_of(data->reward_items()), r.rewards) << r.id;
    EXPECT_EQ(catalogue().is_free(r.id), r.kind == category::FREE) << r.id;
  }
  // Only the period products show further rewards.
  EXPECT_EQ(rewards_of(catalogue().get_item("period_dwarf")->direct_reward_items()),
            (std::vector<reward>{{KEY, STAR_5, 1}}));
  EXPECT_TRUE(catalogue().get_item("star1")->direct_reward_items().empty());
  // An unknown id gives null, and star7 is one past the last star product. is_free takes such an
  // id as well and answers false.
  EXPECT_EQ(catalogue().get_item(""), nullptr);
  EXPECT_EQ(catalogue().get_item("star7"), nullptr);
  EXPECT_FALSE(catalogue().is_free("star7"));
}

// SetUp has loaded English before this, so a text kept from then would fail here. The count of 45
// shows that the switch neither adds nor loses products.
TEST_F(iap_catalogue_test, titles_and_the_free_price_follow_a_language_change) {
  game_info_mgr::instance().load_lang_type(lang_enum::lang_type::KR, false, false);
  EXPECT_EQ(catalogue().get_item("daily1")->title(), "일일 패키지 1");
  EXPECT_EQ(catalogue().get_item("daily1")->cost(), "무료");
  EXPECT_EQ(catalogue().get_item("star2")->title(), "5,300 스타스톤");
  EXPECT_EQ(catalogue().count(), 45);
}

TEST_F(iap_catalogue_test, a_product_that_breaks_a_rule_is_left_out) {
  auto stones = [](std::int64_t v) { return std::make_shared<ns_reward::reward_data>(GOODS, STONE, v); };
  using def = iap_data_mgr::item_def;
  // Each definition breaks one rule and is valid otherwise, so a refusal points to one cause. Zero
  // mileage goes with FREE and mileage above zero with a bought product: x1 is free with 10, x2 is
  // bought with 0.
  const struct {
    def item;
    const char* why;
  } refused[] = {
      {{"", "t", "c", category::NONE, {}, 1, 10, {stones(1)}}, "no id"},
      {{"x1", "t", "c", category::FREE, {}, 1, 10, {stones(1)}}, "a free product with mileage"},
      {{"x2", "t", "c", category::NONE, {}, 1, 0, {stones(1)}}, "a bought product without mileage"},
      {{"x3", "t", "c", category::NONE, {}, 1, 10, {}}, "no rewards"},
      {{"x4", "t", "c", category::NONE, {}, 1, 10, {stones(1), nullptr}}, "a null reward"},
      {{"x5", "t", "c", category::NONE, {}, 1, 10, {stones(0)}}, "a reward without an amount"},
      {{"x6", "t", "c", category::NONE, {}, 1, 10,
        {std::make_shared<ns_reward::reward_data>(reward_type::NONE, 0, 5)}}, "a reward without a type"},
  };
  for (const auto& r : refused) {
    EXPECT_FALSE(catalogue().init_item(r.item)) << r.why;
    // The row without an id has nothing to look up. For the rest, false alone is not enough: the
    // product must also be absent from the catalogue.
    if (!r.item.product_id.empty()) {
      EXPECT_EQ(catalogue().get_item(r.item.product_id), nullptr) << r.why;
    }
  }
  // Further rewards stop at the first invalid one and keep those before it.
  EXPECT_TRUE(catalogue().init_item({"x7", "t", "c", category::NONE, {}, 1, 10, {stones(1)}}));
  // False does not mean nothing was added: of 2, 0 and 3 the 2 stays, the 0 ends the adding and
  // the 3 is not reached. An unknown product and an empty list give false as well.
  EXPECT_FALSE(catalogue().add_direct_reward("x7", {stones(2), stones(0), stones(3)}));
  EXPECT_EQ(rewards_of(catalogue().get_item("x7")->direct_reward_items()), (std::vector<reward>{{GOODS, STONE, 2}}));
  EXPECT_FALSE(catalogue().add_direct_reward("x8", {stones(2)}));
  EXPECT_FALSE(catalogue().add_direct_reward("x7", {}));
}

TEST_F(iap_catalogue_test, counts_decide_ownership) {
  EXPECT_FALSE(counts().is_purchased("star2x3"));
  EXPECT_TRUE(counts().add_buy_count("star2x3"));
  EXPECT_TRUE(counts().is_purchased("star2x3"));
  // Nothing limits a bundle.
  EXPECT_TRUE(counts().add_buy_count("star3"));
  EXPECT_TRUE(counts().add_buy_count("star3"));
  EXPECT_TRUE(counts().add_buy_count("star3"));
  EXPECT_EQ(counts().get_buy_count("star3"), 3);
  // A count of 0 is kept and owns nothing; a negative count and a foreign id are refused.
  EXPECT_TRUE(counts().add_item("daily1", 0));
  EXPECT_NE(counts().get_item("daily1"), nullptr);
  EXPECT_FALSE(counts().is_purchased("daily1"));
  EXPECT_FALSE(counts().add_item("daily1", -1));
  // star7 is not in the catalogue, so neither call makes a record for it and its count reads 0.
  EXPECT_FALSE(counts().add_item("star7", 1));
  EXPECT_FALSE(counts().add_buy_count("star7"));
  EXPECT_EQ(counts().get_buy_count("star7"), 0);
  // The order is that of the first successful add. Repeated purchases of star3 give one entry, and
  // the refused calls give none.
  EXPECT_EQ(counts().index_list(), (std::vector<std::string>{"star2x3", "star3", "daily1"}));
  // The advert-free product by its count.
  EXPECT_FALSE(counts().has_ad_free());
  EXPECT_TRUE(counts().add_item("ad_free", 0));
  EXPECT_FALSE(counts().has_ad_free());
  EXPECT_TRUE(counts().add_buy_count("ad_free"));
  EXPECT_TRUE(counts().has_ad_free());
  // A period product is owned by its period record, not by a count.
  EXPECT_TRUE(counts().add_buy_count("period_dwarf"));
  // The purchase was accepted and still does not make the product owned, so code that asks
  // is_purchased about a period product must not expect a count to change the answer.
  EXPECT_FALSE(counts().is_purchased("period_dwarf"));
  // Reset drops the records themselves, not just their numbers: the list of ids is empty
  // afterwards, daily1 with its 0 included.
  EXPECT_TRUE(counts().reset());
  EXPECT_FALSE(counts().is_purchased("star2x3"));
  EXPECT_TRUE(counts().index_list().empty());
}

}  // namespace
