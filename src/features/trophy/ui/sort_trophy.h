// ns_trophy::sort_trophy: the sort-order dropdown of the trophy page: owned first, star, level,
// cards.
#pragma once

#include "src/services/app/ui/widget/sort_abstract.h"

namespace ns_trophy {

class sort_trophy : public sort_abstract {
 public:
  static constexpr const char* TAG = "ns_trophy.sort_trophy";

  void init_sort_type_list() override {
    for (sort_type t : {sort_type::HAVE, sort_type::STAR, sort_type::LV, sort_type::CARD}) init_sort_type_list_internal(t);
  }
};

}  // namespace ns_trophy
