// The checks of the consuntivo before it is saved.

#include "consuntivo/windows/Sez1EntryChecks.h"
#include "consuntivo/windows/Sez1_Consuntivo.h"

#include "core/CentsTolerance.h"
#include "ui_Sez1_Consuntivo.h"

#include "consuntivo/ApprovedLookups.h"
#include "consuntivo/RecognisedPlannedFigures.h"
#include "consuntivo/RecognisedQuoteShareSums.h"
#include "consuntivo/ReportableTrainees.h"
#include "consuntivo/Sez1Activity.h"
#include "consuntivo/Sez1FlatRateCif.h"
#include "consuntivo/Sez1Rideterminato.h"
#include "consuntivo/Sez1StatementCopies.h"
#include "consuntivo/windows/Sez1ConsuntivoKinds.h"
#include "core/DirectiveStructureMessage.h"
#include "core/DirectiveYearRules.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "platform/base/VbConvert.h"
#include "platform/base/VbFormat.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "calc/ExpectedValue.h"
#include "core/ClientCompanyPredicates.h"
#include "platform/base/AppError.h"
#include "platform/base/ErrorLog.h"
#include "receipts/ConnectionScope.h"
#include "receipts/DelegationPercentage.h"
#include "receipts/CifChecks.h"
#include "receipts/RealisationPercentages.h"
#include "receipts/ConsuntivoChecks.h"
#include "receipts/CoursePathPredicates.h"
#include "receipts/FlatRateCifChoice.h"
#include "receipts/FlatRateCifShares.h"

#include <QComboBox>

namespace {

using namespace sez1_consuntivo_window;

enum class GruppoControlli { Principale, Accorpato, Handicap, Altro };

GruppoControlli gruppoControlli() {
    const QString& t = g_TipologiaCorso;
    if (t == QLatin1String("CORSO PRINCIPALE") || t == kCorsoDiProgetto || t == QLatin1String("PROGETTO"))
        return GruppoControlli::Principale;
    if (t == kAccorpato || t == kModulo82) return GruppoControlli::Accorpato;
    if (t == kHandicap) return GruppoControlli::Handicap;
    return GruppoControlli::Altro;
}

void errore(const QString& testo) { kl::MsgBox(testo, kl::vbCritical, QStringLiteral("Verifica Dati")); }

// A closing-declaration figure that is missing or not a number cannot let
// a consuntivo figure through: it counts as exceeded.
bool superaChiusura(const QLineEdit* consuntivo, const QLineEdit* chiusura) {
    const kl::Variant limite(chiusura->text());
    if (chiusura->text().trimmed().isEmpty() || !kl::IsNumeric(limite)) return true;
    return CampoInNumero(kl::Variant(consuntivo->text())) > CampoInNumero(limite);
}

}  // namespace

