// converter_scene_sort_type_mgr: the scene whose name labels a sort order.
#pragma once

#include "src/framework/core/converter_abstract.h"
#include "src/services/game/scene_enum.h"
#include "src/services/game/sort_enum.h"

class converter_scene_sort_type_mgr final
    : public converter_abstract<ns_scene::scene_enum::index, ns_sort::sort_enum::type> {
 public:
  static converter_scene_sort_type_mgr& instance() {
    static converter_scene_sort_type_mgr instance_;
    return instance_;
  }

  ns_scene::scene_enum::index get_scene_index(ns_sort::sort_enum::type in_sort_type) const {
    return is_exist_type1(in_sort_type) ? get_type1(in_sort_type) : ns_scene::scene_enum::index::NONE;
  }
  ns_sort::sort_enum::type get_sort_type(ns_scene::scene_enum::index in_scene_index) const {
    return is_exist_type2(in_scene_index) ? get_type2(in_scene_index) : ns_sort::sort_enum::type::NONE;
  }

 protected:
  void init() override {
    converter_abstract::init();
    init_internal(ns_scene::scene_enum::index::GAME, ns_sort::sort_enum::type::SCENE_GAME);
  }

 private:
  converter_scene_sort_type_mgr() { init(); }
};
