// ns_ranking::ranking_data_stage: one row of a level's stage ranking as the ranking server lists
// it (the player's own record has the same shape), and ranking_team, the team snapshot a row and
// a set request carry. Plain values; -1 stands for none.
#pragma once

#include <cstdint>
#include <string>

namespace ns_ranking {

// The player's team as the rankings show it: hero level, equipped weapon and armour, the soldiers
// of party slots 1 to 3 and the badge.
struct ranking_team {
  std::int64_t hero_lv = -1;
  int weapon_index = -1;
  int armor_index = -1;
  int soldier1 = -1;
  int soldier2 = -1;
  int soldier3 = -1;
  int badge_index = -1;
};

struct ranking_data_stage {
  std::string uid;
  std::string name;
  int rank = -1;
  int lv = -1;
  int chapter = -1;  // decoded from the stage counted with chapter; -1 when that was below 1
  int stage = -1;
  ranking_team team;
};

}  // namespace ns_ranking
