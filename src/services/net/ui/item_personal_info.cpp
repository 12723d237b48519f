/*
 * Supplies the personal info address and a title set between dashes, so a text of "Privacy" is
 * shown as "- Privacy -".
 */
#include "src/services/net/ui/item_personal_info.h"

#include "src/framework/core/enums.h"
#include "src/services/game/lang_mgr.h"

namespace ns_service_terms {

void item_personal_info::onViewClick() { open(logic::enums::URL_PERSONAL_INFO); }

std::string item_personal_info::str_title() const {
  return lang_mgr::fill_placeholder("- {0} -", 0, lang_mgr::instance().get_text("PERSONAL_INFO"));
}

}  // namespace ns_service_terms
