#include "src/features/dungeon/vorun/dungeon_vorun_info_mgr.h"

#include "src/framework/core/serializer_codec.h"

// The codecs of this kind's saved record, built here only.
template struct serializer::record<ns_dungeon::vorun::dungeon_vorun_info_mgr::saved_data>;

namespace ns_dungeon::vorun {

dungeon_vorun_info_mgr& dungeon_vorun_info_mgr::instance() {
  static dungeon_vorun_info_mgr mgr;
  return mgr;
}

}  // namespace ns_dungeon::vorun
