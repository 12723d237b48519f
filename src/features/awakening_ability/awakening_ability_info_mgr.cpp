#include "src/features/awakening_ability/awakening_ability_info_mgr.h"

#include "src/core/serializer_codec.h"

// The codecs of this kind's saved record, built here only.
template struct serializer::record<ns_awakening_ability::awakening_ability_info_mgr::saved_data>;
