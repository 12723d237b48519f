// ns_particle::particle_mgr: the one entry point for battle particles (hit sparks, dust,
// explosions, the circle under a buffed unit, the appear circle, death bursts). A request names
// a kind and either a world position (optionally after a delay of scaled time) or a unit; the
// manager only raises events, which the battle scene's particle list serves. Without a listener
// every request is refused, so the same calls are harmless outside battle scenes.
// Made on first use; main thread only.
#pragma once

#include <string>

#include "src/model/battle/objects/buff/buff_enum.h"
#include "src/model/battle/objects/particle/particle_enum.h"
#include "src/framework/core/enums.h"
#include "src/framework/core/event.h"
#include "src/services/game/team_enum.h"

namespace ns_unit {
class unit;
}

namespace ns_particle {

class particle_mgr {
 public:
  static constexpr const char* TAG = "ns_particle.particle_mgr";

  using type = particle_enum::type;
  using delegate_make = void(type in_type, float in_pos_x, float in_pos_y, float in_scale, ns_unit::unit* in_unit,
                             bool in_use_parent);
  using delegate_hide = void(type in_type, ns_unit::unit* in_unit);
  using delegate_reset = void(int in_unit_id);

  ns_custom::event<delegate_make> event_make;
  ns_custom::event<delegate_hide> event_hide;
  // A unit id, or -1 for every particle.
  ns_custom::event<delegate_reset> event_reset;

  static particle_mgr& instance();

  // A particle at a world position after in_delay_sec of scaled game time (PARTICLE_MAKE timer);
  // false while battle effects are off, for NONE or without a listener.
  bool show_particle(type in_type, float in_x, float in_y, float in_delay_sec, float in_scale);
  // The timer's completion: (kind, x, y, scale).
  void onShow(const obj_list& in_obj_list);
  // A particle on a unit, at once; parented to it with in_use_parent.
  bool show_particle(type in_type, ns_unit::unit* in_unit, bool in_use_parent);
  // Raises event_make as given (false without a listener); the appear circle also plays its
  // sound.
  bool dispatch_make(type in_type, float in_x, float in_y, float in_scale, ns_unit::unit* in_unit,
                     bool in_use_parent);
  // The circle of a buff under a unit: DEBUFF_CIRCLE for a debuff, BUFF_CIRCLE on my side and
  // BUFF_CIRCLE_ENEMY elsewhere for a buff; false for a buff without such a row.
  bool show_particle_buff(ns_unit::unit* in_unit, ns_buff::buff_enum::index in_buff_index, bool in_use_parent);
  // Takes that circle away, unless another buff the unit still shows has the same circle.
  bool hide_particle_buff(ns_unit::unit* in_unit, ns_buff::buff_enum::index in_buff_index);
  type get_type(ns_buff::buff_enum::index in_buff_index, ns_team::team_enum::team_type in_team, bool in_is_boss) const;
  bool dispatch_hide(type in_type, ns_unit::unit* in_unit);
  bool dispatch_reset(int in_unit_id);

  // The template file under "prefab/particle/{0}"; "" outside the kinds.
  static std::string get_filename(type in_type);

  bool show_particle_appear(ns_unit::unit* in_unit) { return show_particle(type::APPEAR_CIRCLE, in_unit, true); }
  bool show_particle_appear(float in_x, float in_y) {
    return show_particle(type::APPEAR_CIRCLE, in_x, in_y, 0.0f, 1.0f);
  }

  // Test fixtures: no listeners.
  void reset_for_test() {
    event_make.clear();
    event_hide.clear();
    event_reset.clear();
  }

 private:
  particle_mgr() = default;
};

}  // namespace ns_particle
