#include "FuzzDossier.h"

#include "FuzzSupport.h"

#include "core/Globals.h"
#include "core/ProgramFolder.h"
#include "platform/base/AppError.h"
#include "platform/base/EndProgram.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/RunMode.h"
#include "receipts/ReceiptsLink.h"
#include "support/fixtures/DatabaseListing.h"
#include "support/fixtures/FixtureDossier.h"
#include "support/fixtures/FixtureWorkingContext.h"
#include "support/fixtures/ProgramFolderBuilder.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

namespace fuzz {

namespace {

// Every box answered by its default button, every dialog cancelled: the
// loaders' questions get the answer of a user who presses Enter.
class DialoghiPredefiniti : public kl::Dialogs {
public:
    kl::Answer message(const kl::MessageRequest& request) override { return kl::defaultAnswer(request); }
    QString inputBox(const kl::InputRequest&) override { return QString(); }
    QString openFile(const kl::FileRequest&) override { return QString(); }
    QString saveFile(const kl::FileRequest&) override { return QString(); }
    QString chooseFolder(const kl::FolderRequest&) override { return QString(); }
    kl::PrinterChoice choosePrinter(const kl::PrinterRequest&) override { return {}; }
    void showText(const kl::TextRequest&) override {}
};

struct Pratica {
    QTemporaryDir cartella;
    std::unique_ptr<kl::test::ProgramFolderBuilder> programma;
    Ricevute ricevute = Ricevute::Condivise;
    // The bytes of the databases as laid out, and their rows and structure.
    QByteArray localeIniziale;
    QByteArray ricevuteIniziale;
    QByteArray impronta;
    // What the program folder holds as laid out.
    QStringList contenuto;
};

Pratica& pratica() {
    static Pratica p;
    return p;
}

void chiudi() {
    if (g_dbKL5500 && g_dbKL5500->isOpen()) g_dbKL5500->close();
    g_dbKL5500.reset();
    if (g_cnVX7310 && g_cnVX7310->isOpen()) g_cnVX7310->close();
    g_cnVX7310.reset();
    ChiudiDbVX7310();
}

void impostaContesto() {
    g_ModoEsecuzione.clear();
    kl::setRawCommandLine(QString());
    kl::test::useFixtureWorkingContext();
    g_IdAttivita = 0;
}

void apri() {
    Pratica& p = pratica();
    kl::setProgramFolder(p.programma->folder());
    g_PathMdb = p.programma->localDatabasePath();
    g_PathMdbVX7310 = p.programma->receiptsDatabasePath();
    if (!g_dbKL5500 || !g_dbKL5500->isOpen()) g_dbKL5500 = p.programma->openLocal();
    if (p.ricevute == Ricevute::Esclusive) {
        if (g_cnVX7310 && g_cnVX7310->isOpen()) g_cnVX7310->close();
        g_cnVX7310.reset();
        if (!g_dbVX7310 || !g_dbVX7310->isOpen()) ApriDbVX7310();
    } else {
        ChiudiDbVX7310();
        if (!g_cnVX7310 || !g_cnVX7310->isOpen()) g_cnVX7310 = p.programma->openReceipts();
    }
    impostaContesto();
}

kl::Database& ricevuteAperte() { return g_dbVX7310 && g_dbVX7310->isOpen() ? *g_dbVX7310 : *g_cnVX7310; }

// The rows and structure of both databases, for the slow check.
QByteArray improntaBasiDati() {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(kl::test::databasePicture(*g_dbKL5500).toUtf8());
    hash.addData(QByteArrayView("\0", 1));
    hash.addData(kl::test::databasePicture(ricevuteAperte()).toUtf8());
    return hash.result();
}

QByteArray leggi(const QString& percorso) {
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly)) invariantBroken("cannot read a database");
    return file.readAll();
}

void scrivi(const QString& percorso, const QByteArray& byte) {
    QFile file(percorso);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(byte) != byte.size())
        invariantBroken("cannot put a database back");
}

// Both database files hold the bytes they held as laid out: every write
// reaches the file at its commit (no write-ahead log), and a load that was
// undone leaves the bytes as they were, so nothing slower need be compared.
bool fileComeIniziali() {
    const Pratica& p = pratica();
    return leggi(p.programma->localDatabasePath()) == p.localeIniziale &&
           leggi(p.programma->receiptsDatabasePath()) == p.ricevuteIniziale;
}

void ripristina() {
    Pratica& p = pratica();
    chiudi();
    scrivi(p.programma->localDatabasePath(), p.localeIniziale);
    scrivi(p.programma->receiptsDatabasePath(), p.ricevuteIniziale);
}

// The files a load left or moved (done, bad, work files) removed, so that
// none of them reaches the next input's load.
void pulisciCartella() {
    QDir cartella(pratica().programma->folder());
    for (const QFileInfo& voce : cartella.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (pratica().contenuto.contains(voce.fileName())) continue;
        if (voce.isDir() && !voce.isSymLink())
            QDir(voce.filePath()).removeRecursively();
        else
            QFile::remove(voce.filePath());
    }
}

// A load that ended the program leaves the end behind; the next input
// starts the program again.
void dimenticaFineProgramma() {
    if (!kl::programEnded()) return;
    kl::forgetProgramEnd();
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

}  // namespace

void apriPratica(Ricevute ricevute, const QString& baseUrlServizi) {
    ensureGuiApplication();
    static DialoghiPredefiniti dialoghi;
    kl::setDialogs(&dialoghi);
    Pratica& p = pratica();
    p.ricevute = ricevute;
    if (!p.programma) {
        p.programma = std::make_unique<kl::test::ProgramFolderBuilder>(p.cartella.filePath(QStringLiteral("KL")));
        QDir().mkpath(p.programma->folder());
        p.programma->upgradedStructure();
        if (!baseUrlServizi.isEmpty()) p.programma->servicesAt(baseUrlServizi);
        kl::test::FixtureDossier dossier = kl::test::FixtureDossier::sample();
        dossier.addConfirmedClosingDeclarationsSample();
        dossier.addConsuntivoReceiptsSample();
        dossier.addRecognisedClientCompaniesSample();
        p.programma->build(dossier);
        apri();
        // With the databases open: their lock files are theirs.
        p.contenuto = QDir(p.programma->folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        p.impronta = improntaBasiDati();
        p.localeIniziale = leggi(p.programma->localDatabasePath());
        p.ricevuteIniziale = leggi(p.programma->receiptsDatabasePath());
    }
    apri();
}

QString cartellaProgramma() { return pratica().programma->folder(); }

QString scriviInCartella(const QString& nome, const QByteArray& byte) {
    const QString percorso = QDir(cartellaProgramma()).filePath(nome);
    QFile file(percorso);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(byte) != byte.size())
        invariantBroken("cannot write a file of the program folder");
    return percorso;
}

void verificaCaricamento(const std::function<bool()>& carica) {
    bool completo = false;
    try {
        completo = carica();
    } catch (const kl::AppError&) {
    } catch (const kl::ProgramEnded&) {
        dimenticaFineProgramma();
    }
    apri();
    pulisciCartella();
    if (fileComeIniziali()) return;
    // The bytes may differ with the same rows (a write of what was there):
    // the rows and structure decide.
    if (!completo && improntaBasiDati() != pratica().impronta)
        invariantBroken("a load that failed changed the databases");
    ripristina();
    apri();
}

QList<QByteArray> parti(const QByteArray& byte, int quante) {
    QList<QByteArray> risultato = byte.split('\x01');
    while (risultato.size() < quante) risultato << QByteArray();
    return risultato;
}

}  // namespace fuzz
