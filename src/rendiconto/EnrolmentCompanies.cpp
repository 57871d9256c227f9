#include "rendiconto/EnrolmentCompanies.h"

#include "core/BlankTrim.h"
#include "core/Globals.h"
#include "core/SqlLiterals.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "rendiconto/FinalReportFileLayouts.h"
#include "rendiconto/LineFields.h"
#include "rendiconto/RendFieldValues.h"
#include "rendiconto/RendLoaderShape.h"
#include "rendiconto/RendRowKeys.h"
#include "services/LoaderRun.h"

bool CaricaIscriAzi(ContestoCaricamentoRend& contesto) {
    return CaricaAziendeIscrizioni(contesto, QStringLiteral("CaricaIscriAZ"), QStringLiteral("RenIscriAZ.tx1"),
                                   QStringLiteral("AllieviIscrizioni"));
}

bool CaricaAziendeIscrizioni(ContestoCaricamentoRend& contesto, const QString& nome, const QString& nomeFile,
                             const QString& tabella, AttivitaRicaricate attivita) {
    const rendiconto::RitentaInDebug ritenta{rendiconto::RitentaInDebug::Prova::ModoEsecuzione,
                                             rendiconto::RitentaInDebug::Messaggio::Errore};
    return rendiconto::esegui(contesto, nome, ritenta, [&] {
        // Only the columns looked at or written are read.
        auto iscrizioni =
            g_dbKL5500
                ->openRecordset(QStringLiteral(
                                    "SELECT IdAttivita, CodFiscale, AzIpAddress, AzCodice, AzCompSubCodice FROM ") +
                                    tabella,
                                kl::RecordsetType::Dynaset);
        const RegolaAttivitaRicarica regola(attivita);
        // The enrolment of a line is found by its key among the rows read
        // once.
        rendiconto::RigheChiave righe(
            rendiconto::ColonneChiave{{QStringLiteral("IdAttivita")}, {QStringLiteral("CodFiscale")}, {}});
        const bool intero = rendiconto::scorriFileFinoARifiuto(
            contesto, nomeFile, {QStringLiteral("Caricamento RenIscriAZ.tx1  -  Iscrizione Allievi Committenti")},
            [&](const rendiconto::Campi& c) {
                // The keys of the line, each a whole number of the Long
                // range, read before anything is looked for.
                const CampiDiRiga campi(c, nomeFile, ServizioDelFile(nomeFile));
                const auto numero = [&](int n, const char* colonna) {
                    return campi.intero(n, QString::fromLatin1(colonna), kMassimoLong);
                };
                const QString idAttivita = QString::number(numero(1, "IdAttivita"));
                if (!regola.ammette(contesto, nome, idAttivita.toLongLong())) return false;
                // A line without a company writes nothing: its enrolment is
                // not looked for.
                if (c[2].isEmpty()) return true;
                const auto chiave = rendiconto::chiaveCriterio({idAttivita}, {senzaSpaziAgliEstremi(c[1])});
                const auto iscrizione = chiave ? righe.trova(*iscrizioni, *chiave) : std::nullopt;
                if (!iscrizione) return true;
                // The company's code is the same for every activity that
                // lists it: one known for any activity is taken.
                const QString ip = senzaSpaziAgliEstremi(c[2]);
                const QString codice = QString::number(numero(4, "AzCodice"));
                const QString sub = QString::number(numero(5, "AzCompSubCodice"));
                const auto azienda =
                    g_dbKL5500->openRecordset(QStringLiteral(
                                                  "SELECT AzIpAddress FROM AziendeCorsi WHERE AzIpAddress=") +
                                                  sqlTesto(ip) + QStringLiteral(" AND AzCodice=") + codice +
                                                  QStringLiteral(" AND AzCompSubCodice=") + sub,
                                              kl::RecordsetType::Snapshot);
                if (azienda->eof()) return true;
                iscrizioni->setBookmark(*iscrizione);
                iscrizioni->edit();
                const auto& t = rendiconto::tracciato::kIscrizioniAziende;
                iscrizioni->setField(t[2], kl::Variant(ip));
                iscrizioni->setField(t[3], kl::Variant::fromLong(codice.toInt()));
                iscrizioni->setField(t[4], kl::Variant::fromLong(sub.toInt()));
                iscrizioni->update();
                return true;
            });
        iscrizioni->close();
        return intero;
    });
}
