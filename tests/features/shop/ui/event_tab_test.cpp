// The shop's EVENT tab (the santa_slime2 event shop): its two rows and what they show, the goldy
// row held back until 1-1-10 is cleared, buying while no event runs, the limit line, the event
// goods counter and the rebuilds a shop refresh brings to a shown or a hidden page.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "src/features/buff_bless/buff_bless_mgr.h"
#include "src/features/event/ui/btn_event.h"
#include "src/features/shop/shop_info_mgr.h"
#include "src/features/shop/ui/manage/event/part_santa_slime2.h"
#include "src/model/battle/scene_game/event_mgr.h"
#include "src/model/battle/stage/stage_info_mgr.h"
#include "src/model/player/reward_mgr.h"
#include "src/model/player/user_info_mgr.h"
#include "tests/features/shop/ui/shop_tabs_fixture.h"

namespace shop_tabs_test {

namespace santa = ns_shop::manage::santa_slime2;
using index = ns_shop::shop_enum::index;
using goods = ns_goods::goods_enum::goods_type;
using indices = std::vector<index>;

class EventTabTest : public ShopTabsTest {
 protected:
  santa::part_santa_slime2* open_tab() { return open<santa::part_santa_slime2>(&shop_tab_templates::add_santa_slime2); }
  static indices rows_of(const santa::list* in_list) {
    indices out;
    for (const auto& d : *in_list->data_items()) out.push_back(d->shop_index);
    return out;
  }
  // Level 1 played up to that stage of chapter 1.
  static void reach(int in_stage) {
    auto& place = ns_stage::stage_info_mgr::instance();
    if (!place.get_item(1)) place.add_item(1);
    place.get_item(1)->chapter = 1;
    place.get_item(1)->stage = in_stage;
  }
  static std::string reward_line(goods in_goods, int in_amount) {
    const ns_reward::reward_data r(ns_reward::reward_enum::type::GOODS, static_cast<int>(in_goods), in_amount);
    return "- " + ns_reward::reward_mgr::instance().str_reward(&r, true);
  }
  static std::string limit_line(int in_bought, int in_limit) {
    return "- " + text("BUY_ENABLE") + "(" + std::to_string(in_bought) + "/" + std::to_string(in_limit) + ")";
  }
};

TEST_F(EventTabTest, ListsTheGoldyAndStarStoneRowsAndDrawsThemWhileNoEventRuns) {
  ASSERT_FALSE(ns_event::event_mgr::instance().is_santa_slime2_ing());
  santa::part_santa_slime2* page = open_tab();
  ASSERT_NE(page, nullptr);
  santa::list* rows = page->get_list();
  EXPECT_EQ(rows_of(rows), (indices{index::SANTA_SLIME2_BUFF_GOLDY, index::SANTA_SLIME2_STARSTONE}));

  const ns_shop::shop_mgr& shop = ns_shop::shop_mgr::instance();
  santa::item* goldy = row(rows, 0);
  santa::item* stones = row(rows, 1);
  ASSERT_NE(goldy, nullptr);
  ASSERT_NE(stones, nullptr);
  EXPECT_EQ(goldy->txt_title()->get_text(), shop.str_name(index::SANTA_SLIME2_BUFF_GOLDY));
  EXPECT_EQ(stones->txt_title()->get_text(), shop.str_name(index::SANTA_SLIME2_STARSTONE));
  // Without pictures each row shows its reward in the layer; the info button stays hidden.
  for (santa::item* r : {goldy, stones}) {
    EXPECT_TRUE(shown(r->rewards()));
    EXPECT_FALSE(shown(r->img_pic()));
    EXPECT_FALSE(shown(r->btn_info()));
  }
  const ns_reward::reward_data blessing(ns_reward::reward_enum::type::BUFF_BLESS, 0, 1);
  EXPECT_EQ(goldy->txt_desc()->get_text(),
            "- " + ns_reward::reward_mgr::instance().str_reward(&blessing, true) + "\n(" +
                ns_buff_bless::buff_bless_mgr::instance().str_buff_goldy(0.1f) + ")\n" + limit_line(0, 3));
  EXPECT_EQ(stones->txt_desc()->get_text(), reward_line(goods::STAR_STONE, 300) + "\n" + limit_line(0, 3));
  // The table prices in the event goods, without what the player holds.
  EXPECT_EQ(goldy->btn_buy()->txt_cost()->get_text(), "8");
  EXPECT_EQ(stones->btn_buy()->txt_cost()->get_text(), "10");
}

TEST_F(EventTabTest, TheGoldyRowWaitsForStageTenWhileTheStarStoneRowSells) {
  santa::part_santa_slime2* page = open_tab();
  ASSERT_NE(page, nullptr);
  auto& wallet = ns_user::user_info_mgr::instance();
  wallet.set_goods(goods::SANTA_SLIME2, 100, "test");
  const std::int64_t stones = wallet.starstone();
  reach(10);  // 1-1-10 not yet cleared

  const int taps = clicks();
  row(page->get_list(), 0)->onBuyClick();
  EXPECT_EQ(clicks(), taps + 1);
  EXPECT_EQ(toast(), lang_mgr::fill_placeholder(text("BUY_FAIL_STAGE"), 0, "10"));
  EXPECT_EQ(confirm_text(), "");
  EXPECT_EQ(wallet.get_goods(goods::SANTA_SLIME2), 100);
  clear_toast();

  // The star-stone row is bought through its confirm with the event goods, no event running.
  row(page->get_list(), 1)->onBuyClick();
  EXPECT_NE(confirm_text().find(ns_shop::shop_mgr::instance().str_name(index::SANTA_SLIME2_STARSTONE)),
            std::string::npos);
  ASSERT_TRUE(confirm());
  run(2);
  EXPECT_EQ(wallet.get_goods(goods::SANTA_SLIME2), 90);
  EXPECT_EQ(wallet.starstone(), stones + 300);
  // The page's counter follows the event goods.
  auto* count = page->game_obj().get_component_in_children<ns_event::count_santa_slime2>(true);
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(count->txt_count()->get_text(), "90");
  // The shop refresh rebuilt the shown page: the limit line counts the purchase.
  EXPECT_EQ(row(page->get_list(), 1)->txt_desc()->get_text(), reward_line(goods::STAR_STONE, 300) + "\n" + limit_line(1, 3));

  // Past 1-1-10 the goldy row opens its confirm; its grant is a server request that cannot go out
  // here, so the shop's grantable check refuses it before anything is spent.
  clear_toast();
  reach(11);
  row(page->get_list(), 0)->onBuyClick();
  EXPECT_NE(confirm_text().find(ns_shop::shop_mgr::instance().str_name(index::SANTA_SLIME2_BUFF_GOLDY)),
            std::string::npos);
  ASSERT_TRUE(confirm());
  EXPECT_EQ(toast(), text("BUY_FAIL_REWARD"));
  EXPECT_EQ(wallet.get_goods(goods::SANTA_SLIME2), 90);
  EXPECT_EQ(ns_shop::shop_info_mgr::instance().get_buy_count(index::SANTA_SLIME2_BUFF_GOLDY), 0);
}

TEST_F(EventTabTest, AShopRefreshWhileHiddenRebuildsAtTheNextShowingAndPicturesFollowTheList) {
  // Never shown yet: a refresh changes nothing, and the first showing lists both rows.
  engine::game_object* obj = shop_tab_templates::add_santa_slime2(*contents_);
  auto* page = obj->get_component<santa::part_santa_slime2>();
  ASSERT_NE(page, nullptr);
  shop_refresh();
  obj->set_active(true);
  // Two pictures: the goldy row takes the second, the star-stone row the first.
  auto star = std::make_shared<const engine::sprite>("pic");
  auto bless = std::make_shared<const engine::sprite>("pic");
  page->get_list()->sprite_list = {star, bless};
  page->refresh({});
  run(2);
  ASSERT_EQ(rows_of(page->get_list()).size(), 2u);
  EXPECT_TRUE(shown(row(page->get_list(), 0)->img_pic()));
  EXPECT_EQ(row(page->get_list(), 0)->img_pic()->get_sprite(), bless);
  EXPECT_EQ(row(page->get_list(), 1)->img_pic()->get_sprite(), star);
  EXPECT_FALSE(shown(row(page->get_list(), 0)->rewards()));

  // A purchase counted while the tab is hidden shows at its next showing.
  obj->set_active(false);
  ASSERT_TRUE(ns_shop::shop_info_mgr::instance().add_buy_count(index::SANTA_SLIME2_STARSTONE));
  shop_refresh();
  obj->set_active(true);
  page->refresh({});
  run(2);
  EXPECT_NE(row(page->get_list(), 1)->txt_desc()->get_text().find(limit_line(1, 3)), std::string::npos);
}

}  // namespace shop_tabs_test
