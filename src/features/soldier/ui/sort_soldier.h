// ns_soldier::sort_soldier: the sort-order dropdown of the soldier grid: owned first, star, level,
// awakening, cards, property.
#pragma once

#include "src/services/app/ui/widget/sort_abstract.h"

namespace ns_soldier {

class sort_soldier : public sort_abstract {
 public:
  static constexpr const char* TAG = "ns_soldier.sort_soldier";

  void init_sort_type_list() override {
    for (sort_type t : {sort_type::HAVE, sort_type::STAR, sort_type::LV, sort_type::AWAKENING, sort_type::CARD,
                        sort_type::PROPERTY}) {
      init_sort_type_list_internal(t);
    }
  }
};

}  // namespace ns_soldier
