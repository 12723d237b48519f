// ns_scene_dungeon_vorun::controller: the vorun scene's controller: each monster's death is a kill in
// the vorun store, and the camera keeps the first living enemy at the view's right edge (the
// centre half a view left of it), never moving back.
#pragma once

#include "src/features/dungeon/scene/dungeon_family.h"
#include "src/features/dungeon/scene/vorun/scene_dungeon_vorun.h"

namespace ns_scene_dungeon_vorun {

class controller final : public ns_scene_dungeon::controller_dungeon_family<scene_dungeon_vorun> {
 public:
  static constexpr const char* TAG = "ns_scene_dungeon_vorun.controller";

  bool camera_move() override;

 protected:
  bool count_kill(const ns_unit::unit_dead_data& in_data) override;
};

}  // namespace ns_scene_dungeon_vorun

extern template class ns_scene_dungeon::controller_dungeon_family<ns_scene_dungeon_vorun::scene_dungeon_vorun>;
