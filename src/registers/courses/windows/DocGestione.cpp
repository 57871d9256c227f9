#include "registers/courses/windows/DocGestione.h"

#include "ui_DocGestione.h"

#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/ProgramFolder.h"
#include "core/windows/Immagini.h"
#include "platform/base/AppError.h"
#include "platform/base/DoEvents.h"
#include "platform/base/ErrorLog.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "registers/ScambioAnagrafiche.h"
#include "registers/ScambioDocentiCorsi.h"
#include "registers/courses/windows/DocCorsi.h"
#include "registers/courses/windows/FrmImpDocenti.h"
#include "registers/windows/DocAnagrafe.h"
#include "services/ServiceProtocol.h"

#include <QEvent>
#include <QFile>
#include <QIcon>
#include <QMouseEvent>

namespace doc_gestione {

const QString kCrLf = QStringLiteral("\r\n");

// The texts by which the two exchange files' commands differ.
struct FileScambioTesti {
    QString nome;          // "AnagDocExt"
    QString tabella;       // what the export needs rows of
    QString titoloExport;  // its question's title
    QString titoloImport;
    QString nessunDato;    // the missing file's first line
    QString terminata;     // the end's first line
    QString importatiUno;  // "Sono state importate " ... " anagrafiche."
    QString importatiFine;
    QString importatiLog;  // "Anagrafiche importate "
    QString scartatiLog;
    QString logFermata;  // the stop message's log name
};

const FileScambioTesti kAnagrafiche{
    QStringLiteral("AnagDocExt"),
    QStringLiteral("DocentiAnagrafica"),
    QStringLiteral("Esportazione Anafrafiche Docenti"),
    QStringLiteral("Importazione Anafrafiche Docenti"),
    QStringLiteral("Non ci sono anagrafiche docenti da importare,"),
    QStringLiteral("L'importazione delle anagrafiche docenti è terminata,"),
    QStringLiteral("Sono state importate "),
    QStringLiteral(" anagrafiche."),
    QStringLiteral("Anagrafiche importate "),
    QStringLiteral("Anagrafiche scartate  "),
    QStringLiteral("AngaDocExt.LOG"),
};

const FileScambioTesti kDocentiCorsi{
    QStringLiteral("DocCorsiExt"),
    QStringLiteral("DocentiCorsi"),
    QStringLiteral("Esportazione Docenti su Corsi"),
    QStringLiteral("Importazione Docenti su Corsi"),
    QStringLiteral("Non ci sono associazioni Docente/Corso da importare,"),
    QStringLiteral("L'importazione delle associazioni Docente/Corso è terminata,"),
    QStringLiteral("Sono stati importati "),
    QStringLiteral(" record."),
    QStringLiteral("Record importati "),
    QStringLiteral("Record scartati  "),
    QStringLiteral("DocCorsiExt.LOG"),
};

void esporta(const FileScambioTesti& t, const std::function<void()>& scrivi) {
    if (snapshotLocale(QStringLiteral("Select * from ") + t.tabella)->eof()) {
        kl::MsgBox(QStringLiteral("Non esistono record da esportare."));
        return;
    }
    if (kl::MsgBox(QStringLiteral("Procedere?"), kl::vbYesNo, t.titoloExport) != kl::Answer::Yes) return;
    const QString file = t.nome + QStringLiteral(".txt");
    if (QFile::exists(kl::inProgramFolder(file)) &&
        kl::MsgBox(QStringLiteral("Un file '") + file + QStringLiteral("' è già presente nella cartella ") +
                       kl::programFolder() + kCrLf +
                       QStringLiteral("Confermando l'esportazione il file verrà sovrascritto. Procedere?"),
                   kl::vbYesNo, QStringLiteral("Sovrascrittura")) != kl::Answer::Yes)
        return;
    PuntatoreAttesa();
    kl::yieldToMessageLoop();
    // The file is replaced only once written whole: a failed export leaves
    // the previous one, and says why.
    try {
        scrivi();
    } catch (const kl::AppError& e) {
        PuntatoreNormale();
        kl::logError(e, t.nome);
        kl::MsgBox(t.nome + QStringLiteral(" - ") + e.numberAndDescription(), kl::vbCritical);
        return;
    }
    kl::MsgBox(QStringLiteral("Esportazione effettuata."));
    PuntatoreNormale();
    kl::yieldToMessageLoop();
}

void importa(const FileScambioTesti& t, const std::function<EsitoImportazione()>& carica, bool avvisoOperatore) {
    const QString file = t.nome + QStringLiteral(".txt");
    if (!QFile::exists(kl::inProgramFolder(file))) {
        kl::MsgBox(t.nessunDato + kCrLf +
                   QStringLiteral("verificare di avere inserito il file da acquisire nella "
                                  "cartella ") +
                   kCrLf + kl::programFolder() + kCrLf + QStringLiteral("e che il nome del file sia ") + file);
        return;
    }
    kl::removeFromProgramFolder(t.nome + QStringLiteral(".LOG"));
    if (kl::MsgBox(QStringLiteral("Procedere?"), kl::vbYesNo, t.titoloImport) != kl::Answer::Yes) return;
    PuntatoreAttesa();
    EsitoImportazione esito;
    try {
        esito = carica();
    } catch (...) {
        PuntatoreNormale();
        throw;
    }
    PuntatoreNormale();
    const QString log = t.nome + QStringLiteral(".LOG");
    switch (esito.fine) {
    case FineImportazione::TestataRifiutata:
        if (avvisoOperatore) {
            kl::yieldToMessageLoop();
            kl::MsgBox(QStringLiteral("L'operatore indicato nel file di testo non coincide con quello presente nella "
                                      "base dati.") +
                       kCrLf + QStringLiteral("LEGGERE IL FILE '") + log + QStringLiteral("'") + kCrLf +
                       QStringLiteral("Nessuna Anagrafica Docente importata."));
        }
        [[fallthrough]];
    case FineImportazione::Fermata:
        kl::MsgBox(QStringLiteral("Non è stato possibile importare alcun dato.") + kCrLf +
                   QStringLiteral("Leggere il file ") + t.logFermata + QStringLiteral("."));
        break;
    case FineImportazione::Completa:
        if (esito.log.isEmpty()) {
            kl::MsgBox(t.terminata + kCrLf + t.importatiUno + QString::number(esito.importati) + t.importatiFine);
            return;
        }
        kl::MsgBox(t.terminata + kCrLf + QStringLiteral("Sono state rilevate alcune anomalie.") + kCrLf +
                   t.importatiLog + QString::number(esito.importati) + QStringLiteral(" .") + kCrLf + t.scartatiLog +
                   QString::number(esito.scartati) + QStringLiteral(" .") + kCrLf + QStringLiteral("Leggere il file ") +
                   log);
        break;
    }
    if (!esito.log.isEmpty()) kl::showTextFile(esito.log, log);
}

}  // namespace doc_gestione

