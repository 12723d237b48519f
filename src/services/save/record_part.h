// ns_save_data::record_part: one save kind's part of the brief record (ns_record::record_brief_data):
// the kind's figures read out of a save text's bytes without applying them, the same figures of
// the live store, and the load test's progress test of the kind (whether a server copy holds
// progress the live store lacks). The owner of the kind registers its part (registrar::record_part);
// the registrar installs them into util_record, which reads the brief through them, and
// util_server's recency test asks them. Most kinds take a shape of record_part_shapes.h.
#pragma once

#include <cstdint>
#include <span>

#include "src/services/save/record_brief_data.h"
#include "src/services/save/save_data_enum.h"

namespace ns_save_data {

class record_part {
 public:
  using brief = ns_record::record_brief_data;
  using bytes = std::span<const std::uint8_t>;

  virtual ~record_part() = default;
  virtual save_data_enum::type kind() const = 0;
  // The kind's figures of its bytes in a save text, read through the serializer's reader (the
  // text is hostile); false, nothing filled, when the record does not read.
  virtual bool read(bytes in_bytes, brief& out) const = 0;
  // The same figures of the live store.
  virtual void read_live(brief& out) const = 0;
  // Whether the server copy's brief has progress of this kind that the live store lacks; false
  // for a kind whose figures the recency test compares on their own.
  virtual bool is_behind(const brief& in_server) const = 0;
};

}  // namespace ns_save_data
