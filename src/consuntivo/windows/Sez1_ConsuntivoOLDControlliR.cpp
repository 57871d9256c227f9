// "Conferma" at riconosciuto, the checks: the dossier's parameters, then
// the withdrawal, or the recognised data by kind against the planned
// figures, the amounts against the maturato, the consuntivo, the approved
// total and the quote shares, the rideterminato values and the reportable
// trainees; the first failure is told with the control to correct. Last,
// the recognised percentages, which only inform.

#include "consuntivo/windows/Sez1EntryChecks.h"
#include "consuntivo/windows/Sez1_ConsuntivoOLD.h"

#include "ui_Sez1_ConsuntivoOLD.h"

#include "calc/ExpectedValue.h"
#include "consuntivo/RecognisedPlannedFigures.h"
#include "consuntivo/ReportableTrainees.h"
#include "consuntivo/Sez1Rideterminato.h"
#include "consuntivo/Sez1StatementCopies.h"
#include "consuntivo/windows/Sez1ConsuntivoCommands.h"
#include "consuntivo/windows/Sez1ConsuntivoKinds.h"
#include "core/ActivityLookups.h"
#include "core/CentsTolerance.h"
#include "core/ClientCompanyPredicates.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/MessageLines.h"
#include "platform/base/AppError.h"
#include "platform/base/ErrorLog.h"
#include "platform/base/VbConvert.h"
#include "platform/base/VbFormat.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "receipts/CifChecks.h"
#include "receipts/ConnectionScope.h"
#include "receipts/DelegationPercentage.h"
#include "receipts/FlatRateCifChoice.h"
#include "receipts/FlatRateCifShares.h"
#include "receipts/RealisationPercentages.h"
#include "receipts/RiconosciutoChecks.h"

#include <QCheckBox>
#include <QComboBox>

namespace sez1_old_controlli_r {

namespace tipi = sez1_consuntivo_window;

constexpr int kSchedaRiconosciuto = 2;
const QString kVerifica = QStringLiteral("Verifica Dati");
const QString kProvvi = QStringLiteral("Provvi");

// A box's number as a whole number: an empty or non-numeric text is 0.
qint16 intero(const QLineEdit* casella) { return kl::CInt(kl::Variant(CampoInNumero(kl::Variant(casella->text())))); }

// An amount as the messages show it.
QString euro(double importo) { return kl::Format(kl::Variant(importo), QStringLiteral("##,##0.00")); }

// One run of the checks on the window as the user left it.
class ControlliRiconosciutoOLD {
public:
    ControlliRiconosciutoOLD(Sez1_ConsuntivoOLD& finestra, Ui::Sez1_ConsuntivoOLD& ui) : w(finestra), ui(ui) {}

    bool esegui() {
        if (!parametriPratica()) return false;
        previsti();
        if (ui.chkNonRendicontato->isChecked()) return ritiro();
        if (!perTipologia()) return false;
        if (!VerificaQuoteParteRiconProvvi(g_IdAttivita)) return false;
        if (w.schedaAbilitata(3) && !rideterminato()) return false;
        if (w.gestioneAllieviRendicontabili() && !allieviRendicontabili()) return false;
        if (!CorsoAccorpatoDir13(g_IdAttivita)) percentuali();
        return true;
    }

private:
    // A failed check: its message, the riconosciuto tab in front when
    // `scheda`, then the focus on the control to correct.
    bool rifiuta(const QString& testo, QWidget* fuoco, bool scheda = true, const QString& titolo = kVerifica) {
        kl::MsgBox(testo, kl::vbCritical, titolo);
        if (scheda) ui.SSTab1->setCurrentIndex(kSchedaRiconosciuto);
        if (fuoco->isEnabled()) fuoco->setFocus();
        return false;
    }

