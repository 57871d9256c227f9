#include "r1print/oldm/Sez1TabellaSpese.h"

#include "r1print/oldm/StatoRendiconti.h"
#include "r1print/oldm/Sez1Intestazioni.h"

#include "r1print/current/Sez1PageFlow.h"
#include "r1print/current/Sez1SpendingTable.h"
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
    if (!stato.RsStampa) throw kl::AppError(91, kl::standardErrorDescription(91));
    kl::Printer& p = kl::printer();
    PaginaSez1 pagina{stato, StampaTestataSez1Attivita, 0, modello};
    pagina.y = Y;

    const qint32 id = static_cast<qint32>(CampoInNumero(stato.RsStampa->field("IDAttivita")));
    const kl::Variant certificato = stato.RsStampa->field("Certificato");
    const bool riconosciutoVisibile =
        g_Autocertificato == QLatin1String("S") &&
        (certificato.isNull() || !CampoInStringa(certificato, QStringLiteral("str")).isEmpty());
    const AperturaSpesaSez1 apertura = apriTabellaSpesaSez1(pagina, id, false, false);
    controllaMacrovoci(modello, apertura.somme, id);
    const TotaliRigheSpesaSez1 totali =
        righeSpesaSez1(pagina, apertura, riconosciutoVisibile,
                       {.approvatoGruppo17 = true,
                        .approvatoGruppo17Direttiva1 = modello.approvatoGruppo17Direttiva1,
                        .riconosciutoNulloDaLire = true,
                        .colonnaIIRevisione = stato.ColonnaIIRevisioneSez1});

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
    stampaTotaliSpesaSez1(pagina, totali.approvato, totali.dichiarato, totali.riconosciuto, riconosciutoVisibile);
    Y = pagina.y;
}
