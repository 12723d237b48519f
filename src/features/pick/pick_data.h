// ns_pick::pick_data: one row of the gacha table: the kind with its localised name and description
// (and their language keys). Read-only once the table holds it, but for the texts a language
// change re-reads.
#pragma once

#include <string>

#include "src/features/pick/pick_enum.h"

namespace ns_pick {

struct pick_data {
  pick_enum::index index = pick_enum::index::NONE;
  std::string name_lang;
  std::string name;
  std::string desc_lang;
  std::string desc;
};

}  // namespace ns_pick
