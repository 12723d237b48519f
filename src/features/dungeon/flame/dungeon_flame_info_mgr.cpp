#include "src/features/dungeon/flame/dungeon_flame_info_mgr.h"

#include "src/framework/core/serializer_codec.h"
#include "src/model/player/infinity_number_codec.h"

// The codecs of this kind's saved record, built here only.
template struct serializer::record<ns_dungeon::flame::dungeon_flame_info_mgr::saved_data>;

namespace ns_dungeon::flame {

dungeon_flame_info_mgr& dungeon_flame_info_mgr::instance() {
  static dungeon_flame_info_mgr mgr;
  return mgr;
}

}  // namespace ns_dungeon::flame
