// ns_dungeon::dungeon_lv_info<Name>: the saved record of one unlocked dungeon level (the dwarf,
// flame and vorun dungeons each name their own). Levels below 1 are not kept. Owned by the
// dungeon's store.
#pragma once

#include <cstdint>
#include <tuple>

#include "engine/nrbf/field.h"

namespace ns_dungeon {

template <const char* Name>
struct dungeon_lv_info {
  std::int32_t lv = 1;

  static constexpr const char* nrbf_name = Name;
  static constexpr auto nrbf_members() { return std::make_tuple(engine::nrbf::field("lv", &dungeon_lv_info::lv)); }
};

}  // namespace ns_dungeon
