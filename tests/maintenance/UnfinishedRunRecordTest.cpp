// The record of a run that changes both databases: read back strictly, and
// acted on only when its files are the program's and its copies are named
// and placed as the run makes them.

#include "maintenance/UnfinishedRunRecord.h"

#include "core/ProgramFolder.h"
#include "platform/db/ChangeCounter.h"
#include "platform/db/CommitMark.h"
#include "platform/db/Database.h"
#include "platform/base/AppError.h"
#include "support/FileSizeLimit.h"
#include "support/RefusingFileSystem.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

class UnfinishedRunRecordTest : public ::testing::Test {
protected:
    UnfinishedRunRecordTest() {
        QDir().mkpath(programma());
        QDir().mkpath(ricevute());
        kl::setProgramFolder(programma());
    }
    ~UnfinishedRunRecordTest() override { kl::setProgramFolder(QString()); }

    QString programma() const { return cartella.path() + "/programma"; }
    QString ricevute() const { return cartella.path() + "/ricevute"; }
    static void crea(const QString& percorso) {
        QFile f(percorso);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    // The record of a closing download of dossier 12/2005, its copies made
    // and its receipts database a database.
    RegistroCorsa scarico() const {
        if (!QFileInfo::exists(ricevute() + "/TenutaDoc.mdb")) {
            auto db = kl::Database::create(ricevute() + "/TenutaDoc.mdb");
            db->execute("CREATE TABLE ElencoGiustif (ProgrGiustificativo TEXT(6))");
            db->close();
        }
        RegistroCorsa r{CorsaDueBasiDati::ScaricoDPS99,
                        "12/2005",
                        programma() + "/KL5500.mdb",
                        programma() + "/12-2005-acqDPS99-KL5500-01-03-2026-09.05.07.MDB",
                        ricevute() + "/TenutaDoc.mdb",
                        ricevute() + "/12-2005-acqDPS99-VX7310-01-03-2026-09.05.08.MDB"};
        crea(r.copiaKL5500);
        crea(r.copiaVX7310);
        return r;
    }
    QString controlla(const RegistroCorsa& r) const {
        return ControllaRegistroCorsa(r, programma(), programma() + "/KL5500.mdb", ricevute() + "/TenutaDoc.mdb");
    }

    TempFolder cartella;
};

// The record on the disk, read back.
std::optional<RegistroCorsa> registroSulDisco(QByteArray* testo = nullptr) {
    QFile file(FileRegistroCorsa());
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray letto = file.readAll();
    if (testo) *testo = letto;
    QString errore;
    const std::optional<RegistroCorsa> registro = LeggiRegistroCorsa(letto, &errore);
    EXPECT_TRUE(registro) << errore.toStdString();
    return registro;
}

TEST_F(UnfinishedRunRecordTest, WrittenToDiskAndReadBackWhole) {
    RegistroCorsa r = scarico();
    r.contatoreVX7310 = 12345;  // not the file's: the record reads it
    RegistraCorsa(r);
    QByteArray testo;
    const std::optional<RegistroCorsa> letto = registroSulDisco(&testo);
    EXPECT_TRUE(testo.startsWith("KL5500 operazione in corso\nversione=2\noperazione=acqDPS99\npratica=12/2005\n"));
    ASSERT_TRUE(letto);
    r.contatoreVX7310 = *kl::db::committedChangeCounter(r.vx7310);
    EXPECT_NE(r.contatoreVX7310, 12345u);
    EXPECT_EQ(*letto, r);
    EXPECT_EQ(controlla(*letto), QString());
    // No temporary file is left beside it.
    EXPECT_EQ(QDir(programma()).entryList({"KL5500-OperazioneInCorso*"}, QDir::Files),
              QStringList({"KL5500-OperazioneInCorso.txt"}));
    ConcludiCorsa();
    EXPECT_FALSE(QFileInfo::exists(FileRegistroCorsa()));
    ConcludiCorsa();  // nothing left to remove
}

// A record that finds no room on the disk is told as a full disk, and the
// record already there stays as it was.
TEST_F(UnfinishedRunRecordTest, ARecordWithNoRoomOnTheDiskIsToldAsAFullDisk) {
    const RegistroCorsa r = scarico();
    RegistraCorsa(r);
    QByteArray prima;
    ASSERT_TRUE(registroSulDisco(&prima));
    auto db = kl::Database::open(r.vx7310);
    db->execute("INSERT INTO ElencoGiustif (ProgrGiustificativo) VALUES ('000001')");
    db->close();
    FineModificheCorsa();  // the record follows the counter from now on
    int numero = 0;
    {
        const kl::test::FileSizeLimit spazio(64);
        try {
            AggiornaRegistroCorsa();
        } catch (const kl::AppError& e) {
            numero = e.number();
        }
    }
    EXPECT_EQ(numero, 61);
    QByteArray dopo;
    ASSERT_TRUE(registroSulDisco(&dopo));
    EXPECT_EQ(dopo, prima);
    ConcludiCorsa();
}

// The program folder on a file system that refuses links, unnamed
// temporary files and every change of permissions (FAT, some network
// shares): the record is written whole.
TEST_F(UnfinishedRunRecordTest, ARecordOnAFileSystemThatRefusesLinksAndPermissionsIsWrittenWhole) {
    const RegistroCorsa r = scarico();
    {
        const kl::test::RefusingFileSystem fat;
        RegistraCorsa(r);
    }
    const std::optional<RegistroCorsa> letto = registroSulDisco();
    ASSERT_TRUE(letto);
    EXPECT_EQ(letto->pratica, r.pratica);
    EXPECT_EQ(controlla(*letto), QString());
    EXPECT_EQ(QDir(programma()).entryList({"KL5500-OperazioneInCorso*"}, QDir::Files | QDir::Hidden),
              QStringList({"KL5500-OperazioneInCorso.txt"}));
    ConcludiCorsa();
}

// A disk whose writes fail for want of room: the record is told as a full
// disk, and nothing of it is left.
TEST_F(UnfinishedRunRecordTest, ARecordOnADiskThatFillsIsToldAsAFullDisk) {
    int numero = 0;
    {
        const kl::test::FillingDisk pieno(16);
        try {
            RegistraCorsa(scarico());
        } catch (const kl::AppError& e) {
            numero = e.number();
        }
    }
    EXPECT_EQ(numero, 61);
    EXPECT_EQ(QDir(programma()).entryList({"KL5500-OperazioneInCorso*"}, QDir::Files | QDir::Hidden), QStringList());
}

// Each commit of the run to the receipts database moves the file's change
// counter. While the run's commits carry its mark the record stays as it
// was written (the mark of the last commit proves the file as the run left
// it); once they no longer do (its changes over, a copy put back) the
// record follows the counter when told, and only while the run is in
// progress.
TEST_F(UnfinishedRunRecordTest, TheRecordFollowsTheReceiptsDatabaseOnceItsCommitsAreNoLongerMarked) {
    const RegistroCorsa r = scarico();
    RegistraCorsa(r);
    const std::optional<quint32> prima = registroSulDisco()->contatoreVX7310;
    const auto commit = [&] {
        auto db = kl::Database::open(r.vx7310);
        db->execute("INSERT INTO ElencoGiustif (ProgrGiustificativo) VALUES ('000001')");
        db->close();
    };
    commit();
    commit();
    AggiornaRegistroCorsa();
    EXPECT_EQ(registroSulDisco()->contatoreVX7310, prima) << "the marked commits need no rewrite";
    const std::optional<kl::db::CommitMark> marca = kl::db::lastCommitMark(r.vx7310);
    ASSERT_TRUE(marca);
    EXPECT_EQ(marca->owner, MarcaCorsa(*registroSulDisco()));
    EXPECT_EQ(marca->fromCounter + 1, kl::db::committedChangeCounter(r.vx7310).value_or(0));
    FineModificheCorsa();
    commit();
    EXPECT_EQ(registroSulDisco()->contatoreVX7310, prima) << "not rewritten before it is told";
    AggiornaRegistroCorsa();
    const std::optional<quint32> dopo = registroSulDisco()->contatoreVX7310;
    EXPECT_NE(dopo, prima);
    EXPECT_EQ(dopo, kl::db::committedChangeCounter(r.vx7310).value_or(0));
    ConcludiCorsa();
    commit();
    AggiornaRegistroCorsa();  // no run in progress: no record written
    EXPECT_FALSE(QFileInfo::exists(FileRegistroCorsa()));
}

// The run's last commit, announced, carries its last mark in the file it
// goes to, the local database's earlier commits none; a run that puts its
// copies back after announcing it says so in its record first, one that had
// not announced it writes nothing more.
TEST_F(UnfinishedRunRecordTest, TheRunsLastCommitCarriesItsLastMarkAndARestoreAfterItIsRecordedFirst) {
    for (const bool locale : {true, false}) {
        SCOPED_TRACE(locale ? "the last commit to the local database" : "to the receipts database");
        for (const bool annunciato : {true, false}) {
            SCOPED_TRACE(annunciato ? "announced" : "not announced");
            const RegistroCorsa r = scarico();
            QFile::remove(r.kl5500);
            {
                auto db = kl::Database::create(r.kl5500);
                db->execute("CREATE TABLE Spese_Sostenute (IdAttivita INTEGER)", kl::FailOnError);
                db->close();
            }
            RegistraCorsa(r);
            const RegistroCorsa scritto = *registroSulDisco();
            const auto commit = [](const QString& file, const QString& sql) {
                auto db = kl::Database::open(file);
                db->execute(sql, kl::FailOnError);
                db->close();
            };
            commit(r.kl5500, "INSERT INTO Spese_Sostenute (IdAttivita) VALUES (1)");
            EXPECT_FALSE(kl::db::lastCommitMark(r.kl5500)) << "the local database's commits unmarked";
            const QString base = locale ? r.kl5500 : r.vx7310;
            if (annunciato) UltimoCommitCorsa(base);
            commit(base, locale ? "INSERT INTO Spese_Sostenute (IdAttivita) VALUES (2)"
                                : "INSERT INTO ElencoGiustif (ProgrGiustificativo) VALUES ('000001')");
            const std::optional<kl::db::CommitMark> marca = kl::db::lastCommitMark(base);
            ASSERT_EQ(marca.has_value(), annunciato || !locale);
            if (marca) {
                EXPECT_EQ(marca->owner, annunciato ? MarcaUltimoCommitCorsa(scritto) : MarcaCorsa(scritto));
                EXPECT_EQ(marca->fromCounter + 1, kl::db::committedChangeCounter(base).value_or(0));
            }
            FineModificheCorsa();
            EXPECT_EQ(registroSulDisco()->stato, annunciato ? StatoCorsa::RipristinoDellaCorsa : StatoCorsa::InCorso);
            EXPECT_FALSE(kl::db::commitsMarked(r.kl5500));
            EXPECT_FALSE(kl::db::commitsMarked(r.vx7310));
            ConcludiCorsa();
            EXPECT_FALSE(QFileInfo::exists(FileRegistroCorsa()));
        }
    }
}

TEST_F(UnfinishedRunRecordTest, AnythingButTheWrittenFormIsRefused) {
    RegistroCorsa letto = scarico();
    letto.contatoreVX7310 = 7;
    const QByteArray buono = TestoRegistroCorsa(letto);
    {
        QString errore;
        const std::optional<RegistroCorsa> massimo =
            LeggiRegistroCorsa(QByteArray(buono).replace("contatoreVX7310=7\n", "contatoreVX7310=4294967295\n"),
                               &errore);
        ASSERT_TRUE(massimo) << errore.toStdString();
        EXPECT_EQ(massimo->contatoreVX7310, 4294967295u);
    }
    const auto sostituisci = [&](const char* da, const char* a) { return QByteArray(buono).replace(da, a); };
    QList<QByteArray> righe = buono.split('\n');
    std::swap(righe[4], righe[6]);
    const QByteArray scambiate = righe.join('\n');
    struct Caso {
        const char* nome;
        QByteArray testo;
        const char* errore;
    };
    const QList<Caso> casi = {
        {"empty", "", "il file è incompleto"},
        {"cut short", buono.left(buono.size() - 6), "il file è incompleto"},
        {"no last line end", buono.chopped(1), "il file è incompleto"},
        {"no end line", sostituisci("fine\n", ""), "il file non è nella forma prevista"},
        {"a line more", buono + "altro=1\n", "il file non è nella forma prevista"},
        {"CR LF", sostituisci("\n", "\r\n"), "il file non è nella forma prevista"},
        {"another heading", sostituisci("in corso", "in corsa"), "il file non è nella forma prevista"},
        {"lines swapped", scambiate, "alla riga 5 manca la voce \"kl5500\""},
        {"the previous version", sostituisci("versione=2", "versione=1"), "la versione del file non è prevista"},
        {"no counter", sostituisci("contatoreVX7310=7\n", ""), "il file non è nella forma prevista"},
        {"an empty counter", sostituisci("contatoreVX7310=7\n", "contatoreVX7310=\n"),
         "la voce \"contatoreVX7310\" non ha un valore valido"},
        {"a counter with a sign", sostituisci("contatoreVX7310=7\n", "contatoreVX7310=+7\n"),
         "la voce \"contatoreVX7310\" non è un numero valido"},
        {"a counter with a leading zero", sostituisci("contatoreVX7310=7\n", "contatoreVX7310=07\n"),
         "la voce \"contatoreVX7310\" non è un numero valido"},
        {"a counter beyond 32 bits", sostituisci("contatoreVX7310=7\n", "contatoreVX7310=4294967296\n"),
         "la voce \"contatoreVX7310\" non è un numero valido"},
        {"a counter in hexadecimal", sostituisci("contatoreVX7310=7\n", "contatoreVX7310=0x7\n"),
         "la voce \"contatoreVX7310\" non è un numero valido"},
        {"unknown run", sostituisci("acqDPS99\n", "acqXYZ\n"), "l'operazione \"acqXYZ\" non è prevista"},
        {"empty dossier", sostituisci("pratica=12/2005", "pratica="), "la voce \"pratica\" non ha un valore valido"},
        {"a control character", sostituisci("pratica=12/2005", "pratica=12\t2005"),
         "la voce \"pratica\" non ha un valore valido"},
        {"relative path", sostituisci("copiaKL5500=/", "copiaKL5500="),
         "la voce \"copiaKL5500\" non è un percorso completo"},
        {"path going up", sostituisci("/programma/12-2005", "/programma/../programma/12-2005"),
         "la voce \"copiaKL5500\" non è un percorso completo"},
        {"not UTF-8",
         sostituisci("12/2005",
                     "12\xff"
                     "2005"),
         "il file contiene caratteri non validi"},
        {"a byte-order mark", "\xef\xbb\xbf" + buono, "il file non è nella forma prevista"},
        {"too large", buono + QByteArray(kMassimoRegistroCorsa, 'x'), "il file è troppo grande"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        QString errore;
        EXPECT_FALSE(LeggiRegistroCorsa(caso.testo, &errore));
        EXPECT_EQ(errore, QString::fromUtf8(caso.errore));
    }
}

// The previous build's record: nine lines, version 1, no counter. It is read
// as what it is, a run with its dossier and copies but no counter.
TEST_F(UnfinishedRunRecordTest, ThePreviousBuildsRecordIsReadWithoutACounter) {
    const RegistroCorsa r = scarico();
    const QByteArray precedente = ("KL5500 operazione in corso\nversione=1\noperazione=acqDPS99\npratica=12/2005\n"
                                   "kl5500=" +
                                   r.kl5500 + "\ncopiaKL5500=" + r.copiaKL5500 + "\nvx7310=" + r.vx7310 +
                                   "\ncopiaVX7310=" + r.copiaVX7310 + "\nfine\n")
                                      .toUtf8();
    QString errore;
    const std::optional<RegistroCorsa> letto = LeggiRegistroCorsa(precedente, &errore);
    ASSERT_TRUE(letto) << errore.toStdString();
    EXPECT_EQ(*letto, r);
    EXPECT_FALSE(letto->contatoreVX7310);
    EXPECT_EQ(TestoRegistroCorsa(*letto), precedente);
}

// Only the program's own files, and copies named and placed as the run
// makes them, are acted on.
TEST_F(UnfinishedRunRecordTest, OnlyTheRunsOwnCopiesOfTheProgramsFilesAreAccepted) {
    const RegistroCorsa buono = scarico();
    const QString fuori = cartella.path() + "/altrove";
    QDir().mkpath(fuori);
    crea(fuori + "/12-2005-acqDPS99-KL5500-01-03-2026-09.05.07.MDB");
    crea(programma() + "/12-2005-acqR140-KL5500-01-03-2026-09.05.07.MDB");
    crea(programma() + "/99-1-acqDPS99-KL5500-01-03-2026-09.05.07.MDB");
    crea(programma() + "/12-2005-acqDPS99-KL5500-01-03-2026-09.05.07.MDB.old");
    ASSERT_TRUE(QFile::link(fuori + "/12-2005-acqDPS99-KL5500-01-03-2026-09.05.07.MDB",
                            programma() + "/12-2005-acqDPS99-KL5500-02-03-2026-09.05.07.MDB"));
    struct Caso {
        const char* nome;
        std::function<void(RegistroCorsa&)> cambia;
        QString errore;
    };
    const QString fuoriDalNome = " non ha il nome o la cartella delle copie di questa operazione";
    const QList<Caso> casi = {
        {"another local database", [&](RegistroCorsa& r) { r.kl5500 = fuori + "/KL5500.mdb"; },
         "la base dati locale indicata (" + fuori + "/KL5500.mdb) non è quella del programma (" + programma() +
             "/KL5500.mdb)"},
        {"another receipts database", [&](RegistroCorsa& r) { r.vx7310 = fuori + "/TenutaDoc.mdb"; },
         "la base dati di VX7310 indicata (" + fuori + "/TenutaDoc.mdb) non è quella impostata (" + ricevute() +
             "/TenutaDoc.mdb)"},
        {"a copy outside the folder",
         [&](RegistroCorsa& r) { r.copiaKL5500 = fuori + "/12-2005-acqDPS99-KL5500-01-03-2026-09.05.07.MDB"; },
         "la copia " + fuori + "/12-2005-acqDPS99-KL5500-01-03-2026-09.05.07.MDB" + fuoriDalNome},
        {"the receipts copy in the program folder",
         [&](RegistroCorsa& r) { r.copiaVX7310 = programma() + "/12-2005-acqDPS99-VX7310-01-03-2026-09.05.08.MDB"; },
         "la copia " + programma() + "/12-2005-acqDPS99-VX7310-01-03-2026-09.05.08.MDB" + fuoriDalNome},
        {"another run's copy",
         [&](RegistroCorsa& r) { r.copiaKL5500 = programma() + "/12-2005-acqR140-KL5500-01-03-2026-09.05.07.MDB"; },
         "la copia " + programma() + "/12-2005-acqR140-KL5500-01-03-2026-09.05.07.MDB" + fuoriDalNome},
        {"another dossier's copy",
         [&](RegistroCorsa& r) { r.copiaKL5500 = programma() + "/99-1-acqDPS99-KL5500-01-03-2026-09.05.07.MDB"; },
         "la copia " + programma() + "/99-1-acqDPS99-KL5500-01-03-2026-09.05.07.MDB" + fuoriDalNome},
        {"a longer name",
         [&](RegistroCorsa& r) {
             r.copiaKL5500 = programma() + "/12-2005-acqDPS99-KL5500-01-03-2026-09.05.07.MDB.old";
         },
         "la copia " + programma() + "/12-2005-acqDPS99-KL5500-01-03-2026-09.05.07.MDB.old" + fuoriDalNome},
        {"the live database as its own copy", [&](RegistroCorsa& r) { r.copiaKL5500 = programma() + "/KL5500.mdb"; },
         "la copia " + programma() + "/KL5500.mdb" + fuoriDalNome},
        {"a link to a file elsewhere",
         [&](RegistroCorsa& r) { r.copiaKL5500 = programma() + "/12-2005-acqDPS99-KL5500-02-03-2026-09.05.07.MDB"; },
         "la copia " + programma() + "/12-2005-acqDPS99-KL5500-02-03-2026-09.05.07.MDB non esiste"},
        {"a copy that is not there",
         [&](RegistroCorsa& r) { r.copiaVX7310 = ricevute() + "/12-2005-acqDPS99-VX7310-01-03-2026-10.00.00.MDB"; },
         "la copia " + ricevute() + "/12-2005-acqDPS99-VX7310-01-03-2026-10.00.00.MDB non esiste"},
    };
    EXPECT_EQ(controlla(buono), QString());
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        RegistroCorsa r = buono;
        caso.cambia(r);
        EXPECT_EQ(controlla(r), caso.errore);
    }

    // The start-up correction keeps both copies in the program folder.
    RegistroCorsa correzione{CorsaDueBasiDati::CorrezioneCIF40,
                             "12/2005",
                             programma() + "/KL5500.mdb",
                             programma() + "/CIF_40_12-200501032026_090507KL5500.mdb",
                             ricevute() + "/TenutaDoc.mdb",
                             programma() + "/CIF_40_12-200501032026_090507TenutaDoc.mdb"};
    crea(correzione.copiaKL5500);
    crea(correzione.copiaVX7310);
    EXPECT_EQ(controlla(correzione), QString());
    correzione.copiaVX7310 = correzione.copiaKL5500;
    EXPECT_EQ(controlla(correzione), "la copia " + correzione.copiaKL5500 + fuoriDalNome);
}

}  // namespace

