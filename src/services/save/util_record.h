// ns_save_data::util_record: the brief record (ns_record::record_brief_data) of a save text (the
// base64 text of the kind table, layer 4 of the server blob), read without applying it, and the
// same brief of the live stores. Each kind the brief holds is read by the kind's part
// (record_part), which its owner registers and the registrar installs here, one per kind; the
// text is treated as hostile. Main thread only.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "src/services/save/record_brief_data.h"
#include "src/services/save/record_part.h"
#include "src/services/save/util_server.h"

namespace ns_save_data {

class util_record {
 public:
  static constexpr const char* TAG = "ns_save_data.util_record";

  // The parts the registrar has, in place of those installed before; a kind given twice is a
  // programmer's mistake: an error line, the first kept.
  static void install(const std::vector<record_part*>& in_parts);
  // The installed part of a kind; null for a kind the brief does not read.
  static const record_part* part(save_data_enum::type in_kind);
  // The installed parts, in registry order.
  static std::vector<record_part*> parts();

  // The brief of a save text; null for an empty text, text that is not a kind table, or a table
  // without kinds. A kind whose record does not read fills nothing and is listed in the brief's
  // unread_kinds; sums and counts beyond their field's range are held at its limits.
  static std::shared_ptr<ns_record::record_brief_data> make_record_data(std::string_view in_str);
  // The brief of a save text's kind table already read; null for a table without kinds.
  static std::shared_ptr<ns_record::record_brief_data> make_record_data(const util_server::blob_table& in_table);
  // The brief of the live stores: each installed part's figures of its store.
  static std::shared_ptr<ns_record::record_brief_data> make_live_record_data();
};

}  // namespace ns_save_data
