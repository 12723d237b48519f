// Another player's save as a PvP opponent, read as the client reads it before a battle: the
// received text unpacked within its caps (or taken as a plain save text), parsed into its table of
// kinds, each opponent kind checked by its own store and only then loaded. The managers are the
// game's own with the data tables loaded (save_blob_world.h), made once; the opponent stores keep
// what the last input loaded, as they do between two opponents in the game, and the reader empties
// them first. Faults: a crash or a sanitizer report, a refused save after which an opponent store
// holds anything but a new player's state, or a player's own store changed by any input.
//
// The stores are read back (every kind written out again) only after an input that reached them,
// one the reader refused before the stores were asked changed nothing in them beyond the emptying
// every input starts with: those are most inputs, and reading back every kind after each was most
// of an input's time.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "fuzz/save_blob_world.h"
#include "src/features/pvp/enemy_save_reader.h"

namespace {

save_blob_world::state_bytes enemy_state(save_blob_world& io_world) {
  save_blob_world::state_bytes out;
  for (auto k : io_world.mgr->index_enemy_list()) out[k] = io_world.mgr->get_item_enemy(k)->save_to_data();
  return out;
}

// Whether the reader refused the save before asking any store about it.
bool refused_before_the_stores(const std::string& in_reason) {
  using refusal = ns_pvp::enemy_save_refusal;
  for (const char* early : {refusal::NO_SAVE_MANAGER, refusal::NOT_A_SAVE_TEXT, refusal::UNREADABLE_TABLE}) {
    if (in_reason == early) return true;
  }
  return false;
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
  std::string reason;
  const bool loaded = ns_pvp::load_enemy_save(std::string_view(reinterpret_cast<const char*>(data), size), &reason);
  if (!loaded && reason.empty()) {
    std::fprintf(stderr, "enemy_save_fuzz: a refused save without a reason\n");
    std::abort();
  }
  if (loaded || !refused_before_the_stores(reason)) {
    if (!loaded && enemy_state(world) != empty_enemy) {
      std::fprintf(stderr, "enemy_save_fuzz: a refused save left an opponent store filled (%s)\n", reason.c_str());
      std::abort();
    }
    if (world.state() != own) {
      std::fprintf(stderr, "enemy_save_fuzz: the opponent's save changed the player's own stores\n");
      std::abort();
    }
  }
  // Frames, as the game runs after the answer, until what the load queued (a log line, a timer)
  // has gone: each input leaves the heap as it found it.
  world.settle();
  return 0;
}