bool Sez1_Consuntivo::ControllaDatiConsuntivo() {
    const auto fallisce = [this](const QString& testo, QWidget* fuoco, bool scheda0) {
        errore(testo);
        if (fuoco && fuoco->isEnabled()) fuoco->setFocus();
        if (scheda0) ui->SSTab1->setCurrentIndex(0);
        return false;
    };
    const GruppoControlli gruppo = gruppoControlli();
    if (ui->chkNonRendicontato->isChecked()) {
        if (AttivitaRendicontabile) {
            if (const auto r = ControllaCausaleSoppressione(ui->cmbCausaleSoppr, ui->txtDataSopprGG, ui->txtDataSopprMM,
                                                            ui->txtDataSopprAA))
                return fallisce(r->testo, r->fuoco, false);
        }
        bool controllaSpese = false;
        if (g_StrutturaProgetto == QLatin1String("S"))
            controllaSpese = g_TipologiaCorso == kCorsoDiProgetto;
        else if (g_StrutturaProgetto == QLatin1String("N"))
            controllaSpese = g_TipologiaCorso != kModulo82 && g_TipologiaCorso != kAccorpato;
        else
            strutturaDirettivaNonGestita();
        const kl::Variant rendicontato = rsCorso->field("Rendicontato");
        if (controllaSpese && !rendicontato.isNull() && kl::CStr(rendicontato) != QLatin1String("N") &&
            AttivitaRendicontabile) {
            const double spese = CampoInNumero(
                primoValoreONull(QStringLiteral("SELECT Sum(Euro) FROM Spese_Sostenute WHERE IdAttivita = ") +
                                 QString::number(g_IdAttivita) + QStringLiteral(" AND Quadrimestre = 99")));
            if (spese > 0 &&
                kl::MsgBox(QStringLiteral("Per l'attività formativa sono state dichiarate delle spese in "
                                          "Dichiarazione Costi.\r\nContinuare comunque con il ritiro dell'attività "
                                          "dal rendiconto?"),
                           kl::vbYesNo | kl::vbExclamation, QStringLiteral("ATTENZIONE")) != kl::Answer::Yes) {
                ui->SSTab1->setCurrentIndex(0);
                return false;
            }
        }
        return true;
    }

    if (g_StrutturaProgetto != QLatin1String("S") && g_StrutturaProgetto != QLatin1String("N") &&
        g_TipologiaCorso != kProgetto82)
        strutturaDirettivaNonGestita();

    const auto dateEOre = [&] {
        if (const auto r =
                ControllaDataFine(rsCorso->field("FineCorso"), ui->txtDataFineGG, ui->txtDataFineMM, ui->txtDataFineAA))
            return fallisce(r->testo, r->fuoco, false);
        if (ui->txtTotOre_C->text().isEmpty())
            return fallisce(QStringLiteral("Indicare la durata dell'attività formativa"), ui->txtTotOre_C, true);
        if (superaChiusura(ui->txtTotOre_C, ui->txtTotOre_P))
            return fallisce(QStringLiteral("La durata dell'attività formativa non può superare quella indicata in "
                                           "Chiusura"),
                            ui->txtTotOre_C, true);
        if (ui->txtTotAll_C->text().isEmpty())
            return fallisce(QStringLiteral("Indicare il numero di allievi"), ui->txtMaschi_C, true);
        if (superaChiusura(ui->txtTotAll_C, ui->txtTotAll_P))
            return fallisce(QStringLiteral("Il numero degli Allievi non può superare quello indicato in Chiusura."),
                            ui->txtMaschi_C, true);
        return true;
    };
    const auto valoreESpese = [&] {
        if (g_RilevaAssunzioni == QLatin1String("S") && ui->txtVA_C->text().isEmpty())
            return fallisce(QStringLiteral("Indicare il Valore Atteso a consuntivo"), ui->txtVA_C, true);
        if (TotaliSpesaMancanti(QStringLiteral("Consuntivi_Provvi"), g_IdAttivita))
            return fallisce(QStringLiteral("Uno o più Totali di Spesa non sono stati indicati nella sezione 'Spese'."),
                            ui->cmdIns_C, true);
        return true;
    };
    const auto quoteParte = [] { return VerificaQuoteParteConsuntivoProvviDecimali(g_IdAttivita); };

    switch (gruppo) {
    case GruppoControlli::Principale: return dateEOre() && valoreESpese() && quoteParte();
    case GruppoControlli::Accorpato:
        if (!dateEOre()) return false;
        return g_TipologiaCorso == kModulo82 || quoteParte();
    case GruppoControlli::Handicap: {
        const kl::Variant padre = primoValoreONull(
            QStringLiteral("SELECT Rendicontato FROM Corsi WHERE IdAttivita = ") + QString::number(g_IdCorsoPadre));
        if (!padre.isNull() && kl::CStr(padre) != QLatin1String("S"))
            return fallisce(QStringLiteral("Per poter rendicontare un intervento handicap, occorre che anche il corso "
                                           "in cui si realizza l'integrazione risulti rendicontato.\r\nUscire "
                                           "dall'attuale finestra, rendicontare il corso 'padre' dell'intervento, poi "
                                           "l'intervento stesso."),
                            ui->CmdAnnul, true);
        if (ui->txtTotAll_C->text().isEmpty())
            return fallisce(QStringLiteral("Indicare il numero di allievi"), ui->txtMaschi_C, true);
        if (kl::Val(ui->txtTotAll_C->text()) > 3)
            return fallisce(QStringLiteral("Per un intervento handicap non è possibile indicare più di 3 allievi a "
                                           "consuntivo"),
                            ui->txtMaschi_C, true);
        return valoreESpese() && quoteParte();
    }
    case GruppoControlli::Altro: break;
    }
    return quoteParte();
}

