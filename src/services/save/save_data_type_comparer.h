// ns_save_data::save_data_type_comparer: key comparer of the save-kind registries (equal values
// are equal kinds, a kind's hash is its value).
#pragma once

#include <cstddef>

#include "src/services/save/save_data_enum.h"

namespace ns_save_data {

struct save_data_type_comparer {
  bool operator()(save_data_enum::type a, save_data_enum::type b) const { return a == b; }
  std::size_t operator()(save_data_enum::type t) const { return static_cast<std::size_t>(static_cast<int>(t)); }
};

}  // namespace ns_save_data
