/*
 * Installs Qt's Japanese translator on the application object, which must exist by then and owns
 * it.
 */
#include "platform/view/qt_translations.h"

#include "platform/base/log.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace velmo {

namespace {

constexpr const char* TranslatorName = "velmo-qt-japanese";

} // namespace

void TranslateQtIntoJapanese()
{
    QCoreApplication* application = QCoreApplication::instance();
    if (application->findChild<QTranslator*>(TranslatorName, Qt::FindDirectChildrenOnly))
        return;
    auto* japanese = new QTranslator(application);
    japanese->setObjectName(TranslatorName);
    // The catalogue "qt" brings those of Qt's modules with it.
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // After a failed load the named translator stays with the application, so the search above
    // finds it and later calls neither retry nor warn again.
    if (!japanese->load("qt_ja", folder)) {
        log::Warning("Qt's Japanese texts are not in {}", folder.toStdString());
        return;
    }
    QCoreApplication::installTranslator(japanese);
}

} // namespace velmo
