// Another player's save as a PvP opponent, read as the client reads it before a battle: the
// received text unpacked within its caps (or taken as a plain save text), parsed into its table of
// kinds, each opponent kind checked by its own store and only then loaded. The managers are the
// game's own with the data tables loaded (save_blob_world.h). Faults: a crash or a sanitizer
// report, a refused save after which an opponent store holds anything but a new player's state,
// or a player's own store changed by any input.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "fuzz/save_blob_world.h"
#include "src/features/pvp/enemy_save_reader.h"

namespace {

save_blob_world::state_bytes enemy_state(save_blob_world& io_world) {
  save_blob_world::state_bytes out;
  for (auto k : io_world.mgr->index_enemy_list()) out[k] = io_world.mgr->get_item_enemy(k)->save_to_data();
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static save_blob_world world;
  static const save_blob_world::state_bytes own = world.state();
  static const save_blob_world::state_bytes empty_enemy = [] {
    world.mgr->reset_all_enemy();
    return enemy_state(world);
  }();
  world.forget_log();
  const bool loaded = ns_pvp::load_enemy_save(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!loaded && enemy_state(world) != empty_enemy) {
    std::fprintf(stderr, "enemy_save_fuzz: a refused save left an opponent store filled\n");
    std::abort();
  }
  if (world.state() != own) {
    std::fprintf(stderr, "enemy_save_fuzz: the opponent's save changed the player's own stores\n");
    std::abort();
  }
  world.mgr->reset_all_enemy();
  world.app->step();
  return 0;
}
