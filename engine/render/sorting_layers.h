// The named sorting layers, back to front: a layer's index is its draw order (a higher index
// covers a lower one). The engine starts with its built-in "Default" only; the game installs
// its own list (up to 32 names) at start-up.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class sorting_layers {
 public:
  static constexpr int max_layers = 32;
  static constexpr const char* default_name = "Default";

  // Replaces the list. False (and nothing changed) for more than 32 names, an empty or a
  // repeated name.
  static bool set_names(std::vector<std::string> names);
  static const std::vector<std::string>& names();
  // The index of a name (exact, case-sensitive), -1 when unknown.
  static int index_of(std::string_view name);
  // The name at an index, "" out of range.
  static std::string name_of(int index);
  static int count() { return static_cast<int>(names().size()); }
  // Back to the built-in list.
  static void reset();
};

}  // namespace engine
