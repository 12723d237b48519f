// The built-once flags of a team-wide buff builder: per scene, forced rebuilds, and no flag for
// the scene NONE.
#include <gtest/gtest.h>

#include "src/model/battle/rules/util_buff/util_buff_abstract.h"

namespace {

using scene = ns_scene::scene_enum::index;

class builder : public lib_util_buff::util_buff_abstract {};

TEST(util_buff_abstract, a_scene_is_built_once_unless_forced) {
  builder b;
  EXPECT_FALSE(b.did_refresh(scene::GAME));
  EXPECT_TRUE(b.check_refresh(scene::GAME, false));
  EXPECT_TRUE(b.did_refresh(scene::GAME));
  EXPECT_FALSE(b.check_refresh(scene::GAME, false));  // e.g. the other side in the same scene
  EXPECT_TRUE(b.check_refresh(scene::GAME, true));
  EXPECT_TRUE(b.check_refresh(scene::DUNGEON_DWARF, false));  // scenes are apart

  EXPECT_TRUE(b.check_refresh(scene::NONE, false));
  EXPECT_TRUE(b.check_refresh(scene::NONE, false));  // never remembered
  EXPECT_FALSE(b.did_refresh(scene::NONE));
  EXPECT_FALSE(b.set_refresh(scene::NONE));

  b.init();
  EXPECT_FALSE(b.did_refresh(scene::GAME));
}

}  // namespace
