// ns_dungeon::dungeon_reward_saved_data<Info, Name>: the record of a dungeon whose store keeps its
// best run: the unlocked levels (`items`, keyed by level in unlock order) and `reward_best`, the
// largest reward of a single run. The dwarf, flame and gate dungeons save it under their own names.
#pragma once

#include <cstdint>
#include <memory>
#include <tuple>

#include "engine/nrbf/field.h"
#include "src/framework/core/data_struct.h"
#include "src/framework/core/infinity_number.h"

namespace ns_dungeon {

template <class Info, const char* Name>
struct dungeon_reward_saved_data {
  using entry = Info;

  data_struct<std::int32_t, std::shared_ptr<Info>> items;
  lib_infinity_number::infinity_number reward_best;

  int count() const { return items.count(); }

  static constexpr const char* nrbf_name = Name;
  static constexpr auto nrbf_members() {
    return std::make_tuple(engine::nrbf::field("items", &dungeon_reward_saved_data::items),
                           engine::nrbf::field("reward_best", &dungeon_reward_saved_data::reward_best));
  }
};

}  // namespace ns_dungeon
