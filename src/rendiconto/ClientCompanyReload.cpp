#include "rendiconto/ClientCompanyReload.h"

#include "core/Globals.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "rendiconto/DossierActivities.h"
#include "rendiconto/RendFieldValues.h"
#include "rendiconto/RendLoaderShape.h"
#include "rendiconto/RendRowKeys.h"
#include "rendiconto/RendicontoGlobals.h"
#include "services/ClientCompanyLoader.h"
#include "services/LoaderRun.h"

namespace {

using rendiconto::Campi;

kl::Variant decimale(const QString& campo) { return kl::Variant(caricamento::numeroConPunto(campo)); }

void scriviStadio40(kl::Recordset& rs, const Campi& c) {
    rs.edit();
    rs.setField(u"Dimensioni", kl::Variant(c[4]));
    rs.setField(u"ContribPubblico", decimale(c[5]));
    rs.setField(u"ContribPrivato", decimale(c[6]));
    rs.setField(u"CostoTotale", decimale(c[7]));
    if (!c[13].isEmpty()) rs.setField(u"NumDipendenti", caricamento::inLong(c[13]));
    rs.setField(u"NumAllievi", caricamento::inLong(c[14]));
    rs.setField(u"PercMinPrivato", caricamento::inIntero(c[18]));
    if (!c[25].isEmpty()) rs.setField(u"CofRedditoAllievi", decimale(c[25]));
    if (!c[26].isEmpty()) rs.setField(u"AltroCof", decimale(c[26]));
    rs.update();
}

}  // namespace

bool AggAziendeCorsi(ContestoCaricamentoRend& contesto, const QString& percorso, const QString&) {
    OpzioniAziendeCorsi opzioni;
    opzioni.svuotaCofinanziamenti = g_ModoAggiornaRendiconti.isEmpty();
    opzioni.privatoVuotoZero = false;
    opzioni.decimaliConPunto = true;
    opzioni.allieviSuTuttiGliStadi = true;
    return rendiconto::esegui(contesto, QStringLiteral("AggAziendeCorsi"), {}, [&] {
        g_dbKL5500->execute(QStringLiteral("DELETE * FROM AziendeCorsi_Provvi"), kl::FailOnError);
        QString annGest;
        QString numPratica;
        bool letto = false;
        {
            auto provvi = g_dbKL5500->openRecordset(QStringLiteral("AziendeCorsi_Provvi"), kl::RecordsetType::Dynaset);
            rendiconto::Scorrimento modo;
            modo.didascalia = QStringLiteral("Caricamento AziendeCorsi.txt  -  Aggiornamento Aziende Committenti");
            modo.togliSpazi = true;
            rendiconto::scorriFile(contesto, percorso, modo, [&](const Campi& c) {
                ScriviAziendaProvvisoria(*provvi, c, opzioni);
                annGest = c[22];
                numPratica = c[21];
                letto = true;
            });
        }
        if (letto) ApplicaAziendeProvvisorie(annGest, numPratica, opzioni);
        return true;
    });
}

bool CaricaAttAziR140(ContestoCaricamentoRend& contesto, const QString& nomeFile, const QString& tabella) {
    // The stage-40 row of a line's company is found by its key among the
    // rows read once.
    rendiconto::RigheChiave righe(
        rendiconto::ColonneChiave{{QStringLiteral("IdAttivita"), QStringLiteral("AzCodice"),
                                   QStringLiteral("AzCompSubCodice"), QStringLiteral("StatoAvanzamento")},
                                  {QStringLiteral("AzIpAddress")},
                                  {}});
    const QString didascalia =
        QStringLiteral("Caricamento ") + nomeFile + QStringLiteral("  -  Aggiornamento Aziende Consuntivo");
    // The transmitted consuntivo's file: only the dossier's companies.
    const RegolaAttivitaRicarica regola(AttivitaRicaricate::DellaPratica);
    return rendiconto::
        caricaConConteggioR140(contesto, nomeFile, tabella, didascalia, [&](kl::Recordset& aziende, const Campi& c) {
            const QString idAttivita = rendiconto::intero(c[1]);
            if (!regola.ammette(contesto, QStringLiteral("CaricaAttAziR140"), idAttivita.toLongLong())) return false;
            const QStringList numeri{idAttivita, rendiconto::intero(c[12]), rendiconto::intero(c[16]),
                                     QStringLiteral("40")};
            const auto chiave = rendiconto::chiaveCriterio(numeri, {c[11]});
            const auto azienda = chiave ? righe.trova(aziende, *chiave) : std::nullopt;
            if (!azienda) {
                kl::MsgBox(QStringLiteral("La situazione delle aziende non è aggiornata. Prima di effettuare lo "
                                          "scarico dei dati di Consuntivo è necessario procedere allo scarico della "
                                          "pratica."),
                           kl::vbInformation, QStringLiteral("Caricamento Dati Aziende-Corsi."));
                return false;
            }
            aziende.setBookmark(*azienda);
            scriviStadio40(aziende, c);
            return true;
        });
}
