// The review's commands: stamping, zeroing, completeness, the parent
// course, the prints and the exit.

#include "rendiconto/review/windows/Rendicon.h"

#include "ui_Rendicon.h"

#include "rendiconto/review/windows/RendiconParts.h"

#include "core/DatabaseHandles.h"
#include "core/FieldProcedures.h"
#include "core/ActivityLookups.h"
#include "core/ClientCompanyPredicates.h"
#include "core/SqlLiterals.h"
#include "core/Globals.h"
#include "core/MessageLines.h"
#include "core/HelpDisplay.h"
#include "core/KeyFilters.h"
#include "core/windows/AmountTyping.h"
#include "declaration/windows/CorsoPadre.h"
#include "core/windows/Immagini.h"
#include "core/windows/KeyFilterAdapter.h"
#include "platform/base/AppError.h"
#include "platform/base/EndProgram.h"
#include "platform/base/DoEvents.h"
#include "platform/base/VbConvert.h"
#include "platform/base/VbFormat.h"
#include "platform/db/Database.h"
#include "platform/db/DbErrors.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Twips.h"
#include "platform/ui/widgets/RecordsetModel.h"
#include "core/DirectivePredicates.h"
#include "receipts/ExclusiveHold.h"
#include "receipts/QuoteSharePredicates.h"
#include "receipts/TraineeExpenseShares.h"
#include "rendiconto/review/ChangedSharesList.h"
#include "rendiconto/review/DraftPrints.h"
#include "rendiconto/review/ReviewCifRules.h"
#include "rendiconto/review/ReviewItems.h"
#include "rendiconto/review/ReviewOpening.h"
#include "rendiconto/review/ReviewPercentages.h"
#include "rendiconto/review/ReviewTotals.h"
#include "selection/windows/GridCaptions.h"
#include "services/ServiceProtocol.h"
#include "core/PrinterSetup.h"

#include <QEvent>
#include <QHeaderView>
#include <QTimer>

// ---- Stamping, zeroing, completeness, parent course and exit ------------

// The receipt of the current quote share, as the share links it.
ChiaveGiustificativo Rendicon::giustificativoCorrente() const {
    if (!rsQuoteParte || rsQuoteParte->eof() || rsQuoteParte->bof())
        throw kl::AppError(3021, QStringLiteral("Nessun record corrente."));
    const kl::Recordset& rs = *rsQuoteParte;
    return {CampoInStringa(rs.field(u"GrupOpe"), "str"), static_cast<qint32>(CampoInNumero(rs.field(u"Operatore"))),
            CampoInStringa(rs.field(u"ProgrGiustificativo"), "str"), CampoInStringa(rs.field(u"AnnualitaCIF"), "str")};
}

// The quote-share record read again, on CodGiustificativoCorrente, shown.
void Rendicon::riposizionaQuoteParte() {
    if (!rsQuoteParte) return;
    rsQuoteParte->requery();
    if (!rsQuoteParte->eof())
        rsQuoteParte->findFirst(QStringLiteral("CodGiustificativo = ") + QString::number(CodGiustificativoCorrente));
    AggiornaDati();
}

void Rendicon::CmdVidima_Click() {
    if (ui->ChkVidimato->isChecked()) return;
    ImpostaVidimazione(giustificativoCorrente(), true);
    riposizionaQuoteParte();
    kl::MsgBox(QStringLiteral("Vidimazione del Giustificativo registrata."));
}

void Rendicon::CmdNotVidima_Click() {
    if (!ui->ChkVidimato->isChecked()) return;
    ImpostaVidimazione(giustificativoCorrente(), false);
    riposizionaQuoteParte();
}

void Rendicon::cmdVidimaAll_Click() {
    if (kl::MsgBox(QStringLiteral("Verranno vidimati tutti i giustificativi presenti nella griglia."), kl::vbYesNo,
                   QStringLiteral("Vidimazione")) != kl::Answer::Yes)
        return;
    VidimaGiustificativiGriglia(selezione(false));
    const qint32 corrente = CodGiustificativoCorrente;
    CaricaGrigliaQuoteParte();
    CodGiustificativoCorrente = corrente;
    posizionaGriglia();
    if (rsQuoteParte) {
        rsQuoteParte->requery();
        if (!rsQuoteParte->eof())
            rsQuoteParte->findFirst(QStringLiteral("CodGiustificativo = ") + QString::number(corrente));
    }
    CaricaTotaliRiconosciuti();
}

