// The opening parameters of NEWBIE_BUFF_OVERVIEW (popup::with / params_of): nothing to pass; the
// overview reads the level-1 record itself.
#pragma once

namespace ns_newbie_buff::overview {

struct overview_params {};

}  // namespace ns_newbie_buff::overview
