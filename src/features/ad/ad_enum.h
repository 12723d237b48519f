// ns_ad::ad_enum: the kinds of rewarded advert, the advert providers and the fixed cooldown of the
// offline reward's doubling.
#pragma once

#include "src/framework/core/enum_table.h"

namespace ns_ad {

class ad_enum {
 public:
  enum class index : int {
    NONE = -1,
    PICK_SOLDIER = 0,
    PICK_WEAPON = 1,
    PICK_ACC = 2,
    PICK_TROPHY = 3,
    STARSTONE = 4,
    OFFLINE_MODE_REWARD_2X = 100,
    END = 101,
  };

  // Who shows a video: the first provider, or the one asked while the first cannot serve.
  enum class ad_type : int {
    NONE = 0,
    FALLBACK_ADS = 1,
    PRIMARY_ADS = 2,
  };

  enum class watch_type : int {
    NONE = 0,
    VIDEO = 1,
  };

  // Seconds before the offline reward may be doubled again.
  static constexpr int OFFLINE_MODE_COOLTIME_SEC = 60;
};

// The kind's wire name in saved records.
constexpr const char* nrbf_enum_name(ad_enum::index) { return "ns_ad.ad_enum+index"; }

inline constexpr enum_table ad_index_names({
    TW_ENUM_ROW(ad_enum::index, NONE),
    TW_ENUM_ROW(ad_enum::index, PICK_SOLDIER),
    TW_ENUM_ROW(ad_enum::index, PICK_WEAPON),
    TW_ENUM_ROW(ad_enum::index, PICK_ACC),
    TW_ENUM_ROW(ad_enum::index, PICK_TROPHY),
    TW_ENUM_ROW(ad_enum::index, STARSTONE),
    TW_ENUM_ROW(ad_enum::index, OFFLINE_MODE_REWARD_2X),
    TW_ENUM_ROW(ad_enum::index, END),
});

inline constexpr enum_table ad_type_names({
    TW_ENUM_ROW(ad_enum::ad_type, NONE),
    TW_ENUM_ROW(ad_enum::ad_type, FALLBACK_ADS),
    TW_ENUM_ROW(ad_enum::ad_type, PRIMARY_ADS),
});

}  // namespace ns_ad
