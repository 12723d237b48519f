/*
 * Turns nlohmann-json's exceptions and a failed allocation into error text, leaving value empty in
 * both cases.
 */
#include "engine/json/json_reader.h"

namespace engine {

json_reader::result json_reader::parse(std::string_view in_text) {
  result r;
  try {
    r.value = nlohmann::json::parse(in_text.begin(), in_text.end());
  } catch (const nlohmann::json::exception& e) {
    r.error = e.what();
  } catch (const std::bad_alloc&) {
    r.error = "out of memory";
  }
  return r;
}

}  // namespace engine
