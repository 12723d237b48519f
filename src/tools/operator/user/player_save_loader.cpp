/*
 * Loads a save text in two passes. The first parses the table and has each store check its bytes,
 * collecting the kinds to apply; a refusal there leaves the stores untouched. The second resets
 * every store, then loads the collected kinds.
 */
#include "src/tools/operator/user/player_save_loader.h"

#include <vector>

#include "src/services/save/save_data_interface.h"
#include "src/services/save/save_data_mgr.h"
#include "src/services/save/util_server.h"

namespace ns_op_tool::user {

namespace {

bool fail(std::string* out_reason, const char* in_reason) {
  if (out_reason) *out_reason = in_reason;
  return false;
}

}  // namespace

bool load_player_save(std::string_view in_text, std::string* out_reason) {
  using ns_save_data::save_data_mgr;
  save_data_mgr* saves = save_data_mgr::instance();
  if (!saves) return fail(out_reason, "no save manager");
  // The limit works out to 11184824 bytes: 8388608 / 3 = 2796202, times 4, plus 16.
  if (in_text.empty() || in_text.size() > MAX_SAVE_TEXT_BYTES) return fail(out_reason, "no save text within the limits");
  const auto table = ns_save_data::util_server::parse_save_text(in_text);
  if (!table || table->count() == 0) return fail(out_reason, "unreadable save table");

  struct step {
    ns_save_data::save_data_interface* store;
    const std::vector<std::uint8_t>* bytes;
  };
  std::vector<step> steps;
  for (const auto kind : table->index_list()) {
    const std::vector<std::uint8_t>* bytes = table->find(kind);
    ns_save_data::save_data_interface* store = saves->get_item(kind);
    // Tested before the store, so an empty kind is skipped even if no store exists for it.
    if (!bytes || bytes->empty()) continue;
    if (!store) return fail(out_reason, "a kind this build does not know");
    if (!store->check_data(*bytes)) return fail(out_reason, "a kind in a layout this build does not read");
    steps.push_back({store, bytes});
  }
  if (steps.empty()) return fail(out_reason, "no kind to load");
  // Every kind starts from a new player's state: what the save does not hold is not the last
  // player's.
  saves->reset_all();
  for (const step& s : steps) {
    if (!s.store->load_from_data(*s.bytes, true)) {
      // Also wipes the kinds already loaded by this loop, leaving a new player's state instead of
      // half a save.
      saves->reset_all();
      return fail(out_reason, "a kind refused while loading");
    }
  }
  return true;
}

}  // namespace ns_op_tool::user
