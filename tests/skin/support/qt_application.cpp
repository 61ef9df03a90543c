// Every Qt test of the skin engine runs inside one QApplication (offscreen in the suite).

#include <QApplication>

#include <memory>

#include <gtest/gtest.h>

namespace {

class QtApplication : public testing::Environment {
public:
    void SetUp() override { app_ = std::make_unique<QApplication>(argc_, argv_); }
    void TearDown() override { app_.reset(); }

private:
    int argc_ = 1;
    char name_[16] = "skin-tests";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> app_;
};

const testing::Environment* const kApplication =
    testing::AddGlobalTestEnvironment(new QtApplication);

} // namespace
