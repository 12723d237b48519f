// ns_option: the options screen's figures. A volume's per cent is its value times 100 rounded to
// the nearest whole number, a half going to the even neighbour (0.125 shows 12, 0.375 shows 38).
#pragma once

#include <cmath>

namespace ns_option {

inline int volume_percent(float in_value) { return static_cast<int>(std::nearbyint(static_cast<double>(in_value) * 100.0)); }

}  // namespace ns_option
