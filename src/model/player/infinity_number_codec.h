// The binary form of lib_infinity_number::infinity_number (members items_, a keyed table of
// group -> decimal, digit_ and digit_offset_value_), as saved goods carry it. Reading rebuilds
// the number through its own operations and refuses groups no real amount has. Included with
// serializer_codec.h where a record holding a number is instantiated.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/nrbf/binding.h"
#include "src/framework/core/infinity_number.h"
#include "src/framework/core/serializer_codec.h"
#include "src/framework/core/util_infinity_number.h"

namespace engine::nrbf {

struct infinity_number_record {
  data_struct<int, decimal> items_;
  std::int32_t digit_ = 10;
  decimal digit_offset_value_ = decimal(10000000000LL);
  static constexpr const char* nrbf_name = "lib_infinity_number.infinity_number";
  static constexpr auto nrbf_members() {
    return std::make_tuple(field("items_", &infinity_number_record::items_),
                           field("digit_", &infinity_number_record::digit_),
                           field("digit_offset_value_", &infinity_number_record::digit_offset_value_));
  }
};

template <>
struct codec<lib_infinity_number::infinity_number> : record_codec<infinity_number_record> {
  static value write(write_context& ctx, const lib_infinity_number::infinity_number& v) {
    return codec<infinity_number_record>::write(ctx, record_of(v));
  }
  // The record is made on the spot; the writer keeps it until its queued write is done.
  static void put(byte_writer& w, const lib_infinity_number::infinity_number& v) {
    auto r = std::make_shared<infinity_number_record>(record_of(v));
    codec<infinity_number_record>::put(w, *r);
    w.keep(std::move(r));
  }
  static infinity_number_record record_of(const lib_infinity_number::infinity_number& v) {
    infinity_number_record r;
    for (int k : v.index_list()) r.items_.add(k, v.get_value(k));
    r.digit_ = v.digit();
    // Saved records carry the base with one fraction digit ("10000000000.0"), as the records
    // written by other clients do; the value is the same either way.
    r.digit_offset_value_ = v.digit_offset_value();
    std::string t = r.digit_offset_value_.to_string();
    if (const auto dot = t.find('.'); dot != std::string::npos) {
      while (t.size() > dot + 2 && t.back() == '0') t.pop_back();
    } else {
      t += ".0";
    }
    if (auto scaled = decimal::parse(t)) r.digit_offset_value_ = *scaled;
    return r;
  }
  static bool read(read_context& ctx, const slot& v, lib_infinity_number::infinity_number& out) {
    infinity_number_record r;
    if (!codec<infinity_number_record>::read(ctx, v, r)) return false;
    if (r.items_.count() > lib_infinity_number::util_infinity_number::MAX_GROUP_COUNT)
      return ctx.fail("too many number groups");
    auto n = lib_infinity_number::infinity_number::with_digit(r.digit_);
    for (int k : r.items_.index_list()) {
      const decimal g = r.items_.get_item(k);
      if (k < 0 || k > lib_infinity_number::util_infinity_number::MAX_GROUP_INDEX || g < decimal(0))
        return ctx.fail("invalid number group");
      n.set_value(k, g);
    }
    n.refresh();
    out = n;
    return true;
  }
};

}  // namespace engine::nrbf
