#include "src/features/dungeon/scene/dwarf/scene_dungeon_dwarf.h"

#include "src/features/dungeon/scene/dungeon_family_impl.h"
#include "src/features/dungeon/scene/dwarf/brain.h"
#include "src/features/dungeon/scene/dwarf/controller.h"

namespace ns_scene_dungeon_dwarf {

const ns_scene_dungeon::dungeon_run_def& scene_dungeon_dwarf::run() {
  return ns_scene_dungeon::dungeon_run::def(ns_dungeon::dungeon_enum::index::DWARF);
}

}  // namespace ns_scene_dungeon_dwarf

template class ns_scene_dungeon::scene_dungeon_family<ns_scene_dungeon_dwarf::scene_dungeon_dwarf,
                                                      ns_scene_dungeon_dwarf::brain, ns_scene_dungeon_dwarf::controller,
                                                      ns_scene_dungeon_dwarf::game_data>;
