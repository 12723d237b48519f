// ns_scene_credit::scene_credit_builder: the CREDIT scene: its camera, the credit scene on the
// scene's controller object, the popup layers, and the credits on a full-screen canvas whose tap
// goes back to the main stage: the game's name, the libraries it is built with and their licences.
#pragma once

#include <string_view>

namespace engine {
class app;
}

namespace ns_scene_credit {

class scene_credit_builder {
 public:
  static constexpr const char* CANVAS_NAME = "credit_canvas";
  static constexpr const char* TAP_NAME = "credit_tap";
  static constexpr std::string_view GAME_NAME = "tenthwave";

  // One credited library: its name and its licence.
  struct library {
    std::string_view name;
    std::string_view licence;
  };
  static constexpr library LIBRARIES[] = {
      {"SDL2", "zlib licence"},
      {"nlohmann JSON", "MIT licence"},
      {"cpp-httplib", "MIT licence"},
      {"libcurl", "curl licence"},
      {"SQLite", "public domain"},
      {"zlib", "zlib licence"},
      {"OpenSSL", "Apache License 2.0"},
      {"GoogleTest", "BSD 3-Clause licence"},
      {"Google Benchmark", "Apache License 2.0"},
  };

  // Replaces the CREDIT scene's builder.
  static void register_scene(engine::app& in_app);
};

}  // namespace ns_scene_credit
