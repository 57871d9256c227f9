#include "r1print/current/Sez34Page.h"

#include "r1print/kit/R1Grid.h"
#include "r1print/kit/R1PageEnd.h"
#include "r1print/kit/R1PagePrimitives.h"
#include "r1print/kit/R1PageState.h"

#include "calc/BudgetTotals.h"
#include "core/LireEuro.h"
#include "platform/base/Variant.h"
#include "platform/base/VbConvert.h"
#include "platform/base/VbFormat.h"
#include "platform/print/CurrentPrinter.h"

#include <optional>

namespace {

void stampaContoCorrente(const R1PageState& stato) {
    kl::Printer& p = kl::printer();
    const auto& dati = stato.DatiIntestazioneR1;
    const struct {
        double riga;
        const char* etichetta;
        int voce;
    } righe[] = {
        {4.2, "Intestazione del conto :  ", 12}, {4.7, "Numero del conto :  ", 13}, {5.2, "Banca :  ", 14},
        {5.7, "Succursale/Agenzia :  ", 15},     {6.2, "Indirizzo :  ", 16},
    };
    double colonna = 0;
    for (const auto& r : righe) {
        r1StampaInRiga(stato, 0.7, r.riga, QString::fromLatin1(r.etichetta));
        // The first label, the longest, fixes the column of the values.
        if (r.voce == 12) colonna = p.currentX();
        p.setCurrentX(colonna);
        p.print(dati.at(r.voce));
    }
}

// The declared total in euro. When CalcolaTotaleLire failed (its box has
// told why) the page is not printed: a self-certification without its
// amount is no declaration, so the print stops as not made (or, for a form
// that reads the failed total as a number, on its conversion error).
QString totaleDichiaratoEuro(const OpzioniSez34& opzioni) {
    const std::optional<double> lire = CalcolaTotaleLire();
    if (!lire && opzioni.totaleIlleggibileErrore) static_cast<void>(kl::CDbl(kl::Variant(QString())));
    if (!lire) StampaR1Interrotta(QStringLiteral("manca il totale delle spese dichiarate della Sez. 4"));
    return kl::Format(kl::Variant(*lire / kLirePerEuro), QStringLiteral("#,##0.00"));
}

void stampaAutocertificazione(const R1PageState& stato, const OpzioniSez34& opzioni) {
    kl::Printer& p = kl::printer();
    p.setFontBold(true);
    r1Stampa(stato, 0.7, 10.0,
             QStringLiteral("SEZ. 4 - AUTOCERTIFICAZIONE DI RESPONSABILITA' (D.P.R. 28/12/2000 n.445)"));
    p.setFontBold(false);
    r1Stampa(stato, 1.2, 10.5,
             QStringLiteral("Il sottoscritto   Nome..............................,  "
                            "Cognome.............................., nato"));
    r1Stampa(stato, 0.7, 11.0,
             QStringLiteral("a..............................,  il...............,  quale responsabile del progetto "
                            "di formazione"));
    r1Stampa(stato, 0.7, 11.5, QStringLiteral("professionale cui si riferisce la relazione, dichiara che:"));
    r1StampaInRiga(stato, 1.2, 12.0, QStringLiteral("a) "));
    const double rientro = p.currentX();
    p.print(QStringLiteral("i fatti e i dati esposti nella stessa ed eventuali allegati sono autentici ed esatti;"));
    const auto rientrata = [&](double riga, const QString& testo) {
        p.setCurrentX(rientro);
        p.setCurrentY(r1Y(stato, riga));
        p.print(testo);
    };
    r1Stampa(stato, 1.2, 12.5,
             QStringLiteral("b) le attivita' formative cui le spese si riferiscono si sono svolte alle condizioni "
                            "stabilite"));
    rientrata(13.0, QStringLiteral("dalla normativa comunitaria, nazionale e regionale e nel rispetto dei vincoli "
                                   "derivanti dall'Atto"));
    rientrata(13.5, QStringLiteral("di Adesione/Convenzione sottoscritto per l'attuazione delle stesse;"));
    r1Stampa(stato, 1.2, 14.0,
             QStringLiteral("c) le spese dimostrabili rientrano tra quelle ammissibili dal Fondo Sociale Europeo; "
                            "esse sono state"));
    rientrata(14.5, QStringLiteral("calcolate nel loro ammontare reale per un importo pari a Euro ") +
                        totaleDichiaratoEuro(opzioni) + QStringLiteral(" ;"));
    rientrata(15.0, QStringLiteral("I relativi giustificativi, regolarmente quietanzati alla data della presente "
                                   "dichiarazione,"));
    rientrata(15.5, QStringLiteral("sono disponibili per la prevista verifica, consapevole del fatto che i "
                                   "giustificativi di spesa"));
    rientrata(16.0, QStringLiteral("non quietanzati (Sez. 5c) non saranno riconosciuti;"));
    r1Stampa(stato, 1.2, 16.5,
             QStringLiteral("d) gli anticipi ricevuti ammontano a Euro  ") + stato.DatiIntestazioneR1.at(17));
}

}  // namespace

void StSezione3_4(R1PageState& stato, const OpzioniSez34& opzioni) {
    ApriPaginaR1(stato, 0, opzioni.offsetY.value_or(stato.OffsetY));
    kl::Printer& p = kl::printer();
    const auto& dati = stato.DatiIntestazioneR1;
    p.setFontBold(true);
    r1Stampa(stato, 0.7, 2.2, QStringLiteral("SEZ. 3 - ESTREMI PER IL VERSAMENTO"));
    r1Stampa(stato, 0.7, 3.0,
             QStringLiteral("(Operatore: ") + QStringLiteral(" ") + dati.at(21) + QStringLiteral(" ") + dati.at(1) +
                 QStringLiteral("    Convenzione: ") + QStringLiteral(" ") + dati.at(6) +
                 QStringLiteral("    Obiettivo: ") + QStringLiteral(" ") + dati.at(7) +
                 QStringLiteral("    Direttiva: ") + QStringLiteral(" ") + dati.at(18) + QStringLiteral("  )"));
    p.setFontBold(false);
    r1Riga(stato, 0.5, 3.6, 19.0, 3.64);
    stampaContoCorrente(stato);
    AggiornaAvanzamento(stato, 50);
    stampaAutocertificazione(stato, opzioni);
    StampaFirmeSoggettoAttuatore(stato.OffsetX, p.currentY() + 1.5 * kTwipsPerCm, 567);
    StampaPiedePaginaSpostato(stato, 28.2);
    ChiudiLavoroR1(opzioni.domanda);
}
