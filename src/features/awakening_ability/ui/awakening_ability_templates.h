// awakening_ability_templates: the object templates of the awakening ability popups: the manage
// popup with its two tabs ("contents/tab": item_ability, item_option) and pages
// ("contents": part_ability, part_option), the detail popup, and the rows of their lists. The
// awakening ability folder's registration registers them.
#pragma once

namespace engine {
class game_object;
}  // namespace engine

class awakening_ability_templates {
 public:
  static constexpr const char* TAG = "awakening_ability_templates";

  static constexpr const char* ABILITY_ITEM = "prefab/popup/awakening_ability/awakening_ability_manage_ability_item";
  static constexpr const char* OPTION_ITEM = "prefab/popup/awakening_ability/awakening_ability_manage_option_item";
  static constexpr const char* DETAIL_ITEM = "prefab/popup/awakening_ability/awakening_ability_detail_item";

  // The rows the popups' lists instantiate.
  static void register_all();
  // The popups, registered by index.
  static void build_manage(engine::game_object& root);
  static void build_detail(engine::game_object& root);
};
