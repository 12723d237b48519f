// ns_particle::particle_item: one particle object, the component on the root of a particle
// template ("prefab/particle/{0}"). Each time it is activated it plays its system with all
// children and checks every 0.5 s of scaled time whether any of it still lives; once all has
// died out it deactivates and raises event_complete (only_deactivate, as for every object the
// factory makes) or destroys itself. Its sub-parts follow its scale. Pooled by its list by kind.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/particles/particle_system.h"
#include "src/model/battle/objects/particle/particle_enum.h"
#include "src/model/battle/objects/particle/ui/particle_sub_item.h"
#include "src/framework/core/event.h"
#include "src/framework/core/pool_item.h"

namespace ns_particle {

class particle_item : public engine::component, public ns_pool::pool_item {
 public:
  static constexpr const char* TAG = "ns_particle.particle_Item";
  static constexpr float LIFE_CHECK_SEC = 0.5f;
  static constexpr float SCALE_MIN = 0.1f;

  using delegate_complete = void(particle_item* in_item);
  // The particle system has died out.
  ns_custom::event<delegate_complete> event_complete;

  // Template wiring: the root system (taken from the object when left empty) and the parts that
  // follow the scale.
  void set_particle_system(engine::particle_system* in_system) { particle_system_ = in_system; }
  engine::particle_system* particle_system() const { return particle_system_.get(); }
  void add_sub_item(particle_sub_item* in_item) { sub_list_.emplace_back(in_item); }

  bool only_deactivate() const { return only_deactivate_; }
  void set_only_deactivate(bool in_value) { only_deactivate_ = in_value; }
  particle_enum::type particle_type() const { return particle_type_; }
  void set_particle_type(particle_enum::type in_type) { particle_type_ = in_type; }
  // The unit it hangs on; -1 standing free in the world.
  int unit_id() const { return unit_id_; }
  void set_unit_id(int in_id) { unit_id_ = in_id; }
  bool did_init() const { return did_init_; }
  bool is_event_complete_exist() const { return !event_complete.empty(); }

  // Each listed part applies the scale; false below SCALE_MIN or without parts.
  bool set_scale(float in_scale);
  bool dispatch_complete() { return event_complete.raise(this); }
  // Takes the root system when none is set.
  void init();

  bool is_same_index(int in_index) const override { return static_cast<int>(particle_type_) == in_index; }
  engine::game_object* get_game_obj() override { return &game_obj(); }
  // Drops the completion listeners.
  void dispose() override { event_complete.clear(); }

 protected:
  void on_enable() override;
  void on_destroy() override { dispose(); }

 private:
  engine::routine life_check();

  engine::ref<engine::particle_system> particle_system_;
  std::vector<engine::ref<particle_sub_item>> sub_list_;
  bool only_deactivate_ = false;
  bool did_init_ = false;
  particle_enum::type particle_type_ = particle_enum::type::NONE;
  int unit_id_ = -1;
};

}  // namespace ns_particle
