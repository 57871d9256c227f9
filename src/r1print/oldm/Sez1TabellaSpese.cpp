#include "r1print/oldm/Sez1TabellaSpese.h"

#include "r1print/oldm/StatoRendiconti.h"
#include "r1print/oldm/Sez1Intestazioni.h"

#include "r1print/current/Sez1PageFlow.h"
#include "r1print/current/Sez1SpendingTable.h"
#include "r1print/kit/R1ApprovedBudgets.h"
#include "r1print/kit/R1Grid.h"
#include "r1print/kit/R1Sez1Furniture.h"

#include "core/ClientCompanyPredicates.h"
#include "core/DatabaseHandles.h"
#include "core/DirectiveStructureMessage.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/RecordLines.h"
#include "core/SqlLiterals.h"
#include "platform/base/AppError.h"
#include "platform/db/Recordset.h"
#include "platform/print/CurrentPrinter.h"

namespace {

int codice(const kl::Recordset& rs, const char* campo) {
    return static_cast<int>(CampoInNumero(rs.field(QString::fromLatin1(campo))));
}

const QString kApprovato = QStringLiteral(" approvato ");

// The approved cell of a macro-item, its amount as printed added to the
// total; a blank without the activity's approved row.
QString cellaApprovata(const ModelloSez1& modello, bool progetto, const SommeProgettoSez1& somme,
                       kl::Recordset& approvati, int gruppo, int spesa, double& totale) {
    if (!cercaMacrovoceSez1(approvati, gruppo, spesa)) return QStringLiteral(" ");
    double importo = 0;
    if (progetto) {
        if (gruppo == 17) return CompletaConSpazi(kApprovato, 18);
        const SommaMacrovoce* s = cercaSommaMacrovoce(somme.approvato, gruppo, spesa);
        if (!s) return QStringLiteral(" ");
        importo = s->importoEuro;
    } else {
        const kl::Variant tot = approvati.field("Tot_Spesa");
        if (tot.isNull()) return QStringLiteral(" ");
        if ((g_CodDiret != 1 || !modello.approvatoGruppo17Direttiva1) && gruppo == 17)
            return CompletaConSpazi(kApprovato, 18);
        importo = CampoInNumero(tot);
    }
    const ImportoStampato stampato = importoStampato(importo, QStringLiteral("###,##0.00"));
    totale += stampato.valore;
    return cellaEuro(stampato.testo);
}

// A project's sums beyond the model's limit stop the page: its table would
// not hold them.
void controllaMacrovoci(const ModelloSez1& modello, const SommeProgettoSez1& somme, qint32 id) {
    if (modello.massimoMacrovoci <= 0) return;
    for (const TabellaMacrovoci* t : {&somme.approvato, &somme.dichiarato, &somme.riconosciuto}) {
        if (static_cast<int>(t->size()) <= modello.massimoMacrovoci) continue;
        throw kl::AppError(9, QStringLiteral("L'attività %1 ha più di %2 macrovoci di spesa: la tabella delle spese "
                                             "della Sez.1 non può essere stampata.")
                                  .arg(id)
                                  .arg(modello.massimoMacrovoci));
    }
}

}  // namespace

void StampaSez1TabellaSpese(StatoRendiconti& stato, double& Y, const ModelloSez1& modello) {
    if (!stato.RsStampa) throw kl::AppError(91, QStringLiteral("Object variable or With block variable not set"));
    kl::Printer& p = kl::printer();
    PaginaSez1 pagina{stato, StampaTestataSez1Attivita, 0, modello};
    pagina.y = Y;

    const qint32 id = static_cast<qint32>(CampoInNumero(stato.RsStampa->field("IDAttivita")));
    const kl::Variant certificato = stato.RsStampa->field("Certificato");
    const bool riconosciutoVisibile =
        g_Autocertificato == QLatin1String("S") &&
        (certificato.isNull() || !CampoInStringa(certificato, QStringLiteral("str")).isEmpty());
    const AperturaSpesaSez1 apertura = apriTabellaSpesaSez1(pagina, id, false);
    const bool progetto = apertura.progetto;
    const SommeProgettoSez1& somme = apertura.somme;
    controllaMacrovoci(modello, somme, id);
    const bool revisione = stato.ColonnaIIRevisioneSez1;
    kl::Recordset& approvati = *apertura.righe.approvati;
    kl::Recordset& dichiarati = *apertura.righe.dichiarati;
    kl::Recordset& riconosciuti = *apertura.righe.riconosciuti;

    // Each declared row finds its partners by macro-item: where the three
    // lists hold the same macro-items in the same order this is the row the
    // walk in step would take.
    double totApprovato = 0;
    double totDichiarato = 0;
    double totRiconosciuto = 0;
    for (; !dichiarati.eof(); dichiarati.moveNext()) {
        saltoSeFondoSez1(pagina, TitoliSez1::SenzaDurata);
        cellaSez1(pagina, 0.7, CampoInStringa(dichiarati.field("Descrizione"), QStringLiteral("str")).left(20), true);
        const int gruppo = codice(dichiarati, "Cod_Gruppo_M");
        const int spesa = codice(dichiarati, "Cod_Spesa_M");
        cellaSez1(pagina, 4.8, cellaApprovata(modello, progetto, somme, approvati, gruppo, spesa, totApprovato), true);
        cellaSez1(pagina, 10.5,
                  cellaImportoSez1(somme.dichiarato, dichiarati, dichiarati.field("Totale_Spesa").isNull(),
                                   totDichiarato),
                  true);
        if (!riconosciutoVisibile) {
            cellaSez1(pagina, 15.5, kPuntiniSpesaSez1, !revisione);
        } else if (!cercaMacrovoceSez1(riconosciuti, gruppo, spesa)) {
            cellaSez1(pagina, 16.2, cellaEuro(QStringLiteral(" ")), !revisione);
        } else {
            cellaSez1(pagina, 16.2,
                      cellaImportoSez1(somme.riconosciuto, riconosciuti, riconosciuti.field("Totale_Spesa").isNull(),
                                       totRiconosciuto),
                      !revisione);
        }
        if (revisione) cellaSez1(pagina, 23.5, QStringLiteral("............"), true);
        pagina.y += kPassoSez1;
    }

    double altroCofinanziamento = 0;
    if (gestisceCommittentiSez1(stato)) {
        auto altro = snapshotAperto(g_dbKL5500, QStringLiteral("SELECT Sum(AltroCof) AS totAltCof FROM AziendeCorsi "
                                                               "WHERE StatoAvanzamento = 60 AND IDATTIVITA IN (SELECT "
                                                               "IdAttivita FROM Corsi WHERE NumPratica = ") +
                                                    sqlTesto(g_NumPratica) + QStringLiteral(")"));
        altroCofinanziamento = CampoInNumero(altro->field("totAltCof"));
    }
    // A model that keeps the blocks below the table whole moves the totals
    // row, with the co-financing line above it, to a new sheet as a row.
    if (modello.blocchiInteriNelFoglio && saltoSeFondoSez1(pagina, TitoliSez1::SenzaDurata)) {
        p.setCurrentY(kYInizioSez1);
        if (altroCofinanziamento != 0) pagina.y += kPassoSez1;
    }
    stampaAltroCofinanziamento(stato, altroCofinanziamento);
    stampaTotaliSpesaSez1(pagina, totApprovato, totDichiarato, totRiconosciuto, riconosciutoVisibile);
    Y = pagina.y;
}