void Rendicon::CmdAzzera_Click() {
    const QString progressivo = giustificativoCorrente().ProgrGiustificativo;
    if (RiconosciutoSuAltraPraticaTrasmessa(progressivo) &&
        kl::MsgBox(QStringLiteral("Attenzione: il giustificativo ha quote parte (con ImportoRiconosciuto maggiore di "
                                  "zero) su un'altra pratica di cui è già stato stampato il modello R1. Proseguendo "
                                  "tali quote parte non possono essere azzerate. Procedere?"),
                   kl::vbYesNo, QStringLiteral("Azzeramento")) != kl::Answer::Yes)
        return;
    if (kl::MsgBox(QStringLiteral("Confermando l'operazione tutti gli importi riconosciuti delle quote parte del "
                                  "giustificativo (su questa pratica) verranno posti uguali a zero. Proseguire?"),
                   kl::vbYesNo, QStringLiteral("Azzeramento Importi Riconosciuti.")) != kl::Answer::Yes)
        return;
    AzzeraRiconosciutoGiustificativo(ui->txtProgrGiustificativo->text(), g_NumPratica);
    if (rsGrigliaQuoteParte) rsGrigliaQuoteParte->requery();
    posizionaGriglia();
    riposizionaQuoteParte();
    kl::MsgBox(QStringLiteral("Azzeramento effettuato."));
}

void Rendicon::cmdCorsoPadre_Click() {
    PuntatoreAttesa();
    CorsoPadre::instance().showModal();
}

// The recognised percentages of the activity; modules of a project are
// referred to the project. A reading that fails shows no summary.
void Rendicon::cmd_TotQQPPdelegate_Click() {
    const QString titolo = QStringLiteral("Modulo Apprendistato");
    if (CorsoAccorpatoDir13(g_IdAttivita)) {
        kl::MsgBox(QStringLiteral("Per i moduli della direttiva apprendistato occore fare riferimento al Progetto."),
                   kl::vbInformation, titolo);
        return;
    }
    if (CorsoAccorpatoL2(g_IdAttivita)) {
        kl::MsgBox(QStringLiteral("La funzionalità è attiva solo per i Progetti."), kl::vbInformation, titolo);
        return;
    }
    kl::MsgBox(TestoRiepilogoPercentuali(g_IdAttivita), kl::vbOKOnly,
               QStringLiteral("Riepilogo Percentuali importi Riconosciuti"));
}

void Rendicon::CmdCTRLcompil_Click() {
    if (ControllaCompilazioneQuoteParte(g_NumPratica)) {
        kl::MsgBox(righeMessaggio(
                       {QStringLiteral("La compilazione di questa sezione è completa."),
                        QStringLiteral("NOTA: i controlli sulle percentuali di Realizzazione, Delega e CIF "),
                        QStringLiteral("vengono ora  effettuati nella sezione 'Dati Riconosciuto "
                                       "Certificato'.")}),
                   kl::vbInformation, QStringLiteral("Gestione riconosciuto quote parte COMPLETA"));
    } else {
        kl::MsgBox(QStringLiteral("Non sarà possibile procedere alla trasmissione del mod. R1."), kl::vbInformation,
                   QStringLiteral("Gestione riconosciuto quote parte NON COMPLETA"));
    }
}

// Warns, per reported activity, where the trainees' income and the CIF
// exceed the other recognised amounts, then closes the window.
void Rendicon::mostraAttesa(bool visibile) {
    if (visibile)
        ui->PrgBar->setValue(0);
    else
        ui->PrgBar->setValue(1);
    ui->PanAttesa->setVisible(visibile);
    ui->PanAttesa->repaint();
}

void Rendicon::mostraEstrazione(bool visibile) {
    ui->Panel_Attesa->setVisible(visibile);
    ui->Panel_Attesa->repaint();
}

void Rendicon::CmdAmmissibili_Click() {
    if (g_RendicontoTrasmesso) {
        kl::MsgBox(QStringLiteral(
                       "E' già stata effettuata la stampa del modello R1. La funzionalità non è disponibile."),
                   kl::vbInformation, QStringLiteral("Funzione non attivabile"));
        return;
    }
    if (kl::MsgBox(QStringLiteral("Confermando l'operazione verrà effettuato lo scarico dei dati di ammissibilità dei "
                                  "giustificativi.\r\nProcedere con lo scarico?\r\n(Nessuna altra postazione di VX7310 "
                                  "deve essere connessa)."),
                   kl::vbYesNo, QStringLiteral("Conferma scarico dati giustificativi")) != kl::Answer::Yes)
        return;
    {
        // The window's connection comes back shared however this ends; the
        // lists, whose records lived on the connection closed here, are
        // reloaded on it.
        TenutaEsclusivaVX7310 tenuta;
        if (tenuta.concessa()) AcquisisciGiustificativiNonAmissibili(*this);
        repaint();
    }
    CaricaQuoteParte();
    CaricaGrigliaQuoteParte();
}

