// ns_collection::collection_info_record: the saved form of one held collection (its index, level
// and copies), and collection_info_mgr_saved_data, the record of save kind COLLECTION: every
// held collection keyed by its index, through the collections' comparer, in the order first
// received (an earlier version keyed it by int, and that form still reads). The live store
// converts to and from it when the collection rules save; a save's brief record reads it.
#pragma once

#include <cstdint>
#include <tuple>

#include "engine/nrbf/field.h"
#include "src/features/collection/collection_enum.h"
#include "src/features/collection/collection_index_comparer.h"
#include "src/framework/core/saved_items.h"
#include "src/framework/core/serializer.h"

namespace ns_collection {

struct collection_info_record {
  std::int32_t index = -1;
  std::int32_t lv = 0;
  std::int64_t count = 0;

  static constexpr const char* nrbf_name = "ns_collection.collection_info";
  static constexpr auto nrbf_members() {
    using engine::nrbf::field;
    return std::make_tuple(field("index", &collection_info_record::index), field("lv", &collection_info_record::lv),
                           field("count", &collection_info_record::count));
  }
};

inline constexpr char collection_info_mgr_saved_data_name[] = "ns_collection.collection_info_mgr+saved_data";
using collection_info_mgr_saved_data = rekeyed_saved_items<collection_info_record, collection_info_mgr_saved_data_name,
                                                           collection_enum::index, collection_index_comparer>;

}  // namespace ns_collection

// The record's codecs are built once, in collection_info_mgr.cpp.
extern template struct serializer::record<ns_collection::collection_info_mgr_saved_data>;
