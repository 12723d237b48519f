// ns_particle::particle_list: the battle scene's particles. Serves the particle manager's make,
// hide and reset events: takes an object of the kind from its own pool or has its factory load
// one, lets it play, and pools it again when its system has died out, when the unit's buff ends
// (hide), when the unit leaves the battle or when the scene resets for a new fight. One object
// per kind per unit (objects standing free never block). A component of every battle scene;
// subscribes when it wakes and lets go of everything when destroyed.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "src/model/battle/objects/particle/particle_enum.h"
#include "src/model/battle/objects/particle/ui/particle_factory.h"
#include "src/model/battle/objects/particle/ui/particle_item.h"
#include "src/framework/core/component_custom_callback.h"
#include "src/framework/core/pool_abstract.h"
#include "src/framework/core/pool_list.h"

namespace ns_unit {
class unit;
}

namespace ns_particle {

class particle_list : public ns_custom::callback::ComponentCustomCallback {
 public:
  static constexpr const char* TAG = "particle.particle_list";

  using type = particle_enum::type;

  // The manager's events.
  void onItemMake(type in_type, float in_x, float in_y, float in_scale, ns_unit::unit* in_unit, bool in_use_parent);
  void onItemHide(type in_type, ns_unit::unit* in_unit);
  void onReset(int in_unit_id);

  // False for NONE, or when a particle of the kind already shows (or loads) on the unit.
  bool make_item(type in_type, float in_x, float in_y, float in_scale, ns_unit::unit* in_unit, bool in_use_parent);
  bool reuse(particle_item* in_item, float in_x, float in_y, float in_scale, ns_unit::unit* in_unit,
             bool in_use_parent);
  void onItemMakeComplete(particle_item* in_item);
  void onComplete(particle_item* in_item);

  bool add_item(particle_item* in_item);
  bool remove_item(particle_item* in_item);
  // Takes the first showing particle of that kind on that unit out of the list; null when none.
  particle_item* remove_item(type in_type, int in_unit_id);
  // The first showing particle of that kind on that unit; null for a unit id below 0 or NONE.
  particle_item* get_item(type in_type, int in_unit_id) const;
  bool push_item(particle_item* in_item);
  particle_item* pop_item(type in_type);
  // Every showing particle (and every one still loading) back to the pool.
  bool reset_all();
  // The particles parented to that unit.
  bool reset_using_unit(int in_unit_id);
  bool reset(const std::vector<particle_item*>& in_list);

  int count() const { return items_.count(); }
  const std::vector<engine::ref<particle_item>>& items() const { return items_.items(); }
  ns_pool::pool_abstract* pool() const { return items_.pool(); }
  particle_factory* factory() const { return factory_.get(); }

  bool add_event() override;
  bool remove_event() override;
  void dispose() override;

 protected:
  void awake() override;

 private:
  void init();
  void hide_and_push(particle_item* in_item);

  std::unique_ptr<particle_factory> factory_;
  // The particles showing, and the idle ones by kind.
  ns_pool::pool_list<particle_item> items_;
};

}  // namespace ns_particle
