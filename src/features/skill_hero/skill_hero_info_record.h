// ns_skill_hero::skill_hero_info_record: the saved form of one owned hero skill (its index and
// level; its numbers are worked out again after loading), and skill_hero_info_mgr_saved_data, the
// record of save kind SKILL_HERO: every owned skill keyed by its index, in the order acquired,
// through the store's comparer. The store converts to and from it when it saves and loads; a
// save's brief record reads it.
#pragma once

#include <cstdint>
#include <tuple>

#include "engine/nrbf/field.h"
#include "src/framework/core/saved_items.h"
#include "src/framework/core/serializer.h"
#include "src/features/skill_hero/skill_hero_index_comparer.h"

namespace ns_skill_hero {

struct skill_hero_info_record {
  skill_hero_enum::index skill_hero_index = skill_hero_enum::index::NONE;
  std::int32_t lv = 1;

  static constexpr const char* nrbf_name = "ns_skill_hero.skill_hero_info";
  static constexpr auto nrbf_members() {
    using engine::nrbf::field;
    return std::make_tuple(field("skill_hero_index", &skill_hero_info_record::skill_hero_index),
                           field("lv", &skill_hero_info_record::lv));
  }
};

inline constexpr char skill_hero_info_mgr_saved_data_name[] = "ns_skill_hero.skill_hero_info_mgr+saved_data";
using skill_hero_info_mgr_saved_data = saved_items<skill_hero_info_record, skill_hero_info_mgr_saved_data_name,
                                                   skill_hero_enum::index, skill_hero_index_comparer>;

}  // namespace ns_skill_hero

// The record's codecs are built once, in skill_hero_info_mgr.cpp.
extern template struct serializer::record<ns_skill_hero::skill_hero_info_mgr_saved_data>;
