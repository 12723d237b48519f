// btn_buy_brief: the cost button without a title.
#pragma once

#include "src/services/app/ui/btn/btn_buy_abstract.h"

class btn_buy_brief : public btn_buy_abstract {
 public:
  static constexpr const char* TAG = "btn_buy_brief";
};
