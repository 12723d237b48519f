// ns_ranking::ranking_near_user_data: a ranker near the player on a level's stage ranking, as the
// ranking server reports it, for the minimap's markers. A plain value.
#pragma once

#include <string>

namespace ns_ranking {

struct ranking_near_user_data {
  int index = -1;  // marker position
  std::string uid;
  std::string name;
  int rank = -1;
  int chapter = -1;
  int stage = -1;
  int armor_index = -1;
  int badge_index = -1;

  bool valid() const { return index >= 0 && rank >= 1 && chapter >= 1 && stage >= 1 && !uid.empty(); }
};

}  // namespace ns_ranking
