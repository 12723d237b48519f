// ns_awakening_ability::ability_stat_record: the saved form of a rolled option's ability numbers
// (which ability, its ratio, probability, cooldown, duration, target and source stat), as the
// slot records carry it, with the conversions to and from the live ability record. A value.
#pragma once

#include <cstdint>
#include <memory>
#include <tuple>

#include "engine/nrbf/field.h"
#include "src/model/battle/rules/ability/ability_stat_data.h"

namespace ns_awakening_ability {

struct ability_stat_record {
  std::int32_t index_ = -1;
  float probability_ = -1.0f;
  float ratio_ = 0.0f;
  float cooltime_ = 0.0f;
  float duration_ = 0.0f;
  std::int32_t target_type_ = -1;
  std::int32_t src_stat_index_ = -1;

  static ability_stat_record from(const ns_ability::ability_stat_data& in_data) {
    return ability_stat_record{static_cast<std::int32_t>(in_data.index()),
                               in_data.probability(),
                               in_data.ratio(),
                               in_data.cooltime(),
                               in_data.duration(),
                               static_cast<std::int32_t>(in_data.target_type()),
                               static_cast<std::int32_t>(in_data.src_stat_index())};
  }
  std::shared_ptr<ns_ability::ability_stat_data> make() const {
    return std::make_shared<ns_ability::ability_stat_data>(
        static_cast<ns_ability::ability_enum::index>(index_), ratio_, probability_, cooltime_, duration_,
        static_cast<ns_ability::ability_stat_data::target_type_t>(target_type_),
        static_cast<ns_unit::stat_enum::index>(src_stat_index_));
  }

  static constexpr const char* nrbf_name = "ns_ability.ability_stat_data";
  static constexpr auto nrbf_members() {
    using engine::nrbf::field;
    using r = ability_stat_record;
    return std::make_tuple(field("index_", &r::index_), field("probability_", &r::probability_),
                           field("ratio_", &r::ratio_), field("cooltime_", &r::cooltime_),
                           field("duration_", &r::duration_), field("target_type_", &r::target_type_),
                           field("src_stat_index_", &r::src_stat_index_));
  }
};

}  // namespace ns_awakening_ability
