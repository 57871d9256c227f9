// The rideterminato tab: the values grid, its entry and preload commands,
// the maturato rideterminato with its grid and total, the copy of the
// consuntivo into the riconosciuto, and the notices of the tab change.

#include "consuntivo/windows/Sez1_Consuntivo.h"

#include "ui_Sez1_Consuntivo.h"

#include "consuntivo/Sez1MaturatoRideterminato.h"
#include "consuntivo/Sez1Rideterminato.h"
#include "consuntivo/Sez1StatementCopies.h"
#include "consuntivo/Sez1StatementFill.h"
#include "consuntivo/windows/Sez1RideterminatoGrid.h"
#include "consuntivo/windows/Sez1ConsuntivoKinds.h"
#include "calc/PeriodMaturato.h"
#include "core/Globals.h"
#include "declaration/MaturatoGrids.h"
#include "declaration/windows/DeclarationGrid.h"
#include "declaration/windows/FlexGrid.h"
#include "platform/base/VbConvert.h"
#include "platform/base/VbFormat.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Twips.h"
#include "receipts/QuoteSharePredicates.h"

#include <QHeaderView>
#include <QTableView>
#include <QTableWidget>

using namespace sez1_consuntivo_window;

void Sez1_Consuntivo::CaricaGrigliaRideterminato() {
    if (AttivitaConAccorpatiDaConsiderare(g_IdAttivita) && EsistonoOreRideterminatoMancanti(g_IdAttivita))
        AzzeraValoriRideterminato(g_IdAttivita);
    CaricaGrigliaRideterminatoSez1(*speseRideterminato_, g_IdAttivita, {741, 741, 6879, 1402, 1402});
}

void Sez1_Consuntivo::AggiornaSchedaRideterminato() {
    if (schedaAbilitata(2)) AggiornaMaturatoRideterminato();
}

void Sez1_Consuntivo::AggiornaMaturatoRideterminato() {
    if (ValoriRideterminatoMancanti()) {
        ui->GrdMaturatoQR->setRowCount(0);
        impostaTotaleRideterminato(QString(), kl::Variant::null());
        return;
    }
    if (g_TipologiaCorso == kProgetto82)
        CaricaMaturatoQRProgetto();
    else
        CaricaMaturatoQR();
}

void Sez1_Consuntivo::CaricaMaturatoQR() {
    const MaturatoQR maturato = CostruisciMaturatoQR(g_IdAttivita, caselleRideterminato());
    if (maturato.esito == EsitoMaturatoQR::AziendeIncoerenti) ui->GrdMaturatoQR->setRowCount(0);
    if (maturato.esito != EsitoMaturatoQR::Fatto) return;
    AggiornaGrigliaRideterminatoQR();
    if (maturato.ridotto && abilitato(ui->cmdRicalcolaCIFconferma))
        kl::MsgBox(QStringLiteral(
                       "L'attività selezionata prevede la gestione dei costi indiretti di funzionamento in "
                       "modalità a forfait.\r\nGli importi PUBBLICI Rideterminati a riconosciuto sono stati "
                       "ridotti in modo da rappresentare \r\nesclusivamente la porzione di costi diretti del "
                       "valore del corso."),
                   kl::vbInformation, QStringLiteral("Riduzione Costi Diretti per gestione CIF a Forfait."));
    mostraMaturatoRideterminato();
}

void Sez1_Consuntivo::CaricaMaturatoQRProgetto() {
    if (!CostruisciMaturatoQRProgetto(g_IdAttivita)) return;
    AggiornaGrigliaRideterminatoQR();
    mostraMaturatoRideterminato();
}

// The public total of the work table, the private rideterminato that
// follows it, and the tabs.
void Sez1_Consuntivo::mostraMaturatoRideterminato() {
    const double totale = kl::roundHalfEven(TotaleMaturatoProvvi(), 2);
    impostaTotaleRideterminato(kl::Format(kl::Variant(totale), QStringLiteral("###,###,###,##0.00")),
                               kl::Variant(totale));
    if (!ui->txtImpPrivRideterm60->isHidden()) CalcolaContributoPrivatoRiconosciuto();
    AbilitaSchedaRideterminato();
}

void Sez1_Consuntivo::AggiornaGrigliaRideterminatoQR() {
    preparaGrigliaMaturatoVoci(ui->GrdMaturatoQR, QStringLiteral("Maturato Rideterminato"));
    for (const QStringList& riga : dichiarazione::RigheGrigliaMaturatoQ())
        aggiungiRigaMaturatoVoci(ui->GrdMaturatoQR, riga);
}

