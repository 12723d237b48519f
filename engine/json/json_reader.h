// The seam over nlohmann-json: a parse that answers a result instead of throwing, with the
// reader's own message (position and reason) when the text is not JSON.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class json_reader {
 public:
  struct result {
    std::optional<nlohmann::json> value;  // empty when the text is not valid JSON
    std::string error;
  };
  static result parse(std::string_view in_text);
};

}  // namespace engine