bool Sez1_Consuntivo::controlliRiconosciutoPerTipologia() {
    const auto errore3 = [this](const QString& testo, QWidget* fuoco) {
        errore(testo);
        if (fuoco->isEnabled()) fuoco->setFocus();
        ui->SSTab1->setCurrentIndex(3);
        return false;
    };
    const auto incompleto = [](const QString& testo) {
        kl::MsgBox(testo, kl::vbInformation, QStringLiteral("Dati non completi"));
        return false;
    };
    ValoreCertificato = QStringLiteral("S");
    if (ui->chkNonRendicontato->isChecked()) {
        if (!AttivitaRendicontabile) return true;
        const auto fallisce = [](const QString& testo, QWidget* fuoco) {
            errore(testo);
            if (fuoco->isEnabled()) fuoco->setFocus();
            return false;
        };
        if (const auto r = ControllaCausaleSoppressione(ui->cmbCausaleSoppr, ui->txtDataSopprGG, ui->txtDataSopprMM,
                                                        ui->txtDataSopprAA))
            return fallisce(r->testo, r->fuoco);
        return true;
    }
    if (!MaturatoRideterminatoPresente(g_IdAttivita))
        return incompleto(
            QStringLiteral("Non è possibile effettuare il calcolo degli importi Rideterminati a "
                           "Riconosciuto.\r\nVerificare la coerenza e la completezza dei dati inseriti."));
    // A recalculation pending is one the window offers: the command shown
    // and enabled.
    if (abilitato(ui->cmdRicalcolaCIFconferma) && !ui->cmdRicalcolaCIFconferma->isHidden())
        return incompleto(
            QStringLiteral("L'attività selezionata prevede il ricalcolo dei CIF a forfait.\r\nTale "
                           "operazione non è stata eseguita."));

    const bool handicap = g_TipologiaCorso == kHandicap;
    const qint16 allieviTestata = kl::CInt(kl::Variant(CampoInNumero(kl::Variant(ui->txtTotAll_P->text()))));
    const qint16 orePreviste = handicap ? qint16(0) : OrePreviste(g_IdAttivita);
    const qint16 valorePrevisto = ValoreAttesoPrevisto(g_IdAttivita, handicap);
    const auto numero = [](const QLineEdit* casella) { return CampoInNumero(kl::Variant(casella->text())); };

    const auto durata = [&] {
        if (ui->txtDurata_R->text().isEmpty())
            return errore3(QStringLiteral("Indicare la durata a RICONOSCIUTO dell'attività formativa"),
                           ui->txtDurata_R);
        if (numero(ui->txtDurata_R) > orePreviste)
            return errore3(QStringLiteral(
                               "La durata a RICONOSCIUTO non può superare la durata prevista a PREVENTIVO (") +
                               QString::number(orePreviste) + QStringLiteral(")."),
                           ui->txtDurata_R);
        return true;
    };
    const auto allievi = [&] {
        if (ui->txtAllTot_R->text().isEmpty())
            return errore3(QStringLiteral("Indicare il numero di allievi a RICONOSCIUTO"), ui->txtAllM_R);
        return true;
    };
    const auto allieviPrevisti = [&] {
        if (kl::CInt(kl::Variant(numero(ui->txtAllTot_R))) > valorePrevisto)
            return errore3(QStringLiteral(
                               "Il numero degli Allievi a RICONOSCIUTO non può superare il numero di allievi "
                               "a PREVENTIVO (") +
                               QString::number(valorePrevisto) + QStringLiteral(")."),
                           ui->txtAllTot_R);
        return true;
    };
    const auto valoreEImporti = [&] {
        if (g_RilevaAssunzioni == QLatin1String("S") && ui->txtVA_R->text().isEmpty())
            return errore3(QStringLiteral("Indicare il Valore Atteso a riconosciuto"), ui->txtVA_R);
        if (TotaliSpesaMancanti(QStringLiteral("Riconosciuti_Provvi"), g_IdAttivita))
            return errore3(QStringLiteral("Uno o più Totali di Spesa non sono stati indicati nella sezione 'Spese' a "
                                          "RICONOSCIUTO."),
                           ui->cmdIns_R);
        return true;
    };
    const auto totaleApprovato = [&] {
        const double approvato = TotaleApprovatoCalcolo(g_IdAttivita);
        if (CampoInNumero(kl::Variant(ui->lblTot_E_R->text())) > approvato)
            return errore3(QStringLiteral("Il totale delle spese a riconosciuto non può superare il totale delle spese "
                                          "approvate (E.") +
                               kl::Format(kl::Variant(approvato), QStringLiteral("##,##0.00")) + QStringLiteral(")."),
                           ui->cmdIns_R);
        return true;
    };

    const QString& t = g_TipologiaCorso;
    if (t == QLatin1String("CORSO PRINCIPALE") || t == kCorsoDiProgetto || t == QLatin1String("PROGETTO")) {
        if (!durata() || !allievi() || !valoreEImporti()) return false;
        if (!schedaAbilitata(3)) {
            const QString macrovoce = MacrovoceRiconosciutaOltreIlLimite(g_IdAttivita);
            if (!macrovoce.isEmpty()) return errore3(macrovoce, ui->cmdIns_R);
            return totaleApprovato();
        }
        return true;
    }
    if (t == kAccorpato || t == QLatin1String("MODULO APPRENDISTATO") || t == kModulo82) {
        if (!durata()) return false;
        if (ui->txtAllF_R->text().isEmpty())
            return errore3(QStringLiteral("Indicare il numero di allievi Femmine a RICONOSCIUTO"), ui->txtAllF_R);
        return allievi() && allieviPrevisti();
    }
    if (handicap) {
        if (!CorsoDiIntegrazioneRiconosciuto(g_IdCorsoPadre))
            return errore3(QStringLiteral(
                               "Per poter certificare un intervento handicap non soppresso, occorre che anche "
                               "il corso in cui si realizza l'integrazione risulti certificato non "
                               "soppresso.\r\nUscire dall'attuale finestra, certificare non soppresso il "
                               "corso 'padre' dell'intervento, poi l'intervento stesso."),
                           ui->CmdAnnul);
        if (!allievi()) return false;
        if (numero(ui->txtAllTot_R) > 3)
            return errore3(QStringLiteral("Per un intervento handicap non è possibile indicare più di 3 allievi a "
                                          "consuntivo"),
                           ui->txtAllTot_R);
        if (!allieviPrevisti() || !valoreEImporti()) return false;
        if (numero(ui->txtAllTot_R) > allieviTestata) return totaleApprovato();
        return true;
    }
    return true;
}

