// attendance_templates: the object templates of the attendance popup: the popup with its two
// tabs and pages (the newbie page's day items placed in it) and the normal grid's day cell. The
// folder's registration adds them.
#pragma once

namespace engine {
class game_object;
}  // namespace engine

class attendance_templates {
 public:
  static constexpr const char* TAG = "attendance_templates";

  static constexpr const char* NORMAL_ITEM = "prefab/popup/attendance/attendance_normal_item";
  // The newbie days the popup shows.
  static constexpr int NEWBIE_ITEMS = 7;

  // The cells the normal grid instantiates.
  static void register_all();
  // The popup, registered by index.
  static void build_manage(engine::game_object& root);
};
