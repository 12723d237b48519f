// TW_JSON_ROW(type, members...): the from_json and to_json that a JSON row's header declares
// (over <nlohmann/json_fwd.hpp>), defined in the row's source member by member: a key the row
// lacks keeps the member's default. The library's own mapping does the work; it is kept in a
// namespace of its own so that the declared pair are the only functions found for the row.
// TW_JSON_ROW_DERIVED(type, base, members...): the same for a row that extends another row: the
// base's keys through the base's own pair, then the row's members.
#pragma once

#include <nlohmann/json.hpp>

#define TW_JSON_ROW(Type, ...)                                                                        \
  namespace rows {                                                                                    \
  NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Type, __VA_ARGS__)                                  \
  }                                                                                                   \
  void from_json(const nlohmann::json& in_json, Type& out_data) { rows::from_json(in_json, out_data); } \
  void to_json(nlohmann::json& out_json, const Type& in_data) { rows::to_json(out_json, in_data); }

#define TW_JSON_ROW_DERIVED(Type, Base, ...)                                   \
  namespace rows {                                                             \
  NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Type, __VA_ARGS__)           \
  }                                                                            \
  void from_json(const nlohmann::json& in_json, Type& out_data) {              \
    from_json(in_json, static_cast<Base&>(out_data));                          \
    rows::from_json(in_json, out_data);                                        \
  }                                                                            \
  void to_json(nlohmann::json& out_json, const Type& in_data) {                \
    to_json(out_json, static_cast<const Base&>(in_data));                      \
    rows::to_json(out_json, in_data);                                          \
  }
