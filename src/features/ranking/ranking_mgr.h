// ns_ranking::ranking_mgr: the rankings' entry points the rest of the game uses: the two events
// the ranking popup's stage page redraws on (a page of a level's list, the player's own record),
// the rank text and the crown of the first three that every ranking, result, chat and profile
// screen shows, and opening the ranking popup. Plain process-wide manager, main thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/render/sprites.h"
#include "src/features/ranking/ranking_data_stage.h"
#include "src/features/ranking/ranking_enum.h"
#include "src/framework/core/event.h"

namespace ns_ranking {

class ranking_mgr {
 public:
  static constexpr const char* TAG = "ns_ranking.ranking_mgr";
  using delegate_ranking_refresh = void(const std::vector<ranking_data_stage>* in_list);
  using delegate_my_record_refresh = void(const ranking_data_stage* in_record);

  static ranking_mgr& instance();

  // One page of a level's list arrived (ranks in answer order).
  ns_custom::event<delegate_ranking_refresh> event_ranking_refresh;
  // The player's own record on a level arrived.
  ns_custom::event<delegate_my_record_refresh> event_my_record_refresh;

  // False for a null or empty list, a null record, or nobody listening.
  bool dispatch_ranking_refresh(const std::vector<ranking_data_stage>* in_list) const;
  bool dispatch_my_record_refresh(const ranking_data_stage* in_record) const;

  // Opens the ranking popup on that tab; the popup manager's acceptance.
  bool show_manage(manage::manage_type in_type) const;

  // "RANK_1" to "RANK_3" for the first three, "RANK" with the number above; "" below 1.
  std::string str_rank(int in_rank) const;
  // The crown of ranks 1 to 3 (atlas COMMON); null for any other rank.
  engine::sprites::sprite_ptr get_crown_sprite(int in_rank) const;

  // Drops every listener (a new process's state).
  void init();

 private:
  ranking_mgr() = default;
};

}  // namespace ns_ranking
