// A form that keeps its outer size (platform/outer_size.h) holds the skin's frame inside that
// size: when the skin takes it over, when a new skin brings another frame, and when the skin
// is switched off and on again. Unskinned it has the frame the offscreen platform claims for
// every window that is not frameless (2 pixels); skinned it is frameless.

#include "platform/outer_size.h"
#include "skin_engine_fixture.h"

#include <QFile>
#include <QTest>
#include <QWindow>

namespace vellumo::skin::testing {
namespace {

constexpr QSize kOuter(400, 300);

bool Skinned(const QWidget& window) {
    return TSkinManage::Instance()->FormSkinOf(&window) != nullptr;
}

void WriteSkin(const std::string& path, const Bytes& skin) {
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char*>(skin.data()), static_cast<qint64>(skin.size()));
}

TEST_F(SkinEngineTest, FormKeepingItsOuterSizeHoldsTheFrameInside) {
    SetOuterSize(*form, kOuter);
    StartSkin(*form, TestSkin());
    ShowAndActivate(*form);
    ASSERT_NE(WaitForSkin(*form), nullptr);
    EXPECT_EQ(form->size(), kOuter);
    EXPECT_EQ(form->contentsMargins(), QMargins(4, 28, 4, 4));
    EXPECT_TRUE(form->windowHandle()->flags().testFlag(Qt::FramelessWindowHint));
}

TEST_F(SkinEngineTest, FormKeepsItsOuterSizeAcrossNewSkinsAndSwitchingOffAndOn) {
    SetOuterSize(*form, kOuter);
    TSkinData& skinData = StartSkin(*form, TestSkin());
    ShowAndActivate(*form);
    ASSERT_NE(WaitForSkin(*form), nullptr);

    bool changed = false;
    skinData.OnSkinChanged = [&](TSkinData&) { changed = true; };
    // Left and right borders of single frames: 8 pixels each.
    WriteSkin(SkinPath(), TestSkin("LeftFrame=1\r\nRightFrame=1\r\n"));
    skinData.SetSkinFile(SkinPath());
    ASSERT_TRUE(QTest::qWaitFor([&] { return changed; }, 2000));
    EXPECT_EQ(form->size(), kOuter);
    EXPECT_EQ(form->contentsMargins(), QMargins(8, 28, 8, 4));

    // The size a user gives the window is the outer size it keeps from then on.
    const QSize resized = kOuter + QSize(30, 20);
    form->resize(resized);
    skinData.SetActive(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Skinned(*form); }, 2000));
    EXPECT_EQ(form->frameGeometry().size(), resized);
    EXPECT_EQ(form->contentsMargins(), QMargins());
    EXPECT_FALSE(form->windowHandle()->flags().testFlag(Qt::FramelessWindowHint));

    skinData.SetActive(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Skinned(*form); }, 2000));
    ASSERT_NE(WaitForSkin(*form), nullptr);
    EXPECT_EQ(form->size(), resized);
    EXPECT_EQ(form->contentsMargins(), QMargins(8, 28, 8, 4));
}

} // namespace
} // namespace vellumo::skin::testing
