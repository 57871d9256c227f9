// "Conferma" at consuntivo: the declared data checked in a fixed order, the
// first failure told with the box to correct; then the course row, the
// spending rows and, for a withdrawal, the client-company split saved in
// one transaction, and the window closed.

#include "consuntivo/windows/Sez1EntryChecks.h"
#include "consuntivo/windows/Sez1_Consuntivo_P.h"

#include "ui_Sez1_Consuntivo_P.h"

#include "consuntivo/Sez1StatementCopies.h"
#include "consuntivo/Sez1FinalTables.h"
#include "consuntivo/Sez1PActivity.h"
#include "consuntivo/windows/Sez1ConsuntivoCommands.h"
#include "consuntivo/windows/Sez1ConsuntivoKinds.h"
#include "consuntivo/windows/Sez1ConsuntivoSave.h"
#include "consuntivo/windows/Sez1PCourseFields.h"
#include "core/ClientCompanyPredicates.h"
#include "core/DirectiveStructureMessage.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/MessageLines.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Dialogs.h"
#include "receipts/ConsuntivoChecks.h"
#include "services/ServiceProtocol.h"

#include <QComboBox>

#include <functional>

namespace sez1_p_conferma {

// A compared box: its number, or none when it is empty.
std::optional<double> numero(const QString& testo) {
    if (testo.isEmpty()) return std::nullopt;
    return kl::CDbl(kl::Variant(testo));
}

bool supera(const QString& dichiarato, const QString& approvato) {
    const std::optional<double> d = numero(dichiarato), a = numero(approvato);
    return d && a && *d > *a;
}

// The directive's structure in projects ("S") or not ("N"); any other
// value ends the program with its message.
bool strutturaProgetto() {
    if (g_StrutturaProgetto == QLatin1String("S")) return true;
    if (g_StrutturaProgetto != QLatin1String("N")) strutturaDirettivaNonGestita();
    return false;
}

using sez1_consuntivo_window::kAccorpato;
using sez1_consuntivo_window::kCorsoDiProgetto;

}  // namespace sez1_p_conferma

using namespace sez1_p_conferma;
using namespace sez1_p;

void Sez1_Consuntivo_P::CmdConfer_Click() {
    const bool ritirata = ui->chkNonRendicontato->isChecked();
    if (g_ModoSezione == QLatin1String("RICONOSCIUTO")) {
        if (!ControllaDatiRiconosciutoP()) return;
        salvaInUnaTransazione([this, ritirata] {
            SalvaDatiRiconosciutoP();
            SalvaRiconosciuti(g_IdAttivita, ritirata);
        });
        g_RiapriConsuntivo = false;
        unload();
        return;
    }
    if (g_ModoSezione != QLatin1String("CONSUNTIVO")) return;
    if (!ControllaDatiConsuntivoP()) return;
    ConcludiConsuntivoSez1(*this, *m_rsCorso, ritirata, variabili().DatiModificati, !ui->lblFineCorso->isHidden(),
                           [this] { SalvaDatiConsuntivoP(); });
}

// The course row, the statement, the client companies and the reset of a
// former certification stand or fall together. On a failure nothing was
// saved: the course row is read again as stored, and the window stays open
// with what was typed.
void Sez1_Consuntivo_P::salvaInUnaTransazione(const std::function<void()>& salva) {
    sez1_consuntivo_window::salvaInUnaTransazione(*m_rsCorso, g_IdAttivita, salva);
}

// A refusal: its message, the focus on the box to correct and, unless the
// box is on the window's header (scheda -1), its tab in front.
bool Sez1_Consuntivo_P::rifiuta(const QString& messaggio, QWidget* fuoco, int scheda, const QString& titolo) {
    kl::MsgBox(messaggio, kl::vbCritical, titolo);
    if (scheda >= 0) ui->SSTab1->setCurrentIndex(scheda);
    fuoco->setFocus();
    return false;
}

bool Sez1_Consuntivo_P::avvisa(const QString& messaggio) {
    kl::MsgBox(messaggio, kl::vbExclamation, QStringLiteral("ATTENZIONE"));
    ui->SSTab1->setCurrentIndex(0);
    return false;
}

