// mission_templates: the object templates of the mission popup: the popup with its two tabs and
// pages, and the rows of its two lists. The folder's registration adds them.
#pragma once

namespace engine {
class game_object;
}  // namespace engine

class mission_templates {
 public:
  static constexpr const char* TAG = "mission_templates";

  static constexpr const char* DAILY_ITEM = "prefab/popup/mission/mission_daily_item";
  static constexpr const char* MISSION_ITEM = "prefab/popup/mission/mission_item";

  // The rows the pages instantiate.
  static void register_all();
  // The popup, registered by index.
  static void build_manage(engine::game_object& root);
};
