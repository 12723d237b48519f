#include "src/features/dungeon/vorun/dungeon_vorun_info_mgr.h"

namespace ns_dungeon::vorun {

dungeon_vorun_info_mgr& dungeon_vorun_info_mgr::instance() {
  static dungeon_vorun_info_mgr mgr;
  return mgr;
}

}  // namespace ns_dungeon::vorun
