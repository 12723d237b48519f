// ns_badge::badge_mgr: the badge facade: the badge picture, the refresh event that the profile's
// badge page listens to, and the take popup. Plain process-wide manager, main thread only.
// least form: no badge table or texts (they come with the badges themselves).
#pragma once

#include <string>

#include "engine/render/sprites.h"
#include "src/core/event.h"
#include "src/features/badge/badge_enum.h"

namespace ns_badge {

class badge_mgr {
 public:
  static constexpr const char* TAG = "ns_badge.badge_mgr";
  using delegate_refresh = void(badge_enum::index in_index);

  static badge_mgr& instance();

  // "badge-{0}" of atlas INGAME; null for NONE or when the atlas lacks it.
  engine::sprites::sprite_ptr get_pic(badge_enum::index in_index) const;

  // The badge's name; without a table row the text of "BADGE_NONE" (the badge table comes with
  // the badge screens).
  std::string str_name(badge_enum::index in_index) const;

  ns_custom::event<delegate_refresh> event_refresh;
  // False when nobody listens; otherwise the unique one-frame DELAY_REFRESH_BADGE timer, whose end
  // raises event_refresh with the badge; the timer's answer.
  bool dispatch_refresh(badge_enum::index in_index);
  // BADGE_TAKE with [badge]; false below 0, else the popup manager's answer.
  bool show_take_popup(badge_enum::index in_index);

 private:
  badge_mgr() = default;
};

}  // namespace ns_badge
