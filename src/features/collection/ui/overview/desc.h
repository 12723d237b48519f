// ns_collection::overview::desc_single and desc_double: the ability lines of the collection
// overview: one line for a level, or the lines of a level and the next. Components of the popup
// template; they read the collection row and write texts only.
#pragma once

#include "src/model/battle/rules/ability/ui/ability_desc.h"
#include "src/features/collection/collection_data.h"
#include "src/features/collection/collection_mgr.h"

namespace ns_collection::overview {

class desc_single : public ns_ability::ui::desc_single_of<desc_single, collection_mgr, collection_data> {
 public:
  static constexpr const char* TAG = "ns_collection.overview.desc_single";
};

class desc_double : public ns_ability::ui::desc_double_of<desc_double, collection_mgr, collection_data> {
 public:
  static constexpr const char* TAG = "ns_collection.overview.desc_double";
};

}  // namespace ns_collection::overview
