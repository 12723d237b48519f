// ns_berserker_equip::berserker_equip_mgr: the entry screens and the game-entry step use to equip
// a berserker form in a scene's set (util_equip), and the deferred refresh event the screens
// follow (the deck panels' form strip, ui/berserker_equip_list, redraws on it). Plain process-wide
// manager, main thread only.
#pragma once

#include <memory>

#include "src/framework/core/event.h"
#include "src/features/berserker_equip/util_equip.h"

namespace ns_berserker_equip {

class berserker_equip_mgr {
 public:
  static constexpr const char* TAG = "ns_berserker_equip.berserker_equip_mgr";
  using scene_index = ns_scene::scene_enum::index;
  using index = ns_berserker::berserker_enum::index;

  static berserker_equip_mgr& instance();
  // A fresh utility object.
  void init() { util_equip_ = std::make_unique<util_equip>(); }

  // scene, set.
  ns_custom::event<void(scene_index, int)> event_refresh;

  // The equip rule (util_equip::equip_set); false without the utility object.
  bool equip_set(scene_index in_scene_index, int in_set_index, index in_index, bool in_need_notice,
                 bool in_need_dispatch) {
    return util_equip_ ? util_equip_->equip_set(in_scene_index, in_set_index, in_index, in_need_notice,
                                                in_need_dispatch)
                       : false;
  }
  util_equip* equip_util() const { return util_equip_.get(); }
  // Raises refresh one frame later (a later request in the same frame replaces this one); false
  // when nobody listens.
  bool dispatch_refresh(scene_index in_scene_index, int in_set_index);

 private:
  berserker_equip_mgr() { init(); }

  std::unique_ptr<util_equip> util_equip_;
};

}  // namespace ns_berserker_equip
