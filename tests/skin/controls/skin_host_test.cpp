/*
 * Attaches a skin control to a plain button and checks that the button's picture follows the
 * host's current skin at each paint. It goes back to the plain look when the host has no skin, is
 * skinned again when the skin returns, and is plain after Release.
 */
#include "bundled_skin_form.h"
#include "skin/controls/skin_control.h"
#include "skin/controls/skin_host.h"

#include <QPushButton>

namespace vellumo::skin::testing {
namespace {

// A host whose skin the test switches, as a window is reskinned or unskinned.
class SwitchableHost : public SkinHost {
public:
    const SkinData* CurrentSkin() const override { return skin; }
    const SkinData* skin = nullptr;
};

TEST_F(BundledSkinTest, AControlSkinPaintsWithTheSkinItsHostHasNow) {
    QPushButton button("Plain");
    button.resize(80, 24);
    const QImage unskinned = button.grab().toImage();
    SwitchableHost host;
    host.skin = &Skin();
    TSkinControl* skin = CreateSkinControl(SkinControlKind::Button, button, host);
    const QImage skinned = button.grab().toImage();
    EXPECT_NE(skinned, unskinned);

    // The control is not told of this; only the host's answer changes.
    host.skin = nullptr;
    EXPECT_EQ(button.grab().toImage(), unskinned);
    host.skin = &Skin();
    EXPECT_EQ(button.grab().toImage(), skinned);
    skin->Release();
    EXPECT_EQ(button.grab().toImage(), unskinned);
}

} // namespace
} // namespace vellumo::skin::testing
