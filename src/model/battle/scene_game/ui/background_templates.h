// ns_scene_game::background_templates: the main stage's scenery as object templates. The project
// has no art, so every chapter is made of placeholder pieces at their true sizes and places: a
// sky that follows the camera and drifts, clouds that drift faster, far hills, swaying bushes and
// a ground fixed in the world, followers such as the moon, the chapter's roaming vorun until it is beaten, a
// light group and a particle group; the twelve chapter themes and the three vorun sceneries
// differ by their pieces' names (the placeholder colours). Also builds the three bridge strips
// of the scene under the background.
#pragma once

#include <string>
#include <vector>

namespace engine {
class game_object;
}

namespace ns_scene_ingame {
class buffer_obj_list;
}

namespace ns_scene_game {

class background;

class background_templates {
 public:
  static constexpr const char* PIECE_PATH_FORMAT = "prefab/background/game/piece/{0}";

  // Registers every chapter template at background's path and the pieces they copy.
  static void register_all();
  // The ordinary strip (10, 10 and 6 wide), the vorun enter and exit strips, as children of the
  // background, set on it.
  static void build_strips(background& in_background);
  // One bridge strip of pieces of those widths under the parent (the dungeon scenes lay theirs so).
  static ns_scene_ingame::buffer_obj_list* make_strip(engine::game_object& in_parent, const char* in_name,
                                                      const std::vector<float>& in_widths);
};

}  // namespace ns_scene_game
