#pragma once

#include "platform/dialogs.h"

#include <QWidget>

#include <string>

class QCheckBox;
class QInputMethodEvent;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

namespace vellumo {

namespace skin {
class TSkinData;
}

class ListBox;
class Panel;
class SkinSwitch;
class TForm3;
struct ProgramValues;

// The catalogue window, the program's main window: three pages of category buttons on the
// left; on the right the subcategory list, the browse button, the sort order, the mode and
// the page range. Its controls carry their component names as object names.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    // Runs FormCreate: category 1 is chosen when the constructor returns.
    TForm1(ProgramValues& values, Dialogs& dialogs, QWidget* parent = nullptr);

    // The listing window is created after the catalogue window (start-up order).
    void SetListWindow(TForm3* listWindow) { Form3 = listWindow; }

    // Category and subcategory choice.
    void Panel46Click(Panel& sender);
    void Panel48Click(Panel& sender);
    void LB1Click();
    void LookupNodeId();

    // Browse launch, sort order, mode and page range.
    void PanelOnlineViewClick();
    bool OfferSavedList();
    bool ConfirmDownload();
    void ShowListWindow();
    void RadioButtonClick(QRadioButton& sender);
    void RadioButton5Click();
    void CheckBox1Click();
    // The key filter of Edit1 and Edit2: `key` is one byte of a key press and becomes 0 when
    // the key is dropped. Throws ConversionError when the box does not hold a number.
    void edKeyPress(QLineEdit& sender, char& key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void FormCreate();
    void BuildLayout();
    Panel* MakePage(const QString& name, int firstCategory, int lastCategory,
                    const QString& stripName, const QString (&switchNames)[2],
                    const int (&switchPages)[2]);
    QWidget* BuildRightMenu();
    // The two steps of edKeyPress: only digits, backspace and delete are keys of a page box;
    // the box's number is brought into 1 to 50, and false returned when it had to be.
    static bool IsPageBoxKey(char key);
    bool KeepPageInRange(QLineEdit& sender);
    bool FilterEditKey(QLineEdit& edit, QKeyEvent& event);
    void FilterEditCommit(QLineEdit& edit, QInputMethodEvent& event);

    ProgramValues& values_;
    Dialogs& dialogs_;
    TForm3* Form3 = nullptr;
    skin::TSkinData* SkinData1 = nullptr;
    SkinSwitch* skinSwitch_ = nullptr;
    FileDialogOptions OpenDialog1;

    Panel* p1 = nullptr;
    Panel* P2 = nullptr;
    Panel* p3 = nullptr;
    ListBox* LB1 = nullptr;
    Panel* PanelOnlineView = nullptr;
    QPlainTextEdit* MemoNode = nullptr;
    QRadioButton* RadioOnline = nullptr;
    QRadioButton* RadioButton5 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
};

} // namespace vellumo
