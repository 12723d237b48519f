// ns_property::sort_property: the sort-order dropdown of the element overview: by attack element,
// then by defence element.
#pragma once

#include "src/services/app/ui/widget/sort_abstract.h"

namespace ns_property {

class sort_property : public sort_abstract {
 public:
  static constexpr const char* TAG = "ns_property.sort_property";

  void init_sort_type_list() override {
    init_sort_type_list_internal(sort_type::ATTACK);
    init_sort_type_list_internal(sort_type::DEFENSE);
  }
};

}  // namespace ns_property
