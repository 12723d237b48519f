// include_layers: reads the layer table (src/layers.txt) and checks every quoted include of the
// engine and the game against it: a file may include its own layer and the layers below it
// (engine < framework < services < model < features < views < root < operator), never one above. Used by the
// architecture tests over the real tree and over planted trees.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace tw_arch {

enum class layer { engine = 0, framework = 1, services = 2, model = 3, features = 4, views = 5, root = 6, op_tool = 7,
                   unknown = 99 };

// Every layer with its name in the table, lowest first.
struct layer_row {
  layer value;
  const char* name;
};
inline constexpr layer_row LAYERS[] = {{layer::engine, "engine"},     {layer::framework, "framework"},
                                       {layer::services, "services"}, {layer::model, "model"},
                                       {layer::features, "features"}, {layer::views, "views"},
                                       {layer::root, "root"},
                                       {layer::op_tool, "operator"}};

// The layer's name; "unknown" for one outside the table.
const char* layer_name(layer in_layer);

class include_layers {
 public:
  // Reads "<layer> <folder prefix>" lines; false (with the reason) for an unreadable table or an
  // unknown layer name.
  bool load_table(const std::filesystem::path& in_table, std::string& out_error);

  // The layer of a path relative to the source root ("src/services/app/popup/popup_mgr.h").
  layer layer_of(const std::string& in_relative_path) const;

  struct violation {
    std::string file;      // relative path of the including file
    int line = 0;
    std::string included;  // the included path
    layer from = layer::unknown;
    layer to = layer::unknown;
  };
  // Every upward include under engine/ and src/ of the source root.
  std::vector<violation> check_tree(const std::filesystem::path& in_root) const;

 private:
  std::vector<std::pair<std::string, layer>> prefixes_;
};

}  // namespace tw_arch
