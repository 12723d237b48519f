// ns_tutorial::tutorial_index_comparer: key comparer of the finished-tutorials table (keys compared
// by value, hashed as themselves). Its class name travels with the saved table.
#pragma once

#include "src/framework/core/enum_key_comparer.h"
#include "src/features/tutorial/tutorial_enum.h"

namespace ns_tutorial {

struct tutorial_index_comparer : enum_key_comparer<tutorial_enum::index> {
  static constexpr const char* nrbf_name = "ns_tutorial.tutorial_index_comparer";
};

}  // namespace ns_tutorial
