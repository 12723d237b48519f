/*
 * Keeps the error sink in a function-local static, so it is built on first use, even by a call
 * during static initialisation.
 */
#include "src/core/serializer.h"

#include <cstdio>

namespace {

std::function<void(const std::string&)>& sink() {
  static std::function<void(const std::string&)> s;
  return s;
}

}  // namespace

void serializer::set_error_log(std::function<void(const std::string&)> in_sink) { sink() = std::move(in_sink); }

void serializer::log_error(const std::string& in_line) {
  if (sink()) {
    sink()(in_line);
  } else {
    std::fprintf(stderr, "%s\n", in_line.c_str());
  }
}
