// ns_stage::util_exp: the hero exp a won wave pays. On a level it grows by the row's exp per stage
// for every stage played before (99 per full chapter) and by its exp per chapter for every full
// chapter; a level's base is the exp at chapter 10, stage 1 of the level below (level 1's is 1).
// Bases are cached per level once computed, for the process (the table never changes). Owned by
// stage_mgr.
#pragma once

#include <cstdint>

#include "src/framework/core/data_struct.h"

namespace ns_stage {

class util_exp {
 public:
  static constexpr const char* TAG = "ns_stage.util_exp";

  util_exp();

  // -1 for an argument below 1, else make_value.
  std::int64_t get_value(int in_lv, int in_chapter, int in_stage);
  // base(lv) + exp per stage x (99 x (ch - 1) + st - 1) + exp per chapter x (ch - 1); -1 for an
  // argument below 1, no row or no positive base. Held at the 64-bit ends rather than wrapping.
  std::int64_t make_value(int in_lv, int in_chapter, int in_stage);
  // base(lv) from the cache, filling it level by level upward from the highest cached level
  // below; -1 below 1 or where a base comes out 0 or less.
  std::int64_t get_base_value(int in_lv);
  // The base without the cache: 1 for level 1, make_value(lv - 1, 10, 1) above, -1 below 1.
  std::int64_t make_base_value(int in_lv);
  // The cached base or -1.
  std::int64_t get_base_value_internal(int in_lv) const;
  // The highest level below in_start_lv with a cached positive base; -1 when none.
  int find_base_value_exist_last_lv(int in_start_lv) const;

 private:
  data_struct<int, std::int64_t> base_value_items_;
};

}  // namespace ns_stage
