// ns_ad::ad_info_mgr: the player's advert watches in the current advert period (save kind AD): one
// record per kind, made on its first lookup with creation or its first completed watch, all of
// them removed when the server starts a new period. The doubled offline reward keeps no record
// here (its cooldown end is in game_info_mgr). Lazy process-wide singleton, main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "src/features/ad/ad_info_record.h"
#include "src/framework/core/record_store.h"

namespace ns_ad {

class ad_info_mgr : public record_store<ad_info_mgr_saved_data> {
 public:
  static constexpr const char* TAG = "ns_ad.ad_info_mgr";
  static constexpr float SAVE_DELAY_SEC = 0.2f;

  static ad_info_mgr& instance();

  // The kind's record; with in_need_add a missing one is made first. Null for NONE, or when it is
  // missing and not made.
  std::shared_ptr<ad_info> get_item(ad_enum::index in_type, bool in_need_add);
  // A new record (no watch, no cooldown) for a kind that has a table row and none yet; saves.
  bool add_item(ad_enum::index in_type);
  // One more completed watch of a kind with a table row, its cooldown running from now; saves.
  bool watch_complete(ad_enum::index in_type);
  // A new period: every record removed; saves.
  bool reset_items();
  // The kind's cooldown end; -1 without a record.
  std::int64_t get_cooltime_end_sec(ad_enum::index in_type) const;
  const std::vector<ad_enum::index>& index_list() const { return data_.items.index_list(); }

  // Saves the kind now, or after SAVE_DELAY_SEC of real time so that a burst writes once.
  bool save(bool in_is_direct);

 private:
  ad_info_mgr() = default;
};

}  // namespace ns_ad
