// ns_property::property_data: one row of the element table "data/property": the element, its name
// (key and text), the file name of its symbol template, and the elements it is strong and weak
// against (NONE for none). Read-only once the table holds it, except for the name a language
// change renews.
#pragma once

#include <string>

#include "src/model/battle/rules/property/json_data.h"
#include "src/model/battle/rules/property_enum.h"

namespace ns_property {

class property_data {
 public:
  static constexpr const char* TAG = "ns_property.property_data";

  property_data() = default;
  explicit property_data(const json_data& in_data) { load(&in_data); }

  // Copies the record and reads the name's text; false for none (nothing changes).
  bool load(const json_data* in_data);
  // The name from its key in the current language; true.
  bool reset_str();

  property_enum::index index() const { return index_; }
  const std::string& name() const { return name_; }
  const std::string& name_lang() const { return name_lang_; }
  // The {0} of "prefab/property/{0}".
  const std::string& filename() const { return filename_; }
  property_enum::index strong_index() const { return strong_index_; }
  property_enum::index weak_index() const { return weak_index_; }

 private:
  property_enum::index index_ = property_enum::index::NONE;
  std::string name_;
  std::string name_lang_;
  std::string filename_;
  property_enum::index strong_index_ = property_enum::index::NONE;
  property_enum::index weak_index_ = property_enum::index::NONE;
};

}  // namespace ns_property
