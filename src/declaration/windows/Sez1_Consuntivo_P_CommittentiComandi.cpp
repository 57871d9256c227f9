// The commands of the consuntivo client-company window: moving between the
// companies, entering amounts, the automatic compilation, the shares'
// recalculation, the confirmation with its checks, cancel and deletion.

#include "declaration/windows/Sez1_Consuntivo_P_Committenti.h"

#include "ui_Sez1_Consuntivo_P_Committenti.h"

#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/LireEuro.h"
#include "core/SqlLiterals.h"
#include "declaration/ClientCompanyWorkTable.h"
#include "declaration/ConsuntivoCommittentiSave.h"
#include "declaration/ConsuntivoWorkCopies.h"
#include "declaration/windows/AziendeElenco.h"
#include "declaration/windows/CommittentiWindowParts.h"
#include "declaration/windows/ImputaMvCommAtt.h"
#include "declaration/windows/ImputaMvCommAzi.h"
#include "platform/base/AppError.h"
#include "platform/base/ErrorLog.h"
#include "platform/base/VbConvert.h"
#include "platform/base/VbFormat.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/widgets/RecordsetModel.h"
#include "selection/windows/ScreenPointer.h"

namespace sez1_consuntivo_p_committenti_comandi {

const QString kTitolo = QStringLiteral("Sez.1 - Dati di Consuntivo");

// A save or a deletion that failed has undone itself: the user is told,
// the window stays as it was.
void erroreSalvataggio(const kl::AppError& e, const QString& procedura) {
    kl::logError(e, QStringLiteral("Sez1_Consuntivo_P_Committenti.") + procedura);
    kl::MsgBox(QStringLiteral("Sez1_Consuntivo_P_Committenti (") + procedura + QStringLiteral(") - ") +
                   e.numberAndDescription() + QStringLiteral("\r\nNessuna modifica è stata salvata."),
               kl::vbCritical,
               QStringLiteral("Contattare il servizio di assistenza V.M.T. riportando questo messaggio"));
}

}  // namespace sez1_consuntivo_p_committenti_comandi

using namespace sez1_consuntivo_p_committenti_comandi;

void Sez1_Consuntivo_P_Committenti::collegaComandi() {
    on(ui->cmdFirst, &QToolButton::clicked, [this] { navigazione(QStringLiteral("Primo"), ui->cmdFirst); });
    on(ui->cmdPrevious, &QToolButton::clicked, [this] { navigazione(QStringLiteral("Precedente"), ui->cmdPrevious); });
    on(ui->cmdNext, &QToolButton::clicked, [this] { navigazione(QStringLiteral("Successivo"), ui->cmdNext); });
    on(ui->cmdLast, &QToolButton::clicked, [this] { navigazione(QStringLiteral("Ultimo"), ui->cmdLast); });
    on(ui->cmdVai, &QToolButton::clicked, [this] { cmdVai_Click(); });
    on(ui->cmdIns_C, &QPushButton::clicked, [this] { cmdIns_C_Click(); });
    on(ui->DbGridSpese40Attivita, &QTableView::doubleClicked, [this] {
        if (ui->cmdIns_C->isEnabled()) ui->cmdIns_C->click();
    });
    on(ui->cmdIns_C_Aziende, &QPushButton::clicked, [this] { cmdIns_C_Aziende_Click(); });
    on(ui->cmdCompAut, &QPushButton::clicked, [this] { cmdCompAut_Click(); });
    on(ui->cmdRicalcolo, &QPushButton::clicked, [this] { cmdRicalcolo_Click(); });
    on(ui->CmdConfer, &QPushButton::clicked, [this] { CmdConfer_Click(); });
    on(ui->CmdAnnul, &QPushButton::clicked, [this] { CmdAnnul_Click(); });
    on(ui->cmdCancella, &QPushButton::clicked, [this] { cmdCancella_Click(); });
}

// The dialogs the window opens are modal; once one has closed the window's
// activation steps run again (they only repaint after the first).
int Sez1_Consuntivo_P_Committenti::mostraModale(kl::Window& finestra) {
    const int esito = finestra.showModal();
    onActivate();
    return esito;
}

QString Sez1_Consuntivo_P_Committenti::chiaveCorrente() const {
    if (!rsAziende40 || rsAziende40->eof() || rsAziende40->bof()) return QString();
    return TestoChiaveAzienda(rsAziende40->field("AzIpAddress"), rsAziende40->field("AzCodice"),
                              rsAziende40->field("AzCompSubCodice"));
}

// The work table's recordset read again and put back on a company.
void Sez1_Consuntivo_P_Committenti::riposiziona(const QString& chiave) {
    rsAziende40->requery();
    for (; !rsAziende40->eof(); rsAziende40->moveNext())
        if (chiaveCorrente() == chiave) return;
    rsAziende40->moveFirst();
}

