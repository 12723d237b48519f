// ns_buff_bless::buff_bless_mgr: the blessings' facade: it names them. Plain
// process-wide manager, main thread only.
// least form: no gold blessing time, server request or team-wide bonus (they come with the blessing).
#pragma once

#include <string>

#include "src/battle/objects/global_buff/util_global_buff_part.h"
#include "src/features/buff_bless/buff_bless_enum.h"

namespace ns_buff_bless {

class buff_bless_mgr {
 public:
  static constexpr const char* TAG = "ns_buff_bless.buff_bless_mgr";

  static buff_bless_mgr& instance();

  // The text of "BUFF_BLESS_GOLDY" for GOLDY; "" for any other index.
  std::string str_name(buff_bless_enum::index in_index) const;

  // Rebuilds the team-wide buff part BUFF_BLESS (the gold blessing's ratio joins with the blessing itself); false
  // (store untouched) for scene or side NONE, or unforced for a scene built before.
  bool refresh_global_buff(ns_scene::scene_enum::index in_scene, ns_team::team_enum::team_type in_team,
                           bool in_need_force);

 private:
  buff_bless_mgr() = default;

  ns_global_buff::util_global_buff_part util_global_buff_{ns_global_buff::global_buff_enum::part::BUFF_BLESS};
};

}  // namespace ns_buff_bless
