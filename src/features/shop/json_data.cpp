/*
 * One macro line supplies both JSON conversions, keyed by member name.
 */
#include "src/features/shop/json_data.h"

#include "src/framework/core/json_row.h"

namespace ns_shop {

TW_JSON_ROW(json_data, i, cg, g_t, c, v, b_c)

}  // namespace ns_shop
