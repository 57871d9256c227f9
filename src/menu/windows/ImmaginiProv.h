#pragma once

#include "platform/ui/widgets/Form.h"

#include <QMap>
#include <QPixmap>

// The province logo library: a window never shown (caption "ImmaginiProv")
// holding one logo per province, drawn by the main menu beside the dossier
// and by the final-report prints. Its load takes every "<code>.gif" file of
// the program folder whose name is a two-letter code; a file that does not
// read as a picture is left out, so that province shows no logo.
class ImmaginiProv : public kl::Form<ImmaginiProv> {
    Q_OBJECT
public:
    ImmaginiProv();

    bool contiene(const QString& codice) const { return loghi_.contains(codice.toUpper()); }
    // The logo at its natural size; a null picture when the library holds
    // none for the code.
    QPixmap logo(const QString& codice) const { return loghi_.value(codice.toUpper()); }

protected:
    void onLoad() override;

private:
    QMap<QString, QPixmap> loghi_;
};
