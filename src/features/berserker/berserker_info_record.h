// ns_berserker::berserker_info_record: the saved form of one owned berserker form (its index and
// level), and berserker_info_mgr_saved_data, the record of save kind BERSERKER: every owned form
// keyed by its index, through the forms' comparer, in the order bought. An earlier version wrote
// the index as an int and keyed the table by int; that form still reads. The live store converts
// to and from it when the berserker rules save; a save's brief record reads it.
#pragma once

#include <cstdint>
#include <tuple>

#include "engine/nrbf/field.h"
#include "src/model/battle/objects/berserker/berserker_enum.h"
#include "src/features/berserker/berserker_index_comparer.h"
#include "src/framework/core/saved_items.h"
#include "src/framework/core/serializer.h"

namespace ns_berserker {

// Index: the form's index as written (berserker_enum::index; an int in the earlier form).
template <class Index>
struct berserker_info_record_of {
  Index index = static_cast<Index>(-1);
  std::int64_t lv = 1;

  static berserker_info_record_of from_earlier(const berserker_info_record_of<std::int32_t>& in_earlier) {
    return {static_cast<Index>(in_earlier.index), in_earlier.lv};
  }

  static constexpr const char* nrbf_name = "ns_berserker.berserker_info";
  static constexpr auto nrbf_members() {
    using engine::nrbf::field;
    return std::make_tuple(field("index", &berserker_info_record_of::index),
                           field("lv", &berserker_info_record_of::lv));
  }
};
using berserker_info_record = berserker_info_record_of<berserker_enum::index>;

inline constexpr char berserker_info_mgr_saved_data_name[] = "ns_berserker.berserker_info_mgr+saved_data";
using berserker_info_mgr_saved_data =
    rekeyed_saved_items<berserker_info_record, berserker_info_mgr_saved_data_name, berserker_enum::index,
                        berserker_index_comparer, berserker_info_record_of<std::int32_t>>;

}  // namespace ns_berserker

// The record's codecs are built once, in berserker_info_mgr.cpp.
extern template struct serializer::record<ns_berserker::berserker_info_mgr_saved_data>;
