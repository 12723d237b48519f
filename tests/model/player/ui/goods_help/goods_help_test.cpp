// The goods help popup, opened from the goods bar and closed or followed into a dungeon the way a
// player does.
#include "src/model/player/ui/goods_help/goods_help.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/resources/templates.h"
#include "src/model/player/reward_mgr.h"
#include "src/model/player/ui/goods/controller.h"
#include "src/model/player/ui/player_templates.h"
#include "src/features/dungeon/dungeon_popup_params.h"
#include "tests/model/player/ui/view_fixture.h"

namespace {

using ns_goods::help::goods_help;
using scene = ns_scene::scene_enum::index;

// Fixture for the goods help popup. A test opens the help through goods_mgr or through a counter
// of the bar, presses its one button and then asks the popup manager what is left on screen. The
// button either just closes the help or leads to a dungeon overview, depending on the goods and
// the current scene, so a test picks both.
class GoodsHelpTest : public view_fixture {
 protected:
  void SetUp() override {
    view_fixture::SetUp();
    // KEY_RAID has no sprite in this list, which the hidden image test below relies on.
    atlas(atlas_type::COMMON, {"goods-gold", "goods-hero_stone", "goods-soldier_stone"});
    // The dungeons' overview screens stand in for the dungeons' own.
    add_test_template(index::DUNGEON_OVERVIEW_FLAME);
    add_test_template(index::DUNGEON_OVERVIEW_DWARF);
    // The main stage is the starting scene, so no dungeon counts as being played until a test
    // switches.
    scenes().reset_scene(scene::GAME);
  }
  // Uses EXPECT because a gtest ASSERT cannot return from a function that yields a value; callers
  // must check the pointer for null themselves.
  goods_help* open_help(goods in_type) {
    EXPECT_TRUE(ns_goods::goods_mgr::instance().show_help(in_type));
    frames(2);
    settle();
    return held<goods_help>(index::GOODS_HELP);
  }
  void tap_action() { tap(part(index::GOODS_HELP, "window/btn_action")); }
  static std::string text(const char* in_key) { return lang_mgr::instance().get_text(in_key); }
};

TEST_F(GoodsHelpTest, ATapOnAGoldCounterExplainsGoldAndItsButtonCloses) {
  auto* bar_obj = engine::templates::instantiate(player_templates::GOODS_BAR,
                                                 popups().get_layer(ns_popup::popup_enum::layer::POPUP_BTM));
  ASSERT_NE(bar_obj, nullptr);
  tap(&bar_obj->get_component<ns_goods::controller>()->get_item(goods::GOLD)->game_obj());
  auto* help = held<goods_help>(index::GOODS_HELP);
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->goods_type(), goods::GOLD);
  EXPECT_EQ(text_of(help->txt_title()), ns_goods::goods_mgr::instance().str_goods(goods::GOLD));
  EXPECT_EQ(sprite_name(help->img_pic()), "goods-gold");
  EXPECT_EQ(text_of(help->txt_desc()), text("GOODS_DESC_GOLD"));
  // Without this, a missing text could leave both sides of the comparison above empty and still
  // pass.
  EXPECT_FALSE(text("GOODS_DESC_GOLD").empty());
  EXPECT_EQ(help->btn_action()->text(), text("CONFIRM"));
  tap_action();
  EXPECT_FALSE(popups().is_show(index::GOODS_HELP));
  EXPECT_FALSE(popups().is_show_anything());
}

TEST_F(GoodsHelpTest, GoodsWithoutADescriptionOnlyClose) {
  goods_help* help = open_help(goods::SKILL_STONE);
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(text_of(help->txt_title()), ns_goods::goods_mgr::instance().str_goods(goods::SKILL_STONE));
  // The picture name does not follow the goods name here: SKILL_STONE is drawn with the
  // soldier_stone sprite.
  EXPECT_EQ(sprite_name(help->img_pic()), "goods-soldier_stone");
  EXPECT_TRUE(shown(help->img_pic()));
  EXPECT_EQ(text_of(help->txt_desc()), "");
  EXPECT_EQ(help->btn_action()->text(), text("CONFIRM"));
  tap_action();
  EXPECT_FALSE(popups().is_show_anything());

  // The back key closes it too; a goods without a picture hides the image.
  help = open_help(goods::KEY_RAID);
  ASSERT_NE(help, nullptr);
  EXPECT_FALSE(shown(help->img_pic()));
  back_and_settle();
  EXPECT_FALSE(popups().is_show(index::GOODS_HELP));
  // NONE is refused with false, which is why this call bypasses open_help and its expectation of
  // true.
  EXPECT_FALSE(ns_goods::goods_mgr::instance().show_help(goods::NONE));
}

