#include "rendiconto/EnrolmentCompanies.h"

#include "core/BlankTrim.h"
#include "core/Globals.h"
#include "core/SqlLiterals.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "rendiconto/RendFieldValues.h"
#include "rendiconto/RendLoaderShape.h"
#include "services/LoaderRun.h"

bool CaricaIscriAzi(ContestoCaricamentoRend& contesto) {
    const rendiconto::RitentaInDebug ritenta{rendiconto::RitentaInDebug::Prova::ModoEsecuzione,
                                             rendiconto::RitentaInDebug::Messaggio::Errore};
    return rendiconto::esegui(contesto, QStringLiteral("CaricaIscriAZ"), ritenta, [&] {
        auto iscrizioni = g_dbKL5500->openRecordset(QStringLiteral("AllieviIscrizioni"), kl::RecordsetType::Dynaset);
        rendiconto::
            scorriFile(contesto, QStringLiteral("RenIscriAZ.tx1"),
                       {QStringLiteral("Caricamento RenIscriAZ.tx1  -  Iscrizione Allievi Committenti")},
                       [&](const rendiconto::Campi& c) {
                           const QString idAttivita = rendiconto::intero(c[0]);
                           iscrizioni->findFirst(QStringLiteral("IdAttivita=") + idAttivita +
                                                 QStringLiteral(" AND CodFiscale=") +
                                                 sqlTesto(senzaSpaziAgliEstremi(c[1])));
                           if (iscrizioni->noMatch() || c[2].isEmpty()) return;
                           // The company's code is the same for every activity
                           // that lists it: one known for any activity is taken.
                           const QString ip = senzaSpaziAgliEstremi(c[2]);
                           const QString codice = rendiconto::intero(c[3]);
                           const QString sub = rendiconto::intero(c[4]);
                           const auto azienda =
                               g_dbKL5500
                                   ->openRecordset(QStringLiteral(
                                                       "SELECT AzIpAddress FROM AziendeCorsi WHERE AzIpAddress=") +
                                                       sqlTesto(ip) + QStringLiteral(" AND AzCodice=") + codice +
                                                       QStringLiteral(" AND AzCompSubCodice=") + sub,
                                                   kl::RecordsetType::Snapshot);
                           if (azienda->eof()) return;
                           iscrizioni->edit();
                           iscrizioni->setField(u"AzIpAddress", kl::Variant(ip));
                           iscrizioni->setField(u"AzCodice", kl::Variant::fromLong(codice.toInt()));
                           iscrizioni->setField(u"AzCompSubCodice", kl::Variant::fromLong(sub.toInt()));
                           iscrizioni->update();
                       });
        iscrizioni->close();
        return true;
    });
}
