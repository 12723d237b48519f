/*
 * Fills core's save and play-time hooks with small functions that reach this library's managers,
 * and adapts game_info_mgr to the save interface. The save slots look the manager up on each call
 * instead of keeping a pointer, so one created after install() is still found.
 */
#include "src/player/core_save_seam.h"

#include "src/core/game/game_info_mgr.h"
#include "src/core/game/play_time_updater.h"
#include "src/core/game/save_data_hook.h"
#include "src/core/serializer.h"
#include "src/player/record_info_mgr.h"
#include "src/player/save_data_mgr.h"

namespace ns_save_data {

void core_save_seam::install() {
  save_data_hook::exists_slot = [] { return save_data_mgr::instance() != nullptr; };
  save_data_hook::save_slot = [](int in_kind) {
    save_data_mgr* m = save_data_mgr::instance();
    // Without a manager the slot answers false instead of failing, as does the reset slot below.
    return m && m->save(static_cast<save_data_enum::type>(in_kind));
  };
  save_data_hook::reset_all_slot = [] {
    save_data_mgr* m = save_data_mgr::instance();
    return m && m->reset_all();
  };
  save_data_mgr::set_provider(save_data_enum::type::GAME,
                              [] { return static_cast<save_data_interface*>(&game_kind::instance()); });
  // The record manager is made on first use, so it is never missing once asked for.
  play_time_updater::add_play_second_hook = [] {
    ns_record::record_info_mgr& r = ns_record::record_info_mgr::instance();
    // Each call adds one second: a play time of 59 becomes 60.
    r.set_play_time(r.play_time() + 1);
    return true;
  };
}

core_save_seam::game_kind& core_save_seam::game_kind::instance() {
  // Built on the first call and kept until the program ends, so the pointer given to the provider
  // stays valid.
  static game_kind k;
  return k;
}

bool core_save_seam::game_kind::reset() { return game_info_mgr::instance().reset(); }

std::vector<std::uint8_t> core_save_seam::game_kind::save_to_data() { return game_info_mgr::instance().save_to_data(); }

bool core_save_seam::game_kind::load_from_data(std::span<const std::uint8_t> in_bytes, bool in_is_from_server) {
  return game_info_mgr::instance().load_from_data(in_bytes, in_is_from_server);
}

bool core_save_seam::game_kind::save(bool in_is_direct) { return game_info_mgr::instance().save(in_is_direct); }

bool core_save_seam::game_kind::check_data(std::span<const std::uint8_t> in_bytes) const {
  // Decodes into a temporary object that is dropped at once, so checking bytes leaves the current
  // settings untouched.
  return serializer::Deserialize<game_info_mgr::saved_data>(in_bytes) != nullptr;
}

}  // namespace ns_save_data
