// ns_badge::badge_mgr: the badge facade: table rows and texts, the badge picture, the refresh event
// that the profile's badge page listens to, and the take popup that greets a new badge. Plain
// process-wide manager, main thread only.
#pragma once

#include <memory>
#include <string>

#include "engine/render/sprites.h"
#include "src/framework/core/event.h"
#include "src/features/badge/badge_data.h"
#include "src/features/badge/badge_enum.h"

namespace ns_badge {

class badge_mgr {
 public:
  static constexpr const char* TAG = "ns_badge.badge_mgr";
  using delegate_refresh = void(badge_enum::index in_index);

  static badge_mgr& instance();

  // The table's row; null for a badge without one.
  std::shared_ptr<badge_data> get_data(badge_enum::index in_index) const;
  std::shared_ptr<badge_data> get_data(int in_index) const;

  // "badge-{0}" of atlas INGAME; null for NONE or when the atlas lacks it.
  engine::sprites::sprite_ptr get_pic(badge_enum::index in_index) const;

  // The badge's name; without a row (NONE included) the text of "BADGE_NONE".
  std::string str_name(badge_enum::index in_index) const;
  std::string str_name(const badge_data* in_data) const;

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
