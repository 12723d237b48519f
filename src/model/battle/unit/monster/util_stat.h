// ns_unit::monster::util_stat: a monster's HP by its type and level. Each type has an HP at level
// 1, an HP gained per level, and a growth added to that gain every 20 levels; the HP is computed
// in closed form, so a level in the thousands costs no more than level 2. The two most recent
// NORMAL results are cached (the monsters of one wave share a level). Owned by monster_mgr; main
// thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "src/model/battle/rules/stat/unit_stat.h"
#include "src/model/battle/unit/monster/monster_data.h"
#include "src/model/battle/unit/monster/monster_hp_data.h"
#include "src/model/battle/unit/monster_enum.h"
#include "src/framework/core/decimal.h"

namespace ns_unit::monster {

class util_stat {
 public:
  static constexpr const char* TAG = "ns_unit.monster.util_stat";
  using number = lib_infinity_number::infinity_number;
  using number_ptr = std::shared_ptr<number>;
  static constexpr int NORMAL_HP_CACHE_SIZE = 2;
  // The levels after which the gain per level grows.
  static constexpr std::int64_t GROWTH_LV_STEP = 20;

  util_stat() { init(); }
  // An empty cache.
  void init();

  // The HP constants of a type (NORMAL 300, 500, 300; BOSS 1000, 6000, 2000; VORUN and
  // SPECIAL_BOSS 6000, 10000, 3000); false for any other type.
  static bool set_hp_info(monster_enum::type in_type, decimal& out_base, decimal& out_add, decimal& out_growth);
  // The HP of a type at a level, written into io_hp when one is given (io_hp is then the answer),
  // else a new number; null for a level below 1 or a type without constants (io_hp untouched).
  number_ptr get_hp(monster_enum::type in_type, std::int64_t in_lv, const number_ptr& io_hp = nullptr);
  // The cached NORMAL number of a level (the cache's own); null when not cached.
  number_ptr get_normal_hp(std::int64_t in_lv) const;
  // Stores a copy in the NORMAL cache: appended while it has room, else over positions 0, 1, 0 ...
  // False for no value or a level of 0 or less.
  bool set_normal_hp(std::int64_t in_lv, const number* in_value);
  // The stat set's origin HP from the row's type at the level; false for no row or stat set, a
  // level of 0 or less, or no result.
  bool refresh_stat(const monster_data* in_data, unit_stat* io_stat, std::int64_t in_lv);
  bool refresh_stat_hp(unit_stat* io_stat, monster_enum::type in_type, std::int64_t in_lv);

  int normal_hp_count() const { return static_cast<int>(normal_hp_list_.size()); }

 private:
  std::vector<std::shared_ptr<monster_hp_data>> normal_hp_list_;
  int normal_hp_change_list_index_ = -1;
};

}  // namespace ns_unit::monster
