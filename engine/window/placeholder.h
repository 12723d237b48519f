// How the window draws art the project does not have: every sprite, image and rig is a clean
// shape in a colour chosen from its name, with a short label. The colour is stable (the same
// name always gets the same colour on every machine) and muted enough that white text and
// labels read on it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/color.h"

namespace engine {

class placeholder {
 public:
  static color color_for(std::string_view name);
  // The name's last path segment without its extension, cut to max_chars code points (".."
  // marks a cut).
  static std::string label_for(std::string_view name, std::size_t max_chars = 14);
};

}  // namespace engine