void Sez1_Consuntivo::ControllaRideterminato() {
    if (ValoriRideterminatoMancanti())
        kl::MsgBox(QStringLiteral("Uno piu' valori non sono stati specificati nella sezione 'Rideterminato'."),
                   kl::vbInformation, QStringLiteral("Dati mancanti"));
    const QString eccedenze = EccedenzeRideterminato(g_IdAttivita);
    if (!eccedenze.isEmpty())
        kl::MsgBox(QStringLiteral("Uno o piu' valori specificati nella sezione 'Rideterminato' eccedono quelli "
                                  "previsti ad istruttoria.\r\n") +
                       eccedenze,
                   kl::vbOKOnly);
}

void Sez1_Consuntivo::SSTab1_Click() {
    V635_RiorganizzazioneTAB();
    if (ui->chkNonRendicontato->isChecked() || ui->SSTab1->currentIndex() != 3) return;
    // A flat-rate CIF activity whose riconosciuto is not saved yet: its
    // amounts are the direct costs only.
    if (AttivitaCIFForfait && !ui->cmdCancella->isEnabled())
        kl::MsgBox(QStringLiteral("Si ricorda che gli importi inseriti devono rappresentare la sola quota di costi "
                                  "diretti."),
                   kl::vbInformation, QStringLiteral("Costi Diretti"));
    ControllaRideterminato();
}

void Sez1_Consuntivo::cmdIns_60_Click() {
    // The consuntivo grid's record stays on its first row until one is
    // chosen: its activity is the window's.
    const auto cellaMacroVoce = [this](int colonna) {
        const kl::Variant corrente = speseConsuntivo_->cellaCorrente(colonna);
        return corrente.isNull() ? speseConsuntivo_->cella(0, colonna) : corrente;
    };
    if (!ImputaRideterminatoSez1(*speseRideterminato_, g_IdAttivita, cellaMacroVoce)) return;
    AggiornaSchedaRideterminato();
    VerificaConcorreFonti(g_IdAttivita);
}

void Sez1_Consuntivo::cmdCopia_R_Click() {
    if (g_TipologiaCorso == kModulo82) {
        kl::MsgBox(QStringLiteral("Funzione non disponibile per questa tipologia di attività."), kl::vbOKOnly);
        return;
    }
    CopiaRiconosciutoDaConsuntivo(g_IdAttivita);
    if (VerificaConcorreFonti(g_IdAttivita)) CalcolaContributoPrivatoRiconosciuto();
    mostraTotaliRiconosciuto();
    speseRiconosciuto_->aggiorna();
}

// The preloads are refused once the final report is transmitted or the
// flat-rate CIF recalculation made.
bool Sez1_Consuntivo::precaricaConsentito() {
    if (g_RendicontoTrasmesso) {
        kl::MsgBox(QStringLiteral("E' stato trasmesso il rendiconto, opzione non disponibile"), kl::vbOKOnly);
        return false;
    }
    if (!ui->cmdRicalcolaCIFannulla->isHidden() && abilitato(ui->cmdRicalcolaCIFannulla)) {
        kl::MsgBox(QStringLiteral("E' già stato effettuato il ricalcolo CIF, opzione non disponibile."), kl::vbOKOnly);
        return false;
    }
    return true;
}

void Sez1_Consuntivo::cmdCopia18_Click() {
    if (!precaricaConsentito()) return;
    if (kl::MsgBox(QStringLiteral("Confermando questa operazione verranno precaricati nella griglia i valori approvati "
                                  "ad istruttoria. Procedere?"),
                   kl::vbYesNo, QStringLiteral("Dati da Istruttoria")) != kl::Answer::Yes)
        return;
    CopiaRideterminatoDaIstruttoria(g_IdAttivita);
    speseRideterminato_->aggiorna();
    AggiornaSchedaRideterminato();
}

void Sez1_Consuntivo::cmdCopiaDPS99_Click() {
    if (!precaricaConsentito()) return;
    if (kl::MsgBox(QStringLiteral("Confermando questa operazione verranno precaricati nella griglia i valori inseriti "
                                  "nella Dichirazione di spesa di chiusura. Procedere?"),
                   kl::vbYesNo, QStringLiteral("Dati da Istruttoria")) != kl::Answer::Yes)
        return;
    PrecaricaRideterminatoDaChiusura(g_IdAttivita);
    speseRideterminato_->aggiorna();
    AggiornaSchedaRideterminato();
}
