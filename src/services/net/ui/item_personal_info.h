// ns_service_terms::item_personal_info: the agreement item of the personal info document.
#pragma once

#include "src/services/net/ui/item_abstract.h"

namespace ns_service_terms {

class item_personal_info : public item_abstract {
 public:
  void onViewClick() override;
  std::string str_title() const override;
};

}  // namespace ns_service_terms
