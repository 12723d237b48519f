/*
 * Turns an atlas type into a path, loads the sprites found there and caches the result by type.
 * Both load calls end in the same cache, while get_item and get_sprite just read it, so an atlas
 * must be loaded before its sprites can be found.
 */
#include "src/framework/loader/atlas_mgr.h"

#include "src/framework/loader/atlas_info_mgr.h"

namespace ns_atlas {

atlas_mgr& atlas_mgr::instance() {
  static atlas_mgr mgr;
  return mgr;
}

std::shared_ptr<atlas_data> atlas_mgr::load(atlas_enum::type in_type) {
  if (in_type == atlas_enum::type::NONE) return nullptr;
  auto row = atlas_info_mgr::instance().get_item(in_type);
  if (!row) return nullptr;
  return load(in_type, row->path(), row->filename());
}

namespace {
std::string replace_first(std::string in_text, std::string_view in_key, std::string_view in_value) {
  auto pos = in_text.find(in_key);
  if (pos != std::string::npos) in_text.replace(pos, in_key.size(), in_value);
  return in_text;
}
}  // namespace

std::shared_ptr<atlas_data> atlas_mgr::load(atlas_enum::type in_type, const std::string& in_path,
                                            const std::string& in_filename) {
  if (in_path.empty() || in_filename.empty()) return nullptr;
  // For "general/common" and "common" the inner call gives "atlas/general/common/{1}" and the
  // outer one "atlas/general/common/common".
  const std::string path = replace_first(replace_first(PATH_FORMAT, "{0}", in_path), "{1}", in_filename);
  if (in_type != atlas_enum::type::NONE) {
    auto it = items_.find(in_type);
    // An entry that is not loaded marks an earlier try that found nothing. A cached type also
    // ignores the path and file name passed in.
    if (it != items_.end()) return it->second->is_loaded() ? it->second : nullptr;
  }
  auto entry = std::make_shared<atlas_data>();
  // Stored before the search, so that an early return for no sprites leaves the mark behind.
  items_[in_type] = entry;
  auto found = engine::sprites::load_all(path);
  if (found.empty()) return nullptr;
  auto sprites = std::make_shared<std::vector<atlas_data::sprite_ptr>>(std::move(found));
  auto names = std::make_shared<std::vector<std::string>>();
  names->reserve(sprites->size());
  // A null sprite still adds a name, or every later name would move off its sprite's position.
  for (const auto& s : *sprites) names->push_back(s ? s->name() : std::string());
  entry->set_info(sprites, names);
  return entry;
}

std::shared_ptr<atlas_data> atlas_mgr::get_item(atlas_enum::type in_type) const {
  if (in_type == atlas_enum::type::NONE) return nullptr;
  auto it = items_.find(in_type);
  return it == items_.end() ? nullptr : it->second;
}

engine::sprites::sprite_ptr atlas_mgr::get_sprite(atlas_enum::type in_type, std::string_view in_name) const {
  if (in_name.empty()) return nullptr;
  auto entry = get_item(in_type);
  return entry ? entry->get_sprite(in_name) : nullptr;
}

}  // namespace ns_atlas
