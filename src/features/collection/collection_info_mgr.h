// ns_collection::collection_info_mgr: the collections one side holds, in the order first received:
// the player's store (collection_info_mgr_my) and a loaded PvP opponent's
// (collection_info_mgr_enemy, filled from the opponent's save and never saved). The player's is
// save kind COLLECTION, written 0.5 s after the last request. Main thread only.
#pragma once

#include <cstdint>

#include "src/services/game/owned_store.h"
#include "src/services/game/team_store.h"
#include "src/features/collection/collection_info.h"
#include "src/services/save/save_data_interface.h"

namespace ns_collection {

class collection_info_mgr : public ns_team::owned_store<collection_enum::index, collection_info>,
                            public ns_save_data::save_data_interface {
 public:
  static constexpr const char* TAG = "ns_collection.collection_info_mgr";
  static constexpr float SAVE_DELAY_SEC = 0.5f;

  // MY_TEAM's store, ENEMY_TEAM's, null for any other team.
  static collection_info_mgr* get_info_mgr(team_type in_team);

  // Adds copies (a new entry starts at level 0), raises the refresh (deferred) and, with is_save,
  // requests a save; false (nothing changes) for a count of 0 or less or an index without a row.
  bool add_item(collection_enum::index in_index, std::int64_t in_count, bool in_is_save);
  // Some held collection below its cap holds the copies of its next level.
  bool is_levelup_enable() const;

  // --- save contract ---
  bool reset() override;
  std::vector<std::uint8_t> save_to_data() override;
  // False (store untouched) for bytes that do not decode; entries without a row's index are dropped.
  bool load_from_data(std::span<const std::uint8_t> in_bytes, bool in_is_from_server) override;
  // Only the player's store saves: false for the opponent's.
  bool save(bool in_is_direct) override;
  bool check_data(std::span<const std::uint8_t> in_bytes) const override;

 protected:
  explicit collection_info_mgr(team_type in_team) : owned_store(in_team) {}
};

using collection_info_mgr_my = ns_team::team_store<collection_info_mgr, ns_team::team_enum::team_type::MY_TEAM>;
using collection_info_mgr_enemy = ns_team::team_store<collection_info_mgr, ns_team::team_enum::team_type::ENEMY_TEAM>;

}  // namespace ns_collection
