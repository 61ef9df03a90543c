#include "app/store_domain.h"

#include <gtest/gtest.h>

namespace vellumo {
namespace {

TEST(StoreDomainTest, IsTheHostWithoutSchemeOrPath) {
    EXPECT_EQ(StoreDomain("http://www.amazon.cn"), "www.amazon.cn");
    EXPECT_EQ(StoreDomain("http://127.0.0.1:18080"), "127.0.0.1:18080");
    EXPECT_EQ(StoreDomain("http://store.test/shop"), "store.test");
    EXPECT_EQ(StoreDomain("store.test"), "store.test");
}

} // namespace
} // namespace vellumo
