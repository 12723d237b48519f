// ns_buff_bless::buff_bless_enum: the blessings (the gold blessing GOLDY is the only one) and the
// gold blessing's constants: where on level 1 it starts to count, and its ratio by the furthest
// chapter reached on level 1.
#pragma once

namespace ns_buff_bless {

class buff_bless_enum {
 public:
  enum class index : int {
    NONE = -1,
    GOLDY = 0,
    END = 1,
  };

  // Stages of chapter 1 on level 1: the blessing counts from stage 11, once stage 10 is cleared.
  static constexpr int BUFF_GOLDY_ENABLE_STAGE = 11;
  static constexpr int BUFF_GOLDY_ENABLE_STAGE_CLEAR = 10;
  static constexpr float BUFF_GOLDY_RATIO_CHAPTER_1 = 1.0f;
  static constexpr float BUFF_GOLDY_RATIO_CHAPTER_2 = 0.8f;
  static constexpr float BUFF_GOLDY_RATIO_CHAPTER_3 = 0.6f;
  static constexpr float BUFF_GOLDY_RATIO_CHAPTER_4 = 0.4f;
  static constexpr float BUFF_GOLDY_RATIO_CHAPTER_5 = 0.2f;
  // From chapter 6 on.
  static constexpr float BUFF_GOLDY_RATIO = 0.1f;
};

}  // namespace ns_buff_bless
