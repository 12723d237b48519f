#include "src/features/trophy/trophy_info_mgr.h"

#include <limits>

#include "src/core/serializer_codec.h"
#include "src/features/trophy/trophy_info_record.h"
#include "src/features/trophy/trophy_mgr.h"

// The codecs of this kind's saved record, built here only.
template struct serializer::record<ns_trophy::trophy_info_mgr_saved_data>;

namespace ns_trophy {

trophy_info_mgr* trophy_info_mgr::get_info_mgr(team_type in_team) {
  return ns_team::find_team_store<trophy_info_mgr>(in_team);
}

trophy_info_mgr::info_ptr trophy_info_mgr::get_item(team_type in_team, int in_trophy_index) {
  trophy_info_mgr* mgr = get_info_mgr(in_team);
  return mgr ? mgr->get_item(in_trophy_index) : nullptr;
}

bool trophy_info_mgr::add_item(int in_trophy_index) {
  if (!trophy_mgr::instance().get_data(in_trophy_index)) return false;
  if (info_ptr owned = get_item(in_trophy_index)) {
    if (owned->count() < std::numeric_limits<std::int64_t>::max()) owned->set_count(owned->count() + 1);
    return true;
  }
  return add(in_trophy_index, std::make_shared<trophy_info>(in_trophy_index));
}

}  // namespace ns_trophy
