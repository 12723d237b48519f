/*
 * Leaves the bounce scene for LOGIN, or stays put when there is no scene manager.
 */
#include "src/services/net/bounce/scene_data_load.h"

#include "src/services/app/scene/scene_mgr.h"

namespace ns_scene_data_load {

void scene_data_load::bounce() {
  if (auto* mgr = ns_scene::scene_mgr::instance())
    mgr->change_scene(ns_scene::scene_enum::index::LOGIN, false, false, true, false);
}

}  // namespace ns_scene_data_load