Sez1_Consuntivo::EsitoStadio Sez1_Consuntivo::controlliRiconosciutoImporti(qint16 allieviPrevistiCorso) {
    const auto informa = [](const QString& testo, const QString& titolo) {
        kl::MsgBox(testo, kl::vbInformation, titolo);
        return EsitoStadio::Fallisce;
    };
    const auto errore3 = [this](const QString& testo, QWidget* fuoco, const QString& titolo) {
        kl::MsgBox(testo, kl::vbCritical, titolo);
        if (fuoco && fuoco->isEnabled()) fuoco->setFocus();
        ui->SSTab1->setCurrentIndex(3);
        return EsitoStadio::Fallisce;
    };
    const QString verifica = QStringLiteral("Verifica Dati");
    const QString& t = g_TipologiaCorso;
    if (t == QLatin1String("MODULO APPRENDISTATO")) return EsitoStadio::Conclude;
    const bool modulo82 = t == kModulo82;
    const double rideterminato = CampoInNumero(TotRideterminatoPubblicoEuro);

    if (!AttivitaCIFForfait) {
        const sez1::SommaRiconosciuta quote = sez1::TotaleRiconosciutoQQPP(AttivitaSez1Corrente());
        // A sum that could not be read was told: no ceiling stands on it.
        if (!quote.letta) return EsitoStadio::Fallisce;
        if (ui->txtImpPrivRideterm60->text().isEmpty()) ui->txtImpPrivRideterm60->setText(QStringLiteral("0"));
        const double privato = CampoInNumero(kl::Variant(ui->txtImpPrivRideterm60->text()));
        const double massimo = modulo82 ? privato + rideterminato
                                        : MassimoRiconoscibile(CampoInNumero(quote.valore), rideterminato, privato);
        if (!RiconosciutoEntroMassimo(CampoInNumero(kl::Variant(ui->lblTot_E_R->text())), massimo))
            return informa(QStringLiteral("L'importo riconosciuto inserito ( euro ") + ui->lblTot_E_R->text() +
                               QStringLiteral(" )\r\nè maggiore del valore massimo riconoscibile ovvero ") +
                               kl::CStr(kl::Variant(massimo)) + QStringLiteral(" euro, "),
                           QStringLiteral("Importo massimo superato."));
    }

    if (schedaAbilitata(3)) {
        if (ValoriRideterminatoMancanti())
            return informa(QStringLiteral("Uno piu' valori non sono stati specificati nella sezione 'Rideterminato'."),
                           QStringLiteral("Dati mancanti"));
        // An empty value adds nothing to its line.
        const QString eccedenze = EccedenzeRideterminato(g_IdAttivita);
        if (!eccedenze.isEmpty()) {
            kl::MsgBox(QStringLiteral("Uno o piu' valori specificati nella sezione 'Rideterminato' eccedono quelli "
                                      "previsti ad istruttoria.\r\n") +
                       eccedenze);
            return EsitoStadio::Fallisce;
        }
        const double consuntivo = TotalePubblicoMacrovoci(QStringLiteral("Consuntivi"), g_IdAttivita);
        const double riconosciuto = TotalePubblicoMacrovoci(QStringLiteral("Riconosciuti_Provvi"), g_IdAttivita);
        double limiteRideterminato = kl::roundHalfEven(rideterminato, 2);
        {
            ConnessioneVX7310Scope connessione;
            if (LeggiSceltaForfaitCIFDirettiva() == QLatin1String("S") && !CorsoSenzaQuoteParteProprie(g_IdAttivita) &&
                EsisteQuotaParteForfaitCorso(g_IdAttivita))
                limiteRideterminato = kl::roundHalfEven(rideterminato * 1.2, 2);
        }
        const double limite = modulo82 || riconosciuto <= consuntivo ? limiteRideterminato : consuntivo;
        // A recalculation that can be undone is one that exists: the command
        // shown and enabled.
        const bool annullabile = abilitato(ui->cmdRicalcolaCIFannulla) && !ui->cmdRicalcolaCIFannulla->isHidden();
        if (!annullabile && riconosciuto > limite)
            return informa(QStringLiteral("L'importo PUBBLICO riconosciuto non puo' superare il minore tra gli importi "
                                          "inseriti a consuntivo\r\n( euro ") +
                               kl::CStr(kl::Variant(consuntivo)) +
                               QStringLiteral(")\r\ne quello rideterminato nella sezione 'Rideterminato'\r\n( euro ") +
                               kl::CStr(kl::Variant(limiteRideterminato)) + QStringLiteral(")."),
                           QStringLiteral("Importo riconosciuto non ammissibile."));
    }

    if (t == kProgetto82) return EsitoStadio::Prosegue;
    const bool direttiva13 = g_CodDiret == 13;
    const quint8 allievi = kl::CByte(kl::Variant(CampoInNumero(kl::Variant(ui->txtAllTot_R->text()))));
    const quint8 atteso = direttiva13 ? CalcolaConcorreValoreAttesoApp()
                                      : kl::CByte(kl::Variant(int(CalcolaConcorreValoreAtteso(QStringLiteral("S"))) +
                                                              int(CalcolaConcorreValoreAtteso(QStringLiteral("N")))));
    if (allievi < atteso)
        return errore3(QStringLiteral("Il numero di allievi riconosciuti ( ") + QString::number(allievi) +
                           QStringLiteral(" ) è inferiore al valore atteso indicato nel rideterminato (") +
                           QString::number(atteso) + QStringLiteral(")."),
                       nullptr, verifica);
    const qint16 ore =
        direttiva13 ? calcolaSommaOreSpeseRideterminatoConcorreS_13() : calcolaSommaOreSpeseRideterminatoConcorreS();
    if (t != kHandicap && kl::CInt(kl::Variant(CampoInNumero(kl::Variant(ui->txtDurata_R->text())))) != ore)
        return errore3(QStringLiteral("Il numero di ore riconosciute ( ") + ui->txtDurata_R->text() +
                           QStringLiteral(" ) è diverso dal numero di ore totali corso indicate nel rideterminato (") +
                           QString::number(ore) + QStringLiteral(")."),
                       nullptr, verifica);
    if (!AttivitaAzioneEsclusa(g_IdAttivita) && AllieviRendicontabili) {
        const auto rifiuto = ControllaAllieviRendicontabili(ui->txtAllRendicontabili->text(), ui->txtAllTot_R->text(),
                                                            allieviPrevistiCorso);
        if (rifiuto) return errore3(rifiuto->messaggio, ui->txtAllRendicontabili, rifiuto->titolo);
    }
    return modulo82 ? EsitoStadio::Conclude : EsitoStadio::Prosegue;
}

