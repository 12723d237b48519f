// ns_save_data::util_server: the server save text and its application to the player's own
// managers. The blob, from the inside out: each kind's bytes; a keyed table kind -> bytes in
// registry order; its binary stream; base64 of that (the save text); util_string.compress of
// the save text (what travels). No state beyond the flags of the upload being built.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "src/core/data_struct.h"
#include "src/player/save_data_enum.h"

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
};

}  // namespace ns_save_data
