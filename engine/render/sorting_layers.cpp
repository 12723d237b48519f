/*
 * Keeps the layer names in one static list whose positions are the draw order. names() returns a
 * reference to that list, so a caller holding it sees the effect of set_names and reset.
 */
#include "engine/render/sorting_layers.h"

#include <algorithm>
#include <set>

namespace engine {

namespace {
std::vector<std::string>& layer_list() {
  static std::vector<std::string> names{sorting_layers::default_name};
  return names;
}
}  // namespace

bool sorting_layers::set_names(std::vector<std::string> names) {
  if (names.empty() || names.size() > max_layers) return false;
  std::set<std::string> seen;
  for (const auto& n : names) {
    // insert reports false for a name already seen, so {"A", "B", "A"} is refused at its third
    // entry, before the list is touched.
    if (n.empty() || !seen.insert(n).second) return false;
  }
  layer_list() = std::move(names);
  return true;
}

const std::vector<std::string>& sorting_layers::names() { return layer_list(); }

int sorting_layers::index_of(std::string_view name) {
  const auto& l = layer_list();
  const auto it = std::find(l.begin(), l.end(), name);
  return it == l.end() ? -1 : static_cast<int>(it - l.begin());
}

std::string sorting_layers::name_of(int index) {
  const auto& l = layer_list();
  return (index < 0 || index >= static_cast<int>(l.size())) ? std::string() : l[static_cast<std::size_t>(index)];
}

void sorting_layers::reset() { layer_list() = {default_name}; }

}  // namespace engine
