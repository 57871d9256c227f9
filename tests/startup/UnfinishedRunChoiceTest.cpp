// The start's choice for a run's record: every state of the receipts
// database the start can meet, against this version's record and the
// previous version's, in one table.

#include "startup/UnfinishedRunChoice.h"

#include "platform/db/ChangeCounter.h"
#include "platform/db/CommitMark.h"
#include "platform/db/Database.h"
#include "platform/db/DatabaseFiles.h"
#include "platform/db/FileHold.h"
#include "support/TempFolder.h"

#include <QFile>

#include <csignal>
#include <functional>

#include <sqlite3.h>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

class UnfinishedRunChoiceTest : public ::testing::Test {
public:
    UnfinishedRunChoiceTest() {
        auto db = kl::Database::create(vx());
        db->execute("CREATE TABLE ElencoGiustif (ProgrGiustificativo TEXT(6))");
        db->close();
        kl::copyDatabase(vx(), copia());
        auto locale = kl::Database::create(modelloLocale());
        locale->execute("CREATE TABLE Spese_Sostenute (IdAttivita INTEGER)");
        locale->close();
        registro = RegistroCorsa{CorsaDueBasiDati::ScaricoDPS99,
                                 "12/2005",
                                 cartella.path() + "/KL5500.mdb",
                                 cartella.path() + "/12-2005-acqDPS99-KL5500-01-03-2026-09.05.07.MDB",
                                 vx(),
                                 copia()};
    }
    ~UnfinishedRunChoiceTest() override {
        kl::db::stopMarkingCommits(vx());
        kl::db::stopMarkingCommits(kl5500());
    }

    QString vx() const { return cartella.path() + "/TenutaDoc.mdb"; }
    QString copia() const { return cartella.path() + "/12-2005-acqDPS99-VX7310-01-03-2026-09.05.07.MDB"; }
    quint32 contatore() const { return *kl::db::committedChangeCounter(vx()); }
    QString kl5500() const { return cartella.path() + "/KL5500.mdb"; }
    QString modelloLocale() const { return cartella.path() + "/modello-locale.mdb"; }
    // One commit to the local database: the run's last (its counter followed
    // from now, the commit carrying `marca`), or with no mark.
    void commitLocale(const QString& marca = QString()) const {
        if (!marca.isEmpty()) {
            kl::db::markCommits(kl5500(), QString(), *kl::db::committedChangeCounter(kl5500()));
            kl::db::markCommitsAs(kl5500(), marca);
        }
        auto db = kl::Database::open(kl5500());
        db->execute("INSERT INTO Spese_Sostenute (IdAttivita) VALUES (1001)", kl::FailOnError);
        db->close();
        kl::db::stopMarkingCommits(kl5500());
    }
    // One commit to the receipts database, as the run's or anybody's.
    void commit(const QString& numero) const {
        auto db = kl::Database::open(vx());
        db->execute("INSERT INTO ElencoGiustif (ProgrGiustificativo) VALUES ('" + numero + "')", kl::FailOnError);
        db->close();
    }
    // One commit of another program, through SQLite alone: never marked.
    void commitAltrui(const QString& numero) const {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(vx()).constData(), &db), SQLITE_OK);
        const QByteArray sql = "INSERT INTO ElencoGiustif (ProgrGiustificativo) VALUES ('" + numero.toLatin1() + "')";
        EXPECT_EQ(sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
    // One commit of the run: its mark on, from the counter now.
    void commitDellaCorsa(const QString& numero, const QString& marca) const {
        kl::db::markCommits(vx(), marca, contatore());
        commit(numero);
        kl::db::stopMarkingCommits(vx());
    }
    // A writer killed inside its commit's transaction: its journal stays
    // beside the file, which has not changed yet.
    void uccisoNelCommit() const {
        int pronto[2];
        ASSERT_EQ(pipe(pronto), 0);
        const pid_t figlio = fork();
        if (figlio == 0) {
            try {
                auto db = kl::Database::open(vx());
                db->beginTrans();
                db->execute("INSERT INTO ElencoGiustif (ProgrGiustificativo) VALUES ('000009')", kl::FailOnError);
                (void)!write(pronto[1], "r", 1);
                for (;;) pause();
            } catch (...) {
                (void)!write(pronto[1], "x", 1);
            }
            _exit(0);
        }
        char c = 0;
        ASSERT_EQ(read(pronto[0], &c, 1), 1);
        ASSERT_EQ(c, 'r');
        kill(figlio, SIGKILL);
        int stato = 0;
        waitpid(figlio, &stato, 0);
        close(pronto[0]);
        close(pronto[1]);
        ASSERT_TRUE(QFile::exists(vx() + "-journal")) << "the killed writer left its journal";
    }
    // The first page of the receipts database overwritten from `da` on (100:
    // the header left intact).
    void sovrascrivi(int da) const {
        QFile f(vx());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QByteArray byte = f.readAll();
        f.close();
        scrivi(byte.replace(da, 4096 - da, QByteArray(4096 - da, '\x5a')));
    }
    void scrivi(const QByteArray& byte) const {
        QFile f(vx());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(byte);
    }

    TempFolder cartella;
    RegistroCorsa registro;
};

