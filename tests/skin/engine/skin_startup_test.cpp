// Start-up of the engine as the catalogue window does it, in a process of its own: nothing
// has been activated before.

#include "fifo_writer.h"
#include "skin_engine_fixture.h"
#include "temp_folder.h"

#include <QTest>

#include <filesystem>

namespace vellumo::skin::testing {
namespace {

TEST_F(SkinEngineTest, MainWindowIsSkinnedAtItsFirstActivationWithoutTheTimer) {
    StartSkin(*form, TestSkin());
    TSkinManage* manager = TSkinManage::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->Started(), 0);
    EXPECT_TRUE(manager->SkinningOn());
    EXPECT_FALSE(manager->TimerActive());
    form->show();
    form->activateWindow();
    TWinSkinForm* formSkin = WaitForSkin(*form);
    ASSERT_NE(formSkin, nullptr);
    EXPECT_EQ(manager->Started(), 1);
    EXPECT_EQ(formSkin->SkinData()->objectName(), "SkinData1");
    EXPECT_EQ(std::vector<QWidget*>{form.get()}, manager->Forms());
}

TEST_F(SkinEngineTest, TimerWaitsWhileNoSkinDataIsPendingAndStopsAfterItsRequest) {
    TSkinData& skinData = StartSkin(*form, TestSkin());
    ShowAndActivate(*form);
    ASSERT_NE(WaitForSkin(*form), nullptr);
    TSkinManage* manager = TSkinManage::Instance();
    ASSERT_NE(manager->Started(), 0);
    manager->RequestAction(SkinAction::NewSkin, 50, skinData);
    manager->SetPendingSkinData(nullptr);
    Pump(200);
    EXPECT_TRUE(manager->TimerActive());
    manager->SetPendingSkinData(&skinData);
    Pump(200);
    EXPECT_FALSE(manager->TimerActive());
}

TEST_F(SkinEngineTest, SkinStreamKeepsTheSkinFileBytes) {
    const Bytes skin = TestSkin();
    TSkinData skinData(form.get());
    skinData.SetReport(report);
    std::vector<uint8_t> stream = {
        static_cast<uint8_t>(skin.size()), static_cast<uint8_t>(skin.size() >> 8),
        static_cast<uint8_t>(skin.size() >> 16), static_cast<uint8_t>(skin.size() >> 24)};
    stream.insert(stream.end(), skin.begin(), skin.end());
    skinData.ReadSkinStream(stream);
    EXPECT_FALSE(skinData.Empty());
    EXPECT_EQ(skinData.WriteSkinStream(), stream);
    EXPECT_EQ(skinData.GetSkinStore(), "(none)");
    EXPECT_EQ(TSkinData::Version(), "2.68.9.07");
    EXPECT_EQ(skinData.Skin3rd().size(), 85u);
    EXPECT_EQ(skinData.DisableTag, 99);
    EXPECT_TRUE(skinData.MenuUpdate);
    EXPECT_EQ(skinData.SkinControls, TSkinControlTypes::Default());
    // A stream announcing more bytes than it holds is ignored.
    TSkinData other(form.get());
    other.ReadSkinStream(std::vector<uint8_t>{200, 0, 0, 0, 1, 2, 3});
    EXPECT_TRUE(other.Empty());
    // New bytes that are no skin leave the skin data empty, not the earlier skin in use.
    skinData.ReadSkinStream(std::vector<uint8_t>{3, 0, 0, 0, 1, 2, 3});
    EXPECT_TRUE(skinData.Empty());
}

TEST_F(SkinEngineTest, SkinDataOfItsOwnFormSkinsThatFormWhenLoaded) {
    StartSkin(*form, TestSkin());
    TestForm own;
    own.show();
    own.activateWindow();
    auto* skinData = new TSkinData(&own);
    skinData->SetReport(report);
    skinData->SkinFormtype = sfOnlyThisForm;
    skinData->SetSkinFile(SkinPath());
    skinData->Loaded();
    TWinSkinForm* formSkin = WaitForSkin(own);
    ASSERT_NE(formSkin, nullptr);
    EXPECT_EQ(formSkin->SkinData(), skinData);
    EXPECT_TRUE(TSkinManage::Instance()->SkinningOn());
    // Switching it off through the timer gives that form back.
    skinData->SetActive(true);
    skinData->SetActive(false);
    (void)QTest::qWaitFor([&] { return TSkinManage::Instance()->FormSkinOf(&own) == nullptr; },
                          2000);
    EXPECT_EQ(TSkinManage::Instance()->FormSkinOf(&own), nullptr);
    EXPECT_FALSE(own.windowFlags().testFlag(Qt::FramelessWindowHint));
}

// Only a regular file is read as the skin file: a FIFO named Skin.skn counts as no file
// (plain windows, nothing said) instead of blocking the start; a link to a skin file is
// read.
TEST_F(SkinEngineTest, OnlyARegularFileIsReadAsTheSkinFile) {
    const Bytes skin = TestSkin();
    const std::string skinBytes(skin.begin(), skin.end());
    const std::filesystem::path skinPath = SkinPath();
    {
        vellumo::testing::FifoWriter fifo(skinPath, skinBytes);
        TSkinData& skinData = StartSkin(*form, {});
        EXPECT_TRUE(skinData.Empty());
        form->show();
        form->activateWindow();
        Pump(300);
        EXPECT_EQ(TSkinManage::Instance()->FormSkinOf(form.get()), nullptr);
        EXPECT_TRUE(report.messages.empty());
        EXPECT_EQ(fifo.Readers(), 0);
    }
    std::filesystem::remove(skinPath);
    vellumo::testing::WriteFile(skinPath.parent_path() / "real.skn", skinBytes);
    std::filesystem::create_symlink("real.skn", skinPath);
    TSkinData linked(form.get());
    linked.SetReport(report);
    linked.SetSkinFile(skinPath);
    EXPECT_FALSE(linked.Empty());
}

// A skin file whose border lengths would make the frame painting read outside its images
// still skins the window at start-up: the lengths are cut to the images, and the window
// paints.
TEST_F(SkinEngineTest, BorderLengthsBeyondTheImagesStillSkinTheWindowAtStartUp) {
    StartSkin(*form, TestSkin("LeftTopHeight=-2147483648\nLeftBotHeight=-2147483648\n"
                              "RightTopHeight=2147483647\nTopTopHeight=2147483647\n"));
    form->show();
    form->activateWindow();
    TWinSkinForm* formSkin = WaitForSkin(*form);
    ASSERT_NE(formSkin, nullptr);
    const QImage shown = form->grab().toImage();
    EXPECT_EQ(shown.pixel(0, shown.height() / 2) & 0xFFFFFF, kActiveBorder);
}

} // namespace
} // namespace vellumo::skin::testing
