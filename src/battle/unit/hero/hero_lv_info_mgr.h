// ns_unit::hero::hero_lv_info_mgr<InfoName, SavedName>: what the hero's level-up and growth
// rosters share: one side's level records keyed by row index, held as their saved record, and
// the total of their levels. The prices, caps and stat bonuses come with each roster's rules.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "src/battle/unit/hero/hero_lv_info.h"
#include "src/core/game/team_enum.h"
#include "src/core/record_store.h"
#include "src/core/saved_items.h"

namespace ns_unit::hero {

template <const char* InfoName, const char* SavedName>
class hero_lv_info_mgr : public record_store<saved_items<hero_lv_info<InfoName>, SavedName>> {
 public:
  using team_type = ns_team::team_enum::team_type;
  using info = hero_lv_info<InfoName>;

  team_type team() const { return team_; }
  int count() const { return this->data_.count(); }
  // Null for a row not bought.
  std::shared_ptr<info> get_item(int in_index) const { return this->data_.get_item(in_index); }
  // The sum of every record's level, held at the 64-bit limits.
  std::int64_t total_lv() const {
    std::int64_t sum = 0;
    for (std::int32_t key : this->data_.items.index_list()) {
      const std::shared_ptr<info> item = get_item(key);
      if (!item) continue;
      if (__builtin_add_overflow(sum, item->lv, &sum)) return item->lv > 0 ? INT64_MAX : INT64_MIN;
    }
    return sum;
  }

 protected:
  explicit hero_lv_info_mgr(team_type in_team) : team_(in_team) {}

 private:
  team_type team_ = team_type::NONE;
};

}  // namespace ns_unit::hero
