/*
 * Turns a boxed value, or a title and a message, into one line of text for the engine's debug log.
 * Boxed values go through text_of, which tries a fixed list of types in turn; titled lines are
 * joined first, and notices pass through as given.
 */
#include "src/framework/core/log_mgr.h"

#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/core/debug_log.h"

namespace {

std::string titled(std::string_view in_title, std::string_view in_msg) {
  std::string line(in_title);
  line += ": ";
  line += in_msg;
  return line;
}

template <class T>
bool append_as(const std::any& in_msg, std::string& out) {
  // The pointer form of any_cast gives null on a mismatch instead of throwing. Only the exact type
  // matches: a boxed unsigned is not read as int.
  const T* v = std::any_cast<T>(&in_msg);
  if (!v) return false;
  if constexpr (std::is_same_v<T, bool>) {
    out = *v ? "true" : "false";
  } else if constexpr (std::is_arithmetic_v<T>) {
    out = std::to_string(*v);
  } else if constexpr (std::is_pointer_v<T>) {
    // std::string must not be built from a null pointer.
    out = *v ? *v : "null";
  } else {
    out = std::string(*v);
  }
  return true;
}

}  // namespace

std::string log_mgr::text_of(const std::any& in_msg) {
  if (!in_msg.has_value()) return "null";
  std::string out;
  if (append_as<std::string>(in_msg, out) || append_as<std::string_view>(in_msg, out) ||
      append_as<const char*>(in_msg, out) || append_as<bool>(in_msg, out) || append_as<int>(in_msg, out) ||
      append_as<std::int64_t>(in_msg, out) || append_as<float>(in_msg, out) || append_as<double>(in_msg, out)) {
    return out;
  }
  // A type outside the list shows as its implementation-defined type name.
  return std::string("(") + in_msg.type().name() + ")";
}

void log_mgr::log(const std::any& in_msg) { engine::debug_log::log(text_of(in_msg)); }

void log_mgr::log(std::string_view in_title, std::string_view in_msg) {
  engine::debug_log::log(titled(in_title, in_msg));
}

void log_mgr::log_error(const std::any& in_msg) { engine::debug_log::log_error(text_of(in_msg)); }

void log_mgr::log_error(std::string_view in_title, std::string_view in_msg) {
  engine::debug_log::log_error(titled(in_title, in_msg));
}

void log_mgr::log_notice(std::string_view in_msg) { engine::debug_log::log_notice(in_msg); }
