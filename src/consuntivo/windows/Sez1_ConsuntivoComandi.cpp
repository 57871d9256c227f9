// The non-reported switch, the percentage summary and the companies'
// trainees of the rideterminato.

#include "consuntivo/windows/Sez1_Consuntivo.h"

#include "ui_Sez1_Consuntivo.h"

#include "consuntivo/ClientCompanyTrainees.h"
#include "consuntivo/MinimumCofinancing.h"
#include "consuntivo/PercentageSummary.h"
#include "consuntivo/RecognisedQuoteShareSums.h"
#include "consuntivo/Sez1Activity.h"
#include "consuntivo/Sez1FlatRateCif.h"
#include "consuntivo/Sez1StatementCopies.h"
#include "core/ClientCompanyPredicates.h"
#include "core/LocalReads.h"
#include "declaration/windows/DeclarationGrid.h"
#include "platform/base/VbFormat.h"
#include "platform/ui/DebugRetry.h"
#include "receipts/TraineeExpenseShares.h"
#include "consuntivo/windows/Sez1ConsuntivoCommands.h"
#include "consuntivo/windows/Sez1ConsuntivoKinds.h"
#include "consuntivo/windows/Sez1WithdrawalLayout.h"
#include "core/ActivityLookups.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "declaration/windows/DichiarazioneCostiAziAll.h"
#include "platform/base/AppError.h"
#include "platform/base/ErrorLog.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"

#include <QComboBox>

namespace {

using sez1_consuntivo_window::comandoProtetto;

// The merged kinds state their costs with their principal course.
bool tipologiaAccorpata() {
    return g_TipologiaCorso == sez1_consuntivo_window::kModulo82 ||
           g_TipologiaCorso == sez1_consuntivo_window::kAccorpato;
}

// The expected-value frames of a kind that shows its own statement.
bool valoreAttesoVisibile() { return !tipologiaAccorpata() && g_RilevaAssunzioni == QLatin1String("S"); }

}  // namespace

void Sez1_Consuntivo::chkNonRendicontato_Click() {
    const bool ritirata = ui->chkNonRendicontato->isChecked();
    const ControlliRitiro controlli = ControlliRitiroDi(*ui, ui->Label18, ui->Label19);
    ImpostaRitiro(controlli, ritirata,
                  {.causaleRichiesta = AttivitaRendicontabile,
                   .accorpato = tipologiaAccorpata(),
                   .valoreAtteso = valoreAttesoVisibile(),
                   .riconosciuto = g_ModoSezione == QLatin1String("RICONOSCIUTO"),
                   .cancellabile = CancellaAbilitato,
                   .date =
                       rsCorso && rsCorso->isOpen() ? std::optional(DateAttivitaDelCorso(rsCorso.get())) : std::nullopt,
                   .abilitaSchedaSpese = [this](bool abilita) { abilitaScheda(1, abilita); }});
    // A project states no figures of its own: its duration, trainees and
    // expected value stay 0 and locked.
    if (!ritirata && g_TipologiaCorso == sez1_consuntivo_window::kProgetto82) {
        for (QLineEdit* c : {ui->txtTotOre_C, ui->txtMaschi_C, ui->txtFemmine_C, ui->txtVA_C}) {
            c->setText(QStringLiteral("0"));
            c->setEnabled(false);
        }
        ui->Frame10->setVisible(false);
        ui->Frame9->setVisible(false);
    }
    DatiModificati = true;
}

void Sez1_Consuntivo::cmd_RiepilogoPercent_Click() {
    if (CorsoAccorpatoDir13(g_IdAttivita)) {
        kl::MsgBox(QStringLiteral("L'attività selezionata è un modulo, i valori delle percentuali sono gestiti a "
                                  "livello di progetto."),
                   kl::vbInformation, QStringLiteral("Modulo Apprendistato"));
        return;
    }
    comandoProtetto(QStringLiteral("cmd_RiepilogoPercent_Click"), [this] {
        const QString totale = ui->lblTot_E_R->text();
        const ImportiRiepilogoPercentuali importi =
            LeggiImportiRiepilogoPercentuali(g_IdAttivita, CampoInNumero(kl::Variant(totale)));
        const PercentualiRiepilogo percentuali = CalcolaPercentualiRiepilogo(importi, AttivitaCIFForfait);
        kl::MsgBox(TestoRiepilogoPercentuali(totale, importi, percentuali), kl::vbOKOnly,
                   QStringLiteral("Riepilogo Percentuali importi Riconosciuti"));
    });
}