// What the page shows for the company goes back into its work row (not
// once the final report is transmitted). A trainee number that is not a
// whole number of 16 bits is refused: the work row keeps its value and the
// command that asked stops.
bool Sez1_Consuntivo_P_Committenti::AggAziendaCorrenteProvvi() {
    if (!rsCorsi || rsCorsi->eof() || rsCorsi->field("RendicontoTrasmesso").boolValue()) return true;
    if (!rsAziende40 || rsAziende40->eof() || rsAziende40->bof()) return true;
    const QString allievi = ui->txtNumAll40->text().trimmed();
    kl::Variant numero = kl::Variant::null();
    if (!allievi.isEmpty()) {
        bool intero = false;
        const int valore = allievi.toInt(&intero);
        if (!intero || valore < -32768 || valore > 32767) {
            kl::MsgBox(QStringLiteral("Il numero di allievi indicato (") + allievi +
                           QStringLiteral(") non è valido: indicare un numero intero."),
                       kl::vbExclamation, kTitolo);
            ui->txtNumAll40->setFocus();
            return false;
        }
        numero = kl::Variant::fromInteger(qint16(valore));
    }
    auto quota = [](const QString& testo) {
        return testo.isEmpty() ? kl::Variant::null() : kl::Variant(kl::CDbl(kl::Variant(testo)));
    };
    const QString chiave = chiaveCorrente();
    rsAziende40->edit();
    rsAziende40->setField("NumAllievi", numero);
    rsAziende40->setField("ContribPubblico", quota(ui->lblQuotaPubbMat->text()));
    rsAziende40->setField("ContribPrivato", quota(ui->lblQuotaCofMat->text()));
    rsAziende40->update();
    riposiziona(chiave);
    return true;
}

void Sez1_Consuntivo_P_Committenti::navigazione(const QString& direzione, QWidget* pulsante) {
    if (!AggAziendaCorrenteProvvi()) return;
    AggiornaPulsantiNavigazione(chiaveCorrente());
    if (pulsante->isEnabled()) SpostaAzienda(direzione);
}

void Sez1_Consuntivo_P_Committenti::SpostaAzienda(const QString& direzione) {
    if (direzione == QLatin1String("Primo")) {
        rsAziende40->moveFirst();
        NavigazioneSuPrima();
    } else if (direzione == QLatin1String("Precedente")) {
        rsAziende40->movePrevious();
        if (chiaveCorrente() == ChiavePrimaAzienda(g_IdAttivita))
            NavigazioneSuPrima();
        else
            AbilitaNavigazione();
    } else if (direzione == QLatin1String("Successivo")) {
        rsAziende40->moveNext();
        if (chiaveCorrente() == ChiaveUltimaAzienda(g_IdAttivita))
            NavigazioneSuUltima();
        else
            AbilitaNavigazione();
    } else if (direzione == QLatin1String("Ultimo")) {
        rsAziende40->moveLast();
        NavigazioneSuUltima();
    } else if (direzione == QLatin1String("Vai")) {
        riposiziona(ChiaveAziendaScelta());
        AggiornaPulsantiNavigazione(chiaveCorrente());
    }
    MostraAziendaCorrente();
    update();
}

void Sez1_Consuntivo_P_Committenti::cmdVai_Click() {
    if (!AggAziendaCorrenteProvvi()) return;
    PuntatoreClessidra();
    mostraModale(AziendeElenco::instance());
    if (!g_AzIpAddress.isEmpty() && ChiaveAziendaScelta() != chiaveCorrente()) SpostaAzienda(QStringLiteral("Vai"));
}

// The entry of one macro-item's amount through its dialog: refused without
// a row of the grid; once confirmed the grid is read again on the same
// macro-item. True when the amount was confirmed.
bool Sez1_Consuntivo_P_Committenti::inserisciImporto(QTableView* griglia, kl::RecordsetModel& dati, kl::Window& dialogo,
                                                     const QString& provenienza) {
    if (!ImmettiImportoMacrovoce(griglia, dati,
                                 QStringLiteral("Selezionare una riga dalla griglia delle spese a "
                                                "consuntivo."),
                                 provenienza, [&] { mostraModale(dialogo); }))
        return false;
    ui->CmdAnnul->setText(QStringLiteral("Annulla"));
    return true;
}

void Sez1_Consuntivo_P_Committenti::cmdIns_C_Click() {
    if (!inserisciImporto(ui->DbGridSpese40Attivita, *DataSpese40Attivita, ImputaMvCommAtt::instance(),
                          QStringLiteral("SEZ1_CONSUNTIVO_SPESE_P_Committenti")))
        return;
    // Only the euro total: the lire one waits for the next compilation or opening.
    ui->lblTotSpese_CE->setText(
        kl::Format(kl::Variant(SommaTotaleSpesa(g_IdAttivita, QStringLiteral("QryRendConsuntivoAttivita_Provvi"))),
                   QStringLiteral("###,###,##0.00")));
}

