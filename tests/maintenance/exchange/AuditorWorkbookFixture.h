#pragma once

#include "core/DossierFixture.h"

#include "platform/base/Variant.h"

#include <QMap>
#include <QString>

// The fixture dossier with the auditor's workbook template in the program
// folder. Its paid quote shares, in the workbook's order: 000001-b1 on 1001
// (2000) and on 1002 (500) "Docenza modulo di cucina", 000003-b1 on 1001
// (100) "Storno parziale fattura 12/2009", 000002-b2 on 1001 (600)
// "Tutoraggio d'aula marzo 2009".
class AuditorWorkbookFixture : public DossierFixture {
protected:
    ~AuditorWorkbookFixture() override;

    // build(), then the template into the program folder.
    void buildWithTemplate();

    QString programFile(const QString& name) const;
    // RiconosciutoQuotaParte of every GiustifCorsi row, by
    // "ProgrGiustificativo-CodVoceSpesa CodSottoVoceSpesa@IdAttivita"
    // ("000001-b1@1001"), read through a handle of its own.
    QMap<QString, kl::Variant> recognised() const;
};
