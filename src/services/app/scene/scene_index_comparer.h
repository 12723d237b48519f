// ns_scene::scene_index_comparer: the key comparer of every table keyed by scene index: equal
// when the values are equal; the hash of an index is its integer value. Its class name travels
// with every saved table keyed by scene.
#pragma once

#include <cstddef>

#include "src/services/game/scene_enum.h"

namespace ns_scene {

struct scene_index_comparer {
  static constexpr const char* nrbf_name = "ns_scene.scene_index_comparer";

  bool operator()(scene_enum::index a, scene_enum::index b) const { return static_cast<int>(a) == static_cast<int>(b); }

  struct hash {
    std::size_t operator()(scene_enum::index in_index) const noexcept {
      return static_cast<std::size_t>(static_cast<int>(in_index));
    }
  };
};

}  // namespace ns_scene
