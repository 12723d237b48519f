/*
 * Writes either a single amount or a range, collapsing equal bounds: 3 and 5 give "3~5", while 4
 * and 4 give just "4".
 */
#include "src/model/player/ui/goods/slot2.h"

#include <string>

#include "src/services/game/lang_mgr.h"

namespace ns_goods {

bool slot2::set_value(int in_value) { return set_value(std::to_string(in_value)); }

bool slot2::set_value(int in_value_min, int in_value_max) {
  if (in_value_min == in_value_max) return set_value(in_value_min);
  std::string text = lang_mgr::fill_placeholder("{0}~{1}", 0, std::to_string(in_value_min));
  return set_value(lang_mgr::fill_placeholder(std::move(text), 1, std::to_string(in_value_max)));
}

}  // namespace ns_goods
