// ns_scene_raid_nightcat::scene_raid_nightcat_builder: the RAID_NIGHTCAT scene: its camera, the
// raid scene on the scene's controller object with its dungeon background (the night scenery of
// the main stage's vorun chapters), the popup layers, the battle's skill-object and bullet lists,
// the effect lists, and the raid HUD (count-down, timed boss gauge with its give-up button, the
// three captions).
#pragma once

namespace engine {
class app;
}

namespace ns_scene_raid_nightcat {

class scene_raid_nightcat_builder {
 public:
  static constexpr const char* HUD_CANVAS_NAME = "raid_hud_canvas";
  static constexpr int HUD_SORTING_ORDER = 10;
  // The scenery: the chapter shown and the one a scene change would bring in.
  static constexpr const char* CHAPTER_MAIN = "vorun_fog";
  static constexpr const char* CHAPTER_VORUN = "vorun_normal";

  // Replaces the RAID_NIGHTCAT scene's builder.
  static void register_scene(engine::app& in_app);
};

}  // namespace ns_scene_raid_nightcat