void Sez1_Consuntivo::cmdAziComm_Click() {
    if (CommittentiGestitiRiconosciuto(g_IdAttivita) &&
        kl::MsgBox(QStringLiteral("Per l'attività selezionata è già stata compilata la sezione Riconosciuto a livello "
                                  "di committente.\r\nLa modifica del numero di allievi renderà necessario procedere "
                                  "nuovamente alla compilazione dei dati in quella sezione.\r\nAccedere?"),
                   kl::vbYesNo, QStringLiteral("Dati comuni a più Sezioni collegate")) != kl::Answer::Yes)
        return;
    // Whatever happens in the companies' window, the window's activation
    // must not stay switched off.
    struct Provenienza {
        Provenienza() { g_Provenienza = QStringLiteral("RICONOSCIUTORIDETERMINATO"); }
        ~Provenienza() { g_Provenienza.clear(); }
    } provenienza;
    g_AziCommDaSez1 =
        !ui->cmdRicalcolaCIFannulla->isHidden() && sez1_consuntivo_window::abilitato(ui->cmdRicalcolaCIFannulla);
    attivazione_.showModal(DichiarazioneCostiAziAll::instance());
    if (!g_AziCommDaSez1) {
        if (!PercentualiVerificate) {
            PercentualiVerificate = AggiornaPercentualiMinCof(*this);
            if (!PercentualiVerificate)
                kl::MsgBox(QStringLiteral("Il tentativo di aggiornamento delle percentuali minime di cofinanziamento "
                                          "non è andato a buon fine. Per il calcolo delle quote pubbliche e private "
                                          "verranno utilizzati i parametri atualmente presenti nella base dati "
                                          "(prenderne visione nella sezione 'Aziende Allievi'.) "),
                           kl::vbInformation, QStringLiteral("Scarico dati per verifica non eseguito."));
        }
        AggiornaSchedaRideterminato();
    }
    AbilitaSchedaRideterminato();
}

// The checks of the flat-rate recalculation, in their order; false after
// the message of the first that fails.
bool Sez1_Consuntivo::ricalcoloCIFConsentito() {
    const auto manca = [](const QString& testo, const QString& titolo = QStringLiteral("Dati mancanti")) {
        kl::MsgBox(testo, kl::vbInformation, titolo);
        return false;
    };
    if (!VerificaCompletezzaRideterminato(g_IdAttivita, caselleRideterminato())) {
        manca(QStringLiteral("Uno piu' valori non sono stati specificati nella sezione 'Rideterminato'."));
        if (AttivitaGestisceCommittenti(g_CodDiret, g_AnnGest.toInt(), g_IdAttivita))
            manca(QStringLiteral("Verificare anche di avere inserito il numero di allievi su ogni committente'."));
        return false;
    }
    if (!VerificaRiconosciutiCompilati(g_IdAttivita))
        return manca(
            QStringLiteral("Inserire tutti i dati della griglia tramite il pulsante di Inserimento/Modifica."));
    if (!ui->txtAllM_R->isHidden()) {
        if (ui->txtAllM_R->text().isEmpty() || ui->txtAllF_R->text().isEmpty())
            return manca(QStringLiteral("Indicare il numero di allievi Maschi e Femmine."));
        if (!ui->cmdAziComm->isHidden()) {
            const double aziende = CampoInNumero(primoValoreONull(
                QStringLiteral("SELECT Sum(NumAllievi) FROM AziendeCorsiDichiarazioni_Provvi WHERE IdAttivita = ") +
                QString::number(g_IdAttivita)));
            if (ui->txtAllTot_R->text() != QString::number(qint64(aziende)))
                return manca(QStringLiteral("Il numero totale di allievi (Maschi + Femmine) è pari a ") +
                                 ui->txtAllTot_R->text() +
                                 QStringLiteral(" mentre il numero degli allievi complessivo inserito a livello di "
                                                "committente è pari a ") +
                                 QString::number(qint64(aziende)) + u'.',
                             QStringLiteral("Dati incoerenti."));
        }
    }
    if (!ui->txtAllRendicontabili->isHidden() && ui->txtAllRendicontabili->text().isEmpty())
        return manca(QStringLiteral("Indicare il numero di allievi rendicontabili."));
    if (g_TipoAttivita != QLatin1String("I") && !ui->txtDurata_R->isHidden() && ui->txtDurata_R->text().isEmpty())
        return manca(QStringLiteral("Indicare il numero di ore."));
    const double quote = CampoInNumero(sez1::TotaleRiconosciutoQQPP(AttivitaSez1Corrente()).valore);
    if (ui->txtImpPrivRideterm60->text().isEmpty()) ui->txtImpPrivRideterm60->setText(QStringLiteral("0"));
    const double massimo = MassimoRiconoscibile(quote, CampoInNumero(TotRideterminatoPubblicoEuro),
                                                CampoInNumero(kl::Variant(ui->txtImpPrivRideterm60->text())));
    const double riconosciuto =
        TotaleSpeseAttivita(g_IdAttivita, QStringLiteral("QryRendRiconosciuto_Provvi"), QStringLiteral("E"), false);
    if (!RiconosciutoEntroMassimo(riconosciuto, massimo))
        return manca(QStringLiteral("L'importo riconosciuto inserito ( euro ") + ui->lblTot_E_R->text() +
                         QStringLiteral(" ), che in questa modalità di gestione dei CIF\r\n deve rappresentare i soli "
                                        "costi diretti, è maggiore del valore massimo riconoscibile ovvero ") +
                         kl::CStr(kl::Variant(massimo)) + QStringLiteral(" euro, "),
                     QStringLiteral("Importo massimo superato."));
    return true;
}

