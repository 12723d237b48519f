/*
 * Passes the gate dungeon's save kind and save-delay timer to the dungeon_line_store base and
 * instantiates the saved record's codecs. The single instance is built on the first instance()
 * call and reused afterwards.
 */
#include "src/features/dungeon/gate/dungeon_gate_info_mgr.h"

#include "src/framework/core/serializer_codec.h"
#include "src/model/player/infinity_number_codec.h"

// The codecs of this kind's saved record, built here only.
template struct serializer::record<ns_dungeon::gate::dungeon_gate_info_mgr::saved_data>;

namespace ns_dungeon::gate {

dungeon_gate_info_mgr& dungeon_gate_info_mgr::instance() {
  static dungeon_gate_info_mgr mgr;
  return mgr;
}

dungeon_gate_info_mgr::dungeon_gate_info_mgr()
    : dungeon_line_store(ns_save_data::save_data_enum::type::DUNGEON_GATE,
                         ns_timer::timer_enum::type::SAVE_DELAY_DUNGEON_GATE) {}

}  // namespace ns_dungeon::gate
