// ns_unit::hero::hero_info_record: the saved form of one owned hero (index, experience total and
// awakening; the level is derived from the experience after loading), and
// hero_info_mgr_saved_data, the record of save kind HERO: every owned hero keyed by its index
// through the roster's comparer. The roster converts to and from it when it saves and loads; a
// save's brief record reads it.
#pragma once

#include <cstdint>
#include <tuple>

#include "engine/nrbf/field.h"
#include "src/model/battle/unit/hero/hero_index_comparer.h"
#include "src/model/battle/unit/hero_enum.h"
#include "src/framework/core/saved_items.h"
#include "src/framework/core/serializer.h"

namespace ns_unit::hero {

struct hero_info_record {
  hero_enum::index index = hero_enum::index::NONE;
  std::int64_t exp = 0;
  std::int32_t awakening = 0;

  static constexpr const char* nrbf_name = "ns_unit.hero.hero_info";
  static constexpr auto nrbf_members() {
    using engine::nrbf::field;
    return std::make_tuple(field("index", &hero_info_record::index), field("exp", &hero_info_record::exp),
                           field("awakening", &hero_info_record::awakening));
  }
};

inline constexpr char hero_info_mgr_saved_data_name[] = "ns_unit.hero.hero_info_mgr+saved_data";
using hero_info_mgr_saved_data =
    saved_items<hero_info_record, hero_info_mgr_saved_data_name, hero_enum::index, hero_index_comparer>;

}  // namespace ns_unit::hero

// The record's codecs are built once, in hero_info_mgr.cpp.
extern template struct serializer::record<ns_unit::hero::hero_info_mgr_saved_data>;
