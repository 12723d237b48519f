// ns_scene::scene_enum: the scenes of the game by index and their kinds. Declared in core
// because the event hub carries a scene index; the scene manager and its table build on it.
#pragma once

namespace ns_scene {

class scene_enum {
 public:
  enum class index : int {
    NONE = -1,
    LOGIN = 0,
    GAME = 1,
    LOADING = 2,
    DATA_LOAD = 3,
    DUNGEON_DWARF = 4,
    DUNGEON_FLAME = 5,
    DUNGEON_GATE = 6,
    PVP_BASIC = 7,
    STORY = 8,
    CREDIT = 9,
    ABUSING_DELAY = 10,
    DUNGEON_VORUN = 11,
    RAID_NIGHTCAT = 12,
    BATTLE_DELAY = 13,
    END = 14,
  };

  enum class type : int {
    NONE = -1,
    LOGIN = 0,
    GAME = 1,
    DUNGEON = 2,
    PVP = 3,
    RAID = 4,
    STORY = 5,
    ETC = 6,
    END = 7,
  };
};

constexpr const char* nrbf_enum_name(scene_enum::index) { return "ns_scene.scene_enum+index"; }

}  // namespace ns_scene
