// ns_bullet::bullet_mgr: where every hit of an ordinary attack passes. It schedules bullet records
// after their frame delay (BULLET timer) and then raises event_make, which the battle scene's
// bullet list serves (a direct hit at once, or a projectile that flies); attack applies a record's
// hit through the hurt rules and shakes the camera. event_reset tells the bullet list that the
// battle was reset for a new fight. Also the lookups of the bullet and bullet-unit tables. Plain
// process-wide manager, main thread only.
#pragma once

#include <memory>

#include "src/model/battle/objects/bullet/bullet_data.h"
#include "src/model/battle/objects/bullet/bullet_obj_data.h"
#include "src/model/battle/objects/bullet/bullet_unit_data.h"
#include "src/framework/core/enums.h"
#include "src/framework/core/event.h"

namespace ns_bullet {

class bullet_mgr {
 public:
  static constexpr const char* TAG = "ns_bullet.bullet_mgr";
  static constexpr float SHAKE_AMOUNT = 0.2f;
  static constexpr float SCALE_MOLOCH = 0.6f;

  using delegate_make = void(const std::shared_ptr<bullet_obj_data>& in_bullet_obj_data);
  using delegate_reset = void();

  static bullet_mgr& instance();

  // A bullet is due.
  ns_custom::event<delegate_make> event_make;
  // The battle was reset for a new fight.
  ns_custom::event<delegate_reset> event_reset;

  // The bullet row at that position; null for none (or before the table is loaded).
  std::shared_ptr<bullet_data> get_data(int in_index) const;
  std::shared_ptr<bullet_data> get_data(bullet_enum::index in_index) const {
    return get_data(static_cast<int>(in_index));
  }
  // The bullet-unit row at that position; null for none (or before the table is loaded).
  std::shared_ptr<bullet_unit_data> get_bullet_unit_data(int in_index) const;
  std::shared_ptr<bullet_unit_data> get_bullet_unit_data(bullet_enum::index in_index) const {
    return get_bullet_unit_data(static_cast<int>(in_index));
  }

  // Raises the record after that many counted frames (inside this call below 1); refused for no
  // record, no attack or when the timer refuses. A direct hit (index NONE) takes its hit box now,
  // from the target as the attack saw it.
  bool make_bullet(const std::shared_ptr<bullet_obj_data>& in_data, int in_delay_frame);
  // The timer's call: raises event_make with the list's first element when it is a record.
  void make_bullet(const obj_list& in_obj_list);
  // Applies the hit now (hurt rules, then the camera shakes for the record's shake time); false
  // for no record, no target, or a target gone or dead.
  bool attack(const std::shared_ptr<bullet_obj_data>& in_data);

  // False for no record or nobody listening.
  bool dispatch_make(const std::shared_ptr<bullet_obj_data>& in_data) const;
  // The battle scene calls it whenever it resets the battle for a new fight; false when nobody
  // listens.
  bool dispatch_reset() const { return event_reset.raise(); }

  // Display scale of an image projectile: 0.6 for MOLOCH, 1 for every other bullet.
  float calc_scale(bullet_enum::index in_index, bool in_is_boss, float in_pos_y) const;

  // The hit box of a record's target as the attack saw it; none without a snapshot.
  static std::optional<ns_rect::rect_center> make_hit_rect(const bullet_obj_data& in_data);

 private:
  bullet_mgr() = default;
};

}  // namespace ns_bullet
