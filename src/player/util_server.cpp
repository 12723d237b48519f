/*
 * Builds the save text and the travelling blob from a table of per-kind bytes, and applies a save
 * text to the live managers. Applying takes three passes: check the kinds, snapshot their
 * managers, then load. No manager is loaded until the first two passes have succeeded.
 * load_from_server does not decompress, so a received blob goes through to_save_text first.
 */
#include "src/player/util_server.h"

#include <utility>

#include "engine/codec/base64.h"
#include "src/core/game/conf.h"
#include "src/core/log_mgr.h"
#include "src/core/serializer.h"
#include "src/core/util_string.h"
#include "src/player/save_data_mgr.h"

namespace ns_save_data {

std::string util_server::make_save_text(const blob_table& in_table) {
  return serializer::ObjectToStringSerialize(in_table);
}

std::string util_server::make_blob(const blob_table& in_table) {
  std::string text = make_save_text(in_table);
  if (text.empty()) return {};
  return util_string::instance().compress(text, BLOB_GZIP_LEVEL);
}

std::string util_server::to_save_text(std::string_view in_received) {
  // Input that fails to decompress, or decompresses to nothing, counts as plain text and is
  // returned as received.
  std::optional<std::string> plain = util_string::instance().decompress(in_received);
  if (plain && !plain->empty()) return std::move(*plain);
  return std::string(in_received);
}

std::shared_ptr<util_server::blob_table> util_server::parse_save_text(std::string_view in_str) {
  if (in_str.empty()) return nullptr;
  return serializer::Deserialize<blob_table>(in_str);
}

bool util_server::load_from_server(save_data_mgr& in_mgr, const std::string& in_str) {
  auto fail = [&] {
    save_data_mgr::show_error_notice("load_internal. load_from_server false");
    return false;
  };
  std::shared_ptr<blob_table> table = parse_save_text(in_str);
  if (!table || table->count() == 0) return fail();

  struct step {
    save_data_interface* item;
    const std::vector<std::uint8_t>* bytes;
    std::vector<std::uint8_t> before;
  };
  // The steps point into the table's own bytes, so the table must stay alive and unchanged until
  // the last load.
  std::vector<step> steps;
  for (save_data_enum::type kind : table->index_list()) {
    const std::vector<std::uint8_t>* bytes = table->find(kind);
    save_data_interface* item = in_mgr.get_item(kind);
    // A kind without bytes or without a manager is skipped; it does not fail the load.
    if (!bytes || bytes->empty() || !item) continue;
    if (!item->check_data(*bytes)) {
      log_mgr::instance().log_error(TAG, "load_from_server : unreadable kind " + save_data_enum::name(kind));
      return fail();
    }
    steps.push_back({item, bytes, {}});
  }
  // The live state of every kind about to change, so that a late refusal can be undone.
  for (step& s : steps) {
    s.before = s.item->save_to_data();
    // An empty snapshot leaves nothing to roll back to, so the load stops while no manager has
    // changed.
    if (s.before.empty()) return fail();
  }
  for (std::size_t i = 0; i < steps.size(); ++i) {
    if (!steps[i].item->load_from_data(*steps[i].bytes, true)) {
      // If step 2 refuses, steps 0 and 1 get their snapshots back.
      for (std::size_t j = 0; j < i; ++j) steps[j].item->load_from_data(steps[j].before, false);
      return fail();
    }
  }
  // With OP_TOOL the result stays in memory: neither save_all nor after_server_load runs.
  if (conf::OP_TOOL) return true;
  in_mgr.save_all();
  return save_data_mgr::after_server_load();
}

}  // namespace ns_save_data
