/*
 * Activation drives everything here: on_enable starts the system and a polling routine, which ends
 * in a deactivated object and an event, or in a destroyed object.
 */
#include "src/model/battle/objects/particle/ui/particle_item.h"

#include "engine/core/game_object.h"
#include "src/framework/core/util_mgr.h"

namespace ns_particle {

void particle_item::init() {
  did_init_ = true;
  if (!particle_system_) particle_system_ = get_component<engine::particle_system>();
  util_mgr::instance().check_null(TAG, particle_system_.get(), "particle_system");
}

void particle_item::on_enable() {
  if (!did_init_) init();
  // Without a system it shows but never plays or completes.
  if (!particle_system_) return;
  particle_system_->play(true);
  start_routine(life_check());
}

engine::routine particle_item::life_check() {
  while (true) {
    co_await engine::wait_seconds{LIFE_CHECK_SEC};
    engine::particle_system* system = particle_system_.get();
    if (system && system->is_alive(true)) continue;
    break;
  }
  if (only_deactivate_) {
    // Hidden before the event goes out, so a listener that pools the item receives it already
    // inactive.
    game_obj().set_active(false);
    dispatch_complete();
  } else {
    game_obj().destroy();
  }
}

bool particle_item::set_scale(float in_scale) {
  // Written as a negated comparison so that NaN is refused too.
  if (!(in_scale >= SCALE_MIN) || sub_list_.empty()) return false;
  for (const engine::ref<particle_sub_item>& sub : sub_list_) {
    if (sub) sub->set_scale(in_scale);
  }
  return true;
}

}  // namespace ns_particle
