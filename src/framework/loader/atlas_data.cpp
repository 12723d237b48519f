/*
 * Looks up sprites by name through two shared lists matched by index.
 */
#include "src/framework/loader/atlas_data.h"

namespace ns_atlas {

bool atlas_data::set_info(sprite_list in_sprite_items, name_list in_name_items) {
  // Checked before either assignment, so a refused call leaves the previous pair intact.
  if (!in_sprite_items || !in_name_items) return false;
  sprite_items_ = std::move(in_sprite_items);
  name_items_ = std::move(in_name_items);
  return true;
}

atlas_data::sprite_ptr atlas_data::get_sprite(std::string_view in_name) const {
  if (in_name.empty() || !sprite_items_ || !name_items_) return nullptr;
  for (std::size_t i = 0; i < name_items_->size(); ++i) {
    if ((*name_items_)[i] != in_name) continue;
    // The first matching name decides; if the sprite list is shorter, the result is null.
    return i < sprite_items_->size() ? (*sprite_items_)[i] : nullptr;
  }
  return nullptr;
}

}  // namespace ns_atlas
