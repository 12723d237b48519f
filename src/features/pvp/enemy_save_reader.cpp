/*
 * Turns a received opponent save into filled opponent stores. enemy_save_text first unpacks the
 * text; load_enemy_save then parses it into a table, lets the stores check their parts and loads
 * them in a second pass, reporting a refusal as false with a reason.
 */
#include "src/features/pvp/enemy_save_reader.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/codec/base64.h"
#include "engine/codec/gzip.h"
#include "src/services/save/save_data_interface.h"
#include "src/services/save/save_data_mgr.h"
#include "src/services/save/util_server.h"

namespace ns_pvp {

namespace {

constexpr std::uint8_t GZIP_ID1 = 0x1f;
constexpr std::uint8_t GZIP_ID2 = 0x8b;

// Returns false in every case, so a caller can set the reason and leave in one statement; a null
// out_reason is allowed.
bool fail(std::string* out_reason, const char* in_reason) {
  if (out_reason) *out_reason = in_reason;
  return false;
}

}  // namespace

std::string enemy_save_text(std::string_view in_received) {
  if (in_received.empty() || in_received.size() > enemy_save_limits::MAX_RECEIVED_BYTES) return {};
  // The travelling form: a length, then a gzip member. Anything else is taken as the save text,
  // which the table reader decodes itself: only a text whose first six bytes (eight characters)
  // say so is decoded here.
  std::optional<std::vector<std::uint8_t>> bytes;
  // Eight base64 characters give six bytes: the four of the length and the two that mark gzip.
  // This settles the form without decoding the whole text.
  const auto head = engine::codec::base64::decode(in_received.substr(0, 8));
  if (head && head->size() >= 6 && (*head)[4] == GZIP_ID1 && (*head)[5] == GZIP_ID2) {
    bytes = engine::codec::base64::decode(in_received);
  }
  if (!bytes) {
    if (in_received.size() > enemy_save_limits::MAX_UNPACKED_BYTES) return {};
    return std::string(in_received);
  }
  std::uint32_t u = 0;
  // Goes from the highest byte down: 10 27 00 00 gives 0x2710, which is 10000.
  for (int k = 3; k >= 0; --k) u = (u << 8) | (*bytes)[static_cast<std::size_t>(k)];
  const auto n = static_cast<std::int32_t>(u);
  if (n <= 0 || static_cast<std::size_t>(n) > enemy_save_limits::MAX_UNPACKED_BYTES) return {};
  // Cannot underflow: the head test has already found at least six bytes.
  const std::span<const std::uint8_t> body(bytes->data() + 4, bytes->size() - 4);
  const auto plain = engine::codec::gzip::decompress(body, static_cast<std::size_t>(n));
  if (!plain || plain->size() != static_cast<std::size_t>(n)) return {};
  return std::string(plain->begin(), plain->end());
}

bool load_enemy_save(std::string_view in_received, std::string* out_reason) {
  using ns_save_data::save_data_mgr;
  save_data_mgr* saves = save_data_mgr::instance();
  if (!saves) return fail(out_reason, enemy_save_refusal::NO_SAVE_MANAGER);
  saves->reset_all_enemy();
  const std::string text = enemy_save_text(in_received);
  if (text.empty()) return fail(out_reason, enemy_save_refusal::NOT_A_SAVE_TEXT);
  const auto table = ns_save_data::util_server::parse_save_text(text);
  if (!table) return fail(out_reason, enemy_save_refusal::UNREADABLE_TABLE);

  // The pointers in bytes point into table, which therefore has to outlive both loops.
  struct step {
    ns_save_data::save_data_interface* store;
    const std::vector<std::uint8_t>* bytes;
  };
  std::vector<step> steps;
  for (const auto kind : saves->index_enemy_list()) {
    const std::vector<std::uint8_t>* bytes = table->find(kind);
    // An absent or empty kind is skipped, not refused.
    if (!bytes || bytes->empty()) continue;
    ns_save_data::save_data_interface* store = saves->get_item_enemy(kind);
    if (!store) continue;
    if (!store->check_data(*bytes)) return fail(out_reason, enemy_save_refusal::LAYOUT_NOT_READ);
    steps.push_back({store, bytes});
  }
  if (steps.empty()) return fail(out_reason, enemy_save_refusal::NO_TEAM);
  for (const step& s : steps) {
    if (!s.store->load_from_data(*s.bytes, false)) {
      // Stores earlier in the list may already be loaded, so all are emptied again.
      saves->reset_all_enemy();
      return fail(out_reason, enemy_save_refusal::REFUSED_WHILE_LOADING);
    }
  }
  return true;
}

}  // namespace ns_pvp
