// ns_input_checker::back_key_handler: what the back key does to a back-key entry of one type
// other than POPUP: the close of the entry's owner (the party and skill deploy modes, the
// soldier overview, the skill and berserker briefs), whose answer is the key's. Each owner's
// registration names its handler (registrar::back_key); the registrar installs them into the
// checker. A plain value.
#pragma once

#include <functional>

#include "src/services/app/shell/esc_input_enum.h"

namespace ns_input_checker {

struct back_key_handler {
  esc_input_enum::type type = esc_input_enum::type::POPUP;
  std::function<bool()> close;
};

}  // namespace ns_input_checker