void Rendicon::cmdStQQPPDifferenza_Click() {
    if (!EsistonoQuoteParteVariate(g_NumPratica)) {
        kl::MsgBox(QStringLiteral("Per tutte le quote parte gli importi quota parte e riconosciuto coincidono. "
                                  "Nessuna stampa effettuabile."),
                   kl::vbOKOnly);
        return;
    }
    if (kl::MsgBox(QStringLiteral("Confermando l'operazione verrà effettuata la stampa delle quote parte per le "
                                  "quali gli importi della quota parte e quello riconosciuto differiscono."),
                   kl::vbYesNo, QStringLiteral("Stampa quota parte con riconosciuto diverso.")) != kl::Answer::Yes)
        return;
    if (!EseguiStampa({.titolo = QString(), .nomeStampa = QStringLiteral("Quote parte con riconosciuto diverso")},
                      [] { StampaQQPPdelta(); }))
        return;
    kl::MsgBox(TestoStampaEffettuata(QStringLiteral("Stampa effettuata")), kl::vbOKOnly);
}

void Rendicon::CmdStBozza5C_Click() {
    if (kl::MsgBox(QStringLiteral("Effettuare la stampa per l'attività selezionata? Per poter effettuare la stampa ") +
                       QStringLiteral("nessuna postazione di VX7310 deve essere connessa."),
                   kl::vbYesNo, QStringLiteral("Bozza SEZ. 5C")) != kl::Answer::Yes)
        return;
    // An error of a step is told as "number - description" and ends its
    // step; the hold gives the window its connection back, shared, however
    // the prints end.
    const auto passo = [](const std::function<void()>& azione) {
        try {
            azione();
            return true;
        } catch (const kl::AppError& e) {
            PuntatoreNormale();
            kl::MsgBox(e.numberAndDescription(), kl::vbOKOnly);
            return false;
        }
    };
    {
        TenutaEsclusivaVX7310 tenuta;
        // The run's file that cannot be written, at its end, is told as a
        // step's error too; the drafts' own boxes come before it is
        // written, and the file is named once it is there whole.
        if (tenuta.concessa())
            passo([this, &passo] {
                EseguiStampa({.titolo = QStringLiteral("Bozza SEZ. 5C"),
                              .nomeStampa = QStringLiteral("Bozza Sez. 5C"),
                              .avvisaFine = true},
                             [this, &passo] {
                                 // After a file that could not be written
                                 // (told once) the summary would fail on it
                                 // again.
                                 if (passo([this] {
                                         if (DirettivaAssocMacrovoci())
                                             StampaBozzaSez5CAssoc(CRStampa5C);
                                         else
                                             StampaBozzaSez5C(CRStampa5C);
                                     }) &&
                                     !FileDiStampaFallito())
                                     passo([this] { StampaRiepilogoSez5C(CRStampa5C); });
                             });
            });
    }
    // The window's records lived on the connection closed above.
    cmbCorsi_Click();
}

void Rendicon::CmdEsci_Click() {
    if (!g_RendicontoTrasmesso && DirettivaCorrenteGestisceCommittenti()) {
        QList<qint32> attivita;
        const auto rs = databaseAperto(g_dbKL5500)
                            .openRecordset(QStringLiteral("SELECT IdAttivita FROM Corsi WHERE NumPratica = ") +
                                               sqlTesto(g_NumPratica) + QStringLiteral(" AND Rendicontato = 'S'"),
                                           kl::RecordsetType::Snapshot);
        for (; !rs->eof(); rs->moveNext()) attivita.append(static_cast<qint32>(kl::CLng(rs->field(0))));
        rs->close();
        QStringList elenco;
        for (const qint32 id : attivita) {
            const double A = RiconosciutoQQPPTotale(id);
            const double B = RiconosciutoQQPPRedditoAllievi(id);
            const double C = RiconosciutoQQPPCIFForfait(id);
            const double S = B + C;
            const double R = A - S;
            if (R < S)
                elenco << QString()
                       << QStringLiteral("Corso ") + QString::number(id) + QStringLiteral(":  ") + kl::CStr(B) +
                              QStringLiteral(" + ") + kl::CStr(C) + QStringLiteral(" = ") + kl::CStr(S) +
                              QStringLiteral(" > ") + kl::CStr(R);
        }
        if (!elenco.isEmpty()) {
            QStringList
                righe{QStringLiteral("Per le seguenti attività la sommatoria degli importi riconosciuti "),
                      QStringLiteral(
                          "delle quote parte relative al Reddito Allievi, sommata alla quota parte relativa ai "),
                      QStringLiteral(
                          "Costi Indiretti di Funzionamento, supera la sommatoria degli importi riconosciuti "),
                      QStringLiteral("delle restanti quote parte "),
                      QString(),
                      QStringLiteral("     RedditoAllieviRiconosciuto + CostiIndirettiRiconosciuti = somma > "
                                     "RestanteImportoRiconosciuto ")};
            righe << elenco << QString()
                  << QStringLiteral("Se questa situazione non verrà corretta non sarà possibile compilare ")
                  << QStringLiteral("la sezione Riconosciuto.");
            kl::MsgBox(righeMessaggio(righe), kl::vbInformation,
                       QStringLiteral("Verifica importi riconosciuti Quote Parte"));
        }
    }
    unload();
}
