/*
 * Builds ControlsForm and the BundledSkinTest fixture, which loads the bundled skin file, applies
 * it to the form and waits until the engine has skinned it. SetUp runs in a fixed order: base
 * setup, the form, StartSkin, showing it, then waiting. TearDown destroys the form before the base
 * fixture tears down.
 */
#include "bundled_skin_form.h"

#include <QFile>
#include <QGridLayout>

namespace vellumo {

ControlsForm::ControlsForm(QWidget* parent) : QWidget(parent) {
    setWindowTitle("Controls");
    auto* layout = new QGridLayout(this);
    ok = new QPushButton("OK", this);
    ok->setDefault(true);
    cancel = new QPushButton("Cancel", this);
    check = new QCheckBox("Check", this);
    // A tristate check box can also show the partly checked state.
    check->setTristate(true);
    radio = new QRadioButton("Radio", this);
    list = new QListWidget(this);
    list->setFixedSize(200, 150);
    // 300 lines in a 150-pixel-high list are far more than fit, so the list has content to scroll.
    for (int i = 0; i < 300; ++i) {
        list->addItem(QString("Line %1").arg(i));
    }
    edit = new QLineEdit(this);
    combo = new QComboBox(this);
    combo->addItems({"One", "Two"});
    panel = new QFrame(this);
    panel->setObjectName("Panel1");
    panel->setMinimumHeight(30);
    layout->addWidget(ok, 0, 0);
    layout->addWidget(cancel, 0, 1);
    layout->addWidget(check, 1, 0);
    layout->addWidget(radio, 1, 1);
    layout->addWidget(list, 2, 0, 1, 2);
    layout->addWidget(edit, 3, 0);
    layout->addWidget(combo, 3, 1);
    layout->addWidget(panel, 4, 0, 1, 2);
}

} // namespace vellumo

namespace vellumo::skin::testing {

Bytes BundledSkin() {
    QFile file(VELLUMO_DEFAULT_SKIN);
    // A missing file records a non-fatal failure and returns empty bytes, so the failure shows up
    // again in the checks of SetUp.
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "no bundled skin at " << VELLUMO_DEFAULT_SKIN;
        return {};
    }
    const QByteArray bytes = file.readAll();
    return Bytes(bytes.begin(), bytes.end());
}

void BundledSkinTest::SetUp() {
    SkinEngineTest::SetUp();
    controls = std::make_unique<ControlsForm>();
    skinData = &StartSkin(*controls, BundledSkin());
    ShowAndActivate(*controls);
    // A fatal assertion in SetUp keeps the test body from running when the form was not skinned or
    // the skin data is empty.
    ASSERT_NE(WaitForSkin(*controls), nullptr);
    ASSERT_FALSE(skinData->Empty());
}

void BundledSkinTest::TearDown() {
    // The form is destroyed first, while the base fixture's engine setup is still in place.
    controls.reset();
    SkinEngineTest::TearDown();
}

} // namespace vellumo::skin::testing
