// layer_mgr: answers sorting-layer names by index and indices by name (see layer_enum). Created
// on first use; it holds nothing but the table.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "src/framework/core/layer_enum.h"

class layer_mgr {
 public:
  static constexpr const char* TAG = "layer_mgr";

  static layer_mgr& instance();

  // The layer name for 0 to 31; "" for any other index.
  std::string get_layer_name(int in_layer_index) const;
  std::string get_layer_name(layer_enum::index in_layer_index) const {
    return get_layer_name(static_cast<int>(in_layer_index));
  }
  // The index of the layer with exactly this name (case-sensitive); -1 when none has it.
  int get_sorting_layer_index(std::string_view in_layer_name) const;
  // All 32 names in index order.
  std::vector<std::string> layer_names() const;
  // Sets the engine's sorting layers to these 32 names in index order; called once at start-up,
  // before anything draws. False when the engine refuses the list.
  bool apply_to_engine() const;

 private:
  layer_mgr() = default;
};
