#pragma once

#include <QTranslator>

namespace kl {

// Qt's own dialogs (the print dialog, the file dialog, their buttons and
// messages) speak Italian, as the program's windows do, while an object of
// this class lives: it installs Qt's Italian translations (the system's,
// Debian's qt6-translations-l10n). Without them the dialogs stay in English.
class ItalianDialogTexts {
public:
    ItalianDialogTexts();
    ~ItalianDialogTexts();
    ItalianDialogTexts(const ItalianDialogTexts&) = delete;
    ItalianDialogTexts& operator=(const ItalianDialogTexts&) = delete;

    // Whether the translations were found and installed.
    bool installed() const { return installed_; }

private:
    QTranslator translator_;
    bool installed_ = false;
};

}  // namespace kl
