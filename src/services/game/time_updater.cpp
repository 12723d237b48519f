/*
 * awake settles which copy stays before frames are counted, and the survivor's update then calls
 * game_mgr's time_udpate once per frame.
 */
#include "src/services/game/time_updater.h"

#include "src/services/game/game_mgr.h"

void time_updater::awake() {
  if (instance_ && instance_.get() != this) {
    game_obj().destroy();
    return;
  }
  instance_ = this;
}

void time_updater::start() { game_obj().dont_destroy_on_load(); }

void time_updater::update() { game_mgr::instance().time_udpate(); }
