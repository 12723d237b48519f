/*
 * Keeps the levels bought with stat points, one entry per stat. An entry must exist before it can
 * gain levels, so add_item comes first; add_level then relies on can_add_level for every check.
 * Changes end in a save request.
 */
#include "src/model/battle/unit/hero/hero_growth_info_mgr.h"

#include "src/model/battle/unit/hero/hero_stat_info.h"
#include "src/framework/core/serializer_codec.h"

// The codecs of this kind's saved record, built here only.
template struct serializer::record<ns_unit::hero::hero_growth_info_mgr::saved_data>;

namespace ns_unit::hero {

template class hero_lv_info_mgr<hero_enum::growth_index, hero_growth_info, hero_growth_info_name,
                                hero_growth_info_mgr_saved_data_name, hero_growth_index_comparer>;

hero_growth_info_mgr::info_ptr hero_growth_info_mgr::add_item(hero_enum::growth_index in_index, bool in_is_save) {
  if (in_index == hero_enum::growth_index::NONE) return nullptr;
  // An existing entry is returned with its level intact and without a save, even when one was
  // asked for.
  if (info_ptr info = get_item(in_index)) return info;
  auto made = std::make_shared<hero_growth_info>(in_index);
  add(in_index, made);
  if (in_is_save) save(false);
  return made;
}

bool hero_growth_info_mgr::can_add_level(hero_enum::growth_index in_index, std::int64_t in_lv) const {
  if (in_lv <= 0 || in_index == hero_enum::growth_index::NONE) return false;
  const info_ptr info = get_item(in_index);
  const std::shared_ptr<hero_growth_data> row = get_stat_row(in_index);
  if (!info || !row) return false;
  std::int64_t next = 0;
  if (__builtin_add_overflow(info->lv(), in_lv, &next)) return false;
  // A cap of 0 or less means no cap. With cap 10 and level 8, adding 2 passes (10) and adding 3 is
  // refused (11).
  return row->max_lv() <= 0 || next <= row->max_lv();
}

bool hero_growth_info_mgr::add_level(hero_enum::growth_index in_index, std::int64_t in_lv) {
  // This check also guarantees that the entry exists and the sum fits, so neither is tested again
  // below.
  if (!can_add_level(in_index, in_lv)) return false;
  const info_ptr info = get_item(in_index);
  info->set_lv(info->lv() + in_lv);
  save(false);
  return true;
}

// The entries stay, at level 0, and no stat points are handed back here. hero_info::check_level_up
// counts these levels as spent points, so its next top-up sees them as gone.
bool hero_growth_info_mgr::reset_level() {
  if (count() < 1) return false;
  for (hero_enum::growth_index key : index_list()) {
    if (const info_ptr info = get_item(key)) info->set_lv(0);
  }
  save(false);
  return true;
}

}  // namespace ns_unit::hero
