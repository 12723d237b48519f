// ns_ad::local_data: the advert table "data/ad" (label "ad data"), rows keyed by their position;
// every row is kept. Lazy process-wide singleton, main thread only.
#pragma once

#include "src/features/ad/ad_data.h"
#include "src/features/ad/json_data.h"
#include "src/framework/core/local_data_abstract.h"

namespace ns_ad {

class local_data : public local_json_data::local_data_abstract<ad_data, json_data> {
 public:
  static constexpr const char* TAG = "ad data";
  static constexpr const char* FILENAME = "data/ad";

  static local_data& instance();

  data_ptr make_data(const json_ptr& in_data) override;
  // The first row, in table order, of that kind; null for NONE or a kind without a row.
  data_ptr get_data_using_type(ad_enum::index in_type) const;

 private:
  local_data() : local_data_abstract(TAG, FILENAME) {}
};

}  // namespace ns_ad
