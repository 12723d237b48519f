// ns_unit::hero::hero_stat_info<Index, Row, MinLv>: what an entry of the hero's level-up and growth
// rosters shares: the stat (fixed), the level reached (never below MinLv) and the ability of its
// table row at that level (none below level 1 or without a row ability). Owned by its roster.
#pragma once

#include <cstdint>
#include <memory>

#include "src/model/battle/rules/ability/ability_mgr.h"
#include "src/model/battle/rules/ability/ability_stat_data.h"
#include "src/model/battle/unit/hero/hero_growth_data.h"
#include "src/model/battle/unit/hero/hero_levelup_data.h"

namespace ns_unit::hero {

// The table row of a level-up or growth stat (through the hero manager); null when absent.
std::shared_ptr<hero_levelup_data> get_stat_row(hero_enum::levelup_index in_index);
std::shared_ptr<hero_growth_data> get_stat_row(hero_enum::growth_index in_index);

template <class Index, class Row, std::int64_t MinLv>
class hero_stat_info {
 public:
  using row_ptr = std::shared_ptr<Row>;

  Index index() const { return index_; }
  std::int64_t lv() const { return lv_; }
  // Values below the least level are ignored; otherwise stored and the ability rebuilt.
  void set_lv(std::int64_t in_value) {
    if (in_value < MinLv) return;
    lv_ = in_value;
    refresh_stat(true);
  }
  // True without a row; false when the row has no cap.
  bool is_lv_max() const {
    const row_ptr row = get_stat_row(index_);
    if (!row) return true;
    return row->max_lv() > 0 && lv_ >= row->max_lv();
  }
  // Null below level 1 or when the row gives no ability.
  const std::shared_ptr<ns_ability::ability_stat_data>& ability() const { return ability_; }

  // The row's ability at the level, counted from level 1 with plain values; whether one resulted.
  bool refresh_stat(bool) {
    ability_.reset();
    const row_ptr row = get_stat_row(index_);
    if (!row || !row->ability_data()) return false;
    ability_ = ns_ability::ability_mgr::instance().calc_stat(row->ability_data().get(), lv_, true, false);
    return ability_ != nullptr;
  }

 protected:
  explicit hero_stat_info(Index in_index) : index_(in_index) { refresh_stat(false); }

 private:
  Index index_;
  std::int64_t lv_ = MinLv;
  std::shared_ptr<ns_ability::ability_stat_data> ability_;
};

}  // namespace ns_unit::hero
