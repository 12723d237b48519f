/*
 * Fails while the class index page in docs differs from one freshly made from the headers.
 */
#include <gtest/gtest.h>

#include "tests/arch/class_index.h"
#include "tests/arch/generated_doc.h"

namespace {

TEST(ClassIndexTest, DocsIndexMatchesTheHeaders) {
  tw_arch::expect_doc_current("docs/class_index.md", tw_arch::make_class_index(TW_SOURCE_DIR), "ClassIndex*");
}

}  // namespace