namespace {

// How far the run has gone is a line of its own after the counter, and the
// realignment's record names no local copy; anything else of the kind is
// refused.
TEST_F(UnfinishedRunRecordTest, TheRunsStateAndTheRealignmentsRecordAreReadBack) {
    RegistroCorsa scaricoRegistrato = scarico();
    scaricoRegistrato.contatoreVX7310 = 7;
    RegistroCorsa riallineamento{CorsaDueBasiDati::RiallineamentoCIF,
                                 "12/2005",
                                 programma() + "/KL5500.mdb",
                                 QString(),
                                 ricevute() + "/TenutaDoc.mdb",
                                 programma() + "/KL550001032026_090507_TenutaDoc.mdb",
                                 7};
    crea(riallineamento.copiaVX7310);
    for (RegistroCorsa r : {scaricoRegistrato, riallineamento}) {
        for (const StatoCorsa stato : {StatoCorsa::InCorso, StatoCorsa::RicevuteRipristinate, StatoCorsa::Terminata,
                                       StatoCorsa::RipristinoDellaCorsa}) {
            SCOPED_TRACE(SiglaCorsa(r.corsa).toStdString() + " " + std::to_string(int(stato)));
            r.stato = stato;
            const QByteArray testo = TestoRegistroCorsa(r);
            EXPECT_EQ(testo.contains("\nstato="), stato != StatoCorsa::InCorso);
            QString errore;
            const std::optional<RegistroCorsa> letto = LeggiRegistroCorsa(testo, &errore);
            ASSERT_TRUE(letto) << errore.toStdString();
            EXPECT_EQ(*letto, r);
            EXPECT_EQ(controlla(*letto), QString());
        }
    }
    EXPECT_TRUE(TestoRegistroCorsa(riallineamento).contains("\noperazione=riallineamentoCIF\n"));
    EXPECT_TRUE(TestoRegistroCorsa(riallineamento).contains("\ncopiaKL5500=\n"));
    const QByteArray buono = TestoRegistroCorsa(scaricoRegistrato);
    const QByteArray soloRicevute = TestoRegistroCorsa(riallineamento);
    struct Caso {
        const char* nome;
        QByteArray testo;
        const char* errore;
    };
    const QList<Caso> casi = {
        {"an unknown state", QByteArray(buono).replace("fine\n", "stato=finita\nfine\n"),
         "la voce \"stato\" non ha un valore valido"},
        {"the state of a run in progress written out", QByteArray(buono).replace("fine\n", "stato=\nfine\n"),
         "la voce \"stato\" non ha un valore valido"},
        {"the state before the counter",
         QByteArray(buono).replace("contatoreVX7310=7\n", "stato=terminata\ncontatoreVX7310=7\n"),
         "il file non è nella forma prevista"},
        {"a download without its local copy",
         QByteArray(buono).replace(("copiaKL5500=" + scaricoRegistrato.copiaKL5500).toUtf8(), "copiaKL5500="),
         "la voce \"copiaKL5500\" non ha un valore valido"},
        {"the realignment with a local copy",
         QByteArray(soloRicevute)
             .replace("copiaKL5500=\n", ("copiaKL5500=" + scaricoRegistrato.copiaKL5500 + "\n").toUtf8()),
         "la voce \"copiaKL5500\" non è un percorso completo"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        QString errore;
        EXPECT_FALSE(LeggiRegistroCorsa(caso.testo, &errore));
        EXPECT_EQ(errore, QString::fromUtf8(caso.errore));
    }
    // A receipts backup that is not the realignment's.
    RegistroCorsa altrove = riallineamento;
    altrove.copiaVX7310 = ricevute() + "/KL550001032026_090507_TenutaDoc.mdb";
    crea(altrove.copiaVX7310);
    EXPECT_EQ(controlla(altrove),
              "la copia " + altrove.copiaVX7310 + " non ha il nome o la cartella delle copie di questa operazione");
}

// A record on the disk that no run of this process wrote names the only
// copies of a run that did not end: no new run replaces it, and no run's end
// removes it.
TEST_F(UnfinishedRunRecordTest, ARecordLeftStandingIsNeverReplacedNorRemovedByAnotherRun) {
    const RegistroCorsa r = scarico();
    EXPECT_FALSE(CorsaNonTerminataPresente());
    RegistraCorsa(r);
    EXPECT_TRUE(CorsaNonTerminataPresente()) << "this process's own run counts too";
    QByteArray scritto;
    ASSERT_TRUE(registroSulDisco(&scritto));
    // The process that wrote it is gone: another start finds it.
    ConcludiCorsa();
    {
        QFile f(FileRegistroCorsa());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(scritto);
    }
    EXPECT_TRUE(CorsaNonTerminataPresente());
    RegistroCorsa nuova = r;
    nuova.copiaKL5500 = programma() + "/12-2005-acqDPS99-KL5500-02-03-2026-10.00.00.MDB";
    try {
        RegistraCorsa(nuova);
        ADD_FAILURE() << "the record was replaced";
    } catch (const kl::AppError& e) {
        EXPECT_EQ(e.number(), 58);
    }
    ConcludiCorsa();
    AggiornaRegistroCorsa();
    TerminaCorsa();
    QByteArray dopo;
    ASSERT_TRUE(registroSulDisco(&dopo));
    EXPECT_EQ(dopo, scritto);
    RimuoviRegistroCorsa();
    EXPECT_FALSE(QFileInfo::exists(FileRegistroCorsa()));
}

// A run removes only the record it wrote: not one that names other copies,
// nor its own once it has left it for the next start (its restore failed).
TEST_F(UnfinishedRunRecordTest, ARunEndsRemovingOnlyTheRecordItWrote) {
    const RegistroCorsa r = scarico();
    RegistroCorsa altra = r;
    altra.copiaKL5500 = programma() + "/12-2005-acqDPS99-KL5500-02-03-2026-10.00.00.MDB";
    altra.contatoreVX7310 = 1;
    const QByteArray diAltra = TestoRegistroCorsa(altra);
    for (const bool lasciato : {false, true}) {
        SCOPED_TRACE(lasciato ? "left for the next start" : "another run's record");
        RegistraCorsa(r);
        QByteArray atteso;
        if (lasciato) {
            ASSERT_TRUE(registroSulDisco(&atteso));
            LasciaRegistroCorsa();
            EXPECT_FALSE(kl::db::commitsMarked(r.vx7310));
        } else {
            QFile f(FileRegistroCorsa());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(diAltra);
            atteso = diAltra;
        }
        ConcludiCorsa();
        QByteArray dopo;
        ASSERT_TRUE(registroSulDisco(&dopo));
        EXPECT_EQ(dopo, atteso);
        EXPECT_TRUE(CorsaNonTerminataPresente());
        EXPECT_FALSE(kl::db::commitsMarked(r.vx7310));
        RimuoviRegistroCorsa();
    }
}

}  // namespace
