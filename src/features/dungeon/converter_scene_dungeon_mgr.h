// converter_scene_dungeon_mgr: the scene a dungeon is played in, and the dungeon of a scene.
#pragma once

#include "src/framework/core/converter_abstract.h"
#include "src/services/game/scene_enum.h"
#include "src/features/dungeon/dungeon_enum.h"

// Each pair is held once and read in both directions, with the scene as type 1 and the dungeon as
// type 2.
class converter_scene_dungeon_mgr final
    : public converter_abstract<ns_scene::scene_enum::index, ns_dungeon::dungeon_enum::index> {
 public:
  static converter_scene_dungeon_mgr& instance() {
    static converter_scene_dungeon_mgr instance_;
    return instance_;
  }

  // The check comes first so that an unpaired dungeon, such as END, gives NONE; FLAME gives
  // DUNGEON_FLAME.
  ns_scene::scene_enum::index get_scene_index(ns_dungeon::dungeon_enum::index in_dungeon_index) const {
    return is_exist_type1(in_dungeon_index) ? get_type1(in_dungeon_index) : ns_scene::scene_enum::index::NONE;
  }
  ns_dungeon::dungeon_enum::index get_dungeon_index(ns_scene::scene_enum::index in_scene_index) const {
    return is_exist_type2(in_scene_index) ? get_type2(in_scene_index) : ns_dungeon::dungeon_enum::index::NONE;
  }

 protected:
  // The base's init runs before the pairs are added. A new dungeon needs its pair here, or both
  // lookups answer NONE for it.
  void init() override {
    converter_abstract::init();
    init_internal(ns_scene::scene_enum::index::DUNGEON_DWARF, ns_dungeon::dungeon_enum::index::DWARF);
    init_internal(ns_scene::scene_enum::index::DUNGEON_FLAME, ns_dungeon::dungeon_enum::index::FLAME);
    init_internal(ns_scene::scene_enum::index::DUNGEON_GATE, ns_dungeon::dungeon_enum::index::GATE);
    init_internal(ns_scene::scene_enum::index::DUNGEON_VORUN, ns_dungeon::dungeon_enum::index::VORUN);
  }

 private:
  // Called from this final class's own constructor, the virtual init resolves to the override
  // above.
  converter_scene_dungeon_mgr() { init(); }
};
