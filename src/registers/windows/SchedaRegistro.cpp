#include "registers/windows/SchedaRegistro.h"

#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/HelpDisplay.h"
#include "core/SqlLiterals.h"
#include "core/windows/Immagini.h"
#include "platform/base/AppError.h"
#include "platform/base/ErrorLog.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Dialogs.h"
#include "registers/PersonaScelta.h"
#include "registers/RegistroPersone.h"
#include "services/ServiceProtocol.h"

#include <QAbstractButton>
#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QTabWidget>
#include <QTimer>

namespace scheda_registro {

const QString kCrLf = QStringLiteral("\r\n");

}  // namespace scheda_registro

SchedaRegistro::SchedaRegistro(QWidget* parent) : kl::Window(parent) {}

SchedaRegistro::~SchedaRegistro() = default;

void SchedaRegistro::imposta(Opzioni opzioni, Comandi comandi) {
    opzioni_ = std::move(opzioni);
    c_ = comandi;
    on(c_.cmdFirst, &QAbstractButton::clicked, [this] { spostamento(QStringLiteral("Primo"), c_.cmdFirst); });
    on(c_.cmdPrevious, &QAbstractButton::clicked,
       [this] { spostamento(QStringLiteral("Precedente"), c_.cmdPrevious); });
    on(c_.cmdNext, &QAbstractButton::clicked, [this] { spostamento(QStringLiteral("Successivo"), c_.cmdNext); });
    on(c_.cmdLast, &QAbstractButton::clicked, [this] { spostamento(QStringLiteral("Ultimo"), c_.cmdLast); });
    on(c_.cmdVai, &QAbstractButton::clicked, [this] { cmdVai_Click(); });
    on(c_.cmdInserisci, &QAbstractButton::clicked, [this] { cmdInserisci_Click(); });
    on(c_.cmdElimina, &QAbstractButton::clicked, [this] { cmdElimina_Click(); });
    on(c_.cmdSalva, &QAbstractButton::clicked, [this] {
        c_.lblSalva->hide();
        Registra();
    });
    on(c_.cmdAiuto, &QAbstractButton::clicked, [this] { MostraAiuto(qint16(helpContext())); });
    on(c_.cmdEsci, &QAbstractButton::clicked, [this] { cmdEsci_Click(); });
    for (QAbstractButton* b : {c_.cmdFirst, c_.cmdPrevious, c_.cmdNext, c_.cmdLast, c_.cmdVai, c_.cmdInserisci,
                               c_.cmdElimina, c_.cmdSalva, c_.cmdAiuto, c_.cmdEsci})
        b->installEventFilter(this);
    nascondeEtichette({this});
    figura(c_.cmdAiuto, QStringLiteral("imgHelp"), true);
    figura(c_.cmdEsci, QStringLiteral("imgExit"), true);
}

void SchedaRegistro::nascondeEtichette(std::initializer_list<QWidget*> aree) {
    for (QWidget* area : aree) {
        area->setMouseTracking(true);
        if (area != this) area->installEventFilter(this);
        aree_ << area;
    }
}

bool SchedaRegistro::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) {
        const QList<QPair<QAbstractButton*, QLabel*>>
            etichette{{c_.cmdFirst, c_.lblFirst},     {c_.cmdPrevious, c_.lblPrevious},
                      {c_.cmdNext, c_.lblNext},       {c_.cmdLast, c_.lblLast},
                      {c_.cmdVai, c_.lblVai},         {c_.cmdInserisci, c_.lblInserisci},
                      {c_.cmdElimina, c_.lblElimina}, {c_.cmdAiuto, c_.lblAiuto},
                      {c_.cmdEsci, c_.lblEsci},       {c_.cmdSalva, inserimento_ ? c_.lblSalvaIns : c_.lblSalva}};
        for (const auto& [pulsante, etichetta] : etichette) {
            if (watched != pulsante) continue;
            NascondiEtichette();
            etichetta->show();
            return false;
        }
        if (aree_.contains(watched)) NascondiEtichette();
    }
    return kl::Window::eventFilter(watched, event);
}

