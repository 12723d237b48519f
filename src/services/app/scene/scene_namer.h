// ns_scene::scene_namer: how the scenes of one kind (dungeon, PvP, raid) are named: the name of
// each scene of that kind, given by the feature that plays them. Each such feature's
// registration names its namer (registrar::scene_namer); the registrar installs them into the
// scene manager. A plain value.
#pragma once

#include <functional>
#include <string>

#include "src/services/game/scene_enum.h"

namespace ns_scene {

struct scene_namer {
  scene_enum::type type = scene_enum::type::NONE;
  std::function<std::string(scene_enum::index)> name;
};

}  // namespace ns_scene
