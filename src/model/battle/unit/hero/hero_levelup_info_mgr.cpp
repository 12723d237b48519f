/*
 * Decides whether a bought stat may take a value and applies it: add_item asks can_add_item before
 * it touches the roster, and requests a save once it has gone through.
 */
#include "src/model/battle/unit/hero/hero_levelup_info_mgr.h"

#include "src/framework/core/serializer_codec.h"

#include <memory>

// The codecs of this kind's saved record, built here only.
template struct serializer::record<ns_unit::hero::hero_levelup_info_mgr::saved_data>;

namespace ns_unit::hero {

template class hero_lv_info_mgr<hero_enum::levelup_index, hero_levelup_info, hero_levelup_info_name,
                                hero_levelup_info_mgr_saved_data_name, hero_levelup_index_comparer>;

bool hero_levelup_info_mgr::can_add_item(hero_enum::levelup_index in_index, std::int64_t in_value) const {
  if (in_index == hero_enum::levelup_index::NONE) return false;
  const info_ptr info = get_item(in_index);
  if (!info) return true;
  std::int64_t sum = 0;
  // Ruling out overflow here lets add_item repeat the sum unchecked: level 5 with INT64_MAX is
  // refused.
  return !info->is_lv_max() && !__builtin_add_overflow(info->lv(), in_value, &sum);
}

bool hero_levelup_info_mgr::add_item(hero_enum::levelup_index in_index, std::int64_t in_value) {
  if (!can_add_item(in_index, in_value)) return false;
  if (const info_ptr info = get_item(in_index)) {
    // A sum of 0 or less keeps the level: 3 with -3 stays 3.
    if (info->lv() + in_value > 0) info->set_lv(info->lv() + in_value);
  } else {
    add(in_index, std::make_shared<hero_levelup_info>(in_index));
  }
  save(false);
  return true;
}

}  // namespace ns_unit::hero
