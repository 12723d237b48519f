// ns_atlas::atlas_mgr: loads each atlas once and answers sprites by name. A type enters the
// cache when its first load begins, found or not, so a missing atlas is not looked for again
// until init empties the cache. Plain process-wide manager; lookups never load.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "src/framework/loader/atlas_data.h"
#include "src/framework/loader/atlas_enum.h"

namespace ns_atlas {

class atlas_mgr {
 public:
  static constexpr const char* TAG = "ns_atlas.atlas_mgr";
  static constexpr const char* PATH_FORMAT = "atlas/{0}/{1}";

  static atlas_mgr& instance();

  // The atlas of a registry row; null for NONE, no row or nothing found.
  std::shared_ptr<atlas_data> load(atlas_enum::type in_type);
  // "atlas/{in_path}/{in_filename}" under the key in_type.
  std::shared_ptr<atlas_data> load(atlas_enum::type in_type, const std::string& in_path,
                                   const std::string& in_filename);
  // The cached entry, loaded or not; null for NONE or a type never loaded.
  std::shared_ptr<atlas_data> get_item(atlas_enum::type in_type) const;
  engine::sprites::sprite_ptr get_sprite(atlas_enum::type in_type, std::string_view in_name) const;
  // Empties the cache.
  void init() { items_.clear(); }

 private:
  atlas_mgr() = default;
  std::unordered_map<atlas_enum::type, std::shared_ptr<atlas_data>, atlas_type_hash> items_;
};

}  // namespace ns_atlas
