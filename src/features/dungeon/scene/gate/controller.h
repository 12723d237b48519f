// ns_scene_dungeon_gate::controller: the gate scene's controller: a monster whose table row is a boss
// kind counts as a boss kill, any other as a normal one.
#pragma once

#include "src/features/dungeon/scene/dungeon_family.h"
#include "src/features/dungeon/scene/gate/scene_dungeon_gate.h"

namespace ns_scene_dungeon_gate {

class controller final : public ns_scene_dungeon::controller_dungeon_family<scene_dungeon_gate> {
 public:
  static constexpr const char* TAG = "ns_scene_dungeon_gate.controller";

 protected:
  bool count_kill(const ns_unit::unit_dead_data& in_data) override;
};

}  // namespace ns_scene_dungeon_gate

extern template class ns_scene_dungeon::controller_dungeon_family<ns_scene_dungeon_gate::scene_dungeon_gate>;
