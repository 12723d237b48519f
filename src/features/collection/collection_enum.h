// ns_collection::collection_enum: the twelve account-wide collections.
#pragma once

namespace ns_collection {

class collection_enum {
 public:
  enum class index : int {
    NONE = -1,
    COLLECTION_0 = 0,
    COLLECTION_1 = 1,
    COLLECTION_2 = 2,
    COLLECTION_3 = 3,
    COLLECTION_4 = 4,
    COLLECTION_5 = 5,
    COLLECTION_6 = 6,
    COLLECTION_7 = 7,
    COLLECTION_8 = 8,
    COLLECTION_9 = 9,
    COLLECTION_10 = 10,
    COLLECTION_11 = 11,
    END = 12,
  };
};

// The binary form names the nested enum as its owner's member.
constexpr const char* nrbf_enum_name(collection_enum::index) { return "ns_collection.collection_enum+index"; }

}  // namespace ns_collection
