// ns_unit::hero::hero_lv_info<Index, Name>: the saved form of one bought stat of the hero's
// level-up or growth roster: the stat (a table row index) and the level reached. Name is the
// record's wire name. The rosters convert to and from it when they save and load.
#pragma once

#include <cstdint>
#include <tuple>

#include "engine/nrbf/field.h"

namespace ns_unit::hero {

template <class Index, const char* Name>
struct hero_lv_info {
  Index index = Index::NONE;
  std::int64_t lv = 0;

  static constexpr const char* nrbf_name = Name;
  static constexpr auto nrbf_members() {
    return std::make_tuple(engine::nrbf::field("index", &hero_lv_info::index),
                           engine::nrbf::field("lv", &hero_lv_info::lv));
  }
};

}  // namespace ns_unit::hero
