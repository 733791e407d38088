/*
 * Opens the background screen's file dialog in a simulated app and looks for Latin words in what
 * it shows. The fixture logs in as the counselor and goes on to the screen with the button, then
 * the test clicks it and finds the dialog among Qt's top-level widgets. The texts of its visible
 * parts are gathered into one list and matched against a pattern. Rejecting the dialog at the end
 * must leave the background panel in sight.
 */
#include "platform/view/desktop_file_dialog.h"
#include "window/window_fixture.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <gmock/gmock.h>

// Qt's own dialog, which stands in where the desktop has none, must speak Japanese throughout.

namespace velmo::test {
namespace {

/// Every text that the dialog shows or reads out, but the names of files and folders.
std::vector<QString> TextsOf(const QFileDialog& dialog)
{
    std::vector<QString> texts{dialog.windowTitle()};
    for (const QWidget* widget : dialog.findChildren<QWidget*>()) {
        // A widget counts as visible only once its window is shown, so a dialog that is not yet
        // open would yield nothing but its title.
        if (!widget->isVisible())
            continue;
        texts.push_back(widget->toolTip());
        texts.push_back(widget->accessibleName());
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            texts.push_back(label->text());
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            texts.push_back(button->text());
        if (const auto* field = qobject_cast<const QLineEdit*>(widget))
            texts.push_back(field->placeholderText());
        // The other list is of folders.
        if (const auto* box = qobject_cast<const QComboBox*>(widget); box && box->objectName() == "fileTypeCombo") {
            for (int item = 0; item < box->count(); ++item)
                texts.push_back(box->itemText(item));
        }
        if (const auto* view = qobject_cast<const QAbstractItemView*>(widget); view && view->model()) {
            for (int column = 0; column < view->model()->columnCount(); ++column)
                texts.push_back(view->model()->headerData(column, Qt::Horizontal).toString());
        }
    }
    return texts;
}

struct FileDialogTest : AppWindowTest {
    FileDialogTest()
    {
        Open(app, {1280, 720});
        app.world.Provide(MakeDesktopFileDialog());
        app.LogIn("counselor@example.com");
        app.Click("DecideButton");
        simulation.Step();
    }

    QFileDialog* WaitForDialog()
    {
        // Each round gives Qt at most 10 ms for its events and the simulation one step, since
        // opening the dialog may need both. After 500 rounds without a visible one the result is
        // null, which the caller has to check.
        for (int tries = 0; tries < 500; ++tries) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            simulation.Step();
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible())
                    return dialog;
            }
        }
        return nullptr;
    }

    SimulatedApp& app = simulation.Launch({});
};

TEST_F(FileDialogTest, TheBackgroundsDialogSpeaksJapaneseThroughout)
{
    app.Click("AddFileButton");
    QFileDialog* dialog = WaitForDialog();
    ASSERT_NE(dialog, nullptr);
    QCoreApplication::processEvents();

    // Patterns such as "*.jpg" are no words.
    const QRegularExpression word("\\b[A-Za-z]{2,}\\b");
    // The patterns are cut from a copy first, or "*.jpg" would match at "jpg". A single letter
    // passes, and a Latin word that directly touches Japanese characters is still found, as those
    // are no word characters to this expression.
    for (const QString& text : TextsOf(*dialog))
        EXPECT_FALSE(word.match(QString(text).remove(QRegularExpression("\\*\\.\\w+"))).hasMatch())
            << text.toStdString();
    EXPECT_EQ(dialog->windowTitle(), "背景画像を選択");
    EXPECT_THAT(dialog->nameFilters(), testing::ElementsAre("画像ファイル (*.jpg *.JPG *.jpeg *.JPEG *.png *.PNG)"));

    if (const QString folder = qEnvironmentVariable("VELMO_SCREENSHOTS"); !folder.isEmpty())
        dialog->grab().save(folder + "/file-dialog.png");
    dialog->reject();
    driver->WaitFrames(2);
    EXPECT_TRUE(app.Shows("BackgroundPanel"));
}

} // namespace
} // namespace velmo::test
