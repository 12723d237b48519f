/*
 * Supplies the service terms address and a title set between dashes, so a text of "Terms" is shown
 * as "- Terms -".
 */
#include "src/services/net/ui/item_service_terms.h"

#include "src/framework/core/enums.h"
#include "src/services/game/lang_mgr.h"

namespace ns_service_terms {

void item_service_terms::onViewClick() { open(logic::enums::URL_SERVICE_TERMS); }

std::string item_service_terms::str_title() const {
  return lang_mgr::fill_placeholder("- {0} -", 0, lang_mgr::instance().get_text("SERVICE_TERMS"));
}

}  // namespace ns_service_terms
