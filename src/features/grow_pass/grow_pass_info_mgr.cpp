#include "src/features/grow_pass/grow_pass_info_mgr.h"

#include "src/framework/core/serializer_codec.h"

// The codecs of this kind's saved record, built here only.
template struct serializer::record<ns_grow_pass::grow_pass_info_mgr::saved_data>;

namespace ns_grow_pass {

grow_pass_info_mgr& grow_pass_info_mgr::instance() {
  static grow_pass_info_mgr mgr;
  return mgr;
}

}  // namespace ns_grow_pass
