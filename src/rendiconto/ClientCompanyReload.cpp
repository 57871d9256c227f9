#include "rendiconto/ClientCompanyReload.h"

#include "core/Globals.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "rendiconto/DossierActivities.h"
#include "rendiconto/FinalReportFileLayouts.h"
#include "rendiconto/RendFieldValues.h"
#include "rendiconto/RendLoaderShape.h"
#include "rendiconto/RendRowKeys.h"
#include "rendiconto/RendicontoGlobals.h"
#include "services/ClientCompanyLoader.h"
#include "services/LoaderRun.h"

#include <QFileInfo>

namespace {

using rendiconto::Campi;

kl::Variant decimale(const QString& campo) { return kl::Variant(caricamento::numeroConPunto(campo)); }

using kl::layout::campoDi;

// Field n (from 1) of a line of R140_ATT_AZI.txt.
const QString& campoAttAzi(const Campi& c, int n) { return c[static_cast<size_t>(n - 1)]; }

void scriviStadio40(kl::Recordset& rs, const Campi& c) {
    constexpr const auto& a = rendiconto::tracciato::kAziendeConsuntivo;
    rs.edit();
    rs.setField(u"Dimensioni", kl::Variant(campoAttAzi(c, campoDi(a, u"Dimensioni"))));
    rs.setField(u"ContribPubblico", decimale(campoAttAzi(c, campoDi(a, u"ContribPubblico"))));
    rs.setField(u"ContribPrivato", decimale(campoAttAzi(c, campoDi(a, u"ContribPrivato"))));
    rs.setField(u"CostoTotale", decimale(campoAttAzi(c, campoDi(a, u"CostoTotale"))));
    const QString& dipendenti = campoAttAzi(c, campoDi(a, u"NumDipendenti"));
    if (!dipendenti.isEmpty()) rs.setField(u"NumDipendenti", caricamento::inLong(dipendenti));
    rs.setField(u"NumAllievi", caricamento::inLong(campoAttAzi(c, campoDi(a, u"NumAllievi"))));
    rs.setField(u"PercMinPrivato", caricamento::inIntero(campoAttAzi(c, campoDi(a, u"PercMinPrivato"))));
    const QString& reddito = campoAttAzi(c, campoDi(a, u"CofRedditoAllievi"));
    if (!reddito.isEmpty()) rs.setField(u"CofRedditoAllievi", decimale(reddito));
    const QString& altro = campoAttAzi(c, campoDi(a, u"AltroCof"));
    if (!altro.isEmpty()) rs.setField(u"AltroCof", decimale(altro));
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
            const QString idAttivita = rendiconto::intero(campoAttAzi(c, campoDi(a, u"IdAttivita")));
            if (!regola.ammette(contesto, QStringLiteral("CaricaAttAziR140"), idAttivita.toLongLong())) return false;
            const QStringList numeri{idAttivita, rendiconto::intero(campoAttAzi(c, campoDi(a, u"AzCodice"))),
                                     rendiconto::intero(campoAttAzi(c, campoDi(a, u"AzCompSubCodice"))),
                                     QStringLiteral("40")};
            const auto chiave = rendiconto::chiaveCriterio(numeri, {campoAttAzi(c, campoDi(a, u"AzIpAddress"))});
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
