// shop_templates: the object templates of the shop screen: the popup with its seven tabs, the
// gacha tab's page and the tabs' red dots. The folder's registration adds them. The selling pages
// (packages, special products, star stones, the mileage, items and the event shop) are made under
// the same "contents" by shop_tab_templates.
#pragma once

namespace engine {
class game_object;
}  // namespace engine

class shop_templates {
 public:
  static constexpr const char* TAG = "shop_templates";

  // The popup, registered by index.
  static void build_manage(engine::game_object& root);
};
