// ns_party::party_info_record: the saved form of one party (its scene, its set, its most members
// and its slots, each holding a soldier or NONE); party_scene_record, the saved sets of one
// battle scene with its current set; party_info_mgr_saved_data, the record of save kind PARTY:
// every scene's record keyed by scene, in the store's order, through the scene comparer. The
// store converts to and from them when it saves and loads.
#pragma once

#include <cstdint>
#include <memory>
#include <tuple>

#include "engine/nrbf/binding.h"
#include "src/framework/core/data_struct.h"
#include "src/framework/core/saved_items.h"
#include "src/framework/core/serializer.h"
#include "src/model/battle/unit/soldier_enum.h"
#include "src/services/app/scene/scene_index_comparer.h"
#include "src/services/game/scene_enum.h"

namespace ns_party {

struct party_info_record {
  ns_scene::scene_enum::index scene_index = ns_scene::scene_enum::index::NONE;
  std::int32_t set_index = -1;
  std::int32_t max_party_count = 0;
  data_struct<std::int32_t, ns_unit::soldier::soldier_enum::index> party_items;

  static constexpr const char* nrbf_name = "ns_party.party_info";
  static constexpr auto nrbf_members() {
    using engine::nrbf::field;
    using r = party_info_record;
    return std::make_tuple(field("scene_index", &r::scene_index), field("set_index", &r::set_index),
                           field("max_party_count", &r::max_party_count), field("party_items", &r::party_items));
  }
};

struct party_scene_record {
  data_struct<std::int32_t, std::shared_ptr<party_info_record>> items;
  std::int32_t current_set_index = 0;

  static constexpr const char* nrbf_name = "ns_party.party_dungeon_info";
  static constexpr auto nrbf_members() {
    using engine::nrbf::field;
    using r = party_scene_record;
    return std::make_tuple(field("items", &r::items), field("current_set_index", &r::current_set_index));
  }
};

inline constexpr char party_info_mgr_saved_data_name[] = "ns_party.party_info_mgr+saved_data";
using party_info_mgr_saved_data = saved_items<party_scene_record, party_info_mgr_saved_data_name,
                                              ns_scene::scene_enum::index, ns_scene::scene_index_comparer>;

}  // namespace ns_party
