#include "platform/ui/widgets/ItalianDialogTexts.h"

#include "platform/base/ItalianLocale.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace kl {

ItalianDialogTexts::ItalianDialogTexts() {
    // "qt_it" gathers the catalogues of Qt's modules (qtbase_it, ...).
    installed_ = translator_.load(italian::locale(), QStringLiteral("qt"), QStringLiteral("_"),
                                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
                 QCoreApplication::installTranslator(&translator_);
}

ItalianDialogTexts::~ItalianDialogTexts() {
    if (installed_) QCoreApplication::removeTranslator(&translator_);
}

}  // namespace kl
