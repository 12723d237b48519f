// ns_trophy::util_sort: the orders of the trophy list of the manage screen. Each order chains the
// comparisons have, star, level, cards in its own sequence and the trophy index last, so the order
// is total and repeats; a null row sorts first. Stateless.
#pragma once

#include <memory>
#include <vector>

#include "src/services/game/sort_enum.h"
#include "src/services/game/team_enum.h"
#include "src/features/trophy/trophy_data.h"

namespace ns_trophy {

class util_sort {
 public:
  static constexpr const char* TAG = "ns_trophy.util_sort";
  using sort_type = ns_sort::sort_enum::type;
  using team_type = ns_team::team_enum::team_type;
  using row_ptr = std::shared_ptr<trophy_data>;
  using row_list = std::vector<row_ptr>;

  // Every row of the trophy table, sorted for the player's side; null when the table is empty.
  static std::shared_ptr<row_list> make_list(sort_type in_sort_type);
  // Sorts the list in place for that side: HAVE, STAR, LV or CARD; any other order keeps it.
  static void sort(row_list& in_list, sort_type in_sort_type, team_type in_team);

  // The level or spare cards of a side's trophy; -1 when not owned.
  static int get_lv(const row_ptr& in_row, team_type in_team);
  static std::int64_t get_card(const row_ptr& in_row, team_type in_team);
};

}  // namespace ns_trophy
