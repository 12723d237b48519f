/*
 * Serves sprites from two static maps, one of loose sprites by name and one of atlases by path.
 * load_all tries the registered atlases first and otherwise parses the text that resources finds
 * at the path. Sprites are handed out as shared pointers to const, so callers keep theirs after a
 * replacement or a reset.
 */
#include "engine/render/sprites.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/resources/resources.h"

namespace engine {

namespace {

struct sprite_state {
  std::map<std::string, sprites::sprite_ptr, std::less<>> loose;
  std::map<std::string, std::vector<sprites::sprite_ptr>, std::less<>> atlases;
  int atlas_loads = 0;
};

sprite_state& state() {
  static sprite_state s;
  return s;
}

std::vector<sprites::sprite_ptr> parse_atlas(const std::string& text) {
  std::vector<sprites::sprite_ptr> out;
  // The last argument turns exceptions off: malformed text gives a discarded value, which becomes
  // an empty atlas.
  const auto doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded()) return out;
  const nlohmann::json* list = &doc;
  // An object that wraps the array under "sprites" is accepted as well as a bare array.
  if (doc.is_object() && doc.contains("sprites")) list = &doc["sprites"];
  if (!list->is_array()) return out;
  for (const auto& e : *list) {
    if (e.is_string()) {
      out.push_back(std::make_shared<const sprite>(e.get<std::string>()));
    } else if (e.is_object() && e.contains("name") && e["name"].is_string()) {
      // A missing or non-numeric field takes its default, so {"name": "a", "width": 32} becomes 32
      // by 64 pixels. Entries without a string name are skipped.
      const auto num = [&e](const char* key, float fallback) {
        return (e.contains(key) && e[key].is_number()) ? e[key].get<float>() : fallback;
      };
      out.push_back(std::make_shared<const sprite>(
          e["name"].get<std::string>(), vec2{num("width", sprite::default_size), num("height", sprite::default_size)},
          num("pixels_per_unit", 100.0f)));
    }
  }
  return out;
}

}  // namespace

void sprites::add(sprite s) {
  // Copied out first, because s is moved from in the next statement.
  std::string name = s.name();
  state().loose.insert_or_assign(std::move(name), std::make_shared<const sprite>(std::move(s)));
}

sprites::sprite_ptr sprites::find(std::string_view name) {
  const auto it = state().loose.find(name);
  return it == state().loose.end() ? nullptr : it->second;
}

sprites::sprite_ptr sprites::get(std::string_view name) {
  if (auto s = find(name)) return s;
  // The placeholder is not stored, so find() still answers null for the name and a sprite added
  // later is returned by the next get().
  return std::make_shared<const sprite>(std::string(name), vec2{sprite::default_size, sprite::default_size}, 100.0f,
                                        true);
}

bool sprites::add_atlas(std::string_view path, std::vector<sprite> items) {
  if (!resources::is_safe_path(path)) return false;
  std::vector<sprite_ptr> list;
  list.reserve(items.size());
  for (auto& s : items) list.push_back(std::make_shared<const sprite>(std::move(s)));
  state().atlases.insert_or_assign(std::string(path), std::move(list));
  return true;
}

std::vector<sprites::sprite_ptr> sprites::load_all(std::string_view path) {
  // Counted before the lookup, so missing atlases count as well.
  ++state().atlas_loads;
  if (const auto it = state().atlases.find(path); it != state().atlases.end()) return it->second;
  const auto text = resources::load_text(path);
  if (!text) return {};
  // The parsed list is not kept: each call reads the text again and makes new sprite objects.
  return parse_atlas(*text);
}

int sprites::atlas_loads() { return state().atlas_loads; }

void sprites::reset() {
  state().loose.clear();
  state().atlases.clear();
  state().atlas_loads = 0;
}

}  // namespace engine
