// converter_armor_chapter_mgr: the armour that a chapter's stages reward, and the chapter that drops an armour.
#pragma once

#include "src/framework/core/converter_abstract.h"

class converter_armor_chapter_mgr final : public converter_abstract<int, int> {
 public:
  static converter_armor_chapter_mgr& instance() {
    static converter_armor_chapter_mgr instance_;
    return instance_;
  }

  int get_armor_index(int in_chapter) const { return is_exist_type1(in_chapter) ? get_type1(in_chapter) : -1; }
  int get_chapter(int in_armor_index) const { return is_exist_type2(in_armor_index) ? get_type2(in_armor_index) : -1; }

 protected:
  void init() override {
    converter_abstract::init();
    init_internal(62, 1);
    init_internal(69, 2);
    init_internal(63, 3);
    init_internal(65, 5);
    init_internal(60, 6);
    init_internal(64, 7);
    init_internal(61, 4);
    init_internal(68, 8);
    init_internal(67, 10);
    init_internal(70, 9);
    init_internal(66, 11);
  }

 private:
  converter_armor_chapter_mgr() { init(); }
};
