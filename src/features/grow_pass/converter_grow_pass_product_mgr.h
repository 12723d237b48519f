// converter_grow_pass_product_mgr: the catalogue product of a growth-pass track, and the track of a product.
#pragma once

#include <string>

#include "src/framework/core/converter_abstract.h"
#include "src/features/grow_pass/grow_pass_enum.h"

// Fills a two-way table once, when the first instance() call runs the constructor, and answers
// lookups in both directions from it. TYPE_3, for example, pairs with "grow_pass3". Existence is
// checked before each lookup, so an unknown id gives NONE, and NONE or END gives an empty string.
class converter_grow_pass_product_mgr final
    : public converter_abstract<ns_grow_pass::grow_pass_enum::type, std::string> {
 public:
  static converter_grow_pass_product_mgr& instance() {
    static converter_grow_pass_product_mgr instance_;
    return instance_;
  }

  ns_grow_pass::grow_pass_enum::type get_grow_pass_type(const std::string& in_product_id) const {
    return is_exist_type1(in_product_id) ? get_type1(in_product_id) : ns_grow_pass::grow_pass_enum::type::NONE;
  }
  std::string get_product_id(ns_grow_pass::grow_pass_enum::type in_grow_pass_type) const {
    return is_exist_type2(in_grow_pass_type) ? get_type2(in_grow_pass_type) : "";
  }

 protected:
  void init() override {
    converter_abstract::init();
    // "grow_pass1" ... "grow_pass15", in ascending order.
    for (int n = 1; n <= 15; ++n) {
      // A track added to the enum needs the loop's upper bound raised too, or its product id stays
      // empty and have_pass stays false for it.
      init_internal(static_cast<ns_grow_pass::grow_pass_enum::type>(n), "grow_pass" + std::to_string(n));
    }
  }

 private:
  converter_grow_pass_product_mgr() { init(); }
};
