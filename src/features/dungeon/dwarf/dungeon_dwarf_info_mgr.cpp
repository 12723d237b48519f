#include "src/features/dungeon/dwarf/dungeon_dwarf_info_mgr.h"

namespace ns_dungeon::dwarf {

dungeon_dwarf_info_mgr& dungeon_dwarf_info_mgr::instance() {
  static dungeon_dwarf_info_mgr mgr;
  return mgr;
}

}  // namespace ns_dungeon::dwarf
