/*
 * Checks that InstallChineseQtTexts turns Qt's own dialog and menu texts Chinese, and that pointed
 * at a folder without translations it returns false and Qt stays English. Dialog buttons are read
 * by a zero-delay timer that runs once the modal dialog's event loop is up, then the dialog is
 * rejected; menu texts come from a line edit's standard context menu. cleanup removes and deletes
 * every translator installed on the application, so each test starts with none.
 */
#include "qt_test_main.h"

#include "platform/qt_dialogs.h"
#include "platform/qt_translations.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <memory>

namespace vellumo::testing {

namespace {

// The texts of the buttons of the modal dialog that `show` opens, read while it is shown;
// the dialog is then rejected.
QStringList ButtonTextsOfDialog(const std::function<void()>& show) {
    QStringList texts;
    // The timer fires only after show() has entered the dialog's modal loop, so the dialog is then
    // the active modal widget; with no dialog up, the list stays empty.
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog == nullptr) {
            return;
        }
        for (const QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
            if (button->isVisible() && !button->text().isEmpty()) {
                texts << button->text();
            }
        }
        // Queued so the dialog closes after this callback has returned, which ends the modal loop
        // and lets show() return.
        QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
    });
    show();
    // Sorted so the comparison does not depend on the order the buttons were found in.
    texts.sort();
    return texts;
}

QStringList QuestionButtons() {
    QtDialogs dialogs;
    return ButtonTextsOfDialog([&] { dialogs.Ask(nullptr, "?"); });
}

QStringList EditMenuTexts() {
    QLineEdit edit;
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            texts << action->text().section('\t', 0, 0); // without the shortcut
        }
    }
    return texts;
}

} // namespace

class QtTranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        for (QTranslator* translator : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }

    // The tests run in the C locale: Qt's texts are Chinese all the same.
    void QtsOwnTextsAreChinese() {
        QVERIFY(InstallChineseQtTexts(*qApp));
        QCOMPARE(QuestionButtons(), (QStringList{"否(&N)", "是(&Y)"}));
        QtDialogs dialogs;
        const QStringList fileDialog = ButtonTextsOfDialog([&] {
            dialogs.ChooseFileToOpen(nullptr, {QDir::tempPath(), "(*.list)", "list"});
        });
        QVERIFY2(fileDialog.contains(QString::fromUtf8("打开(&O)")),
                 qPrintable(fileDialog.join('|')));
        QVERIFY2(fileDialog.contains(QString::fromUtf8("取消")), qPrintable(fileDialog.join('|')));
        QVERIFY2(EditMenuTexts().contains(QString::fromUtf8("粘贴(&P)")),
                 qPrintable(EditMenuTexts().join('|')));
    }

    void WithoutTheTranslationsQtStaysEnglish() {
        QTemporaryDir empty;
        // An empty temporary folder holds no translation files, so installing must fail.
        QVERIFY(!InstallChineseQtTexts(*qApp, empty.path()));
        QCOMPARE(QuestionButtons(), (QStringList{"&No", "&Yes"}));
        QVERIFY(EditMenuTexts().contains("&Paste"));
    }
};

VELLUMO_QTEST(QtTranslationsTest);

} // namespace vellumo::testing

#include "qt_translations_test.moc"
