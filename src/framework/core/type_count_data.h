// A kind with a signed 64-bit amount: a goods kind and its amount, a stat and its total.
// Made empty it counts 1, not 0. Saved as the generic record type_count_data`1 closed over its
// kind's type.
#pragma once

#include <cstdint>
#include <tuple>

#include "engine/nrbf/field.h"
#include "src/framework/core/empty_value.h"

template <class Type>
class type_count_data {
 public:
  type_count_data() = default;
  type_count_data(Type in_type, std::int32_t in_count) : type_(in_type), count_(in_count) {}

  Type type() const { return type_; }
  void set_type(Type v) { type_ = v; }
  std::int64_t count() const { return count_; }
  void set_count(std::int64_t v) { count_ = v; }

  static constexpr const char* nrbf_name = "type_count_data`1";
  using nrbf_generic = std::tuple<Type>;
  static constexpr auto nrbf_members() {
    return std::make_tuple(engine::nrbf::field("type_", &type_count_data::type_),
                           engine::nrbf::field("count_", &type_count_data::count_));
  }

 private:
  Type type_ = empty_value<Type>();
  std::int64_t count_ = 1;
};
