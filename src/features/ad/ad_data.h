// ns_ad::ad_data: one row of the advert table: the kind, the watches allowed per advert period, the
// minutes of cooldown after each watch and the amount one watch pays (its meaning is the kind's).
#pragma once

#include "src/features/ad/ad_enum.h"

namespace ns_ad {

struct ad_data {
  ad_enum::index index = ad_enum::index::NONE;
  int max_count = -1;
  int cooltime = -1;
  int value = -1;

  // A row no watch could use: a figure below 1 (the table keeps it all the same).
  bool check_exception() const { return max_count < 1 || cooltime < 1 || value < 1; }
};

}  // namespace ns_ad
