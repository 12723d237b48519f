// ns_ability::ability_stat_data: the numbers of one ability (the unit of every bonus in the game):
// which ability, its ratio (a fraction for percent abilities, else an absolute value), its chance
// per use, cooldown and duration in seconds, whom it targets, the stat of another unit it draws
// on, and the ratio as a big number when the level formula ran in big-number mode. A value
// record; every copy owns its big number. Unset: index, probability, target and stat -1, the
// rest 0, no big number.
#pragma once

#include <memory>

#include "src/model/battle/objects/skill_enum.h"
#include "src/model/battle/rules/ability_enum.h"
#include "src/services/game/stat_enum.h"
#include "src/framework/core/infinity_number.h"

namespace ns_ability {

class ability_stat_data {
 public:
  static constexpr const char* TAG = "ns_ability.ability_stat_data";
  using number = lib_infinity_number::infinity_number;
  using target_type_t = ns_skill::skill_enum::target_type;

  ability_stat_data() = default;
  ability_stat_data(ability_enum::index in_index, float in_ratio, float in_probability, float in_cooltime,
                    float in_duration, target_type_t in_target_type, ns_unit::stat_enum::index in_src_stat_index)
      : index_(in_index),
        probability_(in_probability),
        ratio_(in_ratio),
        cooltime_(in_cooltime),
        duration_(in_duration),
        target_type_(in_target_type),
        src_stat_index_(in_src_stat_index) {}
  // A copy of the record; from none, an unset record.
  explicit ability_stat_data(const ability_stat_data* in_src) { clone(in_src); }
  ability_stat_data(const ability_stat_data& in_src) { clone(&in_src); }
  ability_stat_data& operator=(const ability_stat_data& in_src) {
    if (this != &in_src) {
      ratio_infinity_.reset();
      clone(&in_src);
    }
    return *this;
  }

  // Every field from the source, with a big number of its own when the source has one (else the
  // own big number stays); false for none (nothing changes).
  bool clone(const ability_stat_data* in_src);

  // Whether the ability fires now: never without a target; with in_need_check_ratio not while its
  // ratio is below in_ratio; always when it lays a buff (directly or through its linked skill);
  // otherwise one roll of its probability (an unset probability never fires).
  bool is_enable_use(float in_ratio, bool in_need_check_ratio) const;

  ability_enum::index index() const { return index_; }
  float probability() const { return probability_; }
  void set_probability(float in_value) { probability_ = in_value; }
  float ratio() const { return ratio_; }
  void set_ratio(float in_value) { ratio_ = in_value; }
  float cooltime() const { return cooltime_; }
  void set_cooltime(float in_value) { cooltime_ = in_value; }
  float duration() const { return duration_; }
  void set_duration(float in_value) { duration_ = in_value; }
  target_type_t target_type() const { return target_type_; }
  void set_target_type(target_type_t in_value) { target_type_ = in_value; }
  ns_unit::stat_enum::index src_stat_index() const { return src_stat_index_; }
  void set_src_stat_index(ns_unit::stat_enum::index in_value) { src_stat_index_ = in_value; }
  // Null unless set.
  const std::shared_ptr<number>& ratio_infinity() const { return ratio_infinity_; }
  void set_ratio_infinity(std::shared_ptr<number> in_value) { ratio_infinity_ = std::move(in_value); }

 private:
  ability_enum::index index_ = ability_enum::index::NONE;
  float probability_ = -1.0f;
  float ratio_ = 0.0f;
  float cooltime_ = 0.0f;
  float duration_ = 0.0f;
  target_type_t target_type_ = target_type_t::NONE;
  ns_unit::stat_enum::index src_stat_index_ = ns_unit::stat_enum::index::NONE;
  std::shared_ptr<number> ratio_infinity_;
};

}  // namespace ns_ability
