#pragma once

#include "skin/engine/skin_manage.h"
#include "skin/engine/win_skin_data.h"
#include "skin/engine/win_skin_form.h"
#include "skin_builder.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace vellumo {

// A small form of our own: an edit, a push button and a plain frame.
class TestForm : public QWidget {
    Q_OBJECT

public:
    explicit TestForm(QWidget* parent = nullptr);

    QLineEdit* edit;
    QPushButton* button;
};

} // namespace vellumo

namespace vellumo::skin::testing {

// Colours of the test skin's border frames: frame 1 (active) and frame 2 (inactive).
inline constexpr QRgb kActiveBorder = 0x204060;
inline constexpr QRgb kInactiveBorder = 0x8090A0;

// The description and images of a small skin made by the tests: borders of 4 (left, right,
// bottom) and 28 (top) pixels, two frames each, with a magenta top-left corner pixel; a
// close button (Action 0, Align 1, Xcoord 30) and maximise and restore buttons. The lines of
// `personalityExtra` come first in [Personality] (so they win); `moreSections` follow.
Bytes TestSkin(const std::string& personalityExtra = "", const std::string& moreSections = "");

// Shows a window, activates it and waits until its skin has finished taking it over.
void ShowAndActivate(QWidget& window);
// Waits until the manager has skinned the window; null when it did not within a second.
TWinSkinForm* WaitForSkin(QWidget& window);
// Lets posted events and timers run for `ms` milliseconds.
void Pump(int ms);
// A press at `from`, a move by `by` with the button down, and the release there.
void DragBy(QWidget& window, QPoint from, QPoint by);
// The mouse moved to a point of the window, pressed and released there.
void ClickAt(QWidget& window, QPoint p);
QPoint CentreOf(const WinRect& r);

// A temporary program folder with a skin file in it, and the form's SkinData1 pointed at it.
class SkinEngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes `skin` as Skin.skn and starts `SkinData1` on `form` as the catalogue window does.
    TSkinData& StartSkin(QWidget& form, const Bytes& skin);
    std::string SkinPath() const;

    QTemporaryDir folder;
    RecordingReport report;
    std::unique_ptr<TestForm> form;
};

} // namespace vellumo::skin::testing