void Sez1_Consuntivo::cmdRicalcolaCIFconferma_Click() {
    kl::DebugRetry retry(QStringLiteral("RESUME"), kl::DebugRetry::When::RunModeIsDebug);
    retry.onError([](const kl::AppError& e) {
        kl::logError(e, QStringLiteral("Sez1_Consuntivo.cmdRicalcolaCIFconferma_Click"));
        kl::MsgBox(e.description());
    });
    QString cif;
    bool fatto = false;
    retry.run([&] {
        if (!ricalcoloCIFConsentito()) return;
        const double riconosciuto =
            TotaleSpeseAttivita(g_IdAttivita, QStringLiteral("QryRendRiconosciuto_Provvi"), QStringLiteral("E"), false);
        cif = RicalcolaCIFForfait(g_IdAttivita, riconosciuto);
        fatto = true;
    });
    if (!fatto) return;
    comandoProtetto(QStringLiteral("cmdRicalcolaCIFconferma_Click"), [&] {
        speseRiconosciuto_->aggiorna();
        scriviTotale(ui->lblTot_E_R, kl::CStr(kl::Variant(
                                         TotaleSpeseAttivita(g_IdAttivita, QStringLiteral("QryRendRiconosciuto_Provvi"),
                                                             QStringLiteral("E"), false))));
        ImpostaRicalcoloCIFForfait();
        kl::MsgBox(QStringLiteral("E' stata creata la quota parte CIF a forfait per un importo riconosciuto pari ad "
                                  "euro ") +
                       cif +
                       QStringLiteral("\r\nL'importo riconosciuto del corso è stato automaticamente incrementato di "
                                      "questo valore."),
                   kl::vbInformation, QStringLiteral("Ricalcolo CIF effettuato"));
        if (VerificaConcorreFonti(g_IdAttivita)) {
            CalcolaContributoPrivatoConsuntivo();
            if (VerificaConcorreFonti(g_IdAttivita)) CalcolaContributoPrivatoRiconosciuto();
        }
    });
}

void Sez1_Consuntivo::cmdRicalcolaCIFannulla_Click() {
    comandoProtetto(QStringLiteral("cmdRicalcolaCIFannulla_Click"), [this] { AnnullaRicalcoloCIF(); });
}

void Sez1_Consuntivo::AnnullaRicalcoloCIF() {
    AnnullaRicalcoloCIFForfait(g_IdAttivita);
    speseRiconosciuto_->aggiorna();
    mostraTotaliRiconosciuto();
    if (VerificaConcorreFonti(g_IdAttivita)) CalcolaContributoPrivatoRiconosciuto();
    AggiornaSchedaRideterminato();
    ImpostaRicalcoloCIFForfait();
}

// The DEBUG correction of the trainee-expense quote shares of the whole
// dossier, then the activity's admissible amount without the flat-rate
// share. The correction walks the dossier's courses through g_IdAttivita:
// the window's activity is put back afterwards.
void Sez1_Consuntivo::cmdCorreggiQQPPspeseAllievi_Click() {
    if (kl::MsgBox(QStringLiteral("Confermi l'aggiornamento automatico dell'importo riconosciuto delle quote parte "
                                  "Spese Allievi?"),
                   kl::vbYesNo,
                   QStringLiteral("Aggiornamento automatico importo riconosciuto Spese Allievi.")) != kl::Answer::Yes)
        return;
    const qint32 attivita = g_IdAttivita;
    comandoProtetto(QStringLiteral("cmdCorreggiQQPPspeseAllievi_Click"), [&] {
        struct Ripristino {
            qint32 id;
            ~Ripristino() { g_IdAttivita = id; }
        } ripristino{attivita};
        RiduciImportoRiconosciutoQQPPredditoAllievi();
    });
    const sez1::SommaRiconosciuta somma = sez1::TotaleRiconosciutoQQPPSenzaForfait(AttivitaSez1Corrente());
    ui->txtImportoQQPPCostiDiretti->setText(
        somma.letta && !somma.valore.isNull() ? kl::Format(somma.valore, QStringLiteral("###,###,###.00")) : QString());
}
