// A save downloaded from the server, read as the client reads it, whole: the received text
// decompressed (or taken as a plain save text), parsed into its table of kinds, the brief the
// recency tests read from it, and the load that checks every kind with its own manager before
// it applies any and rolls the applied ones back when one refuses late. The managers are the
// game's own with the data tables loaded (save_blob_world.h); no server is involved, and every
// input starts from a new player's state. Faults: a crash or a sanitizer report, or a refused
// load after which any kind's state differs from before.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/save_blob_world.h"
#include "src/services/save/util_record.h"
#include "src/services/save/util_server.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static save_blob_world world;
  world.forget_log();
  const std::string text =
      ns_save_data::util_server::to_save_text(std::string_view(reinterpret_cast<const char*>(data), size));
  // What the recency tests read, as the upload gate reads it: the table, then each kind's record
  // by its own type. Only a text that parses as a table reaches the kinds.
  const auto parsed = ns_save_data::util_server::parse_save_text(text);
  if (parsed) (void)ns_save_data::util_record::make_record_data(*parsed);
  const bool table = parsed != nullptr;
  const save_blob_world::state_bytes before = table ? world.state() : save_blob_world::state_bytes{};
  if (ns_save_data::util_server::load_from_server(*world.mgr, text)) {
    world.mgr->reset_all();
  } else if (table && world.state() != before) {
    std::fprintf(stderr, "save_blob_fuzz: a refused load left the player's state changed\n");
    std::abort();
  }
  world.settle();
  return 0;
}
