// ns_service_terms::item_service_terms: the agreement item of the service terms document.
#pragma once

#include "src/services/net/ui/item_abstract.h"

namespace ns_service_terms {

class item_service_terms : public item_abstract {
 public:
  void onViewClick() override;
  std::string str_title() const override;
};

}  // namespace ns_service_terms
