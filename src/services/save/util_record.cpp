/*
 * Keeps one static table of part pointers, indexed by a kind's registry position, and builds
 * briefs through it. A save text is parsed into a kind table, and each kind's bytes go to the part
 * installed for it. The live brief skips the bytes and asks the installed parts directly. Until
 * install has run, both come out with no figures.
 */
#include "src/services/save/util_record.h"

#include <array>
#include <cstdint>
#include <string>

#include "src/framework/core/log_mgr.h"
#include "src/services/save/util_server.h"

namespace ns_save_data {

namespace {

using brief = ns_record::record_brief_data;
using kind = save_data_enum::type;

// The installed parts by registry position.
std::array<record_part*, save_data_enum::COUNT>& installed() {
  // The braces start every slot at null. The table does not own the parts, so they must outlive
  // their use here.
  static std::array<record_part*, save_data_enum::COUNT> parts{};
  return parts;
}

}  // namespace

void util_record::install(const std::vector<record_part*>& in_parts) {
  auto& parts = installed();
  parts.fill(nullptr);
  for (record_part* p : in_parts) {
    if (!p) continue;
    const int at = save_data_enum::registry_position(p->kind());
    if (at < 0) {
      log_mgr::instance().log_error(TAG, "install : a part of no save kind");
      continue;
    }
    // The table was emptied above, so a filled slot means this same list already gave that kind.
    if (parts[static_cast<std::size_t>(at)]) {
      log_mgr::instance().log_error(TAG, "install : a second part of " + save_data_enum::name(p->kind()));
      continue;
    }
    parts[static_cast<std::size_t>(at)] = p;
  }
}

const record_part* util_record::part(kind in_kind) {
  const int at = save_data_enum::registry_position(in_kind);
  return at < 0 ? nullptr : installed()[static_cast<std::size_t>(at)];
}

std::vector<record_part*> util_record::parts() {
  std::vector<record_part*> out;
  for (record_part* p : installed()) {
    if (p) out.push_back(p);
  }
  return out;
}

std::shared_ptr<brief> util_record::make_record_data(std::string_view in_str) {
  if (in_str.empty()) return nullptr;
  std::shared_ptr<util_server::blob_table> table = util_server::parse_save_text(in_str);
  return table ? make_record_data(*table) : nullptr;
}

std::shared_ptr<brief> util_record::make_record_data(const util_server::blob_table& in_table) {
  if (in_table.count() == 0) return nullptr;
  auto out = std::make_shared<brief>();
  for (kind k : in_table.index_list()) {
    const std::vector<std::uint8_t>* data = in_table.find(k);
    const record_part* p = part(k);
    // A kind with no bytes or no part is skipped silently; only a part's failed read marks the
    // kind as unread.
    if (!data || data->empty() || !p) continue;
    if (!p->read(*data, *out)) out->add_unread_kind(k);
  }
  return out;
}

std::shared_ptr<brief> util_record::make_live_record_data() {
  auto out = std::make_shared<brief>();
  for (const record_part* p : parts()) p->read_live(*out);
  return out;
}

}  // namespace ns_save_data
