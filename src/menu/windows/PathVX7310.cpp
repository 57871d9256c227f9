#include "menu/windows/PathVX7310.h"

#include "ui_PathVX7310.h"

#include "core/Globals.h"
#include "core/HelpDisplay.h"
#include "core/MessageLines.h"
#include "core/ProgramFolder.h"
#include "core/cFileINI.h"
#include "menu/ReceiptsExitCheck.h"
#include "menu/windows/Immagini.h"
#include "platform/base/EndProgram.h"
#include "platform/sys/LocalPath.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guarded.h"
#include "receipts/ReceiptsDatabaseCheck.h"

#include <QFileInfo>
#include <QTimer>

namespace {

const QString kNessuno = QStringLiteral("nessuno");

// The text before the last "\" (or "/") of a path; empty when it has none.
QString EstraiCartella(const QString& percorso) { return kl::folderPart(percorso); }

}  // namespace

PathVX7310::PathVX7310() : ui(std::make_unique<Ui::PathVX7310>()) {
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    on(ui->cmdSelezFile, &QPushButton::clicked, [this] {
        const QString scelto = SelezionaFileBaseDati();
        if (scelto != kNessuno) ui->lblSelezFile->setText(scelto);
    });
    on(ui->cmdConferma, &QPushButton::clicked, [this] { conferma(); });
    on(ui->cmdHelp, &QPushButton::clicked, [] { MostraAiuto(555); });
    on(ui->CmdEsci, &QPushButton::clicked, [this] { esci(); });
}

PathVX7310::~PathVX7310() = default;

void PathVX7310::onLoad() {
    const Immagini& immagini = Immagini::instance();
    ui->cmdSelezFile->setIcon(immagini.immagine(QStringLiteral("imgRecupero")));
    ui->cmdHelp->setIcon(immagini.immagine(QStringLiteral("imgHelp")));
    ui->cmdConferma->setIcon(immagini.immagine(QStringLiteral("ImgConferma")));
    ui->CmdEsci->setIcon(immagini.immagine(QStringLiteral("imgExit")));
    ui->lblSelezFile->setText(g_PathMdbVX7310.isEmpty() ? kNessuno : g_PathMdbVX7310);
}

void PathVX7310::onActivate() {
    if (g_Provenienza != QLatin1String("ImpostaPreselez") || !VerificaBaseDatiVX7310(g_PathMdbVX7310)) return;
    // Unloaded once the modal loop runs: a window hidden while it is being
    // shown would leave that loop waiting.
    QTimer::singleShot(0, this, kl::guardedSlot([this] { unload(); }));
}

void PathVX7310::onQueryUnload(bool& cancel, kl::UnloadMode mode) {
    if (mode != kl::UnloadMode::FormControlMenu) return;
    cancel = true;
    esci();
}

void PathVX7310::ConnettiVX7310Exit(bool& esito) { ::ConnettiVX7310Exit(esito); }

QString PathVX7310::SelezionaFileBaseDati() {
    const QString predefinito = QStringLiteral("C:\\Programmi\\Tenuta Documenti 7310\\TenutaDoc.mdb");
    QString cartella;
    if (!g_PathMdbVX7310.isEmpty())
        cartella = EstraiCartella(g_PathMdbVX7310);
    else if (QFileInfo(kl::localPath(predefinito)).isFile())
        cartella = EstraiCartella(predefinito);
    else
        cartella = kl::programFolder();
    const QString scelto = kl::dialogs().openFile(
        {QStringLiteral("Seleziona il file contenente i dati dei giustificativi"),
         QStringLiteral("File di DICHIARAZIONE DI SPESA (*.mdb)|*.mdb|Tutti i files (*.*)|*.*"), cartella, QString()});
    return scelto.isEmpty() ? kNessuno : scelto;
}

void PathVX7310::conferma() {
    if (ui->lblSelezFile->text() == kNessuno) {
        kl::MsgBox(righeMessaggio(
                       {QStringLiteral("Per poter utilizzare l'applicativo è necessario indicare il percorso "
                                       "del file TenutaDoc.mdb"),
                        QStringLiteral("Se l'applicativo VX7310 non è presente su questo PC è necessario "
                                       "effettuare una copia del file TenutaDoc.mdb."),
                        QStringLiteral("In questo caso suggeriamo di posizionare la copia della base dati "
                                       "all'interno della cartella di installazione"),
                        kl::programFolder()}),
                   kl::vbExclamation, QStringLiteral("Collegamento alla base dati dei Giustificativi."));
        return;
    }
    g_PathMdbVX7310 = ui->lblSelezFile->text();
    if (VerificaBaseDatiVX7310(g_PathMdbVX7310)) unload();
}

void PathVX7310::esci() {
    g_cFileINI.setSezione(QStringLiteral("DATABASE ESTERNI"));
    bool valido = false;
    ConnettiVX7310Exit(valido);
    if (valido) {
        g_PathMdbVX7310 = g_cFileINI.Leggi(QStringLiteral("MDB_VX7310"), QString());
        unload();
        return;
    }
    const kl::Answer risposta =
        kl::MsgBox(righeMessaggio(
                       {QStringLiteral("Non è stato impostato un percorso valido per il file TenutaDoc.mdb"),
                        QStringLiteral("Se l'applicativo VX7310 non è presente su questo PC è necessario effettuare "
                                       "una copia del file TenutaDoc.mdb."),
                        QStringLiteral("In questo caso suggeriamo di posizionare la copia della base dati all'interno "
                                       "della cartella di installazione."),
                        kl::programFolder(), QStringLiteral("e selezionarla al prossimo avvio dell'applicativo."),
                        QStringLiteral("Confermando l'uscita l'applicativo verrà terminato. ")}),
                   kl::vbYesNo, QStringLiteral("Chiudere l'applicativo?"));
    if (risposta == kl::Answer::Yes) kl::EndProgram();
}

#include "moc_PathVX7310.cpp"
