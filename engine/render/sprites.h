// Sprites and sprite atlases by name. A loose sprite is registered by name; an atlas lies at a
// resource path ("atlas/general/common/common") and holds an ordered list of sprites: either
// registered in code (add_atlas) or read from the text resource at that path, a JSON array whose
// entries are names or {"name", "width", "height", "pixels_per_unit"} objects.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"

namespace engine {

class sprites {
 public:
  using sprite_ptr = std::shared_ptr<const sprite>;

  // Registers (or replaces) a loose sprite.
  static void add(sprite s);
  // The loose sprite of that name, or null.
  static sprite_ptr find(std::string_view name);
  // The loose sprite of that name, or a placeholder of the default size (never null).
  static sprite_ptr get(std::string_view name);

  // Registers an atlas in code; it wins over a resource file at the same path.
  static bool add_atlas(std::string_view path, std::vector<sprite> items);
  // Every sprite of the atlas at the path, in stored order; empty when missing or malformed.
  static std::vector<sprite_ptr> load_all(std::string_view path);
  // How many times load_all reached for an atlas (caches above count their own hits).
  static int atlas_loads();

  static void reset();
};

}  // namespace engine
