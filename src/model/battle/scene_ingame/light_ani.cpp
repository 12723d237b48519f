/*
 * Sweeps a light's intensity up and down by moving current_time_ between 0 and time_, with offset_
 * as the direction, and mapping it to the intensity range on each update.
 */
#include "src/model/battle/scene_ingame/light_ani.h"

#include "src/services/game/game_mgr.h"
#include "src/framework/core/game_random.h"
#include "src/framework/core/util_mgr.h"

namespace ns_scene_ingame {

void light_ani::init() {
  if (time_ > 0.0f) current_time_ = game_random::scenery().value01() * time_;
}

// Clamps at either end and turns the sweep round: with time_ 1, a step from 0.9 to 1.15 is set
// back to 1 and the next one runs downwards.
bool light_ani::check_border() {
  if (current_time_ > time_) {
    offset_ = -1.0f;
    current_time_ = time_;
    return true;
  }
  if (current_time_ < 0.0f) {
    offset_ = 1.0f;
    current_time_ = 0.0f;
    return true;
  }
  return false;
}

bool light_ani::step(float in_time_elapsed) {
  engine::light* l = light_.get();
  if (!l || time_ <= 0.0f) return false;
  current_time_ += in_time_elapsed * offset_;
  // Runs before the mapping so that the time used there stays within 0 and time_.
  check_border();
  l->set_intensity(util_mgr::instance().interpolate(intensity_min_, intensity_max_, 0.0f, time_, current_time_));
  return true;
}

void light_ani::update() { step(game_mgr::instance().time_elapsed_origin()); }

}  // namespace ns_scene_ingame
