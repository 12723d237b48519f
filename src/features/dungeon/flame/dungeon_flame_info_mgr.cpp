/*
 * Ties the flame dungeon to its own save kind and save-delay timer and instantiates its record's
 * codecs. The run logic is inherited from dungeon_line_store; only the singleton and its
 * constructor are defined here.
 */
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

dungeon_flame_info_mgr::dungeon_flame_info_mgr()
    : dungeon_line_store(ns_save_data::save_data_enum::type::DUNGEON_FLAME,
                         ns_timer::timer_enum::type::SAVE_DELAY_DUNGEON_FLAME) {}

}  // namespace ns_dungeon::flame
