// ns_skill_equip::skill_equip_info_record: the saved form of one skill set: its scene, its number
// and its slots, each holding a hero skill or NONE. The store converts to and from it when it
// saves and loads (save kind SKILL_EQUIP, through skill_equip_scene_record).
#pragma once

#include <cstdint>
#include <tuple>

#include "engine/nrbf/binding.h"
#include "src/framework/core/data_struct.h"
#include "src/services/game/scene_enum.h"
#include "src/framework/core/serializer.h"
#include "src/model/battle/unit/hero/skill_hero_enum.h"

namespace ns_skill_equip {

struct skill_equip_info_record {
  ns_scene::scene_enum::index scene_index = ns_scene::scene_enum::index::NONE;
  std::int32_t set_index = -1;
  data_struct<std::int32_t, ns_skill_hero::skill_hero_enum::index> items;

  static constexpr const char* nrbf_name = "ns_skill_equip.skill_equip_info";
  static constexpr auto nrbf_members() {
    using engine::nrbf::field;
    using r = skill_equip_info_record;
    return std::make_tuple(field("scene_index", &r::scene_index), field("set_index", &r::set_index),
                           field("items", &r::items));
  }
};

}  // namespace ns_skill_equip