bool SchedaRegistro::event(QEvent* event) {
    if (event->type() == QEvent::MouseMove) NascondiEtichette();
    return kl::Window::event(event);
}

// serves: NascondiSuggerimenti
void SchedaRegistro::NascondiEtichette() {
    for (QLabel* l : {c_.lblFirst, c_.lblPrevious, c_.lblNext, c_.lblLast, c_.lblVai, c_.lblInserisci, c_.lblElimina,
                      c_.lblSalva, c_.lblSalvaIns, c_.lblAiuto, c_.lblEsci})
        l->hide();
}

void SchedaRegistro::figura(QAbstractButton* pulsante, const QString& nome, bool attivo) {
    pulsante->setIcon(QIcon(Immagini::instance().immagine(attivo ? nome : nome + QLatin1Char('D'))));
    pulsante->setEnabled(attivo);
}

void SchedaRegistro::statoNavigazione(Navigazione stato) {
    const bool indietro = stato == Navigazione::Ultimo || stato == Navigazione::Mezzo;
    const bool avanti = stato == Navigazione::Primo || stato == Navigazione::Mezzo;
    figura(c_.cmdFirst, QStringLiteral("imgPrimo"), indietro);
    figura(c_.cmdPrevious, QStringLiteral("imgDietro"), indietro);
    figura(c_.cmdNext, QStringLiteral("imgAvanti"), avanti);
    figura(c_.cmdLast, QStringLiteral("imgUltimo"), avanti);
    figura(c_.cmdVai, QStringLiteral("imgVai"), stato != Navigazione::Nessuna);
}

void SchedaRegistro::statoComandi(Stato stato) {
    figura(c_.cmdInserisci, QStringLiteral("imgViduv"), stato != Stato::Inserimento);
    figura(c_.cmdElimina, QStringLiteral("imgCance"), stato == Stato::Scheda);
    figura(c_.cmdSalva, QStringLiteral("imgSalva"), stato != Stato::Vuoto);
}

void SchedaRegistro::onLoad() {
    setHelpContext(opzioni_.aiuto);
    g_PrimaAttivazioneAnagrafe = true;
    domandaPrimaAttivazione_ = true;
    c_.schede->setCurrentIndex(0);
}

void SchedaRegistro::onActivate() {
    update();
    if (!g_PrimaAttivazioneAnagrafe) return;
    g_PrimaAttivazioneAnagrafe = false;
    PuntatoreNormale();
    NascondiEtichette();
    PrimaAttivazione();
    rs_ = g_dbKL5500->openRecordset(opzioni_.sorgente, kl::RecordsetType::Dynaset);
    inserimento_ = false;
    if (!rs_->eof()) {
        registroVuoto_ = false;
        rs_->moveFirst();
        CaricaDati();
        statoComandi(Stato::Scheda);
        statoNavigazione(rs_->recordCount() > 1 ? Navigazione::Primo : Navigazione::Nessuna);
    } else {
        PulisciScheda(false);
        registroVuoto_ = true;
        statoComandi(Stato::Vuoto);
        statoNavigazione(Navigazione::Nessuna);
        AbilitaDatiAnagrafici(false);
    }
    if (registroVuoto_ && domandaPrimaAttivazione_) chiediInserimento(opzioni_.titoloNessunoApertura);
    domandaPrimaAttivazione_ = false;
}

// Closed from its title bar the card leaves as its leave command does, so
// that no edit is lost without the user's answer.
void SchedaRegistro::onQueryUnload(bool& cancel, kl::UnloadMode mode) {
    if (mode != kl::UnloadMode::FormControlMenu) return;
    cancel = true;
    QTimer::singleShot(0, this, [this] { handle([this] { cmdEsci_Click(); }); });
}

void SchedaRegistro::chiediInserimento(const QString& titolo) {
    if (kl::MsgBox(opzioni_.nessuno, kl::vbYesNo, titolo) == kl::Answer::Yes) cmdInserisci_Click();
}

