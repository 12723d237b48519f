#include "src/model/battle/scene_game/game_data.h"

#include <cmath>
#include <limits>

#include "src/model/battle/stage/stage_info_mgr.h"
#include "src/model/battle/stage/stage_mgr.h"
#include "src/services/game/game_info_mgr.h"

namespace ns_scene_game {

std::shared_ptr<game_data::number> game_data::clear_gold() const {
  const ns_stage::stage_info_mgr& place = ns_stage::stage_info_mgr::instance();
  std::shared_ptr<number> gold =
      ns_stage::stage_mgr::instance().get_gold(place.current_lv(), place.current_chapter(), place.current_stage());
  if (!gold) return nullptr;
  gold = std::make_shared<number>(*gold);
  const float ratio = game_info_mgr::instance().gold_add_ratio();
  if (std::fabs(ratio) > std::numeric_limits<float>::epsilon() * 8.0f) {
    gold->multiply(1.0f + ratio, true);
  }
  return gold;
}

}  // namespace ns_scene_game
