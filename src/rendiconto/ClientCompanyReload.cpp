#include "rendiconto/ClientCompanyReload.h"

#include "core/Globals.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "rendiconto/DossierActivities.h"
#include "rendiconto/FinalReportFileLayouts.h"
#include "rendiconto/LineFields.h"
#include "rendiconto/RendFieldValues.h"
#include "rendiconto/RendLoaderShape.h"
#include "rendiconto/RendRowKeys.h"
#include "rendiconto/RendicontoGlobals.h"
#include "services/ClientCompanyLoader.h"
#include "services/LoaderRun.h"

#include <QFileInfo>

namespace {

using rendiconto::Campi;

using kl::layout::campoDi;

// The service that delivers R140_ATT_AZI.txt.
const QString kServizioR140 = QStringLiteral("SCARICAR140CONSUNTIVO");

// Every field of a line of R140_ATT_AZI.txt that its row takes, read
// before the row changes: a field refused fails the load naming it.
void scriviStadio40(kl::Recordset& rs, const CampiDiRiga& campi, const Campi& c) {
    constexpr const auto& a = rendiconto::tracciato::kAziendeConsuntivo;
    const auto n = [&](const char16_t* colonna) { return kl::layout::campoIn(a, colonna); };
    const auto vuoto = [&](const char16_t* colonna) { return c[static_cast<size_t>(n(colonna) - 1)].isEmpty(); };
    const auto importo = [&](const char16_t* colonna) {
        return kl::Variant(campi.importo(n(colonna), QString::fromUtf16(colonna)));
    };
    const auto numero = [&](const char16_t* colonna) {
        return kl::Variant::fromLong(campi.intero(n(colonna), QString::fromUtf16(colonna), kMassimoLong));
    };
    const kl::Variant dimensioni(campi.testoFino(n(u"Dimensioni"), QStringLiteral("Dimensioni"), 5));
    const kl::Variant pubblico = importo(u"ContribPubblico");
    const kl::Variant privato = importo(u"ContribPrivato");
    const kl::Variant totale = importo(u"CostoTotale");
    const std::optional<kl::Variant> dipendenti =
        vuoto(u"NumDipendenti") ? std::nullopt : std::optional(numero(u"NumDipendenti"));
    const kl::Variant allievi = numero(u"NumAllievi");
    const kl::Variant perc =
        kl::Variant::fromInteger(campi.percentuale(n(u"PercMinPrivato"), QStringLiteral("PercMinPrivato")));
    const std::optional<kl::Variant> reddito =
        vuoto(u"CofRedditoAllievi") ? std::nullopt : std::optional(importo(u"CofRedditoAllievi"));
    const std::optional<kl::Variant> altro = vuoto(u"AltroCof") ? std::nullopt : std::optional(importo(u"AltroCof"));
    rs.edit();
    rs.setField(u"Dimensioni", dimensioni);
    rs.setField(u"ContribPubblico", pubblico);
    rs.setField(u"ContribPrivato", privato);
    rs.setField(u"CostoTotale", totale);
    if (dipendenti) rs.setField(u"NumDipendenti", *dipendenti);
    rs.setField(u"NumAllievi", allievi);
    rs.setField(u"PercMinPrivato", perc);
    if (reddito) rs.setField(u"CofRedditoAllievi", *reddito);
    if (altro) rs.setField(u"AltroCof", *altro);
    rs.update();
}

}  // namespace

bool AggAziendeCorsi(ContestoCaricamentoRend& contesto, const QString& percorso, const QString&) {
    OpzioniAziendeCorsi opzioni;
    opzioni.svuotaCofinanziamenti = g_ModoAggiornaRendiconti.isEmpty();
    opzioni.privatoVuotoZero = false;
    opzioni.decimaliConPunto = true;
    opzioni.allieviSuTuttiGliStadi = true;
    opzioni.servizio = QStringLiteral("RENDICONTO");
    opzioni.file = QFileInfo(percorso).fileName();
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
            constexpr const auto& a = rendiconto::tracciato::kAziendeConsuntivo;
            const CampiDiRiga campi(c, nomeFile, kServizioR140);
            const auto chiave = [&](const char16_t* colonna) {
                return QString::number(
                    campi.intero(kl::layout::campoIn(a, colonna), QString::fromUtf16(colonna), kMassimoLong));
            };
            const QString idAttivita = chiave(u"IdAttivita");
            if (!regola.ammette(contesto, QStringLiteral("CaricaAttAziR140"), idAttivita.toLongLong())) return false;
            const QStringList numeri{idAttivita, chiave(u"AzCodice"), chiave(u"AzCompSubCodice"), QStringLiteral("40")};
            const QString ip = campi.testo(campoDi(a, u"AzIpAddress"), QStringLiteral("AzIpAddress"), 20);
            const auto criterio = rendiconto::chiaveCriterio(numeri, {QString(ip)});
            const auto azienda = criterio ? righe.trova(aziende, *criterio) : std::nullopt;
            if (!azienda) {
                kl::MsgBox(QStringLiteral("La situazione delle aziende non è aggiornata. Prima di effettuare lo "
                                          "scarico dei dati di Consuntivo è necessario procedere allo scarico della "
                                          "pratica."),
                           kl::vbInformation, QStringLiteral("Caricamento Dati Aziende-Corsi."));
                return false;
            }
            aziende.setBookmark(*azienda);
            scriviStadio40(aziende, campi, c);
            return true;
        });
}
