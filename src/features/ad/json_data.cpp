/*
 * Defines the JSON conversions for an advert row's four fields.
 */
#include "src/features/ad/json_data.h"

#include "src/framework/core/json_row.h"

namespace ns_ad {

TW_JSON_ROW(json_data, i, c, ct, v)

}  // namespace ns_ad