bool Sez1_Consuntivo::controlliRiconosciutoRicevute() {
    try {
        ConnessioneVX7310Scope connessione;
        const QString provvi = QStringLiteral("Provvi");
        VerificaPercentualiRealizzazioneAttivita(g_IdAttivita, provvi);
        if (!VerificaPercentualeDelega(g_IdAttivita, provvi))
            kl::MsgBox(QStringLiteral("La percentuale delle quote parte delegate non è soddisatta.\r\nUtilizzare il "
                                      "pulsante 'Riepilogo Percentuali' per verificare gli importi, quindi,\r\nse "
                                      "necessario, correggere gli importi riconosciuti delle quote parte."),
                       kl::vbCritical, QStringLiteral("Controllo Delega"));
        if (EsisteQuotaParteCIFCorso(g_IdAttivita)) VerificaCIFNonForfait(g_IdAttivita, provvi);
        if (DirettivaCorrenteGestisceCommittenti()) {
            const sez1::SommaRiconosciuta q = sez1::TotaleRiconosciutoQQPPAperta(g_IdAttivita);
            if (!q.letta) return false;
            const sez1::SommaRiconosciuta r1 = sez1::TotaleRiconosciutoQQPPVoceR1(g_IdAttivita);
            if (!r1.letta) return false;
            const sez1::SommaRiconosciuta f = sez1::TotaleRiconosciutoQQPPForfait(g_IdAttivita);
            if (!f.letta) return false;
            const double reddito = CampoInNumero(r1.valore);
            const double forfait = CampoInNumero(f.valore);
            const double rc = reddito + forfait;
            const double resto = CampoInNumero(q.valore) - rc;
            if (oltreCentesimi(rc, resto, 1)) {
                kl::MsgBox(QStringLiteral("La sommatoria degli importi riconosciuti delle quote parte relative al "
                                          "Reddito Allievi (") +
                               kl::CStr(kl::Variant(reddito)) +
                               QStringLiteral(" euro) , \r\nsommata alla quota parte relativa ai Costi Indiretti di "
                                              "Funzionamento (") +
                               kl::CStr(kl::Variant(forfait)) +
                               QStringLiteral(" euro), \r\nsupera la sommatoria degli importi riconosciuti delle "
                                              "restanti quote parte (") +
                               kl::CStr(kl::Variant(resto)) +
                               QStringLiteral(" euro).\r\n\r\nI dati inseriti verranno salvati ma sarà necessario "
                                              "riconfermarli \r\ndopo essere intervenuti nella sezione Riconosciuto "
                                              "Quote Parte."),
                           kl::vbInformation, QStringLiteral("Verifica importi riconosciuti Quote Parte"));
                ValoreCertificato = QStringLiteral("N");
            }
        }
        return true;
    } catch (const kl::AppError& e) {
        // The receipts database could not be opened or read: the checks
        // cannot stand, so nothing is saved.
        kl::logError(e, QStringLiteral("Sez1_Consuntivo.ControllaDatiRiconosciuto"));
        kl::MsgBox(QStringLiteral("Sez1_Consuntivo (ControllaDatiRiconosciuto) - ") + e.numberAndDescription(),
                   kl::vbCritical, QStringLiteral("Verifica Dati"));
        return false;
    }
}

bool Sez1_Consuntivo::ControllaDatiRiconosciuto() {
    if (!controlliRiconosciutoPerTipologia()) return false;
    if (ui->chkNonRendicontato->isChecked()) return true;
    const QString& t = g_TipologiaCorso;
    const bool principale =
        t == QLatin1String("CORSO PRINCIPALE") || t == kCorsoDiProgetto || t == QLatin1String("PROGETTO");
    switch (controlliRiconosciutoImporti(principale ? LeggiAllieviPrevisti(g_IdAttivita) : qint16(0))) {
    case EsitoStadio::Fallisce: return false;
    case EsitoStadio::Conclude: return true;
    case EsitoStadio::Prosegue: break;
    }
    return t == kModulo82 || controlliRiconosciutoRicevute();
}