using namespace doc_gestione;

DocGestione::DocGestione() : ui(std::make_unique<Ui::DocGestione>()) {
    ui->setupUi(this);
    on(ui->CmdCorsiDoc, &QToolButton::clicked, [this] { CmdCorsiDoc_Click(true); });
    on(ui->cmdImpDocCorsi, &QToolButton::clicked, [this] { ImportaDocentiCorsi(); });
    on(ui->cmdExpDocCorsi, &QToolButton::clicked, [this] { CreaFileDocCorsiExt(); });
    on(ui->CmdAnagDoc, &QToolButton::clicked, [] { DocAnagrafe::instance().showModal(); });
    on(ui->cmdImpAnagDoc, &QToolButton::clicked, [this] { ImportaAnagDocenti(); });
    on(ui->cmdExpAnagDoc, &QToolButton::clicked, [this] { CreaFileAnagDocExt(); });
    on(ui->CmdEsci, &QToolButton::clicked, [this] { unload(); });
    on(ui->CmdImpTavel, &QToolButton::clicked, [] { FrmImpDocenti::instance().showModal(); });
    for (QWidget* w :
         std::initializer_list<QWidget*>{ui->CmdCorsiDoc, ui->LblCorsiDoc, ui->cmdImpDocCorsi, ui->lblImpDocCorsi,
                                         ui->cmdExpDocCorsi, ui->lblExpDocCorsi, ui->CmdAnagDoc, ui->LblAnagDoc,
                                         ui->cmdImpAnagDoc, ui->lblImpAnagDoc, ui->CmdImpTavel, ui->LblTavel,
                                         ui->cmdExpAnagDoc, ui->lblExpAnagDoc, ui->SSPanel1}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
}

DocGestione::~DocGestione() = default;

void DocGestione::onLoad() {
    setHelpContext(21100);
    ui->CmdEsci->setIcon(QIcon(Immagini::instance().immagine(QStringLiteral("imgExit"))));
    for (QToolButton* b : {ui->CmdCorsiDoc, ui->cmdImpDocCorsi, ui->cmdExpDocCorsi, ui->CmdAnagDoc, ui->cmdImpAnagDoc,
                           ui->CmdImpTavel, ui->cmdExpAnagDoc})
        b->setIcon(QIcon(Immagini::instance().immagine(QStringLiteral("imgSelezion"))));
}

// The notice tells that the dossier's data can no longer change; the
// window opens all the same.
void DocGestione::CmdCorsiDoc_Click(bool avviso) {
    if (avviso && !g_RendicontoTrasmesso && g_ConsuntivoStampato)
        kl::MsgBox(
            QStringLiteral("Per la pratica ") + g_NumPratica +
            QStringLiteral(" è stata prodotta la stampa del Consuntivo. Non sarà possibile apportare modifiche ai "
                           "dati."));
    DocCorsi::instance().showModal();
}

void DocGestione::ImportaAnagDocenti() { importa(kAnagrafiche, CaricaAnagDocTxt, true); }

void DocGestione::ImportaDocentiCorsi() { importa(kDocentiCorsi, CaricaDocCorsiTxt, false); }

void DocGestione::CreaFileAnagDocExt() { esporta(kAnagrafiche, EsportaAnagraficheDocenti); }

void DocGestione::CreaFileDocCorsiExt() { esporta(kDocentiCorsi, EsportaDocentiCorso); }

// Which labels the mouse underlines over each entry and which it clears.
void DocGestione::sottolinea(QObject* sopra) {
    QLabel* const corsi = ui->LblCorsiDoc;
    QLabel* const anag = ui->LblAnagDoc;
    QLabel* const impAnag = ui->lblImpAnagDoc;
    QLabel* const tavel = ui->LblTavel;
    const QList<QLabel*> tutte{corsi, anag, impAnag, tavel, ui->lblExpAnagDoc, ui->lblImpDocCorsi, ui->lblExpDocCorsi};
    QLabel* attiva = nullptr;
    QList<QLabel*> spente;
    if (sopra == ui->CmdCorsiDoc) {
        attiva = corsi;
        spente = {anag, impAnag};
    } else if (sopra == ui->CmdAnagDoc) {
        attiva = anag;
        spente = {corsi, impAnag};
    } else if (sopra == ui->cmdImpAnagDoc) {
        attiva = impAnag;
        spente = {corsi, anag};
    } else if (sopra == ui->CmdImpTavel) {
        attiva = tavel;
    } else if (sopra == corsi || sopra == anag || sopra == tavel) {
        attiva = static_cast<QLabel*>(sopra);
        for (QLabel* l : {corsi, anag, impAnag, tavel})
            if (l != attiva) spente << l;
    } else if (sopra == impAnag || sopra == ui->lblExpAnagDoc || sopra == ui->lblImpDocCorsi ||
               sopra == ui->lblExpDocCorsi) {
        attiva = static_cast<QLabel*>(sopra);
        for (QLabel* l : tutte)
            if (l != attiva) spente << l;
    } else if (sopra == ui->SSPanel1) {
        spente = {anag, corsi, impAnag, tavel};
    } else {
        return;
    }
    const auto imposta = [](QLabel* etichetta, bool sottolineata) {
        QFont carattere = etichetta->font();
        carattere.setUnderline(sottolineata);
        etichetta->setFont(carattere);
    };
    for (QLabel* l : spente) imposta(l, false);
    if (attiva) imposta(attiva, true);
}

bool DocGestione::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) sottolinea(watched);
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        const QList<QPair<QLabel*, std::function<void()>>> collegamenti{{ui->LblCorsiDoc, [this] { CmdCorsiDoc_Click(false); }},
                                                                        {ui->lblImpDocCorsi, [this] { ImportaDocentiCorsi(); }},
                                                                        {ui->lblExpDocCorsi, [this] { CreaFileDocCorsiExt(); }},
                                                                        {ui->LblAnagDoc, [] { DocAnagrafe::instance().showModal(); }},
                                                                        {ui->lblImpAnagDoc, [this] { ImportaAnagDocenti(); }},
                                                                        {ui->lblExpAnagDoc, [this] { CreaFileAnagDocExt(); }},
                                                                        {ui->LblTavel, [this] { ui->CmdImpTavel->click(); }}};
        for (const auto& [etichetta, azione] : collegamenti) {
            if (watched != etichetta) continue;
            handle(azione);
            return true;
        }
    }
    return kl::Window::eventFilter(watched, event);
}

#include "moc_DocGestione.cpp"
