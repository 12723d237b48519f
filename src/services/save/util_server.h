// ns_save_data::util_server: the server save text, its application to the player's own managers,
// and the recency test that decides which of the two copies is ahead. The blob, from the inside
// out: each kind's bytes; a keyed table kind -> bytes in registry order; its binary stream; base64
// of that (the save text); util_string.compress of the save text (what travels). The recency test
// compares the brief record of the server's text with that of the live stores in a fixed order
// of counters, then asks each kind's part. Stateless.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "src/framework/core/data_struct.h"
#include "src/framework/core/serializer.h"
#include "src/services/save/record_brief_data.h"
#include "src/services/save/save_data_enum.h"

namespace ns_save_data {

class save_data_mgr;

class util_server {
 public:
  static constexpr const char* TAG = "ns_save_data.util_server";
  // The blob's gzip level, chosen by measurement (bench/save_data_bench, BM_BlobGzipLevel): on
  // 36 kinds of 10 KB each millisecond spent going from level 1 to 5 saves some 4 KB, from 5 to
  // 6 some 0.3 KB; level 5 costs about half of zlib's default (6) for 2 % more bytes, and on the
  // kinds a new account holds today it is within 3 % of the smallest.
  static constexpr int BLOB_GZIP_LEVEL = 5;
  using blob_table = data_struct<save_data_enum::type, std::vector<std::uint8_t>>;

  // The save text (layer 4) of a table; empty when it cannot be serialised.
  static std::string make_save_text(const blob_table& in_table);
  // The travelling blob (layer 5) of a table; empty on failure.
  static std::string make_blob(const blob_table& in_table);
  // The save text carried by a received blob: decompressed, or the text itself when it is not
  // compressed (a server may hold the plain save text).
  static std::string to_save_text(std::string_view in_received);
  // The table of a save text; null for an empty text, text that is not base64, or a stream that
  // is not such a table.
  static std::shared_ptr<blob_table> parse_save_text(std::string_view in_str);

  // Applies a save text to the player's own managers, all or nothing: every kind with a manager
  // is checked first, and a kind that still fails while applying rolls the applied ones back.
  // On success every local file is written. False for an unreadable text or any bad kind.
  static bool load_from_server(save_data_mgr& in_mgr, const std::string& in_str);

  // --- recency ---

  // Which copy is ahead: the local state (CLIENT), the server's (SERVER) or neither (SAME).
  enum class recent_state : std::int32_t { CLIENT = 0, SERVER = 1, SAME = 2 };
  using brief = ns_record::record_brief_data;

  // The test of a server brief against the live stores (their brief, util_record): the login
  // counts (the server more than one ahead: SERVER; behind: CLIENT), then the monster hunts
  // (upload test only), the three normal pick counts and the level of hero DEVO, each larger side
  // winning. After that the upload test answers SAME and the load test asks every kind's part
  // for its progress test (record_part::is_behind): SERVER when one holds, else SAME. CLIENT for
  // a missing brief.
  static recent_state check_recent_state(const brief* in_server_record_data, std::int32_t in_login_count_server,
                                         bool in_is_for_load);
  // The upload gate: true when the upload must not happen, the session's server error raised.
  // An empty text (no server copy) or a copy without kinds lets it go ahead. A text this client cannot read, whole or
  // in part (a newer version's copy, a damaged one), is never overwritten: "[check_server_recent_for_save] server save
  // unreadable". A server copy ahead: "[check_server_recent_for_save] server recent". in_is_auto_save and
  // in_str_save_time_server are not read.
  static bool check_server_recent_for_save(const std::string& in_str, bool in_is_auto_save,
                                           std::int32_t in_login_count_server,
                                           const std::string& in_str_save_time_server);
  // The login's decision on a downloaded save text. SERVER: outside the login scene the text is
  // applied (its result); in the login scene a new player's state (no star stones, at the first
  // stage of level 1 with nothing beyond its first chapter) takes it at once and the login goes
  // on (true); anyone else is asked (the load confirmation). SAME: outside the login scene the
  // text is applied; in the login scene nothing is applied and the login goes on. CLIENT: the
  // load confirmation. A confirmation that cannot open raises the server error "[check_load]
  // server recent". False for an empty or unreadable text.
  static bool check_load(const std::string& in_str, std::int32_t in_login_count_server,
                         const std::string& in_str_save_time_server);
  // Opens SERVER_LOAD_CONFIRM with [brief, save text, save time text]; the popup manager's answer.
  static bool show_load_confirm_popup(const std::shared_ptr<brief>& in_record_data, const std::string& in_str_data,
                                      const std::string& in_str_save_time_server);
};

}  // namespace ns_save_data

// The record's codecs are built once, in util_server.cpp.
extern template struct serializer::record<ns_save_data::util_server::blob_table>;
