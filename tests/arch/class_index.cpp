#include "tests/arch/class_index.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>
#include <tuple>
#include <utility>
#include <vector>

namespace tw_arch {

namespace {

struct entry {
  std::string name;  // namespace-qualified
  std::string file;
};

// The line without its comment and the contents of its string and character literals, so that
// the braces left are the code's.
std::string code_of(const std::string& in_line) {
  std::string out;
  char quote = 0;
  for (std::size_t i = 0; i < in_line.size(); ++i) {
    const char c = in_line[i];
    if (quote) {
      if (c == '\\') {
        ++i;
      } else if (c == quote) {
        quote = 0;
      }
    } else if (c == '/' && i + 1 < in_line.size() && in_line[i + 1] == '/') {
      break;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else {
      out += c;
    }
  }
  return out;
}

// Classes at namespace level only: a declaration that starts its line (no indentation) and opens a
// body or a base list, inside the namespaces open there. A namespace ends where its braces close,
// however its closing line is written. Types of an anonymous namespace are private to the files
// that include their header, and a nested class defined outside its class (`struct outer::inner {`)
// belongs to the outer one: neither is listed.
void scan_header(const std::filesystem::path& in_file, const std::string& in_rel, std::vector<entry>& out) {
  static const std::regex ns_open(R"(^namespace\s*([A-Za-z_][A-Za-z0-9_:]*)?\s*\{)");
  static const std::regex decl(
      R"(^(?:template\s*<[^>]*>\s*)?(?:class|struct)\s+([A-Za-z_][A-Za-z0-9_]*)(?:\s+final)?\s*(?:\{|:(?!:)))");
  std::ifstream in(in_file);
  // each with the depth its brace opens from; "" for an anonymous one
  std::vector<std::pair<std::string, int>> namespaces;
  int depth = 0;
  std::string line;
  while (std::getline(in, line)) {
    std::smatch m;
    if (std::regex_search(line, m, ns_open)) {
      namespaces.emplace_back(m[1], depth);
    } else if (depth == static_cast<int>(namespaces.size()) && std::regex_search(line, m, decl) &&
               std::none_of(namespaces.begin(), namespaces.end(), [](const auto& n) { return n.first.empty(); })) {
      std::string name;
      for (const auto& n : namespaces) name += n.first + "::";
      out.push_back({name + m[1].str(), in_rel});
    }
    for (char c : code_of(line)) {
      if (c == '{') ++depth;
      if (c == '}') --depth;
    }
    while (!namespaces.empty() && depth <= namespaces.back().second) namespaces.pop_back();
  }
}

}  // namespace

std::string make_class_index(const std::filesystem::path& in_root) {
  std::vector<entry> entries;
  for (const char* top : {"engine", "src"}) {
    std::vector<std::filesystem::path> headers;
    for (const auto& e : std::filesystem::recursive_directory_iterator(in_root / top)) {
      if (e.is_regular_file() && e.path().extension() == ".h") headers.push_back(e.path());
    }
    std::sort(headers.begin(), headers.end());
    for (const auto& h : headers) scan_header(h, std::filesystem::relative(h, in_root).generic_string(), entries);
  }
  std::sort(entries.begin(), entries.end(),
            [](const entry& a, const entry& b) { return std::tie(a.name, a.file) < std::tie(b.name, b.file); });
  std::ostringstream out;
  out << "# Class index\n\n"
      << "Generated from the headers of engine/ and src/ (classes and structs at namespace level).\n"
      << "Regenerate with `TW_UPDATE_DOCS=1 ./build/dev/tests/arch_tests --gtest_filter='ClassIndex*'`;\n"
      << "the architecture tests fail while this file is out of date.\n\n"
      << "| class | file |\n| --- | --- |\n";
  for (const auto& e : entries) out << "| `" << e.name << "` | " << e.file << " |\n";
  return out.str();
}

}  // namespace tw_arch
