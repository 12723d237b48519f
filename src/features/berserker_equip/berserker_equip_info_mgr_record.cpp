// The codecs of the berserker equip sets' saved record, built here only, apart from the store's own
// source, which only names them.
#include "src/framework/core/serializer_codec.h"
#include "src/features/berserker_equip/berserker_equip_info_record.h"

template struct serializer::record<ns_berserker_equip::berserker_equip_info_mgr_saved_data>;
