// ns_skill_obj::skill_obj_templates: the object templates of the animated skill objects at
// "prefab/skill/{file}" (the skill row's file name): the object's component on the root (for all
// targets, on each target, or the dragon's claw), a model child playing the skill's rig
// "skill_{file}" (res/rig/skill_{file}.json: its "normal" animation and the "skill" events that
// apply the effect) and a marker box of the object's extent. Registered by the composition root.
#pragma once

#include <string>

namespace ns_skill_obj {

class skill_obj_templates {
 public:
  static constexpr const char* TAG = "ns_skill_obj.skill_obj_templates";
  static constexpr const char* BLIZZARD = "blizzard";
  static constexpr const char* SONATA = "sonata";
  static constexpr const char* SWORD_JUDGE = "sword_judge";
  static constexpr const char* DRAGONS_CLAW = "dragons_claw";
  static constexpr const char* IRONBALL = "ironball";

  static void register_all();
  // "prefab/skill/{file}".
  static std::string path(const std::string& in_file);
};

}  // namespace ns_skill_obj