bool Sez1_Consuntivo_P::ControllaDatiConsuntivoP() {
    if (ui->chkNonRendicontato->isChecked()) return controllaRitiro();
    const bool progetto = strutturaProgetto();
    const double approvato = kl::CDbl(kl::Variant(ui->lblTotSpese_PE->text()));
    if (progetto ? g_TipologiaCorso == kCorsoDiProgetto && approvato == 0
                 : g_TipologiaCorso != kAccorpato && approvato == 0)
        return avvisa(
            QStringLiteral("Per l'attività non sono presenti spese approvate a preventivo. Se la situazione "
                           "è corretta, occorre ritirare l'attività dal rendiconto."));
    if (!progetto && g_TipologiaCorso == kAccorpato && LeggiTotaleApprovatoAttivita(g_IdCorsoPrincipaleCorrente) == 0)
        return avvisa(
            QStringLiteral("L'attività è un accorpato di un'attività principale per la quale non sono "
                           "presenti spese approvate a preventivo. Se la situazione è corretta, occorre "
                           "ritirare l'attività dal rendiconto."));
    const GruppoSez1P gruppo = GruppoTipologiaSez1P(g_TipologiaCorso);
    if (gruppo == GruppoSez1P::P || gruppo == GruppoSez1P::A) {
        if (!controllaDataFine() || !controllaDurata() || !controllaAllievi()) return false;
        if (gruppo == GruppoSez1P::P && (!controllaValoreAtteso(true) || !controllaSpese())) return false;
    } else if (gruppo == GruppoSez1P::H) {
        const kl::Variant padre = primoValoreONull(
            QStringLiteral("SELECT Rendicontato FROM Corsi WHERE IdAttivita = ") + QString::number(g_IdCorsoPadre));
        if (!testoUguale(padre, QStringLiteral("S")))
            return rifiuta(righeMessaggio({QStringLiteral("Per poter rendicontare un intervento handicap, occorre che "
                                                          "anche il corso in cui si realizza l'integrazione risulti "
                                                          "rendicontato."),
                                           QStringLiteral("Uscire dall'attuale finestra, rendicontare il corso "
                                                          "'padre' dell'intervento, poi l'intervento stesso.")}),
                           ui->CmdAnnul);
        if (ui->txtTotAll_C->text().isEmpty())
            return rifiuta(QStringLiteral("Indicare il numero di allievi"), ui->txtMaschi_C);
        if (kl::Val(ui->txtTotAll_C->text()) > 3)
            return rifiuta(QStringLiteral("Per un intervento handicap non è possibile indicare più di 3 allievi a "
                                          "consuntivo"),
                           ui->txtMaschi_C);
        if (!controllaValoreAtteso(false) || !controllaSpese()) return false;
    }
    return VerificaQuoteParteConsuntivoProvvi(g_IdAttivita);
}

// A withdrawal records its cause and date when the activity started; an
// activity with an approved budget asks first.
bool Sez1_Consuntivo_P::controllaRitiro() {
    const bool avviata = variabili().AttivitaAvviata;
    if (avviata) {
        if (const auto r = ControllaCausaleSoppressione(ui->cmbCausaleSoppr, ui->txtDataSopprGG, ui->txtDataSopprMM,
                                                        ui->txtDataSopprAA))
            return rifiuta(r->testo, r->fuoco, -1);
    }
    const bool interessata =
        strutturaProgetto() ? g_TipologiaCorso == kCorsoDiProgetto : g_TipologiaCorso != kAccorpato;
    const kl::Variant rendicontato = m_rsCorso->field("Rendicontato");
    if (interessata && !rendicontato.isNull() && kl::CStr(rendicontato) != QLatin1String("N") && avviata &&
        kl::CDbl(kl::Variant(ui->lblTotSpese_PE->text())) > 0 &&
        kl::MsgBox(QStringLiteral("Per l'attività formativa sono presenti delle spese a preventivo.\r\nContinuare "
                                  "comunque con il ritiro dell'attività dal rendiconto?"),
                   kl::vbYesNo | kl::vbExclamation, QStringLiteral("ATTENZIONE")) != kl::Answer::Yes) {
        ui->SSTab1->setCurrentIndex(0);
        return false;
    }
    return true;
}

bool Sez1_Consuntivo_P::controllaDataFine() {
    if (const auto r = ControllaDataFine(m_rsCorso->field("FineCorso"), ui->txtDataFineGG, ui->txtDataFineMM,
                                         ui->txtDataFineAA, {.flagNulloComunicato = true}))
        return rifiuta(r->testo, r->fuoco, -1);
    return true;
}

bool Sez1_Consuntivo_P::controllaDurata() {
    if (ui->txtTotOre_C->text().isEmpty())
        return rifiuta(QStringLiteral("Indicare la durata dell'attività formativa"), ui->txtTotOreT_C);
    if (supera(ui->txtTotOre_C->text(), ui->txtTotOre_P->text()))
        return rifiuta(QStringLiteral("La durata dell'attività formativa non può superare quella approvata a "
                                      "preventivo"),
                       ui->txtTotOreT_C);
    return true;
}

