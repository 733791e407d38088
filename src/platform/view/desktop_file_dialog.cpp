/*
 * Shows a file dialog without blocking: Open builds it and returns a pending path at once, and the
 * dialog's finished signal resolves that path later. MakeDesktopFileDialog hands the class out
 * behind the FileDialog interface. The dialog has no widget as parent and deletes itself once it
 * has answered.
 */
#include "platform/view/desktop_file_dialog.h"

#include "platform/view/qt_translations.h"

#include <QApplication>
#include <QFileDialog>
#include <QWindow>

namespace velmo {

namespace {

// The name "Photos" with jpg and png gives "Photos (*.jpg *.JPG *.png *.PNG)".
QString NameFilter(const FileFilter& filter)
{
    // Cameras write their extensions in capitals, and not every desktop's dialog ignores case.
    QStringList patterns;
    for (const std::string& extension : filter.extensions) {
        const QString pattern = "*." + QString::fromStdString(extension);
        patterns << pattern << pattern.toUpper();
    }
    return QString::fromStdString(filter.name) + " (" + patterns.join(' ') + ")";
}

class DesktopFileDialog final : public FileDialog {
public:
    Pending<Path> Open(const std::string& title, const FileFilter& filter) override
    {
        TranslateQtIntoJapanese();
        Pending<Path> chosen;
        auto* dialog = new QFileDialog(nullptr, QString::fromStdString(title), {}, NameFilter(filter));
        dialog->setFileMode(QFileDialog::ExistingFile);
        // The detailed view's types and dates are in the system's language.
        dialog->setViewMode(QFileDialog::List);
        dialog->setWindowModality(Qt::ApplicationModal);
        // Cancelling resolves too, with an empty path, so a waiting caller hears back either way.
        QObject::connect(dialog, &QDialog::finished, [dialog, chosen](int result) {
            chosen.Resolve(result == QDialog::Accepted ? dialog->selectedFiles().value(0).toStdString() : "");
            dialog->deleteLater();
        });
        // Makes the native window now, as windowHandle() is null before that.
        dialog->winId();
        dialog->windowHandle()->setTransientParent(QGuiApplication::focusWindow());
        dialog->show();
        return chosen;
    }
};

} // namespace

std::shared_ptr<FileDialog> MakeDesktopFileDialog()
{
    return std::make_shared<DesktopFileDialog>();
}

} // namespace velmo