void Sez1_Consuntivo_P_Committenti::cmdIns_C_Aziende_Click() {
    if (!inserisciImporto(ui->DBGridSpese40Committenti, *DataSpese40Committenti, ImputaMvCommAzi::instance(),
                          QStringLiteral("SEZ1_CONSUNTIVO_SPESE_P_Aziende")))
        return;
    AggColTotConsAzi();
    AggTotaleSpeseAzienda();
}

void Sez1_Consuntivo_P_Committenti::cmdCompAut_Click() {
    CompilaConsuntivoDaPreventivo(g_IdAttivita);
    const double T = SommaTotaleSpesa(g_IdAttivita, QStringLiteral("QryRendConsuntivoAttivita_Provvi"));
    ui->lblTotSpese_C->setText(
        kl::Format(kl::Variant(kl::roundHalfEven(T * kLirePerEuro, 0)), QStringLiteral("###,###,###,##0")));
    ui->lblTotSpese_CE->setText(kl::Format(kl::Variant(T), QStringLiteral("###,###,##0.00")));
    DataSpese40Attivita->requery();
}

void Sez1_Consuntivo_P_Committenti::cmdRicalcolo_Click() {
    if (!AggAziendaCorrenteProvvi()) return;
    switch (VerificaRicalcolabile(g_IdAttivita)) {
    case OstacoloRicalcolo::ChiusuraMancante:
        kl::MsgBox(QStringLiteral("Per poter effettuare il ricalcolo è necessario che sia stata gestita la "
                                  "dichiarazione di chiusura."),
                   kl::vbOKOnly);
        return;
    case OstacoloRicalcolo::AllieviMancanti:
        kl::MsgBox(QStringLiteral("Per poter effettuare il ricalcolo è necessario che siano stati inseriti i dati "
                                  "degli allievi."),
                   kl::vbOKOnly);
        return;
    case OstacoloRicalcolo::Nessuno: break;
    }
    const QString chiave = chiaveCorrente();
    RicalcolaQuoteAziende40(g_IdAttivita);
    riposiziona(chiave);
    MostraAziendaCorrente();
    kl::MsgBox(QStringLiteral("Ricalcolo Effettuato."), kl::vbOKOnly);
    ui->CmdAnnul->setText(QStringLiteral("Annulla"));
}

void Sez1_Consuntivo_P_Committenti::CmdConfer_Click() {
    if (!AggAziendaCorrenteProvvi()) return;
    if (!ControllaDatiBloccanti(g_IdAttivita, *this)) return;
    const QString chiave = chiaveCorrente();
    bool completa = false;
    try {
        completa =
            SalvaConsuntivoCommittenti(g_IdAttivita, [this] { return ControllaDatiNonBloccanti(g_IdAttivita, *this); });
    } catch (const kl::AppError& e) {
        erroreSalvataggio(e, QStringLiteral("CmdConfer_Click"));
        riposiziona(chiave);
        return;
    }
    riposiziona(chiave);
    if (completa)
        kl::MsgBox(QStringLiteral("Per l'attività selezionata la scheda è stata compilata in modo completo."),
                   kl::vbInformation, QStringLiteral("Compilazione completata"));
    abilitaCancella(true);
    ui->CmdAnnul->setText(QStringLiteral("Esci"));
    CmdAnnul_Click();
}

void Sez1_Consuntivo_P_Committenti::CmdAnnul_Click() {
    if (ui->CmdAnnul->text() != QLatin1String("Esci") &&
        kl::MsgBox(QStringLiteral("Confermi annullamento dell'operazione ?"), kl::vbYesNo, kTitolo) != kl::Answer::Yes)
        return;
    g_RiapriConsuntivo = false;
    unload();
}

void Sez1_Consuntivo_P_Committenti::cmdCancella_Click() {
    if (kl::MsgBox(QStringLiteral("Confermando la cancellazione verranno rimossi anche gli eventuali dati inseriti a "
                                  "Riconosciuto\r\nConfermi la cancellazione?"),
                   kl::vbYesNo, QStringLiteral("Conferma cancellazione")) != kl::Answer::Yes)
        return;
    try {
        CancellaDatiCommittentiAttivita(g_IdAttivita);
    } catch (const kl::AppError& e) {
        erroreSalvataggio(e, QStringLiteral("cmdCancella_Click"));
        return;
    }
    g_RiapriConsuntivo = true;
    unload();
}

bool Sez1_Consuntivo_P_Committenti::importiAttivitaVisibili() const { return !ui->FrameConsAtt->isHidden(); }

void Sez1_Consuntivo_P_Committenti::mostraAllievi() {
    ui->txtNumAll40->setFocus();
    ui->SSTab1->setCurrentIndex(0);
}

void Sez1_Consuntivo_P_Committenti::mostraImportiAttivita() {
    ui->cmdIns_C->setFocus();
    ui->SSTab1->setCurrentIndex(0);
}
