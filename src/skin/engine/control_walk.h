#pragma once

#include "skin/rules/control_selection.h"

#include <QPointer>
#include <QWidget>

#include <vector>

namespace vellumo::skin {

class SkinHost;
class TSkinControl;
class TSkinData;
class TWinSkinForm;

// The selection facts of a widget: its Qt class mapped onto the control families.
ControlFacts FactsOf(const QWidget& widget, const std::string& className);

// Gives every component of a form its skin control (the OnSkinControl event first, then the
// selection rules of the skin data) and returns the skin controls created. The form skin is
// the host of the skin controls it creates.
std::vector<QPointer<TSkinControl>> SkinFormControls(TWinSkinForm& formSkin, QWidget& form,
                                                     TSkinData& skinData);

// Gives the children of a foreign window (every descendant widget outside composite
// controls) their skin control by their class alone; `host` is the window's form skin.
std::vector<QPointer<TSkinControl>> SkinForeignChildren(QWidget& window, SkinHost& host);

} // namespace vellumo::skin
