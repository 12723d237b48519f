/*
 * Translates between layer numbers and names through layer_enum::NAMES alone, and hands that same
 * list to the engine.
 */
#include "src/framework/core/layer_mgr.h"

#include "engine/render/sorting_layers.h"

layer_mgr& layer_mgr::instance() {
  static layer_mgr instance_;
  return instance_;
}

std::string layer_mgr::get_layer_name(int in_layer_index) const {
  // Tested while still signed: cast to size_t first, -1 would become a huge position.
  if (in_layer_index < 0 || in_layer_index >= static_cast<int>(layer_enum::NAMES.size())) return "";
  return layer_enum::NAMES[static_cast<size_t>(in_layer_index)];
}

int layer_mgr::get_sorting_layer_index(std::string_view in_layer_name) const {
  for (size_t i = 0; i < layer_enum::NAMES.size(); ++i) {
    // The string_view on the left makes this compare characters, not pointers.
    if (in_layer_name == layer_enum::NAMES[i]) return static_cast<int>(i);
  }
  return -1;
}

std::vector<std::string> layer_mgr::layer_names() const { return {layer_enum::NAMES.begin(), layer_enum::NAMES.end()}; }

bool layer_mgr::apply_to_engine() const { return engine::sorting_layers::set_names(layer_names()); }