TEST_F(GoodsHelpTest, DungeonStonesLeadToTheirDungeonUnlessItIsBeingPlayed) {
  // On the main stage, over another popup: the open popups close and the flame dungeon's
  // overview opens.
  ASSERT_TRUE(ns_reward::reward_mgr::instance().show_take_result_popup_single(
      std::make_shared<ns_reward::reward_data>(ns_reward::reward_enum::type::GOODS, 1, std::int64_t{5}), false));
  frames(2);
  settle();
  // Proves the reward popup was really open, so its absence after the tap means it was closed.
  ASSERT_TRUE(popups().is_show(index::REWARD_TAKE_RESULT_SINGLE));
  goods_help* help = open_help(goods::HERO_STONE);
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->btn_action()->text(), text("MOVE"));
  EXPECT_EQ(text_of(help->txt_desc()), text("GOODS_DESC_HERO_STONE"));
  tap_action();
  EXPECT_FALSE(popups().is_show(index::GOODS_HELP));
  EXPECT_FALSE(popups().is_show(index::REWARD_TAKE_RESULT_SINGLE));
  ASSERT_TRUE(popups().is_show(index::DUNGEON_OVERVIEW_FLAME));
  EXPECT_EQ(held(index::DUNGEON_OVERVIEW_FLAME)->set_info_count, 1);
  const auto* opened = ns_popup::popup::params_of<ns_dungeon::overview_params>(held(index::DUNGEON_OVERVIEW_FLAME)->last_list);
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(opened->dungeon, ns_dungeon::dungeon_enum::index::FLAME);
  // Clears the overview, so that the is_show_anything check after the scene change sees only what
  // the help leaves behind.
  back_and_settle();

  // Inside the flame dungeon it only closes.
  scenes().reset_scene(scene::DUNGEON_FLAME);
  // Same goods as before with only the scene changed, so the different outcome comes from the
  // scene alone.
  ASSERT_NE(open_help(goods::HERO_STONE), nullptr);
  tap_action();
  EXPECT_FALSE(popups().is_show_anything());

  // Equipment stones lead to the dwarf dungeon, there as well.
  ASSERT_NE(open_help(goods::EQUIPMENT_STONE), nullptr);
  tap_action();
  // The scene is still DUNGEON_FLAME: being inside a dungeon blocks only the move to that same
  // dungeon.
  EXPECT_TRUE(popups().is_show(index::DUNGEON_OVERVIEW_DWARF));
}

TEST_F(GoodsHelpTest, ASecondTapWhileItFadesOutDoesNothing) {
  ASSERT_NE(open_help(goods::HERO_STONE), nullptr);
  engine::game_object* action = part(index::GOODS_HELP, "window/btn_action");
  ASSERT_NE(action, nullptr);
  // A bare click, because tap_action returns with the help already gone and the fade could not be
  // observed.
  engine::ui::click(action);
  frames(2);  // the overview is open, the help still fading
  ASSERT_TRUE(popups().is_show(index::GOODS_HELP));
  ASSERT_TRUE(popups().is_show(index::DUNGEON_OVERVIEW_FLAME));
  // Calls the handler directly as the second tap, while the popup is still held and fading; after
  // settle it would no longer be there.
  held<goods_help>(index::GOODS_HELP)->onActionClick();
  settle();
  EXPECT_FALSE(popups().is_show(index::GOODS_HELP));
  ASSERT_TRUE(popups().is_show(index::DUNGEON_OVERVIEW_FLAME));  // not closed again
  // Still 1: a second run of the action would have closed the overview with the other popups or
  // set it up again, making the count 2.
  EXPECT_EQ(held(index::DUNGEON_OVERVIEW_FLAME)->set_info_count, 1);
}

}  // namespace
