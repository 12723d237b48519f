// battle_visual_templates: the object templates of the battle visuals the scene's lists make: a
// damage number and a kill counter (a world-space text), a skeletal effect per effect kind
// ("prefab/effect/{file}"), a particle per particle kind ("prefab/particle/{file}") and a buff
// icon per icon file the buff table names ("prefab/buff/{file}"). No art exists: effects and
// icons play the sample rigs, particles are plain systems of half a second.
#pragma once

#include <string>
#include <vector>

class battle_visual_templates {
 public:
  static constexpr const char* TAG = "battle_visual_templates";
  static constexpr const char* DAMAGE_STRING = "prefab/effect/damage_string";
  static constexpr const char* KILL_STRING = "prefab/effect/kill_string";
  static constexpr const char* EFFECT_RIG = "effect_sample";
  static constexpr const char* ICON_RIG = "buff_icon_sample";

  // The icon files of the shipped buff table.
  static const std::vector<std::string>& buff_files();

  // Registers (or re-registers) every template above.
  static void register_all();
};
