#include "src/features/berserker/berserker_info_mgr.h"

#include "src/core/serializer_codec.h"
#include "src/features/berserker/berserker_info_record.h"

// The codecs of this kind's saved record, built here only.
template struct serializer::record<ns_berserker::berserker_info_mgr_saved_data>;

namespace ns_berserker {

berserker_info_mgr& berserker_info_mgr::get_info_mgr(team_type in_team) {
  return ns_team::team_store_or_my<berserker_info_mgr>(in_team);
}

berserker_info_mgr::info_ptr berserker_info_mgr::get_item(team_type in_team, berserker_enum::index in_index) {
  return get_info_mgr(in_team).get_item(in_index);
}

bool berserker_info_mgr::add_item(berserker_enum::index in_index) {
  if (in_index == berserker_enum::index::NONE || get_item(in_index)) return false;
  return add(in_index, std::make_shared<berserker_info>(in_index));
}

}  // namespace ns_berserker
