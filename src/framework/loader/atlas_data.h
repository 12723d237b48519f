// ns_atlas::atlas_data: one loaded atlas: its sprites in stored order and their names at the same
// positions (empty where a sprite is missing). Loaded once both lists are set.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprites.h"

namespace ns_atlas {

class atlas_data {
 public:
  using sprite_ptr = engine::sprites::sprite_ptr;
  using sprite_list = std::shared_ptr<std::vector<sprite_ptr>>;
  using name_list = std::shared_ptr<std::vector<std::string>>;

  // False, nothing changed, when either list is null.
  bool set_info(sprite_list in_sprite_items, name_list in_name_items);
  // The first sprite of that exact name, or null.
  sprite_ptr get_sprite(std::string_view in_name) const;
  bool is_loaded() const { return sprite_items_ && name_items_; }

 private:
  sprite_list sprite_items_;
  name_list name_items_;
};

}  // namespace ns_atlas
