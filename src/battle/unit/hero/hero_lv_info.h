// ns_unit::hero::hero_lv_info<Name>: one bought level record of the hero's level-up or growth
// roster: the row index and the level reached. Name is the record's wire name. Owned by its
// roster (hero_lv_info_mgr).
#pragma once

#include <cstdint>
#include <tuple>

#include "engine/nrbf/binding.h"

namespace ns_unit::hero {

template <const char* Name>
struct hero_lv_info {
  std::int32_t index = -1;
  std::int64_t lv = 0;

  static constexpr const char* nrbf_name = Name;
  static constexpr auto nrbf_members() {
    return std::make_tuple(engine::nrbf::field("index", &hero_lv_info::index),
                           engine::nrbf::field("lv", &hero_lv_info::lv));
  }
};

}  // namespace ns_unit::hero
