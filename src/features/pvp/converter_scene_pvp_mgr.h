// converter_scene_pvp_mgr: the scene a PvP mode is played in, and the PvP mode of a scene.
#pragma once

#include "src/framework/core/converter_abstract.h"
#include "src/services/game/scene_enum.h"
#include "src/features/pvp/pvp_enum.h"

// A two-way table of scene and PvP mode: type1 is the scene and type2 the mode.
class converter_scene_pvp_mgr final : public converter_abstract<ns_scene::scene_enum::index, ns_pvp::pvp_enum::index> {
 public:
  static converter_scene_pvp_mgr& instance() {
    static converter_scene_pvp_mgr instance_;
    return instance_;
  }

  ns_scene::scene_enum::index get_scene_index(ns_pvp::pvp_enum::index in_pvp_index) const {
    // The existence test comes first, so a mode without a pair gives NONE.
    return is_exist_type1(in_pvp_index) ? get_type1(in_pvp_index) : ns_scene::scene_enum::index::NONE;
  }
  ns_pvp::pvp_enum::index get_pvp_index(ns_scene::scene_enum::index in_scene_index) const {
    return is_exist_type2(in_scene_index) ? get_type2(in_scene_index) : ns_pvp::pvp_enum::index::NONE;
  }

 protected:
  void init() override {
    converter_abstract::init();
    // A new mode needs its pair here; until then both lookups answer NONE for it.
    init_internal(ns_scene::scene_enum::index::PVP_BASIC, ns_pvp::pvp_enum::index::BASIC);
  }

 private:
  // Fills the table during construction, so instance() never hands out an empty one.
  converter_scene_pvp_mgr() { init(); }
};
