/*
 * Builds the run's title from the dungeon's name and the level selected in dungeon_mgr; only the
 * level part goes through str_color, so the name keeps its own colour.
 */
#include "src/features/dungeon/scene/vorun/ui/hud.h"

#include "src/features/dungeon/dungeon_mgr.h"
#include "src/framework/core/util_mgr.h"

namespace ns_scene_dungeon_vorun {

bool hud::set_stage_info() {
  using dungeon = ns_dungeon::dungeon_enum::index;
  const ns_dungeon::dungeon_mgr& mgr = ns_dungeon::dungeon_mgr::instance();
  const std::string lv = util_mgr::instance().str_color(mgr.str_lv(mgr.get_select_lv(dungeon::VORUN)), "#FF0000");
  return set_stage_info_internal(mgr.str_name(dungeon::VORUN) + " " + lv);
}

}  // namespace ns_scene_dungeon_vorun