QString SchedaRegistro::valoreMemorizzato(QAnyStringView campo) const {
    if (!rs_ || rs_->eof() || rs_->bof()) return QString();
    return CampoInStringa(rs_->field(campo), QStringLiteral("str"));
}

QString SchedaRegistro::codiceCorrente() const { return valoreMemorizzato(opzioni_.chiave); }

// serves: IdPrimoRevisore, IdUltimoRevisore
QString SchedaRegistro::codiceRiga(bool ultima) const {
    if (!rs_ || rs_->recordCount() == 0) return QString();
    const bool posizionato = !rs_->eof() && !rs_->bof();
    const kl::Bookmark segno = posizionato ? rs_->bookmark() : 0;
    ultima ? rs_->moveLast() : rs_->moveFirst();
    const QString codice = codiceCorrente();
    if (posizionato) rs_->setBookmark(segno);
    return codice;
}

// serves: AllievoNonIscritto, DocenteNonAssociato
bool SchedaRegistro::NonIscritto(const QString& codFiscale) const {
    return PersonaNonIscritta(*g_dbKL5500, opzioni_.tabellaIscrizioni, codFiscale);
}

bool SchedaRegistro::Bloccato(const QString& codice) const {
    return opzioni_.bloccato ? opzioni_.bloccato(codice) : !NonIscritto(codice);
}

bool SchedaRegistro::NonCancellabile(const QString& codice) const {
    return opzioni_.associato ? opzioni_.associato(codice) : !NonIscritto(codice);
}

void SchedaRegistro::rifiutaSpostamento() {
    if (!opzioni_.rifiutoSpostamento) return;
    kl::MsgBox(opzioni_.rifiutoSpostamento(valoreMemorizzato("Cognome"), valoreMemorizzato("Nome")), kl::vbInformation,
               opzioni_.titoloGestione);
}

QString SchedaRegistro::ProgressivoCorrente() const { return ProgressivoCinqueCifre(rs_->absolutePosition() + 1); }

// serves: CalcolaProgressivoViduvAllievo, CalcolaProgressivoViduvDocente
QString SchedaRegistro::ProgressivoNuovo() const { return CalcolaProgressivoNuovo(*g_dbKL5500, opzioni_.tabella); }

// serves: SchedaInvariata
bool SchedaRegistro::ControllaModifiche() {
    campoModificato_ = 0;
    if (inserimento_)
        campoModificato_ = 1;
    else if (rs_ && !rs_->eof() && !rs_->bof())
        campoModificato_ = CampoDiverso();
    return campoModificato_ == 0;
}

// serves: AggiornaNavigazione
void SchedaRegistro::ImpostaPulsantiNavigazione(const QString& codFiscale) {
    if (rs_->recordCount() <= 1)
        statoNavigazione(Navigazione::Nessuna);
    else if (codFiscale == codiceRiga(false))
        statoNavigazione(Navigazione::Primo);
    else if (codFiscale == codiceRiga(true))
        statoNavigazione(Navigazione::Ultimo);
    else
        statoNavigazione(Navigazione::Mezzo);
}

// serves: NavigaAllievi, NavigaDocenti
void SchedaRegistro::Naviga(const QString& mossa) {
    if (mossa == QLatin1String("Primo")) {
        rs_->moveFirst();
        statoNavigazione(Navigazione::Primo);
    } else if (mossa == QLatin1String("Precedente")) {
        rs_->movePrevious();
        statoNavigazione(codiceCorrente() == codiceRiga(false) ? Navigazione::Primo : Navigazione::Mezzo);
    } else if (mossa == QLatin1String("Successivo")) {
        rs_->moveNext();
        statoNavigazione(codiceCorrente() == codiceRiga(true) ? Navigazione::Ultimo : Navigazione::Mezzo);
    } else if (mossa == QLatin1String("Ultimo")) {
        rs_->moveLast();
        statoNavigazione(Navigazione::Ultimo);
    } else {
        // A person the list offers but the register lacks: the card stays.
        const kl::Bookmark segno = rs_->bookmark();
        rs_->findFirst(opzioni_.chiave + QStringLiteral(" = ") + sqlTesto(g_PersonaScelta.CodFiscale));
        if (rs_->noMatch()) rs_->setBookmark(segno);
        ImpostaPulsantiNavigazione(codiceCorrente());
    }
    CaricaDati();
    update();
}

