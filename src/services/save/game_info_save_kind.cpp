/*
 * Each call is forwarded to game_info_mgr, so resetting, loading and saving act on the live
 * settings and nothing is kept here.
 */
#include "src/services/save/game_info_save_kind.h"

#include "src/services/game/game_info_mgr.h"
#include "src/framework/core/serializer.h"

namespace ns_save_data {

game_info_save_kind& game_info_save_kind::instance() {
  static game_info_save_kind k;
  return k;
}

bool game_info_save_kind::reset() { return game_info_mgr::instance().reset(); }

std::vector<std::uint8_t> game_info_save_kind::save_to_data() { return game_info_mgr::instance().save_to_data(); }

bool game_info_save_kind::load_from_data(std::span<const std::uint8_t> in_bytes, bool in_is_from_server) {
  return game_info_mgr::instance().load_from_data(in_bytes, in_is_from_server);
}

bool game_info_save_kind::save(bool in_is_direct) { return game_info_mgr::instance().save(in_is_direct); }

// Parses into a temporary record that is dropped at once, leaving the live settings alone; true
// means only that the bytes deserialize.
bool game_info_save_kind::check_data(std::span<const std::uint8_t> in_bytes) const {
  return serializer::Deserialize<game_info_mgr::saved_data>(in_bytes) != nullptr;
}

}  // namespace ns_save_data
