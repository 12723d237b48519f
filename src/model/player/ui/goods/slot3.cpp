/*
 * Formats the held amount against the need and passes the text to the base's string overload,
 * which writes it to the widget.
 */
#include "src/model/player/ui/goods/slot3.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "src/services/game/lang_mgr.h"
#include "src/framework/core/util_mgr.h"
#include "src/model/player/goods_mgr.h"

namespace ns_goods {

bool slot3::set_value(int in_need) {
  const std::int64_t held = goods_mgr::instance().get_value(type(), index());
  const auto shown = static_cast<std::int32_t>(std::clamp<std::int64_t>(held, std::numeric_limits<std::int32_t>::min(),
                                                                        std::numeric_limits<std::int32_t>::max()));
  std::string owned = std::to_string(shown);
  // Tested on the clamped amount and before the slash is added, so only the held part turns red;
  // 200 of 200 stays plain.
  if (shown < in_need) owned = util_mgr::instance().str_color(owned, "#FF0000");
  std::string text = lang_mgr::fill_placeholder("{0}/{1}", 0, owned);
  return set_value(lang_mgr::fill_placeholder(std::move(text), 1, std::to_string(in_need)));
}

}  // namespace ns_goods