void SchedaRegistro::Riposiziona(const QString& codFiscale) {
    rs_->requery();
    if (rs_->eof()) return;
    rs_->findFirst(opzioni_.chiave + QStringLiteral(" = ") + sqlTesto(codFiscale));
    if (rs_->noMatch()) rs_->moveFirst();
}

void SchedaRegistro::GuardiaSpostamento() {
    const QString codice = codiceCorrente();
    bool salvato = false;
    if (!ControllaModifiche()) {
        if (!Bloccato(codice))
            salvato = VerificaDati() && Memorizza(false);
        else
            rifiutaSpostamento();
    }
    Riposiziona(salvato ? codiceSalvato_ : codice);
    ImpostaPulsantiNavigazione(codiceCorrente());
}

void SchedaRegistro::spostamento(const QString& mossa, QAbstractButton* pulsante) {
    GuardiaSpostamento();
    if (pulsante->isEnabled()) Naviga(mossa);
}

void SchedaRegistro::cmdVai_Click() {
    c_.lblVai->hide();
    GuardiaSpostamento();
    PuntatoreAttesa();
    g_PersonaScelta = {codiceCorrente(), QString(), QString()};
    opzioni_.mostraElenco();
    PuntatoreNormale();
    if (!g_PersonaScelta.CodFiscale.isEmpty() && g_PersonaScelta.CodFiscale != codiceCorrente())
        Naviga(QStringLiteral("Vai"));
}

void SchedaRegistro::cmdInserisci_Click() {
    // The shown person's edits are stored first, unless the person is
    // enrolled: then they are refused as a move refuses them.
    if (!registroVuoto_ && !ControllaModifiche()) {
        if (Bloccato(codiceCorrente()))
            rifiutaSpostamento();
        else if (VerificaDati())
            Memorizza(false);
    }
    inserimento_ = true;
    PulisciScheda(true);
    statoComandi(Stato::Inserimento);
    statoNavigazione(Navigazione::Nessuna);
    AbilitaDatiAnagrafici(true);
    NascondiEtichette();
    c_.schede->setCurrentIndex(0);
    FuocoInserimento();
}

bool SchedaRegistro::Memorizza(bool nuovo) {
    const QString codicePrima = nuovo ? QString() : codiceCorrente();
    bool memorizzata = false;
    try {
        // The register row and the rows keyed by its code change together.
        kl::Transaction transazione(*g_dbKL5500);
        nuovo ? rs_->addNew() : rs_->edit();
        if (!SalvaDati()) {
            rs_->cancelUpdate();
            return false;
        }
        codiceSalvato_ = CampoInStringa(rs_->field(opzioni_.chiave), QStringLiteral("str"));
        rs_->update();
        memorizzata = true;
        if (!nuovo && !opzioni_.tabellaIscrizioni.isEmpty())
            RiportaCodFiscaleIscrizioni(*g_dbKL5500, opzioni_.tabellaIscrizioni, codicePrima, codiceSalvato_);
        transazione.commit();
        return true;
    } catch (const kl::AppError& e) {
        if (rs_->editMode() != kl::EditMode::None) rs_->cancelUpdate();
        // The row stored and then undone: the register is read again as the
        // database holds it.
        if (memorizzata) Riposiziona(codicePrima);
        kl::logError(e, opzioni_.nomeSalva);
        kl::MsgBox(opzioni_.nomeSalva + QStringLiteral(" - ") + e.numberAndDescription(), kl::vbCritical);
        return false;
    }
}

// serves: InserisciAllievo, InserisciDocente, InserisciRevisore
bool SchedaRegistro::Inserisci() {
    if (!VerificaDati()) return false;
    const bool eraVuoto = registroVuoto_;
    inserimento_ = false;
    registroVuoto_ = false;
    if (!Memorizza(true)) {
        inserimento_ = true;
        registroVuoto_ = eraVuoto;
        return false;
    }
    Riposiziona(codiceSalvato_);
    CaricaDati();
    statoComandi(Stato::Scheda);
    ImpostaPulsantiNavigazione(codiceCorrente());
    return true;
}