TEST_F(UnfinishedRunChoiceTest, EachStateOfTheReceiptsDatabaseAgainstEachRecordHasOneChoice) {
    using S = StatoRicevute;
    using A = SceltaAvvio;
    struct Caso {
        const char* nome;
        // Lays the receipts database out and gives the counter the record
        // holds.
        std::function<quint32(UnfinishedRunChoiceTest&)> prepara;
        S stato;
        A conContatore;
        A senzaContatore;
        // The record once the receipts database was put back.
        A giaRipristinate;
        // The record's state, when it says more than the receipts database's.
        StatoCorsa registro = StatoCorsa::InCorso;
    };
    const QString marca = MarcaCorsa(registro);
    const QString ultimo = MarcaUltimoCommitCorsa(registro);
    const QList<Caso> casi = {
        {"gone",
         [](UnfinishedRunChoiceTest& t) {
             const quint32 c = t.contatore();
             QFile::remove(t.vx());
             return c;
         },
         S::Mancante, A::RipristinaEntrambe, A::RipristinaEntrambe, A::RipristinaEntrambe},
        {"its copy byte for byte, after commits recorded",
         [](UnfinishedRunChoiceTest& t) {
             t.commit("000001");
             const quint32 c = t.contatore();
             QFile::remove(t.vx());
             QFile::copy(t.copia(), t.vx());
             return c;
         },
         S::UgualeAllaCopia, A::RipristinaEntrambe, A::RipristinaEntrambe, A::RipristinaEntrambe},
        {"as the run's record left it",
         [&](UnfinishedRunChoiceTest& t) {
             t.commitDellaCorsa("000001", marca);
             return t.contatore();
         },
         S::ComeLasciata, A::RipristinaEntrambe, A::ChiediSenzaContatore, A::RipristinaEntrambe},
        {"one commit of the run past the record",
         [&](UnfinishedRunChoiceTest& t) {
             t.commitDellaCorsa("000001", marca);
             const quint32 c = t.contatore();
             t.commitDellaCorsa("000002", marca);
             return c;
         },
         S::CommitDellaCorsa, A::RipristinaEntrambe, A::ChiediSenzaContatore, A::RipristinaSoloLocale},
        // The record is not written again after each of the run's commits:
        // the mark of the last proves them all, the run marking from the
        // recorded counter on.
        {"several commits of the run past the record",
         [&](UnfinishedRunChoiceTest& t) {
             const quint32 c = t.contatore();
             kl::db::markCommits(t.vx(), marca, c);
             for (const char* numero : {"000001", "000002", "000003"}) t.commit(numero);
             kl::db::stopMarkingCommits(t.vx());
             return c;
         },
         S::CommitDellaCorsa, A::RipristinaEntrambe, A::ChiediSenzaContatore, A::RipristinaSoloLocale},
        {"another program's commit between the run's commits",
         [&](UnfinishedRunChoiceTest& t) {
             const quint32 c = t.contatore();
             kl::db::markCommits(t.vx(), marca, c);
             t.commit("000001");
             t.commitAltrui("000009");
             t.commit("000002");
             kl::db::stopMarkingCommits(t.vx());
             return c;
         },
         S::Cambiata, A::ChiediComeProcedere, A::ChiediSenzaContatore, A::RipristinaSoloLocale},
        {"cut to nothing",
         [](UnfinishedRunChoiceTest& t) {
             const quint32 c = t.contatore();
             t.scrivi(QByteArray());
             return c;
         },
         S::Illeggibile, A::AccantonaERipristinaEntrambe, A::AccantonaERipristinaEntrambe,
         A::AccantonaERipristinaEntrambe},
        {"its first page overwritten",
         [](UnfinishedRunChoiceTest& t) {
             const quint32 c = t.contatore();
             t.sovrascrivi(0);
             return c;
         },
         S::Illeggibile, A::AccantonaERipristinaEntrambe, A::AccantonaERipristinaEntrambe,
         A::AccantonaERipristinaEntrambe},
        {"another's commit after the record",
         [](UnfinishedRunChoiceTest& t) {
             const quint32 c = t.contatore();
             t.commit("000009");
             return c;
         },
         S::SenzaCommitDellaCorsa, A::RipristinaSoloLocale, A::ChiediSenzaContatore, A::RipristinaSoloLocale},
        {"another's commit after a kill just before the run's commit",
         [&](UnfinishedRunChoiceTest& t) {
             t.commitDellaCorsa("000001", marca);
             const quint32 c = t.contatore();
             t.commit("000009");
             return c;
         },
         S::Cambiata, A::ChiediComeProcedere, A::ChiediSenzaContatore, A::RipristinaSoloLocale},
        {"another's commit after the run's commit past the record",
         [&](UnfinishedRunChoiceTest& t) {
             const quint32 c = t.contatore();
             t.commitDellaCorsa("000001", marca);
             t.commit("000009");
             return c;
         },
         S::Cambiata, A::ChiediComeProcedere, A::ChiediSenzaContatore, A::RipristinaSoloLocale},
        {"its copy put back, then others' commits up to the recorded counter",
         [&](UnfinishedRunChoiceTest& t) {
             t.commitDellaCorsa("000001", marca);
             const quint32 c = t.contatore();
             QFile::remove(t.vx());
             QFile::copy(t.copia(), t.vx());
             t.commit("000009");
             return c;
         },
         S::SenzaCommitDellaCorsa, A::RipristinaSoloLocale, A::ChiediSenzaContatore, A::RipristinaSoloLocale},
        {"a hot journal beside its copy's bytes: a killed commit",
         [](UnfinishedRunChoiceTest& t) {
             const quint32 c = t.contatore();
             t.uccisoNelCommit();
             return c;
         },
         S::UgualeAllaCopia, A::RipristinaEntrambe, A::RipristinaEntrambe, A::RipristinaEntrambe},
        {"its schema overwritten, its header intact",
         [](UnfinishedRunChoiceTest& t) {
             const quint32 c = t.contatore();
             t.sovrascrivi(100);
             return c;
         },
         S::Illeggibile, A::AccantonaERipristinaEntrambe, A::AccantonaERipristinaEntrambe,
         A::AccantonaERipristinaEntrambe},
        {"another run's commit past the record",
         [](UnfinishedRunChoiceTest& t) {
             const quint32 c = t.contatore();
             t.commitDellaCorsa("000001", "12-2005-acqR140-VX7310-01-03-2026-10.00.00.MDB");
             return c;
         },
         S::Cambiata, A::ChiediComeProcedere, A::ChiediSenzaContatore, A::RipristinaSoloLocale},
        // Nothing of the run in the file: others' commits alone, through the
        // layer or through SQLite alone, on the copy's mark.
        {"another program's commits after the record, the run having committed nothing",
         [](UnfinishedRunChoiceTest& t) {
             const quint32 c = t.contatore();
             t.commitAltrui("000009");
             t.commit("000010");
             return c;
         },
         S::SenzaCommitDellaCorsa, A::RipristinaSoloLocale, A::ChiediSenzaContatore, A::RipristinaSoloLocale},
        // The run's commit, then another run's: the run's commit is no longer
        // the last mark, and nothing proves it absent.
        {"the run's commit, then another run's commit",
         [&](UnfinishedRunChoiceTest& t) {
             const quint32 c = t.contatore();
             t.commitDellaCorsa("000001", marca);
             t.commitDellaCorsa("000002", "12-2005-acqR140-VX7310-01-03-2026-10.00.00.MDB");
             return c;
         },
         S::Cambiata, A::ChiediComeProcedere, A::ChiediSenzaContatore, A::RipristinaSoloLocale},
        // An earlier run's mark in the copy stays the proof: the file's mark is
        // still the copy's. Last: it makes the copy anew.
        {"an earlier run's mark in the copy, then another's commit",
         [&](UnfinishedRunChoiceTest& t) {
             t.commitDellaCorsa("000001", "12-2005-acqR140-VX7310-01-03-2026-08.00.00.MDB");
             QFile::remove(t.copia());
             kl::copyDatabase(t.vx(), t.copia());
             const quint32 c = t.contatore();
             t.commitAltrui("000009");
             return c;
         },
         S::SenzaCommitDellaCorsa, A::RipristinaSoloLocale, A::ChiediSenzaContatore, A::RipristinaSoloLocale},
        // The run's last commit in its file (MarcaUltimoCommitCorsa): the pair
        // is the run's end, with others' commits to the receipts database
        // after it, if any.
        {"the run's last commit, to the receipts database",
         [&](UnfinishedRunChoiceTest& t) {
             const quint32 c = t.contatore();
             t.commitDellaCorsa("000001", ultimo);
             return c;
         },
         S::UltimoCommitDellaCorsa, A::TerminataNeiFile, A::ChiediSenzaContatore, A::RipristinaSoloLocale},
        {"the run's last commit to the receipts database, then another program's",
         [&](UnfinishedRunChoiceTest& t) {
             const quint32 c = t.contatore();
             t.commitDellaCorsa("000001", ultimo);
             t.commitAltrui("000009");
             return c;
         },
         S::UltimoCommitDellaCorsa, A::TerminataNeiFile, A::ChiediSenzaContatore, A::RipristinaSoloLocale},
        {"the run's commit to the receipts database, then its last to the local one",
         [&](UnfinishedRunChoiceTest& t) {
             const quint32 c = t.contatore();
             t.commitDellaCorsa("000001", marca);
             t.commitLocale(ultimo);
             return c;
         },
         S::UltimoCommitDellaCorsa, A::TerminataNeiFile, A::ChiediSenzaContatore, A::RipristinaSoloLocale},
        {"the run's last commit to the local database, then another's to the receipts one",
         [&](UnfinishedRunChoiceTest& t) {
             const quint32 c = t.contatore();
             t.commitDellaCorsa("000001", marca);
             t.commitLocale(ultimo);
             t.commit("000009");
             return c;
         },
         S::UltimoCommitDellaCorsa, A::TerminataNeiFile, A::ChiediSenzaContatore, A::RipristinaSoloLocale},
        // Not proven: a commit after the last one in the local database; the
        // receipts database put back since; a record that says the run was
        // putting its copies back.
        {"the run's last commit to the local database, then another to it",
         [&](UnfinishedRunChoiceTest& t) {
             const quint32 c = t.contatore();
             t.commitDellaCorsa("000001", marca);
             t.commitLocale(ultimo);
             t.commitLocale();
             return c;
         },
         S::CommitDellaCorsa, A::RipristinaEntrambe, A::ChiediSenzaContatore, A::RipristinaSoloLocale},
        {"the run's last commit to the local database, the receipts copy put back since, then another's commit",
         [&](UnfinishedRunChoiceTest& t) {
             t.commitDellaCorsa("000001", marca);
             const quint32 c = t.contatore();
             t.commitLocale(ultimo);
             QFile::remove(t.vx());
             QFile::copy(t.copia(), t.vx());
             t.commitAltrui("000009");
             return c;
         },
         S::SenzaCommitDellaCorsa, A::RipristinaSoloLocale, A::ChiediSenzaContatore, A::RipristinaSoloLocale},
        {"the run's last commit, the run putting its copies back",
         [&](UnfinishedRunChoiceTest& t) {
             const quint32 c = t.contatore();
             t.commitDellaCorsa("000001", ultimo);
             return c;
         },
         S::CommitDellaCorsa, A::RipristinaEntrambe, A::ChiediSenzaContatore, A::RipristinaSoloLocale,
         StatoCorsa::RipristinoDellaCorsa},
        {"the run's last commit to the local database, the run putting its copies back",
         [&](UnfinishedRunChoiceTest& t) {
             const quint32 c = t.contatore();
             t.commitDellaCorsa("000001", marca);
             t.commitLocale(ultimo);
             return c;
         },
         S::CommitDellaCorsa, A::RipristinaEntrambe, A::ChiediSenzaContatore, A::RipristinaSoloLocale,
         StatoCorsa::RipristinoDellaCorsa},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        QFile::remove(vx());
        QFile::remove(vx() + ".lock");
        QFile::remove(vx() + "-journal");
        ASSERT_TRUE(QFile::copy(copia(), vx()));
        QFile::remove(kl5500());
        QFile::remove(kl5500() + ".lock");
        ASSERT_TRUE(QFile::copy(modelloLocale(), kl5500()));
        RegistroCorsa r = registro;
        r.stato = caso.registro;
        r.contatoreVX7310 = caso.prepara(*this);
        EXPECT_EQ(StatoDelleRicevute(r, kl::db::FileHold(r.vx7310)), caso.stato);
        EXPECT_EQ(SceltaDellAvvio(FormaRegistro::ConContatore, caso.stato), caso.conContatore);
        RegistroCorsa precedente = r;
        precedente.contatoreVX7310.reset();
        const S senza = StatoDelleRicevute(precedente, kl::db::FileHold(precedente.vx7310));
        EXPECT_EQ(SceltaDellAvvio(FormaRegistro::SenzaContatore, senza), caso.senzaContatore);
        EXPECT_EQ(SceltaDellAvvio(FormaRegistro::RicevuteGiaRipristinate, caso.stato), caso.giaRipristinate);
    }
}

}  // namespace
