// The goods bar, its counters, the key counter and the reward and cost slots, kept current by the
// wallet and tapped as a player would.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/resources/templates.h"
#include "src/model/battle/stage/stage_info_mgr.h"
#include "src/services/game/game_event_mgr.h"
#include "src/model/player/ui/goods/controller.h"
#include "src/model/player/ui/goods/goods_key.h"
#include "src/model/player/ui/goods/goods_normal.h"
#include "src/model/player/ui/goods/slot.h"
#include "src/model/player/ui/goods/slot2.h"
#include "src/model/player/ui/goods/slot3.h"
#include "src/features/shop/shop_popup_params.h"
#include "src/model/player/ui/player_templates.h"
#include "tests/model/player/ui/view_fixture.h"

namespace {

using rtype = ns_reward::reward_enum::type;

class GoodsHudTest : public view_fixture {
 protected:
  void SetUp() override {
    view_fixture::SetUp();
    atlas(atlas_type::COMMON, {"goods-gold", "goods-star_stone", "goods-key_dungeon_dwarf"});
    ns_stage::stage_info_mgr::instance().init();
  }
  void TearDown() override {
    game_info_mgr::instance().set_next_scene_index(ns_scene::scene_enum::index::NONE);
    ns_stage::stage_info_mgr::instance().init();
    view_fixture::TearDown();
  }
  // A template under the layer the bar lives on.
  template <class T>
  T* make(const char* in_path) {
    auto* obj = engine::templates::instantiate(in_path, popups().get_layer(ns_popup::popup_enum::layer::POPUP_BTM));
    return obj ? obj->get_component<T>() : nullptr;
  }
  ns_goods::controller* make_bar() { return make<ns_goods::controller>(player_templates::GOODS_BAR); }
  static bool counter_shown(ns_goods::controller* in_bar, goods in_type) {
    ns_goods::goods_abstract* c = in_bar->get_item(in_type);
    return c && c->game_obj().active_self();
  }
  static ns_user::user_info_mgr& wallet() { return ns_user::user_info_mgr::instance(); }
};

TEST_F(GoodsHudTest, TheBarShowsItsListAndMoreOnRequest) {
  ns_goods::controller* bar = make_bar();
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(counter_shown(bar, goods::GOLD));
  EXPECT_TRUE(counter_shown(bar, goods::STAR_STONE));
  for (goods g : {goods::HERO_STONE, goods::EQUIPMENT_STONE, goods::KEY_DUNGEON_DWARF, goods::SANTA_SLIME2}) {
    EXPECT_FALSE(counter_shown(bar, g)) << static_cast<int>(g);
  }
  EXPECT_TRUE(bar->is_show_item(goods::GOLD));
  EXPECT_FALSE(bar->is_show_item(goods::HERO_STONE));
  EXPECT_EQ(bar->get_item(goods::NONE), nullptr);
  EXPECT_FALSE(bar->show_item(goods::KEY_RAID));  // no such counter

  // A management screen shows only the goods its tab spends.
  bar->hide_items();
  EXPECT_FALSE(counter_shown(bar, goods::GOLD));
  EXPECT_TRUE(bar->show_item(goods::HERO_STONE));
  EXPECT_TRUE(counter_shown(bar, goods::HERO_STONE));
  EXPECT_EQ(text_of(bar->get_item(goods::HERO_STONE)->txt()), wallet().hero_stone()->ToString());
  EXPECT_TRUE(bar->reset());
  EXPECT_TRUE(counter_shown(bar, goods::GOLD));
  EXPECT_FALSE(counter_shown(bar, goods::HERO_STONE));
}

TEST_F(GoodsHudTest, TheBarFollowsTheVisibilityEventUnlessItIsForbidden) {
  ns_goods::controller* bar = make_bar();
  auto& hub = game_event_mgr::instance();
  const auto visible = [&] { return bar->game_obj().active_self(); };
  hub.dispatch_goods_visible(false, false);
  EXPECT_FALSE(visible());
  hub.dispatch_goods_visible(true, false);
  EXPECT_TRUE(visible());

  // A popup whose row forbids the bar: the bar hides, a forced request shows it.
  ASSERT_TRUE(popups().show_common_popup("title", "text"));
  frames(2);
  settle();
  ASSERT_TRUE(popups().is_show(index::COMMON_POPUP));
  hub.dispatch_goods_visible(true, false);
  EXPECT_FALSE(visible());
  hub.dispatch_goods_visible(true, true);
  EXPECT_TRUE(visible());
  back_and_settle();

  // Never during a scene change or the chapter's vorun fight, forced or not.
  game_info_mgr::instance().set_next_scene_index(ns_scene::scene_enum::index::GAME);
  hub.dispatch_goods_visible(true, true);
  EXPECT_FALSE(visible());
  game_info_mgr::instance().set_next_scene_index(ns_scene::scene_enum::index::NONE);
  auto& stages = ns_stage::stage_info_mgr::instance();
  stages.add_item(1);
  stages.set_current_stage(100);
  stages.set_current_wave(10);
  ASSERT_TRUE(stages.is_current_vorun_battle());
  hub.dispatch_goods_visible(true, true);
  EXPECT_FALSE(visible());
  stages.set_current_wave(9);
  hub.dispatch_goods_visible(true, true);
  EXPECT_TRUE(visible());

  // A bar that does not follow the event keeps its visibility.
  bar->set_is_use_visible_event(false);
  hub.dispatch_goods_visible(false, true);
  EXPECT_TRUE(visible());
  // Gone with its object: the event reaches nothing.
  bar->game_obj().destroy();
  frames(1);
  hub.dispatch_goods_visible(false, true);
}

TEST_F(GoodsHudTest, ACountJumpsOrCountsUpAndAHiddenCounterCatchesUpAtOnce) {
  wallet().star_stone_add(40, false, "test");
  ns_goods::controller* bar = make_bar();
  auto* star = dynamic_cast<ns_goods::goods_normal*>(bar->get_item(goods::STAR_STONE));
  ASSERT_NE(star, nullptr);
  EXPECT_EQ(text_of(star->txt()), "40");  // the first refresh shows the count at once
  EXPECT_FALSE(star->is_first());

  wallet().star_stone_add(5, true, "test");  // a change of 9 or less jumps
  EXPECT_EQ(text_of(star->txt()), "45");
  wallet().star_stone_add(1000, true, "test");  // more counts up over a second
  EXPECT_EQ(star->prev_value(), 1045);
  frames(30);  // half a second: somewhere on the way
  const std::string halfway = text_of(star->txt());
  EXPECT_NE(halfway, "45");
  EXPECT_NE(halfway, "1,045");
  frames(32);
  EXPECT_EQ(text_of(star->txt()), "1,045");

  // Changes while the counter is hidden are shown at once when it is shown again.
  star->game_obj().set_active(false);
  wallet().star_stone_add(2000, true, "test");
  EXPECT_EQ(text_of(star->txt()), "1,045");
  star->game_obj().set_active(true);
  EXPECT_EQ(text_of(star->txt()), "3,045");

  // A refresh of every type reaches every active counter; a big-number goods shows its text.
  const lib_infinity_number::infinity_number more(std::int64_t{12345});
  wallet().gold_add(&more, false, "test");  // no event of its own
  EXPECT_NE(text_of(bar->get_item(goods::GOLD)->txt()), wallet().gold()->ToString());
  wallet().dispatch_goods_refresh(goods::NONE, true);
  EXPECT_EQ(text_of(bar->get_item(goods::GOLD)->txt()), wallet().gold()->ToString());
}

TEST_F(GoodsHudTest, ATapOnACurrencyOpensTheShopTabThatSellsIt) {
  add_spy_template(index::SHOP_MANAGE);  // stands in for the shop's own screen
  ns_goods::controller* bar = make_bar();
  using tab = ns_shop::shop_mgr::manage_type;
  const struct {
    goods type;
    tab want;
  } rows[] = {
      {goods::STAR_STONE, tab::STARSTONE}, {goods::MILEAGE, tab::MILEAGE}, {goods::KEY_DUNGEON_GATE, tab::ITEM}};
  for (const auto& r : rows) {
    ASSERT_TRUE(bar->show_item(r.type));
    tap(&bar->get_item(r.type)->game_obj());
    auto* shop = held<spy_popup>(index::SHOP_MANAGE);
    ASSERT_NE(shop, nullptr) << static_cast<int>(r.type);
    const auto* opened = ns_popup::popup::params_of<ns_shop::manage::manage_params>(shop->last_list);
    ASSERT_NE(opened, nullptr) << static_cast<int>(r.type);
    EXPECT_EQ(opened->tab, r.want);
    EXPECT_EQ(opened->sub_tab, -1);
    back_and_settle();
    EXPECT_FALSE(popups().is_show(index::SHOP_MANAGE));
  }
  // The skill-stone counter does nothing.
  ASSERT_TRUE(bar->show_item(goods::SKILL_STONE));
  tap(&bar->get_item(goods::SKILL_STONE)->game_obj());
  EXPECT_FALSE(popups().is_show_anything());
}

TEST_F(GoodsHudTest, TheKeyCounterShowsItsKeyAndFollowsItEvenHidden) {
  wallet().key_dungeon_dwarf_add(3, false, "test");
  auto* key = make<ns_goods::goods_key>(player_templates::GOODS_KEY);
  ASSERT_NE(key, nullptr);
  EXPECT_TRUE(key->set_info(goods::KEY_DUNGEON_DWARF));
  EXPECT_EQ(sprite_name(key->img()), "goods-key_dungeon_dwarf");
  EXPECT_TRUE(shown(key->img()));
  EXPECT_EQ(text_of(key->txt()), "3");
  key->game_obj().set_active(false);
  wallet().key_dungeon_dwarf_add(1200, true, "test");
  EXPECT_EQ(text_of(key->txt()), "1,203");
  wallet().key_dungeon_flame_add(1, true, "test");  // another key: unchanged
  EXPECT_EQ(text_of(key->txt()), "1,203");

  key->game_obj().set_active(true);
  key->set_info(goods::KEY_RAID);  // no picture: the image hides
  EXPECT_FALSE(shown(key->img()));
  EXPECT_EQ(text_of(key->txt()), "0");
}

TEST_F(GoodsHudTest, SlotsReadTheirAmountsAgainstTheWallet) {
  wallet().star_stone_add(3, false, "test");
  auto* s3 = make<ns_goods::slot3>(player_templates::SLOT3);
  auto* s2 = make<ns_goods::slot2>(player_templates::SLOT2);
  auto* s1 = make<ns_goods::slot>(player_templates::SLOT);
  ASSERT_TRUE(s3 && s2 && s1);
  const int star = static_cast<int>(goods::STAR_STONE);

  EXPECT_TRUE(s3->set_info(rtype::GOODS, star, 5));
  EXPECT_EQ(text_of(s3->txt_value()), "<color=#FF0000>3</color>/5");
  EXPECT_EQ(sprite_name(s3->img_pic()), "goods-star_stone");
  EXPECT_TRUE(s3->set_info(rtype::GOODS, star, 3));
  EXPECT_EQ(text_of(s3->txt_value()), "3/3");
  // Held amounts beyond 32 bits are shown held at the limit, never negative.
  wallet().set_goods(goods::STAR_STONE, std::int64_t{3000000000}, "test");
  EXPECT_TRUE(s3->set_info(rtype::GOODS, star, 5));
  EXPECT_EQ(text_of(s3->txt_value()), "2147483647/5");

  EXPECT_TRUE(s2->set_info(rtype::GOODS, star, 2, 2));
  EXPECT_EQ(text_of(s2->txt_value()), "2");
  EXPECT_TRUE(s2->set_info(rtype::GOODS, star, 1, 3));
  EXPECT_EQ(text_of(s2->txt_value()), "1~3");
  EXPECT_TRUE(s2->set_info(rtype::GOODS, star, 1500));
  EXPECT_EQ(text_of(s2->txt_value()), "1500");

  wallet().set_goods(goods::STAR_STONE, std::int64_t{10}, "test");
  EXPECT_TRUE(s1->set_info(rtype::GOODS, star, 20, false));
  EXPECT_EQ(text_of(s1->txt_value()), "20");
  EXPECT_EQ(s1->txt_value()->get_color(), engine::color(1.0f, 0.0f, 0.0f, 1.0f));
  EXPECT_TRUE(s1->set_info(rtype::GOODS, star, 10, false));
  EXPECT_EQ(s1->txt_value()->get_color(), engine::color(1.0f, 1.0f, 1.0f, 1.0f));

  // Refusals leave the slot as it was; a slot without a picture keeps the one it had.
  EXPECT_FALSE(s1->set_info(rtype::NONE, star, 1, false));
  EXPECT_FALSE(s1->set_info(rtype::GOODS, -1, 1, false));
  EXPECT_EQ(text_of(s1->txt_value()), "10");
  EXPECT_TRUE(s3->set_info(rtype::BUFF_BLESS, 0, 1));
  EXPECT_EQ(sprite_name(s3->img_pic()), "goods-star_stone");
  EXPECT_EQ(s3->type(), rtype::BUFF_BLESS);

  // A tap asks for the reward detail screen, which opens nothing.
  tap(&s2->game_obj());
  EXPECT_FALSE(popups().is_show_anything());
}

}  // namespace