// serves: RegistraAllievo, RegistraDocente, SalvaRevisore
bool SchedaRegistro::Registra() {
    if (inserimento_) {
        if (!Inserisci()) return false;
        kl::MsgBox(opzioni_.inserito, kl::vbInformation, opzioni_.titoloInserito);
        return true;
    }
    if (registroVuoto_) return false;
    if (Bloccato(codiceCorrente())) {
        if (opzioni_.domandaModificaIscritto.isEmpty()) {
            kl::MsgBox(opzioni_.rifiutoModifica, kl::vbCritical, opzioni_.titoloGestione);
            return false;
        }
        if (kl::MsgBox(opzioni_.domandaModificaIscritto, kl::vbYesNo, opzioni_.titoloGestione) != kl::Answer::Yes)
            return false;
    }
    if (ControllaModifiche()) return false;
    if (!VerificaDati()) return false;
    if (!Memorizza(false)) return false;
    Riposiziona(codiceSalvato_);
    CaricaDati();
    ImpostaPulsantiNavigazione(codiceCorrente());
    return true;
}

void SchedaRegistro::cmdElimina_Click() {
    c_.lblElimina->hide();
    if (kl::MsgBox(opzioni_.domandaCancellazione, kl::vbYesNo, opzioni_.titoloDomandaCancellazione) != kl::Answer::Yes)
        return;
    const QString codice = codiceCorrente();
    if (NonCancellabile(codice)) {
        kl::MsgBox(opzioni_.rifiutoCancellazione, kl::vbCritical, opzioni_.titoloRifiutoCancellazione);
        return;
    }
    // The neighbour shown afterwards: the previous person, else the next.
    const kl::Bookmark segno = rs_->bookmark();
    QString vicino;
    rs_->movePrevious();
    if (rs_->bof()) {
        rs_->setBookmark(segno);
        rs_->moveNext();
    }
    if (!rs_->eof() && !rs_->bof()) vicino = codiceCorrente();
    rs_->setBookmark(segno);
    try {
        g_dbKL5500->execute(QStringLiteral("DELETE FROM ") + opzioni_.tabella + QStringLiteral(" WHERE ") +
                                opzioni_.chiave + QStringLiteral(" = ") + sqlTesto(codice),
                            kl::FailOnError);
    } catch (const kl::AppError& e) {
        kl::logError(e, QStringLiteral("cmdElimina_Click"));
        kl::MsgBox(QStringLiteral("cmdElimina_Click - ") + e.numberAndDescription(), kl::vbCritical);
        return;
    }
    if (vicino.isEmpty()) {
        PulisciScheda(false);
        registroVuoto_ = true;
        statoComandi(Stato::Vuoto);
        statoNavigazione(Navigazione::Nessuna);
        AbilitaDatiAnagrafici(false);
    }
    Riposiziona(vicino);
    ImpostaPulsantiNavigazione(vicino);
    if (!vicino.isEmpty()) CaricaDati();
    update();
    if (registroVuoto_) chiediInserimento(opzioni_.titoloNessunoCancellazione);
}

void SchedaRegistro::cmdEsci_Click() {
    c_.lblEsci->hide();
    if ((registroVuoto_ && !inserimento_) || ControllaModifiche()) {
        chiudi();
        return;
    }
    switch (kl::MsgBox(QStringLiteral("Sono stati modificati uno o più dati della scheda") + scheda_registro::kCrLf +
                           QStringLiteral("Salvare le modifiche ?"),
                       kl::vbYesNoCancel, QStringLiteral("Verifica dati"))) {
    case kl::Answer::Yes:
        if (Registra()) chiudi();
        break;
    case kl::Answer::No: chiudi(); break;
    default: break;
    }
}

void SchedaRegistro::chiudi() {
    rs_.reset();
    inserimento_ = false;
    unload();
}

#include "moc_SchedaRegistro.cpp"
