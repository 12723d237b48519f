// ns_collection::collection_info_mgr: the collections one side holds, in the order first received:
// the player's store (collection_info_mgr_my) and a loaded PvP opponent's
// (collection_info_mgr_enemy). Main thread only.
// least form: no saving, level-ups or team buff (they come with the collection rules).
#pragma once

#include <cstdint>

#include "src/core/game/owned_store.h"
#include "src/core/game/team_store.h"
#include "src/features/collection/collection_info.h"

namespace ns_collection {

class collection_info_mgr : public ns_team::owned_store<collection_enum::index, collection_info> {
 public:
  static constexpr const char* TAG = "ns_collection.collection_info_mgr";

  // MY_TEAM's store, ENEMY_TEAM's, null for any other team.
  static collection_info_mgr* get_info_mgr(team_type in_team);

  // Adds copies (a new entry starts at level 0); false for NONE or a count of 0 or less.
  bool add_item(collection_enum::index in_index, std::int64_t in_count);

 protected:
  explicit collection_info_mgr(team_type in_team) : owned_store(in_team) {}
};

using collection_info_mgr_my = ns_team::team_store<collection_info_mgr, ns_team::team_enum::team_type::MY_TEAM>;
using collection_info_mgr_enemy = ns_team::team_store<collection_info_mgr, ns_team::team_enum::team_type::ENEMY_TEAM>;

}  // namespace ns_collection
