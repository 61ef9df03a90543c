#include "app/store_domain.h"

#include <gtest/gtest.h>

namespace vellumo {
namespace {

TEST(StoreDomainTest, IsTheHostWithoutSchemeOrPath) {
    EXPECT_EQ(StoreDomain("http://127.0.0.1"), "127.0.0.1");
    EXPECT_EQ(StoreDomain("http://127.0.0.1:18080"), "127.0.0.1:18080");
    EXPECT_EQ(StoreDomain("http://127.0.0.1:8001/shop"), "127.0.0.1:8001");
    EXPECT_EQ(StoreDomain("127.0.0.1:8001"), "127.0.0.1:8001");
}

} // namespace
} // namespace vellumo
