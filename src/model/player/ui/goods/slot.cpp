/*
 * Colours a cost by comparing it with the held amount: holding 5 against a cost of 5 stays white,
 * holding 4 turns it red.
 */
#include "src/model/player/ui/goods/slot.h"

#include <string>

#include "src/model/player/goods_mgr.h"

namespace ns_goods {

bool slot::set_value(int in_value, bool in_is_mine) {
  const bool written = set_value(std::to_string(in_value));
  if (!in_is_mine) {
    const bool short_of = goods_mgr::instance().get_value(type(), index()) < in_value;
    set_text_color(short_of ? engine::color(1.0f, 0.0f, 0.0f, 1.0f) : engine::color(1.0f, 1.0f, 1.0f, 1.0f));
  }
  return written;
}

}  // namespace ns_goods
