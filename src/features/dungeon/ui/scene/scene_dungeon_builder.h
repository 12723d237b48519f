// ns_scene_dungeon::scene_dungeon_builder: the four dungeon scenes (DUNGEON_DWARF, _FLAME, _GATE,
// _VORUN): each one's camera, its scene on the controller object with the scenery (the dungeon's
// chapter, the vorun chapter the party walks into on the way out and the two bridge strips), the
// popup layers, the battle's skill-object, bullet, drop and effect lists, and its HUD: the stage
// line, the count-down, the reward, the dungeon's counters, the name banner, the monsters' buff
// line, the exit and auto-stop buttons.
#pragma once

namespace engine {
class app;
}

namespace ns_scene_dungeon {

class background;

class scene_dungeon_builder {
 public:
  static constexpr const char* HUD_CANVAS_NAME = "hud_canvas";
  static constexpr const char* BTN_EXIT_NAME = "btn_exit";
  static constexpr const char* BTN_AUTO_STOP_NAME = "btn_auto_stop";
  // The chapter templates of the main stage's scenery that the dungeons borrow.
  static constexpr const char* CHAPTER_PATH = "prefab/background/game/chapter/chapter_stonia";
  static constexpr const char* CHAPTER_VORUN_PATH = "prefab/background/game/chapter/vorun_normal";

  // Replaces the four dungeon scenes' empty builders.
  static void register_scenes(engine::app& in_app);
  // The scenery on its own object (the PvP battle stands on it too).
  static background* build_background();
};

}  // namespace ns_scene_dungeon
