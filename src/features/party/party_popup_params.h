// The opening parameters of the party popups, one struct each (popup::with / params_of): the
// party facade opens them by index with them, the views read them. Plain values.
#pragma once

#include "src/model/battle/party/party_info.h"

namespace ns_party {

// PARTY_SAVE and PARTY_LOAD: the party being edited, the live party of the player's store (a
// load writes into it).
struct party_params {
  party_info* party = nullptr;
};

// PARTY_NAME_SET: the saved-party slot named.
struct slot_params {
  int slot = -1;
};

}  // namespace ns_party
