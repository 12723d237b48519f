#include "src/features/collection/collection_info_mgr.h"

#include "src/core/serializer_codec.h"
#include "src/features/collection/collection_info_record.h"

// The codecs of this kind's saved record, built here only.
template struct serializer::record<ns_collection::collection_info_mgr_saved_data>;

namespace ns_collection {

collection_info_mgr* collection_info_mgr::get_info_mgr(team_type in_team) {
  return ns_team::find_team_store<collection_info_mgr>(in_team);
}

bool collection_info_mgr::add_item(collection_enum::index in_index, std::int64_t in_count) {
  if (in_count <= 0 || in_index == collection_enum::index::NONE) return false;
  info_ptr entry = get_item(in_index);
  if (!entry) {
    entry = std::make_shared<collection_info>(in_index);
    add(in_index, entry);
  }
  entry->set_count(entry->count() + in_count);
  return true;
}

}  // namespace ns_collection
