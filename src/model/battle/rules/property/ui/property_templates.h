// property_templates: the object templates of the element views: the element overview popup and
// its row. The composition root registers them; the popup root is a full-screen dark background
// with the window inside, and the tabs sit under "contents" / "tab" of the root.
#pragma once

class property_templates {
 public:
  static constexpr const char* TAG = "property_templates";

  static constexpr const char* PROPERTY_OVERVIEW = "prefab/popup/property/property_overview";
  static constexpr const char* PROPERTY_OVERVIEW_ITEM = "prefab/popup/property/property_overview_item";

  static void register_all();
};
