// ns_save_data::util_record: reads the brief record of a save text (the base64 text of the kind
// table, layer 4 of the server blob) without applying it: each kind the brief needs is read
// through the serializer's reader, which treats the text as hostile. Stateless.
#pragma once

#include <memory>
#include <string_view>

#include "src/services/save/record_brief_data.h"
#include "src/services/save/util_server.h"

namespace ns_save_data {

class util_record {
 public:
  static constexpr const char* TAG = "ns_save_data.util_record";

  // The brief of a save text; null for an empty text, text that is not a kind table, or a table
  // without kinds. A kind whose record does not read fills nothing and is listed in the brief's
  // unread_kinds; sums and counts beyond their field's range are held at its limits.
  static std::shared_ptr<ns_record::record_brief_data> make_record_data(std::string_view in_str);
  // The brief of a save text's kind table already read; null for a table without kinds.
  static std::shared_ptr<ns_record::record_brief_data> make_record_data(const util_server::blob_table& in_table);
};

}  // namespace ns_save_data