    // The dossier's directive, as the course row holds it, manages client
    // companies: this window's riconosciuto does not handle them.
    bool parametriPratica() {
        kl::Recordset& corso = *w.corso();
        if (!PraticaGestisceCommittenti(kl::CByte(corso.field("CodDiret")), kl::CInt(corso.field("AnnGest")),
                                        g_NumPratica))
            return true;
        kl::MsgBox(righeMessaggio({QStringLiteral("ATTENZIONE: La pratica ") + g_NumPratica +
                                       QStringLiteral(" presenta la seguente anomalia:"),
                                   QStringLiteral("Essa prevede la gestione delle committenti ma il rendiconto si "
                                                  "appoggia sul Maturato."),
                                   QStringLiteral("KL5500 al momento non prevede questa casistica."),
                                   QStringLiteral("E' necessario contattare l'assitenza tecnica riportando questo "
                                                  "messaggio.")}),
                   kl::vbInformation, QStringLiteral("Parametri pratica non previsti"));
        return false;
    }

    // The closing declaration's trainees and the planned hours and
    // trainees; directive 13 counts apart only for 2008 and 2009.
    void previsti() {
        handicap = g_TipologiaCorso == tipi::kHandicap;
        allieviChiusura = intero(ui.txtTotAll_P);
        orePreviste = handicap ? qint16(0) : OrePreviste(g_IdAttivita);
        allieviPrevisti = ValoreAttesoPrevisto(g_IdAttivita, handicap, {.direttiva13Del2010 = false});
    }

    // A withdrawn activity that may be reported records its cause and
    // date; the tab stays.
    bool ritiro() {
        if (!w.attivitaRendicontabile()) return true;
        if (const auto r = ControllaCausaleSoppressione(ui.cmbCausaleSoppr, ui.txtDataSopprGG, ui.txtDataSopprMM,
                                                        ui.txtDataSopprAA))
            return rifiuta(r->testo, r->fuoco, false);
        return true;
    }

    bool perTipologia() {
        const QString& t = g_TipologiaCorso;
        if (t == tipi::kAccorpato) return durata() && allievi() && entroAllieviPrevisti();
        if (handicap) {
            if (!CorsoDiIntegrazioneRiconosciuto(g_IdCorsoPadre))
                return rifiuta(righeMessaggio({QStringLiteral("Per poter certificare un intervento handicap non "
                                                              "soppresso, occorre che anche il corso in cui si "
                                                              "realizza l'integrazione risulti certificato non "
                                                              "soppresso."),
                                               QStringLiteral("Uscire dall'attuale finestra, certificare non soppresso "
                                                              "il corso 'padre' dell'intervento, poi l'intervento "
                                                              "stesso.")}),
                               ui.CmdAnnul);
            if (!allievi()) return false;
            if (kl::Val(ui.txtAllTot_R->text()) > 3)
                return rifiuta(QStringLiteral("Per un intervento handicap non è possibile indicare più di 3 allievi "
                                              "a consuntivo"),
                               ui.txtAllTot_R);
            if (!entroAllieviPrevisti() || !valoreAtteso() || !totaliPresenti()) return false;
            if (intero(ui.txtAllTot_R) > allieviChiusura) return entroMaturatoEApprovato({.tranne17_0 = true});
            return true;
        }
        if (t == QLatin1String("CORSO PRINCIPALE") || t == tipi::kCorsoDiProgetto) {
            if (!durata() || !allievi()) return false;
            allieviCorso = LeggiAllieviPrevisti(g_IdAttivita);
            if (!valoreAtteso() || !totaliPresenti()) return false;
            if (!w.schedaAbilitata(3)) return entroMaturatoEApprovato({});
        }
        return true;
    }

    bool durata() {
        if (ui.txtDurata_R->text().isEmpty())
            return rifiuta(QStringLiteral("Indicare la durata a RICONOSCIUTO dell'attività formativa"), ui.txtDurata_R);
        if (CampoInNumero(kl::Variant(ui.txtDurata_R->text())) > orePreviste)
            return rifiuta(QStringLiteral("La durata a RICONOSCIUTO non può superare la durata prevista a "
                                          "PREVENTIVO (") +
                               QString::number(orePreviste) + QStringLiteral(")."),
                           ui.txtDurata_R);
        return true;
    }

