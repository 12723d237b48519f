// ns_global_buff::global_buff_mgr: the front of the team-wide buffs, so far the groups of units a
// skill target kind names (util_target). Adding, withdrawing and refreshing the buffs join it with
// the team-wide buff rules; their ratios are in global_buff_ability_mgr. Plain process-wide
// manager, main thread only.
#pragma once

#include <memory>

#include "src/battle/objects/global_buff/global_buff_target_data.h"
#include "src/battle/objects/global_buff/util_target.h"

namespace ns_global_buff {

class global_buff_mgr {
 public:
  static constexpr const char* TAG = "ns_global_buff.global_buff_mgr";

  static global_buff_mgr& instance();

  // util_target::make_target_data.
  std::shared_ptr<global_buff_target_data> make_target_data(ns_skill::skill_enum::target_type in_target_type,
                                                            ns_team::team_enum::team_type in_target_team,
                                                            bool in_is_return_null_if_default) const {
    return util_target_.make_target_data(in_target_type, in_target_team, in_is_return_null_if_default);
  }

  const ns_global_buff::util_target& util_target() const { return util_target_; }

 private:
  global_buff_mgr() = default;

  ns_global_buff::util_target util_target_;
};

}  // namespace ns_global_buff
