// ns_scene_dungeon::set_counter: a dungeon HUD's counter text: the count with thousands separators
// from 1000 on; false without the text.
#pragma once

#include "engine/ui/text.h"
#include "src/framework/core/util_mgr.h"

namespace ns_scene_dungeon {

inline bool set_counter(engine::ui::text* in_txt, int in_count) {
  if (!in_txt) return false;
  in_txt->set_text(util_mgr::instance().str_num(in_count));
  return true;
}

}  // namespace ns_scene_dungeon
