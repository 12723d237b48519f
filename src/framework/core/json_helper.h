// json_helper: reads (and can write) the one shape every table and language file shares,
// {"infos": [row, ...]}. Rows map through nlohmann-json's from_json/to_json of the row class
// (NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT keeps the row class's defaults for members a
// row omits). A text that is not JSON, or a row that does not fit its class, is a refusal
// (null) with the reason in last_error, naming the file; it never throws out of here.
// Shared instance, main thread only.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/json_reader.h"
#include "engine/resources/resources.h"
#include "src/framework/core/log_mgr.h"

class json_helper {
 public:
  static constexpr const char* TAG = "json_helper";

  template <class T>
  using rows = std::vector<std::shared_ptr<T>>;  // a JSON null row is a null element

  static json_helper& instance() {
    static json_helper helper;
    return helper;
  }

  // The rows of the text resource at the path; null for an empty path, a missing resource, or
  // a text from_json refuses.
  template <class T>
  std::optional<rows<T>> from_file(std::string_view in_file_name) {
    last_error_.clear();
    if (in_file_name.empty()) return std::nullopt;
    auto text = engine::resources::load_text(in_file_name);
    if (!text) return std::nullopt;
    return parse_rows<T>(*text, in_file_name);
  }

  // Null for an empty text, a text that is not JSON, no array member infos, or a row that
  // does not fit T.
  template <class T>
  std::optional<rows<T>> from_json(std::string_view in_json) {
    last_error_.clear();
    return parse_rows<T>(in_json, "json text");
  }

  // {"infos":[...]} of the rows; the empty string for no rows.
  template <class T>
  std::string to_json(const rows<T>& in_array) const {
    if (in_array.empty()) return std::string();
    nlohmann::json infos = nlohmann::json::array();
    for (const auto& row : in_array) {
      if (row) {
        infos.push_back(*row);
      } else {
        infos.push_back(nullptr);
      }
    }
    return nlohmann::json{{"infos", std::move(infos)}}.dump();
  }

  // Why the last from_file / from_json refused a text ("" when it did not, or when there was
  // simply nothing to read).
  const std::string& last_error() const { return last_error_; }

 private:
  json_helper() = default;

  template <class T>
  std::optional<rows<T>> parse_rows(std::string_view in_text, std::string_view in_source) {
    if (in_text.empty()) return std::nullopt;
    engine::json_reader::result parsed = engine::json_reader::parse(in_text);
    if (!parsed.value) {
      refuse(in_source, parsed.error);
      return std::nullopt;
    }
    const nlohmann::json& doc = *parsed.value;
    if (!doc.is_object()) return std::nullopt;
    auto infos = doc.find("infos");
    if (infos == doc.end() || !infos->is_array()) return std::nullopt;
    rows<T> out;
    out.reserve(infos->size());
    std::size_t index = 0;
    try {
      for (const nlohmann::json& row : *infos) {
        if (row.is_null()) {
          out.push_back(nullptr);
        } else {
          auto made = std::make_shared<T>();
          row.get_to(*made);
          out.push_back(std::move(made));
        }
        ++index;
      }
    } catch (const nlohmann::json::exception& e) {
      refuse(in_source, "row " + std::to_string(index) + ": " + e.what());
      return std::nullopt;
    }
    return out;
  }

  void refuse(std::string_view in_source, const std::string& in_reason) {
    last_error_ = std::string(in_source) + ": " + in_reason;
    log_mgr::instance().log_error(TAG, last_error_);
  }

  std::string last_error_;
};