    bool allievi() {
        if (ui.txtAllTot_R->text().isEmpty())
            return rifiuta(QStringLiteral("Indicare il numero di allievi a RICONOSCIUTO"), ui.txtAllM_R);
        return true;
    }

    bool entroAllieviPrevisti() {
        if (intero(ui.txtAllTot_R) > allieviPrevisti)
            return rifiuta(QStringLiteral("Il numero degli Allievi a RICONOSCIUTO non può superare il numero di "
                                          "allievi a PREVENTIVO (") +
                               QString::number(allieviPrevisti) + QStringLiteral(")."),
                           ui.txtAllTot_R);
        return true;
    }

    bool valoreAtteso() {
        if (g_RilevaAssunzioni == QLatin1String("S") && ui.txtVA_R->text().isEmpty())
            return rifiuta(QStringLiteral("Indicare il Valore Atteso a riconosciuto"), ui.txtVA_R);
        return true;
    }

    bool totaliPresenti() {
        if (TotaliSpesaMancanti(QStringLiteral("Riconosciuti_Provvi"), g_IdAttivita))
            return rifiuta(QStringLiteral("Uno o più Totali di Spesa non sono stati indicati nella sezione 'Spese' "
                                          "a RICONOSCIUTO."),
                           ui.cmdIns_R);
        return true;
    }

    // Each macro-item within the lesser of its maturato and its
    // consuntivo, then the whole within the approved total.
    bool entroMaturatoEApprovato(const OpzioniMacrovociRiconosciute& righe) {
        OpzioniMacrovociRiconosciute opzioni = righe;
        opzioni.importiNecessari = true;
        const QString macrovoce = MacrovoceRiconosciutaOltreIlLimite(g_IdAttivita, opzioni);
        if (!macrovoce.isEmpty()) return rifiuta(macrovoce, ui.cmdIns_R);
        const double approvato = TotaleApprovatoCalcolo(g_IdAttivita);
        if (oltreCentesimi(CampoInNumero(kl::Variant(ui.lblTot_E_R->text())), approvato, 0))
            return rifiuta(QStringLiteral("Il totale delle spese a riconosciuto non può superare il totale delle "
                                          "spese approvate (E.") +
                               euro(approvato) + QStringLiteral(")."),
                           ui.cmdIns_R);
        return true;
    }

    // The values and hours re-determined for each item: all given, within
    // the approved ones, and the recognised public amount within the
    // lesser of the consuntivo's and the re-determined one.
    bool rideterminato() {
        if (ValoriRideterminatoMancanti()) {
            kl::MsgBox(QStringLiteral("Uno piu' valori non sono stati specificati nella sezione 'RICONOSCIUTO "
                                      "SPESE'."),
                       kl::vbInformation, QStringLiteral("Dati mancanti"));
            return false;
        }
        const QString eccedenze = EccedenzeRideterminato(g_IdAttivita);
        if (!eccedenze.isEmpty()) {
            kl::MsgBox(QStringLiteral("Uno o piu' valori specificati nella sezione 'RICONOSCIUTO SPESE' eccedono "
                                      "quelli previsti ad istruttoria.") +
                       kACapo + eccedenze);
            return false;
        }
        const double consuntivo = TotalePubblicoMacrovoci(QStringLiteral("Consuntivi"), g_IdAttivita, true);
        const double riconosciuto = TotalePubblicoMacrovoci(QStringLiteral("Riconosciuti_Provvi"), g_IdAttivita, true);
        const double rideterminato = kl::roundHalfEven(CampoInNumero(kl::Variant(ui.lblTot_E_R_60->text())), 2);
        if (oltreCentesimi(riconosciuto, consuntivo < rideterminato ? consuntivo : rideterminato, 0)) {
            kl::MsgBox(QStringLiteral("L'importo riconosciuto non puo' superare il minore tra gli importi inseriti a "
                                      "consuntivo e quello rideterminato nella sezione 'RICONOSCIUTO SPESE'."),
                       kl::vbInformation, QStringLiteral("Importo riconosciuto non ammissibile."));
            return false;
        }
        return true;
    }

