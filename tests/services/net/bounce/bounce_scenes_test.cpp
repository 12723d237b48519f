// The bounce scenes: one frame after they start they change scene again, to where the way
// through them leads.
#include <gtest/gtest.h>

#include "src/model/battle/objects/battle_mgr.h"
#include "src/services/net/session.h"
#include "tests/services/app/app_fixture.h"

namespace {

using scene = ns_scene::scene_enum::index;

class BounceScenesTest : public app_fixture {
 protected:
  void TearDown() override {
    ns_network::session::instance().reset_for_test();
    app_fixture::TearDown();
  }
  // Starts from the game scene, enters the bounce scene directly and lets the changes run.
  scene through(scene in_bounce) {
    scenes().reset_scene(scene::GAME);
    EXPECT_TRUE(scenes().change_scene(in_bounce, false, false, false, false));
    frames(2);
    EXPECT_EQ(app_->active_scene(), scenes().get_scene_filename(in_bounce));
    frames(240);
    return scenes().current_scene_index();
  }
  // The first scene the bounce leads to (a battle scene may leave again on its own, as a dungeon
  // entered without a level does).
  scene first_after(scene in_bounce) {
    scenes().reset_scene(scene::GAME);
    EXPECT_TRUE(scenes().change_scene(in_bounce, false, false, false, false));
    frames(2);
    for (int i = 0; i < 240 && scenes().current_scene_index() == in_bounce; ++i) frames(1);
    return scenes().current_scene_index();
  }
};

TEST_F(BounceScenesTest, EachBouncesWhereItsWayLeads) {
  // The loading scene without a reserved change: the current scene set to LOGIN, then the game.
  EXPECT_EQ(through(scene::LOADING), scene::GAME);
  EXPECT_EQ(scenes().prev_scene_index(), scene::LOGIN);
  EXPECT_EQ(through(scene::DATA_LOAD), scene::LOGIN);
  EXPECT_EQ(through(scene::ABUSING_DELAY), scene::GAME);
  battle_mgr::instance().set_scene_index_reserved(scene::DUNGEON_DWARF);
  EXPECT_EQ(first_after(scene::BATTLE_DELAY), scene::DUNGEON_DWARF);
  battle_mgr::instance().set_scene_index_reserved(scene::NONE);  // cannot be entered: the game scene
  EXPECT_EQ(through(scene::BATTLE_DELAY), scene::GAME);
}

}  // namespace
