// name_sub_type_of: the particle type of a word by the sound it ends on, in the types the
// particle pairs of util_lang take: 1 after a vowel, 0 after a consonant. For a name that no
// table row gives a type: a word ending in a Hangul syllable without a final consonant, or in a
// digit read with a vowel ending (as util_lang reads numbers), takes 1; a final consonant, any
// other character and the empty word take 0. Trailing spaces are passed over.
#pragma once

#include <string_view>

int name_sub_type_of(std::string_view in_word);