    bool allieviRendicontabili() {
        const auto rifiuto =
            ControllaAllieviRendicontabili(ui.txtAllRendicontabili->text(), ui.txtAllTot_R->text(), allieviCorso);
        if (!rifiuto) return true;
        return rifiuta(rifiuto->messaggio, ui.txtAllRendicontabili, true, rifiuto->titolo);
    }

    // The receipts database's percentages on the recognised work copy:
    // each rule tells its own detail, then what to do; none stops the
    // saving. The connection is closed however this ends.
    void percentuali() {
        ConnessioneVX7310Scope connessione(QStringLiteral("MULTIUTENZA"));
        const QString realizzazione = QStringLiteral("Controllo Costi Realizzazione");
        if (!VerificaPercentualiRealizzazioneAttivita(g_IdAttivita, kProvvi))
            kl::MsgBox(righeMessaggio({QStringLiteral("La percentuale minima di realizzazione non è soddisatta."),
                                       QStringLiteral("Utilizzare il pulsante 'Riepilogo Percentuali' per verificare "
                                                      "gli importi.")}),
                       kl::vbCritical, realizzazione);
        if (!VerificaPercentualeDelega(g_IdAttivita, kProvvi))
            kl::MsgBox(righeMessaggio({QStringLiteral("La percentuale delle quote parte delegate non è soddisatta."),
                                       QStringLiteral("Utilizzare il pulsante 'Riepilogo Percentuali' per verificare "
                                                      "gli importi, quindi,"),
                                       QStringLiteral("se necessario, correggere gli importi riconosciuti delle quote "
                                                      "parte.")}),
                       kl::vbCritical, QStringLiteral("Controllo Delega"));
        if (DirettivaFlagForfaitCIF(g_CodDiret, g_AnnGest) && EsisteQuotaParteCIFCorso(g_IdAttivita) &&
            !VerificaCIFNonForfait(g_IdAttivita, kProvvi))
            kl::MsgBox(QStringLiteral("La percentuale dei Costi Indiretti di Funzionamento supera il 20% dei costi "
                                      "riconosciuti. Utilizzare il pulsante 'Riepilogo Percentuali' per verificare "
                                      "gli importi."),
                       kl::vbCritical, realizzazione);
    }

    Sez1_ConsuntivoOLD& w;
    Ui::Sez1_ConsuntivoOLD& ui;
    bool handicap = false;
    qint16 allieviChiusura = 0;  // P: trainees of the closing declaration
    qint16 orePreviste = 0;      // H
    qint16 allieviPrevisti = 0;  // A
    qint16 allieviCorso = 0;     // C: Corsi.AllieviPrevisti of a principal or project course
};

}  // namespace sez1_old_controlli_r

// A figure the checks need and the tables do not hold, or a database that
// cannot be read, is an error of the checks: told, and nothing is saved.
bool Sez1_ConsuntivoOLD::controllaDatiRiconosciutoOLD() {
    try {
        return sez1_old_controlli_r::ControlliRiconosciutoOLD(*this, *ui).esegui();
    } catch (const kl::AppError& e) {
        kl::logError(e, QStringLiteral("Sez1_ConsuntivoOLD.ControllaDatiRiconosciutoOLD"));
        kl::MsgBox(QStringLiteral("Sez1_ConsuntivoOLD (ControllaDatiRiconosciutoOLD) - ") + e.numberAndDescription(),
                   kl::vbCritical, sez1_old_controlli_r::kVerifica);
        return false;
    }
}
