// The worn badge in the running GAME scene: a badge granted as a reward greets with its take
// popup, whose equip button puts its picture on the HUD's hero view and on the player's minimap
// marker; taking it off hides both.
#include <gtest/gtest.h>

#include "engine/ui/finger.h"
#include "engine/ui/image.h"
#include "src/services/app/popup/popup_mgr.h"
#include "src/model/battle/scene_game/ui/hero_view.h"
#include "src/model/battle/scene_game/ui/minimap/minimap.h"
#include "src/services/game/game_info_mgr.h"
#include "src/features/badge/badge_info_mgr_my.h"
#include "src/features/badge_equip/badge_equip_info_mgr.h"
#include "src/model/player/reward_mgr.h"
#include "tests/services/app/content_rows.h"
#include "tests/model/battle/game_scene_fixture.h"

namespace {

using badge = ns_badge::badge_enum::index;
using scene = ns_scene::scene_enum::index;
using index = ns_popup::popup_enum::index;

// Follows one badge through the running GAME scene and checks two pictures along the way: the hero
// view's and the one on the player's minimap marker. The reward manager grants badge 4, its take
// popup opens, a click on the equip button stores the choice, and both widgets must then show the
// same sprite. The atlas entry and the user id are set before start_game, and frames run after the
// grant, the click and the removal before results are read.
class worn_badge_test : public tw_battle::game_scene_fixture {
 protected:
  template <class T>
  T* find(const char* in_name) const {
    engine::game_object* obj = app_->find(in_name);
    return obj ? obj->get_component<T>() : nullptr;
  }
  // A null component counts as not shown, so the test asserts that both badges exist before it
  // expects them hidden. A badge under a hidden parent counts as hidden too.
  static bool shown(const engine::component* in_c) { return in_c && in_c->game_obj().active_in_hierarchy(); }
  static std::string sprite_of(const ns_pic::badge* in_badge) {
    const engine::ui::image* img = in_badge ? in_badge->img() : nullptr;
    // A missing badge, image or sprite gives an empty name, so a comparison fails instead of
    // reading through null.
    return img && img->get_sprite() ? img->get_sprite()->name() : "";
  }
};

TEST_F(worn_badge_test, a_granted_badge_worn_from_its_take_popup_shows_on_the_hero_view_and_the_minimap_marker) {
  tw_test::lay_atlas(ns_atlas::atlas_enum::type::INGAME, {"badge-4"});
  game_info_mgr::instance().set_uid("1234567890123456");
  start_game(7);
  auto* view = find<ns_scene_game::hero_view>("hero_view");
  auto* map = find<ns_scene_game::minimap::minimap>("minimap");
  ASSERT_NE(view, nullptr);
  ASSERT_NE(map, nullptr);
  ASSERT_NE(view->badge(), nullptr);
  ASSERT_NE(map->item_me()->badge(), nullptr);
  EXPECT_FALSE(shown(view->badge()));
  EXPECT_FALSE(shown(map->item_me()->badge()));

  ASSERT_NE(ns_reward::reward_mgr::instance().take(ns_reward::reward_enum::type::BADGE, 4, 1, nullptr, {}, false,
                                                    true),
            nullptr);
  run(15);
  auto& popups = ns_popup::popup_mgr::instance();
  ASSERT_TRUE(popups.is_show(index::BADGE_TAKE));
  // The path starts at the popup's own transform; renaming the window or the button makes this
  // null and stops the test.
  engine::transform* equip = popups.get_item(index::BADGE_TAKE)->transform().find("window/btn_equip");
  ASSERT_NE(equip, nullptr);
  ASSERT_TRUE(engine::ui::click(&equip->game_obj()));
  run(15);
  EXPECT_FALSE(popups.is_show(index::BADGE_TAKE));
  // Reads the stored choice rather than a picture, under the same scene and -1 that the removal
  // below passes.
  EXPECT_EQ(ns_badge_equip::badge_equip_info_mgr::get_badge_index(ns_team::team_enum::team_type::MY_TEAM, scene::GAME,
                                                                  -1),
            4);
  EXPECT_TRUE(shown(view->badge()));
  EXPECT_EQ(sprite_of(view->badge()), "badge-4");
  EXPECT_EQ(map->item_me()->badge_index(), 4);
  EXPECT_TRUE(shown(map->item_me()->badge()));
  EXPECT_EQ(sprite_of(map->item_me()->badge()), "badge-4");

  // Taken off (as the profile's badge page does): both pictures hide.
  ASSERT_TRUE(ns_badge_equip::badge_equip_info_mgr_my::instance().equip_set(scene::GAME, -1, badge::NONE, true, true));
  run(2);
  EXPECT_FALSE(shown(view->badge()));
  EXPECT_FALSE(shown(map->item_me()->badge()));
}

}  // namespace
