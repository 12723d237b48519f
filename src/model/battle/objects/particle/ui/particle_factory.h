// ns_particle::particle_factory: makes particle objects from their templates
// ("prefab/particle/{0}") over later frames and places and scales them: free-standing at a world
// position, or on a unit (parented to it, or at its position). Several loads of one template
// may run at once. Requests under way are listed so that a hide or reset can cancel them; a
// request whose unit is gone when its template arrives is dropped. Owned by the particle list.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "src/model/battle/objects/particle/particle_enum.h"
#include "src/model/battle/objects/particle/ui/particle_item.h"
#include "src/framework/core/enums.h"
#include "src/framework/core/factory_abstract.h"

namespace ns_unit {
class unit;
}

namespace ns_particle {

class particle_factory : public ns_factory::factory_abstract<particle_item*> {
 public:
  static constexpr const char* TAG = "particle.particle_factory";
  // Depth of free-standing particles and of particles on a unit.
  static constexpr float POS_Z = -7.0f;
  static constexpr float POS_Z_UNIT = 0.0f;

  // Where a particle sits on a unit's body box.
  enum class pos_type : int { CENTER = 0, BTM = 1 };

  explicit particle_factory(complete_callback in_complete_callback)
      : factory_abstract(std::move(in_complete_callback)) {}

  // False for NONE, a kind without template file or a load that cannot start.
  bool make(particle_enum::type in_type, float in_x, float in_y, float in_scale, ns_unit::unit* in_unit,
            bool in_use_parent);
  // Places and scales the object (a unit's particles take the unit's scale); false without an
  // object, for a unit without body box, or for a scale not above 0.
  static bool set_info(particle_item* in_item, float in_x, float in_y, float in_scale, ns_unit::unit* in_unit,
                       bool in_use_parent);
  // Circles: the unit's width in [0.1, 1.5]; the centred bursts: half its width in [1, 1.5];
  // others 1. Circles and others double in berserker form. 0 for NONE or no unit.
  static float calc_scale(particle_enum::type in_type, const ns_unit::unit* in_unit);
  // CENTER for the centred bursts (soul explosions and the death burst), BTM for the rest.
  static pos_type get_pos_type(particle_enum::type in_type);

  void onLoadComplete(const std::string& in_path, const template_ptr& in_item, const obj_list& in_obj_list) override;
  void onLoadFailed(const std::string& in_path, const obj_list& in_obj_list) override;

  // A particle of that kind on that unit is loading.
  bool is_pending(particle_enum::type in_type, int in_unit_id) const;
  // Drops the first loading particle of that kind on that unit; false when none.
  bool cancel(particle_enum::type in_type, int in_unit_id);
  // Drops the loading particles of one unit, or every one.
  void cancel_unit(int in_unit_id);
  void cancel_all() { pending_.clear(); }
  int pending_count() const { return static_cast<int>(pending_.size()); }

 private:
  struct request {
    int id = 0;
    particle_enum::type type = particle_enum::type::NONE;
    float x = 0.0f;
    float y = 0.0f;
    float scale = 0.0f;
    // The unit it will hang on; -1 when it will stand free.
    int unit_id = -1;
    engine::ref<ns_unit::unit> unit;
    bool use_parent = false;
  };

  static bool is_circle(particle_enum::type in_type);
  static bool is_center_burst(particle_enum::type in_type);

  std::vector<request> pending_;
  int next_request_id_ = 0;
};

}  // namespace ns_particle
