// ns_ad::ad_enum: the kinds of rewarded advert.
#pragma once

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
};

}  // namespace ns_ad
