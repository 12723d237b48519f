#include "tests/arch/class_index.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>
#include <tuple>
#include <vector>

namespace tw_arch {

namespace {

struct entry {
  std::string name;  // namespace-qualified
  std::string file;
};

// Classes at namespace level only: a declaration that starts its line (no indentation) and opens a
// body or a base list, inside the namespaces opened so far. Types of an anonymous namespace are
// private to the files that include their header, and a nested class defined outside its class
// (`struct outer::inner {`) belongs to the outer one: neither is listed.
void scan_header(const std::filesystem::path& in_file, const std::string& in_rel, std::vector<entry>& out) {
  static const std::regex ns_open(R"(^namespace\s*([A-Za-z_][A-Za-z0-9_:]*)?\s*\{)");
  static const std::regex ns_close(R"(^\}\s*//\s*namespace)");
  static const std::regex decl(
      R"(^(?:template\s*<[^>]*>\s*)?(?:class|struct)\s+([A-Za-z_][A-Za-z0-9_]*)(?:\s+final)?\s*(?:\{|:(?!:)))");
  std::ifstream in(in_file);
  std::vector<std::string> namespaces;  // "" for an anonymous one
  std::string line;
  while (std::getline(in, line)) {
    std::smatch m;
    if (std::regex_search(line, m, ns_open)) {
      namespaces.push_back(m[1]);
    } else if (std::regex_search(line, ns_close)) {
      if (!namespaces.empty()) namespaces.pop_back();
    } else if (std::regex_search(line, m, decl) &&
               std::find(namespaces.begin(), namespaces.end(), std::string()) == namespaces.end()) {
      std::string name;
      for (const auto& n : namespaces) name += n + "::";
      out.push_back({name + m[1].str(), in_rel});
    }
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
