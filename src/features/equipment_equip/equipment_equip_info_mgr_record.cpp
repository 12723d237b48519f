// The codecs of the equipment equip sets' saved record, built here only, apart from the store's own
// source, which only names them.
#include "src/framework/core/serializer_codec.h"
#include "src/features/equipment_equip/equipment_equip_info_mgr.h"

template struct serializer::record<ns_equipment_equip::equipment_equip_info_mgr_saved_data>;
