// ns_story::story_index_comparer: key comparer of the seen-flags table (keys compared by value,
// hashed as themselves). Its class name travels with the saved table.
#pragma once

#include "src/framework/core/enum_key_comparer.h"
#include "src/features/story/story_enum.h"

namespace ns_story {

struct story_index_comparer : enum_key_comparer<story_enum::index> {
  static constexpr const char* nrbf_name = "ns_story.story_index_comparer";
};

}  // namespace ns_story
