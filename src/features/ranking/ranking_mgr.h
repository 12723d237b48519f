// ns_ranking::ranking_mgr: the rankings' entry points the rest of the game uses; so far the rank
// text the minimap and profiles show. Plain process-wide manager, main thread only.
// least form: no ranking screen or lists (they come with the rankings).
#pragma once

#include <string>

namespace ns_ranking {

class ranking_mgr {
 public:
  static constexpr const char* TAG = "ns_ranking.ranking_mgr";

  static ranking_mgr& instance();

  // "RANK_1" to "RANK_3" for the first three, "RANK" with the number above; "" below 1.
  std::string str_rank(int in_rank) const;

 private:
  ranking_mgr() = default;
};

}  // namespace ns_ranking
