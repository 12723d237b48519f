#include "src/features/dungeon/flame/dungeon_flame_info_mgr.h"

namespace ns_dungeon::flame {

dungeon_flame_info_mgr& dungeon_flame_info_mgr::instance() {
  static dungeon_flame_info_mgr mgr;
  return mgr;
}

}  // namespace ns_dungeon::flame
