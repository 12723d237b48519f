// converter_goods_period_product_mgr: the catalogue product of a period-goods kind, and the kind of a product.
#pragma once

#include <string>

#include "src/framework/core/converter_abstract.h"
#include "src/features/goods_period/goods_period_enum.h"

// A two-way table between period kinds and catalogue ids, filled when the single instance is
// built. Both lookups test for an entry first, so an unknown key gives NONE or an empty string.
class converter_goods_period_product_mgr final
    : public converter_abstract<ns_goods_period::goods_period_enum::type, std::string> {
 public:
  static converter_goods_period_product_mgr& instance() {
    static converter_goods_period_product_mgr instance_;
    return instance_;
  }

  // The type1 calls take the second type and return the first: "period_flame" gives TYPE_2.
  ns_goods_period::goods_period_enum::type get_goods_period_type(const std::string& in_product_id) const {
    return is_exist_type1(in_product_id) ? get_type1(in_product_id) : ns_goods_period::goods_period_enum::type::NONE;
  }
  std::string get_product_id(ns_goods_period::goods_period_enum::type in_goods_period_type) const {
    return is_exist_type2(in_goods_period_type) ? get_type2(in_goods_period_type) : "";
  }

 protected:
  void init() override {
    converter_abstract::init();
    // A new kind needs its pair here, or goods_period_mgr::get_product returns null for it.
    init_internal(ns_goods_period::goods_period_enum::type::TYPE_1, "period_dwarf");
    init_internal(ns_goods_period::goods_period_enum::type::TYPE_2, "period_flame");
  }

 private:
  // The base is already built at this point, so init can add to its table.
  converter_goods_period_product_mgr() { init(); }
};
