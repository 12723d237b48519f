/*
 * Collects the marker comments of a source tree and turns them, with the list of unbuilt
 * subsystems, into one markdown text. make_least_forms_page calls find_least_forms for the first
 * table, then walks not_built::subsystems() for the sections below it. Nothing is written to disk
 * here and no state is kept between calls, so the same tree and list give the same text.
 */
#include "tests/arch/least_forms.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "src/main/not_built.h"

namespace tw_arch {

namespace {

constexpr const char* MARKER = "// least form:";

// Strips spaces only; a tab or a carriage return stays. For "  a b " first is 2 and last is 4, so
// three characters are kept. The npos test matters because substr throws when it starts past the
// end.
std::string trimmed(const std::string& in_text) {
  const auto first = in_text.find_first_not_of(' ');
  const auto last = in_text.find_last_not_of(' ');
  return first == std::string::npos ? std::string() : in_text.substr(first, last - first + 1);
}

template <class List, class Name>
std::string joined(const List& in_list, Name in_name) {
  std::string out;
  for (const auto& item : in_list) {
    // Each item adds at least its two backticks, so an empty out means the first item, even when a
    // name is empty.
    if (!out.empty()) out += ", ";
    out += "`" + std::string(in_name(item)) + "`";
  }
  return out;
}

}  // namespace

std::vector<least_form_marker> find_least_forms(const std::filesystem::path& in_root) {
  std::vector<least_form_marker> out;
  for (const char* top : {"engine", "src"}) {
    std::vector<std::filesystem::path> files;
    // The iterator throws when the folder is missing, so in_root must hold both engine and src,
    // even if one is empty.
    for (const auto& e : std::filesystem::recursive_directory_iterator(in_root / top)) {
      const auto ext = e.path().extension();
      if (e.is_regular_file() && (ext == ".h" || ext == ".cpp")) files.push_back(e.path());
    }
    // Directory order is unspecified; sorting keeps the page the same from one machine to the
    // next.
    std::sort(files.begin(), files.end());
    for (const auto& f : files) {
      std::ifstream in(f);
      std::string line;
      int number = 0;
      while (std::getline(in, line)) {
        ++number;
        const auto at = line.find(MARKER);
        // Only spaces may precede the marker. With "int f();  // least form: x" the trimmed prefix
        // is "int f();", so the line is skipped.
        if (at == std::string::npos || trimmed(line.substr(0, at)) != "") continue;
        // generic_string() writes forward slashes on every platform, which lets callers compare
        // the path with literals such as "src/x/a.h".
        out.push_back({std::filesystem::relative(f, in_root).generic_string(), number,
                       trimmed(line.substr(at + std::string(MARKER).size()))});
      }
    }
  }
  return out;
}

std::string make_least_forms_page(const std::filesystem::path& in_root) {
  std::ostringstream out;
  out << "# Least forms\n\n"
      << "Generated from the `// least form:` markers of engine/ and src/ and from `tenthwave::not_built`\n"
      << "(src/main/not_built.cpp). A least form is the part of a later subsystem that an earlier one\n"
      << "already calls, built as the least that call needs; its marker says what is missing. Regenerate\n"
      << "with `TW_UPDATE_DOCS=1 ./build/dev/tests/arch_tests --gtest_filter='LeastForms*'`; the\n"
      << "architecture tests fail while this file is out of date.\n\n"
      << "## Markers\n\n| file | what is missing |\n| --- | --- |\n";
  for (const least_form_marker& m : find_least_forms(in_root)) {
    // The line number stays off the page, so code added above a marker does not make the page out
    // of date.
    out << "| " << m.file << " | " << m.text << " |\n";
  }
  out << "\n## Not built yet\n\n"
      << "What the game names (a table of the load order, a save kind, a popup with a registry row) but\n"
      << "does not register yet, by the subsystem that brings it. The start-up test fails on anything\n"
      << "named and neither registered nor listed here, and on anything listed here that is registered.\n";
  for (const tenthwave::not_built::subsystem& s : tenthwave::not_built::subsystems()) {
    out << "\n### " << s.name << "\n\n";
    // An empty group gets no bullet; a subsystem with four empty groups still gets its heading.
    if (!s.tables.empty()) out << "- tables: " << joined(s.tables, [](const char* t) { return t; }) << "\n";
    if (!s.save_kinds.empty()) {
      out << "- save kinds: "
          << joined(s.save_kinds, [](auto k) { return ns_save_data::save_data_enum::name(k); }) << "\n";
    }
    if (!s.popups.empty()) {
      out << "- popups: " << joined(s.popups, [](auto p) { return ns_popup::popup_enum::name(p); }) << "\n";
    }
    if (!s.least_forms.empty()) {
      out << "- least forms it finishes: " << joined(s.least_forms, [](const char* f) { return f; }) << "\n";
    }
  }
  return out.str();
}

}  // namespace tw_arch
