// ns_unit::soldier::util_sort: the soldier lists of the manage screen in the order the player
// picks (LV, STAR, AWAKENING, PROPERTY, HAVE, CARD). Each order compares its first key, then a
// fixed chain of further keys ending with the soldier index, so the result is one total order
// whatever the sort. Per-soldier numbers come from the given team's roster. Stateless rules of the
// soldier manager. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "src/model/battle/unit/soldier/soldier_data.h"
#include "src/services/game/scene_enum.h"
#include "src/services/game/sort_enum.h"
#include "src/services/game/team_enum.h"

namespace ns_unit::soldier {

class util_sort {
 public:
  static constexpr const char* TAG = "ns_unit.soldier.util_sort";
  using row = std::shared_ptr<soldier_data>;
  using row_list = std::vector<row>;
  using row_list_ptr = std::shared_ptr<row_list>;
  using sort_type = ns_sort::sort_enum::type;
  using team_type = ns_team::team_enum::team_type;
  using scene_index = ns_scene::scene_enum::index;

  // Every row of the table, sorted for MY_TEAM; null when the table has no rows.
  static row_list_ptr make_list(sort_type in_type, scene_index in_scene, int in_set);
  // The rows of the team's soldiers in roster order, then sorted; null without roster or soldiers.
  static row_list_ptr make_list_using_info(sort_type in_type, team_type in_team, scene_index in_scene, int in_set);
  // Sorts in place by the type's chain (other types leave the list as it is); the list.
  static row_list* sort(row_list* io_list, sort_type in_type, team_type in_team, scene_index in_scene, int in_set);

  // Each sorts in place by its chain; null for a null or empty list.
  static row_list* sort_using_have(row_list* io_list, team_type in_team, scene_index in_scene, int in_set);
  static row_list* sort_using_star(row_list* io_list, team_type in_team);
  static row_list* sort_using_property(row_list* io_list, team_type in_team);
  static row_list* sort_using_lv(row_list* io_list, team_type in_team);
  static row_list* sort_using_awakening(row_list* io_list, team_type in_team);
  static row_list* sort_using_card(row_list* io_list, team_type in_team);

  // One key each: negative puts the left row first, positive the right, 0 is a tie. Null rows
  // come before all others.
  static int sort_have(const row& in_left, const row& in_right, team_type in_team);
  static int sort_party(const row& in_left, const row& in_right, team_type in_team, scene_index in_scene, int in_set);
  static int sort_star(const row& in_left, const row& in_right);
  static int sort_property(const row& in_left, const row& in_right);
  static int sort_index(const row& in_left, const row& in_right);
  static int sort_lv(const row& in_left, const row& in_right, team_type in_team);
  static int sort_awakening(const row& in_left, const row& in_right, team_type in_team);
  static int sort_card(const row& in_left, const row& in_right, team_type in_team);

  // The roster's number; -1 for a soldier the team does not own.
  static int get_lv(soldier_enum::index in_index, team_type in_team);
  static int get_awakening(soldier_enum::index in_index, team_type in_team);
  static std::int64_t get_card(soldier_enum::index in_index, team_type in_team);
};

}  // namespace ns_unit::soldier
