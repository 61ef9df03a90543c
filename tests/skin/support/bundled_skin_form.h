#pragma once

#include "skin_engine_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace vellumo {

// A form holding one of every control the program's windows and dialogs contain.
class ControlsForm : public QWidget {
    Q_OBJECT

public:
    explicit ControlsForm(QWidget* parent = nullptr);

    QPushButton* ok; // the default button
    QPushButton* cancel;
    QCheckBox* check;
    QRadioButton* radio;
    QListWidget* list; // 300 lines, 200 x 150
    QLineEdit* edit;
    QComboBox* combo;
    QFrame* panel;
};

} // namespace vellumo

namespace vellumo::skin::testing {

// The skin bundled with the program, as built into the build folder.
Bytes BundledSkin();

// A shown and skinned ControlsForm in the bundled skin.
class BundledSkinTest : public SkinEngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    const SkinData& Skin() const { return skinData->Data(); }

    std::unique_ptr<ControlsForm> controls;
    TSkinData* skinData = nullptr;
};

} // namespace vellumo::skin::testing
