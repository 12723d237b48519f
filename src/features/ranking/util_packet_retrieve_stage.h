// ns_ranking::util_packet_retrieve_stage: reads the stage ranking's answers. A ranking row is
// uid, rank, stage counted with chapter and the packed team: one text of nine parts split by ","
// (name, hero level, weapon, armour, soldier 1 to 3, badge and a part the game does not read). A
// row whose packed team is empty or has another number of parts is dropped, never the answer;
// numbers that do not parse read as -1. Stateless.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "src/features/ranking/ranking_data_stage.h"
#include "src/model/battle/stage/ranking_near_user_data.h"

namespace ns_ranking {

class util_packet_retrieve_stage {
 public:
  static constexpr int PACKED_PARTS = 9;
  static constexpr int RANKING_ROW = 4;
  static constexpr int NEAR_USER_ROW = 6;

  // The name and team of a packed team; nullopt when it does not split into nine parts.
  struct packed_team {
    std::string name;
    ranking_team team;
  };
  static std::optional<packed_team> unpack_team(std::string_view in_packed);

  // The usable rows of a page of level in_lv, read in rows of four after in_index (which is left
  // on the "end" item); nullopt for a level below 1 or when no row at all was read (an empty
  // vector when rows came and every one was dropped).
  std::optional<std::vector<ranking_data_stage>> ranking_stage_retrieve(const std::vector<std::string>* in_items,
                                                                        int& io_index, int in_lv) const;
  // The first usable record (level, rank, stage counted with chapter, packed team) with the
  // player's own uid and nickname; nullopt when none.
  std::optional<ranking_data_stage> ranking_stage_my_record_retrieve(const std::vector<std::string>* in_items,
                                                                     int& io_index) const;
  // Rows of six (uid, name, stage counted with chapter, rank, armour, badge), none dropped, each
  // numbered by its position; nullopt when no row came.
  std::optional<std::vector<ranking_near_user_data>> ranking_stage_near_user_retrieve(
      const std::vector<std::string>* in_items, int& io_index) const;
};

}  // namespace ns_ranking
