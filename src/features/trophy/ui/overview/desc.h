// ns_trophy::overview::desc_single and desc_double: the ability lines of the trophy overviews: one
// line for a level, or the lines of a level and the next. Components of the popup templates; they
// read the trophy row and write texts only.
#pragma once

#include "src/model/battle/rules/ability/ui/ability_desc.h"
#include "src/features/trophy/trophy_data.h"
#include "src/features/trophy/trophy_mgr.h"

namespace ns_trophy::overview {

class desc_single : public ns_ability::ui::desc_single_of<desc_single, trophy_mgr, trophy_data> {
 public:
  static constexpr const char* TAG = "ns_trophy.overview.desc_single";
};

class desc_double : public ns_ability::ui::desc_double_of<desc_double, trophy_mgr, trophy_data> {
 public:
  static constexpr const char* TAG = "ns_trophy.overview.desc_double";
};

}  // namespace ns_trophy::overview
