/*
 * Maps source paths to layers and finds quoted includes that climb to a higher one. load_table
 * fills the folder prefixes, layer_of tries its fixed rules before those prefixes, and check_tree
 * asks layer_of about both ends of an include and compares the enum values. Load the table first:
 * with no prefixes, ordinary src/ folders come out unknown and their includes of src/ or engine/
 * paths are reported.
 */
#include "tests/arch/include_layers.h"

#include <fstream>
#include <regex>
#include <sstream>

namespace tw_arch {

const char* layer_name(layer in_layer) {
  for (const layer_row& row : LAYERS) {
    if (row.value == in_layer) return row.name;
  }
  return "unknown";
}

// Leaves out_layer untouched on failure. "unknown" has no row in LAYERS, so a table cannot name
// it.
static bool parse_layer(const std::string& in_name, layer& out_layer) {
  for (const layer_row& row : LAYERS) {
    if (in_name == row.name) {
      out_layer = row.value;
      return true;
    }
  }
  return false;
}

bool include_layers::load_table(const std::filesystem::path& in_table, std::string& out_error) {
  std::ifstream in(in_table);
  if (!in) {
    out_error = "cannot read " + in_table.string();
    return false;
  }
  // Cleared only once the file is open: a failed open keeps the earlier prefixes, while a bad line
  // leaves just those read before it.
  prefixes_.clear();
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string name, prefix;
    words >> name >> prefix;
    // A line of blanks gets past the empty test above but yields no word.
    if (name.empty()) continue;
    layer l = layer::unknown;
    if (prefix.empty() || !parse_layer(name, l)) {
      out_error = in_table.string() + ":" + std::to_string(number) + ": not a layer line: " + line;
      return false;
    }
    prefixes_.emplace_back(prefix, l);
  }
  return true;
}

// A folder's registration ("src/features/trophy/trophy_registration.cpp") names its folder's state
// and views alike, so it belongs to the root wherever it stands.
static bool is_registration(const std::string& in_path) {
  static const std::regex name(R"(_registration\.(h|cpp)$)");
  return std::regex_search(in_path, name);
}

layer include_layers::layer_of(const std::string& in_path) const {
  if (in_path.rfind("engine/", 0) == 0) return layer::engine;
  if (in_path.rfind("src/", 0) != 0) return layer::unknown;
  // The operator console's folder is one layer, its views and registrations included.
  if (in_path.rfind("src/tools/operator/", 0) == 0) return layer::op_tool;
  if (is_registration(in_path)) return layer::root;
  if (in_path.find("/ui/") != std::string::npos) return layer::views;
  layer best = layer::unknown;
  std::size_t best_len = 0;
  for (const auto& [prefix, l] : prefixes_) {
    // The longest matching prefix wins, whatever the order of the table; of two equal ones the
    // first stays. With "src/a/" and "src/a/b/" listed, "src/a/b/c.h" takes the layer of the
    // second.
    if (in_path.rfind(prefix, 0) == 0 && prefix.size() > best_len) {
      best = l;
      best_len = prefix.size();
    }
  }
  return best;
}

std::vector<include_layers::violation> include_layers::check_tree(const std::filesystem::path& in_root) const {
  // The pattern itself contains a parenthesis followed by a quote, which would end a plain raw
  // string, hence the "re" delimiter.
  static const std::regex include_line(R"re(^\s*#\s*include\s*"([^"]+)")re");
  std::vector<violation> out;
  for (const char* top : {"engine", "src"}) {
    const std::filesystem::path dir = in_root / top;
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) continue;
    for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
      if (!it->is_regular_file()) continue;
      const auto ext = it->path().extension();
      if (ext != ".h" && ext != ".cpp") continue;
      const std::string rel = std::filesystem::relative(it->path(), in_root).generic_string();
      const layer from = layer_of(rel);
      std::ifstream in(it->path());
      std::string line;
      int number = 0;
      while (std::getline(in, line)) {
        ++number;
        std::smatch m;
        if (!std::regex_search(line, m, include_line)) continue;
        const std::string included = m[1];
        const layer to = layer_of(included);
        // Includes outside engine/ and src/ (system and library headers in quotes) do not count.
        if (to == layer::unknown && included.rfind("src/", 0) != 0) continue;
        // Unknown is tested by itself because its value, 99, would let an unknown file include
        // anything: engine (0) is not greater than 99. Otherwise features (4) including root (6)
        // is reported, and root including views (5) or its own layer passes.
        if (from == layer::unknown || to == layer::unknown || static_cast<int>(to) > static_cast<int>(from)) {
          out.push_back({rel, number, included, from, to});
        }
      }
    }
  }
  return out;
}

}  // namespace tw_arch
