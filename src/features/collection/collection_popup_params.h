// The opening parameters of the collection overview popup (popup::with / params_of).
#pragma once

#include "src/features/collection/collection_enum.h"

namespace ns_collection {

struct overview_params {
  collection_enum::index collection_index = collection_enum::index::NONE;
};

}  // namespace ns_collection