bool Sez1_Consuntivo_P::controllaAllievi() {
    if (ui->txtTotAll_C->text().isEmpty())
        return rifiuta(QStringLiteral("Indicare il numero di allievi"), ui->txtMaschi_C);
    if (supera(ui->txtTotAll_C->text(), ui->txtTotAll_P->text()))
        return rifiuta(QStringLiteral("Il numero degli Allievi non può superare quello approvato a preventivo."),
                       ui->txtMaschi_C);
    return true;
}

// With `assunti` directive 3's hired trainees bound the declared ones.
bool Sez1_Consuntivo_P::controllaValoreAtteso(bool assunti) {
    if (g_RilevaAssunzioni != QLatin1String("S")) return true;
    if (ui->txtVA_C->text().isEmpty())
        return rifiuta(QStringLiteral("Indicare il Valore Atteso a consuntivo"), ui->txtVA_C);
    if (assunti && g_CodDiret == 3 &&
        kl::Val(ui->txtMaschi_C->text()) + kl::Val(ui->txtFemmine_C->text()) > kl::Val(ui->txtVA_C->text()))
        return rifiuta(QStringLiteral("Il numero di Allievi (M + F) non può essere superiore al numero di allievi "
                                      "assunti. "),
                       ui->txtVA_C);
    return true;
}

bool Sez1_Consuntivo_P::controllaSpese() {
    if (TotaliSpesaMancanti(QStringLiteral("Consuntivi_Provvi"), g_IdAttivita))
        return rifiuta(QStringLiteral("Uno o più Totali di Spesa non sono stati indicati nella sezione 'Spese' della "
                                      "cartella CONSUNTIVO."),
                       ui->cmdIns_C);
    return true;
}

void Sez1_Consuntivo_P::SalvaDatiConsuntivoP() {
    const GruppoSez1P gruppo = GruppoTipologiaSez1P(g_TipologiaCorso);
    using Gruppo = ConsuntivoCorsoSez1::Gruppo;
    SalvaConsuntivoCorsoSez1(*m_rsCorso,
                             {.gruppo = gruppo == GruppoSez1P::H   ? Gruppo::Intervento
                                        : gruppo == GruppoSez1P::A ? Gruppo::Accorpato
                                        : gruppo == GruppoSez1P::P ? Gruppo::Corso
                                                                   : Gruppo::Nessuno,
                              .ritirata = ui->chkNonRendicontato->isChecked(),
                              .campiDichiarati = {QStringLiteral("RendOreTeoria"), QStringLiteral("RendOrePratica"),
                                                  QStringLiteral("RendOreStage"), QStringLiteral("RendOre"),
                                                  QStringLiteral("RendAllM"), QStringLiteral("RendAllF"),
                                                  QStringLiteral("RendVA")},
                              .causaleRitiro = variabili().AttivitaAvviata,
                              .causale = ui->cmbCausaleSoppr,
                              .soppressione = {ui->txtDataSopprGG, ui->txtDataSopprMM, ui->txtDataSopprAA},
                              // The checks refused a parent not reported, a missing one
                              // included; one gone since stops the save whole.
                              .campiPadre = {QStringLiteral("DataInizio"), QStringLiteral("DataFine"),
                                             QStringLiteral("RendOreTeoria"), QStringLiteral("RendOrePratica"),
                                             QStringLiteral("RendOreStage"), QStringLiteral("RendOre")},
                              .padreMancante =
                                  QStringLiteral("Il corso %1, in cui si realizza l'intervento, non è presente tra le "
                                                 "attività: i dati non sono stati salvati.")
                                      .arg(g_IdCorsoPadre),
                              .origine = QStringLiteral("SalvaDatiConsuntivoP"),
                              .dataFine = ui->lblFineCorso->isHidden(),
                              .fine = {ui->txtDataFineGG, ui->txtDataFineMM, ui->txtDataFineAA},
                              .ore = {{"RendOreTeoria", ui->txtTotOreT_C},
                                      {"RendOrePratica", ui->txtTotOreP_C},
                                      {"RendOreStage", ui->txtTotOreS_C},
                                      {"RendOre", ui->txtTotOre_C}},
                              .maschi = ui->txtMaschi_C,
                              .femmine = ui->txtFemmine_C,
                              .valoreAtteso = ui->txtVA_C,
                              .committentiDaRifare = true});
}
