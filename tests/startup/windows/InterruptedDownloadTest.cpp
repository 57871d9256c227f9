// A run that changes both databases (the closing declaration's download,
// the transmitted consuntivo's re-download, the start-up correction of the
// flat-rate CIF shares, and the start-up restore of an interrupted one),
// and the start's load of a downloaded dossier, killed (SIGKILL) in a child
// process at each of its durable steps, then two starts of the program on
// the same folder: both databases are found as they were before the run,
// or as the run left them when it ended, and the user is told which. Each
// run is swept with the receipts database in the program folder and in a
// folder of its own. A record of such a run that is malformed or names
// files outside its places is refused at the start with a clear message and
// changes nothing.
//
// The child is this test program run again on the folder
// (DownloadInAChildProcess.Run). Its kill points are the durable steps of
// ChildKillPoints.h: just before and just after each commit of either
// database file, and each rename, new name and removal of a file in the
// program folder, the receipts database's folder or a folder under them
// (the copies, the restores, every write of the run's record, the files
// filed into CAR and BAD, the record's removal).
// KL_KILL_RUNS=<n> adds n kills at random moments of each download.

#include "../../maintenance/closing/ClosingDownloadReplies.h"
#include "../../maintenance/redownload/R140DownloadReplies.h"
#include "../../services/DossierDownloadFiles.h"
#include "../../services/ServiceCallFixture.h"
#include "ChildKillPoints.h"
#include "PicturesByBytes.h"
#include "core/Globals.h"
#include "core/HelpDisplay.h"
#include "core/ProgramFolder.h"
#include "core/ReceiptsConnection.h"
#include "core/SplashScreenClose.h"
#include "maintenance/UnfinishedRunRecord.h"
#include "maintenance/closing/ClosingDownload.h"
#include "maintenance/redownload/TransmittedConsuntivoDownload.h"
#include "platform/base/Clock.h"
#include "platform/base/EndProgram.h"
#include "platform/db/Database.h"
#include "platform/db/DbErrors.h"
#include "platform/ini/IniFile.h"
#include "platform/ini/SettingsStore.h"
#include "platform/ui/RunMode.h"
#include "platform/ui/widgets/Forms.h"
#include "core/WorkingContextLoad.h"
#include "receipts/ActivityKinds.h"
#include "receipts/ConsuntivoChecks.h"
#include "selection/FlatRateCifRealignment.h"
#include "startup/DatabaseInitialisation.h"
#include "startup/FlatRateCifStartup.h"
#include "startup/ProgramFolderHold.h"
#include "startup/UnfinishedRunRestore.h"
#include "startup/VerificaFileIni.h"
#include "startup/windows/Avvio.h"
#include "startup/windows/StartupSequence.h"
#include "maintenance/MacroCourseRepairs.h"
#include "services/DownloadContainer.h"
#include "services/PendingDownload.h"
#include "support/ProgramEndReset.h"
#include "support/fixtures/DatabaseListing.h"
#include "support/fixtures/FixtureWorkingContext.h"
#include "support/fixtures/OtherWorkstation.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QMap>
#include <QScopeGuard>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <sstream>
#include <utility>

#include <sqlite3.h>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace kl::test;

using kill_points::Passo;
using PuntoUccisione = kill_points::Punto;

std::optional<RegistroCorsa> registroSulDisco() {
    QFile file(FileRegistroCorsa());
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return LeggiRegistroCorsa(file.readAll(), nullptr);
}

// Each kind of durable step, each counted from 1 until a run gets past it.
// KL_PASSI="commit", "rinomina", "collegamento" or "rimozione" keeps the
// commits' kinds or one kind of file step alone (the test program is run
// once for each, in parallel).
QList<PuntoUccisione> tipiDiPasso() {
    const QList<std::pair<const char*, QList<PuntoUccisione>>>
        gruppi{{"commit",
                {{Passo::PrimaDelCommit, "VX7310"},
                 {Passo::DopoIlCommit, "VX7310"},
                 {Passo::PrimaDelCommit, "KL5500"},
                 {Passo::DopoIlCommit, "KL5500"}}},
               {"rinomina", {{Passo::PrimaDellaRinomina, ""}, {Passo::DopoLaRinomina, ""}}},
               {"collegamento", {{Passo::PrimaDelCollegamento, ""}, {Passo::DopoIlCollegamento, ""}}},
               {"rimozione", {{Passo::PrimaDellaRimozione, ""}, {Passo::DopoLaRimozione, ""}}}};
    const QString scelto = qEnvironmentVariable("KL_PASSI");
    QList<PuntoUccisione> tipi;
    for (const auto& [nome, suoi] : gruppi)
        if (scelto.isEmpty() || scelto == QLatin1String(nome)) tipi += suoi;
    EXPECT_FALSE(tipi.isEmpty()) << "KL_PASSI names no kind of step: " << scelto.toStdString();
    return tipi;
}

// How a child ended.
struct FineFiglio {
    bool ucciso = false;  // by SIGKILL
    int codice = -1;      // exit status otherwise (0: the download ran to its end, nothing failed)
};

// The runs that change both databases: the two downloads, and the
// start-up correction of the flat-rate CIF shares; the realignment of
// those shares, which changes the receipts database alone; and the start's
// load of a downloaded dossier into the local database, which files the
// downloaded files after its commit.
enum class Scarico { DPS99, R140, CIF40, RiallCIF, Pratica };

// Where the receipts database is: beside the local one in the program
// folder, or in a folder of its own, as installations that share it over
// the network have it (the downloads' copies of it are made beside it).
enum class Ricevute { NelProgramma, Altrove };

// The boxes of the dossier load on the fixture: its dossier has approved
// expenses that the download no longer holds, which are removed.
void boxDelCaricamento(ScriptedDialogs& dialoghi) {
    dialoghi.expectMessageContaining("la situazione delle spese è variata.").withTitle("Controllo variazioni spesa");
    dialoghi.expectMessageContaining("è stato creato il file VariazioniSpese.txt")
        .withTitle("Elenco spese da rimuovere.");
    dialoghi.expectMessageContaining("Procedere alla rimozione?")
        .withTitle("Cancellazione spese non più presenti.")
        .answer(kl::Answer::Yes);
}

// The start's first installation in the child: its windows are the
// start-up window's, its dossier list leaves the files already written.
class InstallazioneDiProva : public AvvioCaricamento {
public:
    FinestraCaricamento& finestra() override { return Avvio::instance(); }
    void mostraFinestra(const QString&, const QString&) override {}
    void mostraListaPratiche() override {}
    bool r1Trasmesso(const QString&) override { return false; }
    void correggiFalsiAccorpati() override { CorreggiFalsiAccorpati(); }
};

// What the child runs: the fixture's download, the download of a dossier
// whose receipts' recalculation fails (the download puts both databases
// back itself), the start-up restore of the record a killed one left, or the
// correction that fails (it puts both back itself).
enum class Figlio { Scarico, ScaricoConAnomalia, RipristinoAllAvvio, CorrezioneConErrore };

// What a kill test of a download needs: the download's replies, the child
// that runs it, the pictures of both databases and the starts.
class DownloadKillFixture : public ServiceCallFixture {
protected:
    explicit DownloadKillFixture(Scarico scarico, Ricevute ricevute = Ricevute::NelProgramma) : scarico_(scarico) {
        if (ricevute == Ricevute::Altrove) program.receiptsIn(altrove.path() + "/rete");
        kl::setClock(&orologio);
        kl::setSettingsFolder(impostazioni.path());
        kl::setRawCommandLine(QString());
        if (scarico_ == Scarico::R140) dossier.addFinalReport();
        if (scarico_ == Scarico::CIF40) {
            // A POR-4 course with a flat-rate CIF share of 10 euro, a public
            // macro-item 2 of 100 and a private 17 of 50, its auditor asked.
            dossier.addConsuntivoItem(kl::test::fixture::kCorso, 2, 1, 100);
            dossier.addConsuntivoItem(kl::test::fixture::kCorso, 17, 1, 50);
            dossier.addFinalReport().set("DataRichiestaRevisore", "10/05/2010");
        }
        if (scarico_ == Scarico::RiallCIF) dossierDaRiallineare();
        costruisci();
        if (scarico_ == Scarico::CIF40) {
            sql(QString("UPDATE Corsi SET ConteggioContrPrivato = 15 WHERE IdAttivita = %1")
                    .arg(kl::test::fixture::kCorso));
            sqlReceipts(QString("UPDATE Corsi SET TipoPOR = 4 WHERE IdAttivita = %1").arg(kl::test::fixture::kCorso));
            sqlReceipts("UPDATE GiustifCorsi SET QuotaParteEuro = 10 WHERE AnnualitaCIF = '0000'");
            ChiudiConnessioneVX7310();
        }
        if (scarico_ == Scarico::DPS99) sql("UPDATE Direttiva SET ObbligoChiusura = 'S', StrutturaDirettiva = 'S'");
        if (scarico_ == Scarico::RiallCIF) quoteDaRiallineare();
        QDir(program.folder()).mkpath("resources/help");
        QFile aiuto(program.folder() + "/resources/help/index.html");
        EXPECT_TRUE(aiuto.open(QIODevice::WriteOnly));
        kl::setProgramFolder(program.folder());
        precedente = QDir::currentPath();
    }
    ~DownloadKillFixture() override {
        chiudiFinestre();
        ImpostaChiusuraSplashScreen({});
        ChiudiConnessioneVX7310();
        if (g_dbKL5500 && g_dbKL5500->isOpen()) g_dbKL5500->close();
        kl::setSettingsFolder(QString());
        kl::setClock(nullptr);
        QDir::setCurrent(precedente);
    }

    // The realignment's dossier: its consuntivo printed and equal to its
    // quote shares, the flat-rate one included; then that share is lost.
    void dossierDaRiallineare() {
        FixtureDossier::Receipt forfait;
        forfait.progr = kl::test::fixture::kGiustifCif;
        forfait.annualita = kl::test::fixture::kAnnualitaForfait;
        forfait.descrizione = "CIF a forfait";
        forfait.data = QDate(2009, 12, 31);
        forfait.dataQuietanza = QDate(2009, 12, 31);
        dossier.addFinalReport().set("ConsuntivoStampato", "S");
        dossier.addConsuntivoItem(kl::test::fixture::kCorso, 11, 1, 0);
        dossier.addReceipt(forfait);
    }
    void quoteDaRiallineare() {
        ImpostaPreselezioni();
        ApriConnessioneVX7310("MULTIUTENZA");
        g_TipologiaCorso = DescriviTipoAttivita(kl::test::fixture::kCorso);
        const double quote = SommaQuoteParteTipologia(kl::test::fixture::kCorso);
        g_TipologiaCorso.clear();
        sql("UPDATE Consuntivi SET Totale_Spesa_Euro = " + QString::number(quote, 'f', 2));
        sqlReceipts("DELETE * FROM GiustifCorsi WHERE ProgrGiustificativo = '000000' AND IdAttivita = 1001");
        ChiudiConnessioneVX7310();
    }

    // Every window unloaded, as after the end of a run.
    static void chiudiFinestre() {
        for (int i = 0; i < 5 && kl::Forms::count() > 0; ++i) {
            try {
                kl::Forms::unloadAll();
            } catch (const kl::ProgramEnded&) {
            }
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The replies of one download that completes.
    void servizi() {
        services.rescript(QUrl(program.setting("CONNESSIONE", "BRINA")).path(),
                          ScriptedReply::text("RISPOSTA: OK;12345678901"));
        if (scarico_ == Scarico::RiallCIF) {
            // A share that leaves the amounts disagreeing: the attempt is
            // undone; or the share that was lost.
            const QByteArray quota = riallineati ? "#1001#,#1500.00#,##,##,#e#" : "#1001#,#1.00#,##,##,#e#";
            services.rescript(percorso("SCARICAR140QQPPcifFORFAIT"),
                              ScriptedReply::text("1#" + replyContainer({{"CANCELLATI_QQPP_CIF.txt", {quota}}})));
            return;
        }
        if (scarico_ == Scarico::R140) {
            services.rescript(percorso("SCARICAR140CONSUNTIVO"),
                              ScriptedReply::text("1#" + replyContainer({{"PROVVI_CONTROLLO.txt",
                                                                          {"#1#,#1#,#1#,#1#,#1#,#1#,#1#,#1#"}}})));
            services.script(percorso("SCARICAR140CONSUNTIVO"),
                            ScriptedReply::text("1#" + replyContainer(r140DownloadFiles())));
            return;
        }
        services.rescript(percorso("DPS_INVIATE"), ScriptedReply::text("PERIODO GIA TRASMESSO"));
        services.rescript(percorso("SCARICADPSCHIUSURA"),
                          ScriptedReply::text("1#" + replyContainer(controlloChiusura())));
        services.script(percorso("SCARICADPSCHIUSURA"),
                        ScriptedReply::text("1#" + replyContainer(closingDownloadFiles())));
    }

    // The download in a child process (this test program again,
    // running DownloadInAChildProcess.Run on the folder), the program's
    // handles closed here first: the child opens its own, as the running
    // program holds them. Killed at `punto`, or after `ritardoMs`, or run
    // to its end.
    FineFiglio scaricaInUnFiglio(std::optional<PuntoUccisione> punto, int ritardoMs = -1,
                                 Figlio cosa = Figlio::Scarico) {
        servizi();
        ChiudiConnessioneVX7310();
        if (g_dbKL5500 && g_dbKL5500->isOpen()) g_dbKL5500->close();
        // The temporary copies and files an earlier child left when it was
        // killed: the next copy or write of the file would remove them
        // first, a removal the runs before did not count, and each child
        // must meet the same steps.
        for (const QString& cartella : {program.folder(), QFileInfo(program.receiptsDatabasePath()).absolutePath()})
            for (const QFileInfo& f : QDir(cartella).entryInfoList({"*.kl-tmp*", "*.kl-new-*"}, QDir::Files))
                QFile::remove(f.filePath());
        QStringList ambiente{"KL_FIGLIO_CARTELLA=" + program.folder(), "KL_FIGLIO_SERVIZI=" + services.baseUrl(),
                             "KL_FIGLIO_RICEVUTE=" + QFileInfo(program.receiptsDatabasePath()).absolutePath(),
                             "KL_FIGLIO_IMPOSTAZIONI=" + impostazioni.path(),
                             QString("KL_FIGLIO_SCARICO=") +
                                 (cosa == Figlio::RipristinoAllAvvio    ? "AVVIO"
                                  : cosa == Figlio::ScaricoConAnomalia  ? "DPS99-ANOMALIA"
                                  : cosa == Figlio::CorrezioneConErrore ? "CIF40-ERRORE"
                                  : scarico_ == Scarico::R140           ? "R140"
                                  : scarico_ == Scarico::CIF40          ? "CIF40"
                                  : scarico_ == Scarico::Pratica        ? (primaInstallazione_ ? "PRIMA" : "PRATICA")
                                  : scarico_ == Scarico::RiallCIF       ? (riallineati ? "RIALL-OK" : "RIALL")
                                                                        : "DPS99")};
        if (punto) ambiente << "KL_FIGLIO_UCCIDI=" + kill_points::testo(*punto);
        if (!altraPostazione.isEmpty()) ambiente << "KL_FIGLIO_ALTRA=" + altraPostazione;
        if (uccidiAllAvviso) ambiente << "KL_FIGLIO_UCCIDI_ALL_AVVISO=1";
        if (fermaAlPunto) ambiente << "KL_FIGLIO_FERMA=1";
        // The child's temporary files inside this test's own folder: a child
        // killed leaves its own (its error log's folder) behind, removed
        // with the test's.
        const QString temporanei = diario.filePath("tmp");
        QDir().mkpath(temporanei);
        ambiente << "TMPDIR=" + temporanei;
        for (const QString& voce : QProcessEnvironment::systemEnvironment().toStringList())
            if (!voce.startsWith("GTEST_") && !voce.startsWith("KL_FIGLIO_") && !voce.startsWith("TMPDIR="))
                ambiente << voce;
        const QByteArray programma = QFile::encodeName(QCoreApplication::applicationFilePath());
        const QByteArray filtro = "--gtest_filter=DownloadInAChildProcess.Run";
        std::vector<QByteArray> voci;
        for (const QString& voce : ambiente) voci.push_back(voce.toLocal8Bit());
        std::vector<char*> env;
        for (QByteArray& voce : voci) env.push_back(voce.data());
        env.push_back(nullptr);
        char* argv[] = {const_cast<char*>(programma.constData()), const_cast<char*>(filtro.constData()), nullptr};
        posix_spawn_file_actions_t azioni;
        posix_spawn_file_actions_init(&azioni);
        const QByteArray registro = QFile::encodeName(diario.path() + "/figlio.log");
        posix_spawn_file_actions_addopen(&azioni, 1, registro.constData(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        posix_spawn_file_actions_adddup2(&azioni, 1, 2);
        QElapsedTimer orologioReale;
        orologioReale.start();
        pid_t figlio = -1;
        const int avvio = ::posix_spawn(&figlio, programma.constData(), &azioni, nullptr, argv, env.data());
        posix_spawn_file_actions_destroy(&azioni);
        EXPECT_EQ(avvio, 0);
        if (avvio != 0) return {};
        if (ritardoMs >= 0) {
            ::usleep(static_cast<useconds_t>(ritardoMs) * 1000);
            ::kill(figlio, SIGKILL);
        }
        int stato = 0;
        ::waitpid(figlio, &stato, fermaAlPunto ? WUNTRACED : 0);
        if (fermaAlPunto && WIFSTOPPED(stato)) {
            fermato = figlio;
            return {};
        }
        if (!(WIFSIGNALED(stato))) durata = orologioReale.elapsed();
        const FineFiglio fine{WIFSIGNALED(stato) && WTERMSIG(stato) == SIGKILL,
                              WIFEXITED(stato) ? WEXITSTATUS(stato) : -1};
        if (!fine.ucciso && fine.codice != 0) ADD_FAILURE() << file(diario.path() + "/figlio.log").toStdString();
        QFile::remove(diario.path() + "/figlio.log");
        return fine;
    }

    static QByteArray file(const QString& percorso) {
        QFile f(percorso);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Both databases as pictures, each opened and closed again (or the
    // picture of the same bytes taken before).
    QString basiDati() const {
        return fotografie_.of({program.localDatabasePath(), program.receiptsDatabasePath()}, [this] {
            auto locale = program.openLocal();
            auto ricevute = program.openReceipts();
            const QString p = databasePicture(*locale) + databasePicture(*ricevute);
            locale->close();
            ricevute->close();
            return p;
        });
    }
    mutable PicturesByBytes fotografie_;

    // A start of the program on the folder.
    enum class Esito { MenuPrincipale, Fermato, Terminato };
    // The correction's fixture has the start propose the correction again
    // (its dossier's receipts are due to be locked): its starts are the
    // start's steps up to the restore, and the removal of the folders of
    // killed downloads.
    bool soloRipristino() const { return scarico_ == Scarico::CIF40 || scarico_ == Scarico::RiallCIF; }
    // The folder is let go after each start, as at the program's end: the
    // child processes that follow start on it.
    Esito avvia() {
        kl::test::forgetProgramEnd();
        const Esito esito = [this] {
            try {
                if (!soloRipristino()) return AvviaProgramma() ? Esito::MenuPrincipale : Esito::Fermato;
                VerificaFileIni();
                RipristinaCorsaNonTerminata();
                RimuoviScarichiInterrotti();
                return Esito::MenuPrincipale;
            } catch (const kl::ProgramEnded&) {
                return Esito::Terminato;
            }
        }();
        RilasciaCartellaProgramma();
        return esito;
    }

    // The boxes of a start on the fixture after the first one.
    void restoDellAvvio() {
        if (!soloRipristino())
            dialogs.expectMessageContaining("La tabella realtiva ai 'Centri di Costo' non è aggiornata.");
    }
    std::size_t boxDellAvvio() const { return soloRipristino() ? 0 : 1; }

    // The run's mark in its copies' names.
    QString sigla() const { return scarico_ == Scarico::R140 ? "acqR140" : "acqDPS99"; }
    // Its copies in the program folder and beside the receipts database,
    // full paths, sorted by name.
    QStringList copie() const {
        QStringList cartelle{program.folder()};
        if (QFileInfo(program.receiptsDatabasePath()).absolutePath() != QFileInfo(program.folder()).absoluteFilePath())
            cartelle << QFileInfo(program.receiptsDatabasePath()).absolutePath();
        const QString nomi = scarico_ == Scarico::CIF40      ? QString("CIF_40_*")
                             : scarico_ == Scarico::RiallCIF ? QString("KL5500*_TenutaDoc.mdb")
                                                             : "*-" + sigla() + "-*";
        QStringList percorsi;
        for (const QString& cartella : cartelle)
            for (const QFileInfo& f : QDir(cartella).entryInfoList({nomi}, QDir::Files))
                percorsi << f.absoluteFilePath();
        std::sort(percorsi.begin(), percorsi.end(),
                  [](const QString& a, const QString& b) { return QFileInfo(a).fileName() < QFileInfo(b).fileName(); });
        return percorsi;
    }
    // The run's latest copy of the database `base` ("KL5500", "VX7310"):
    // names of one day sort by their time.
    QString copiaPiuRecente(const QString& base) const {
        if (scarico_ == Scarico::RiallCIF && base == "KL5500") return QString();
        const QString tipo = scarico_ == Scarico::CIF40      ? (base == "KL5500" ? "KL5500.mdb" : "TenutaDoc.mdb")
                             : scarico_ == Scarico::RiallCIF ? QString("_TenutaDoc.mdb")
                                                             : "-" + sigla() + "-" + base + "-";
        QStringList nomi;
        for (const QString& copia : copie())
            if (QFileInfo(copia).fileName().contains(tipo)) nomi << copia;
        return nomi.isEmpty() ? QString() : nomi.last();
    }
    CorsaDueBasiDati corsa() const {
        return scarico_ == Scarico::R140       ? CorsaDueBasiDati::ScaricoR140
               : scarico_ == Scarico::CIF40    ? CorsaDueBasiDati::CorrezioneCIF40
               : scarico_ == Scarico::RiallCIF ? CorsaDueBasiDati::RiallineamentoCIF
                                               : CorsaDueBasiDati::ScaricoDPS99;
    }

    // The message of the start that puts both databases back from the
    // copies the run's record names.
    QString ripristinate() const {
        QFile file(FileRegistroCorsa());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        QString errore;
        const std::optional<RegistroCorsa> registro = LeggiRegistroCorsa(file.readAll(), &errore);
        EXPECT_TRUE(registro) << errore.toStdString();
        if (!registro) return QString();
        const QStringList nomi = copie();
        EXPECT_TRUE(scarico_ == Scarico::RiallCIF ||
                    nomi.contains(QFileInfo(registro->copiaKL5500).absoluteFilePath()));
        EXPECT_TRUE(nomi.contains(QFileInfo(registro->copiaVX7310).absoluteFilePath()));
        if (scarico_ == Scarico::RiallCIF)
            return "Il riallineamento delle quote parte CIF a forfait per la pratica 2009/1234 non è terminato: la "
                   "base dati di VX7310 è stata ripristinata dalla copia\r\n" +
                   registro->copiaVX7310 +
                   "\r\nIl tentativo di correzione automatica delle quote parte CIF può essere ripetuto confermando "
                   "di nuovo la pratica.";
        if (scarico_ == Scarico::CIF40)
            return "La correzione automatica del Consuntivo per la pratica 2009/1234 non è terminata: le basi dati "
                   "sono state ripristinate dalle copie\r\n" +
                   registro->copiaVX7310 + "\r\n" + registro->copiaKL5500 +
                   "\r\nLa correzione verrà proposta di nuovo all'avvio del programma.";
        return QString(scarico_ == Scarico::R140 ? "Lo scarico dei dati di Consuntivo"
                                                 : "Lo scarico dei dati della DPS di chiusura") +
               " per la pratica 2009/1234 non è terminato: le basi dati sono state ripristinate dalle copie\r\n" +
               registro->copiaVX7310 + "\r\n" + registro->copiaKL5500 + "\r\n" +
               (scarico_ == Scarico::R140 ? "Per acquisire i dati di Consuntivo ripetere lo scarico."
                                          : "Per acquisire i dati della DPS di chiusura ripetere lo scarico.");
    }

    // After a kill that left the run's record: the start puts both
    // databases back as they were before the download (`prima`) and says so,
    // then goes on to the main menu.
    // Where the live receipts database was unreadable (`illeggibile_`), the
    // box may also say where it was kept.
    void avviatoDopoLUccisione(const QString& prima) {
        ASSERT_TRUE(QFileInfo::exists(FileRegistroCorsa()));
        QString dopoIlRipristino;
        const QString atteso = ripristinate();
        const QString copie = atteso.left(atteso.lastIndexOf("\r\n"));
        const QString consiglio = atteso.mid(copie.size());
        const std::size_t mostrati = dialogs.shown().size();
        dialogs.expectMessageContaining(copie)
            .withTitle("Ripristino basi dati")
            .withIcon(kl::Icon::Information)
            .andDo([&] { dopoIlRipristino = basiDati(); });
        restoDellAvvio();
        EXPECT_EQ(avvia(), Esito::MenuPrincipale);
        dialogs.verify();
        const QString detto = dialogs.shown().size() > mostrati ? dialogs.shown()[mostrati].text : QString();
        const QString accantonata =
            "\r\nLa base dati di VX7310 trovata all'avvio non era leggibile: è stata conservata nel file\r\n";
        EXPECT_TRUE(detto == atteso ||
                    (illeggibile_ && detto.startsWith(copie + accantonata) && detto.endsWith(consiglio)))
            << detto.toStdString();
        EXPECT_FALSE(QFileInfo::exists(FileRegistroCorsa()));
        EXPECT_TRUE(dopoIlRipristino == prima) << "both databases as before the download";
    }

    // The start that finds the record of a run that had ended: it tells so,
    // and both databases are as the run's end (`finito`); the record goes.
    void avviatoDopoLaFine(const QString& finito) {
        QString alMessaggio;
        dialogs.expectMessage(terminataPrimaDellAvviso())
            .withTitle("Ripristino basi dati")
            .withIcon(kl::Icon::Information)
            .andDo([&] { alMessaggio = basiDati(); });
        restoDellAvvio();
        EXPECT_EQ(avvia(), Esito::MenuPrincipale);
        dialogs.verify();
        EXPECT_FALSE(QFileInfo::exists(FileRegistroCorsa()));
        EXPECT_TRUE(alMessaggio == finito) << "nothing put back";
    }

    // A kill before the commit `punto` and the start after it.
    void uccisoAlPunto(const PuntoUccisione& punto) {
        const QString prima = basiDati();
        const FineFiglio fine = scaricaInUnFiglio(punto);
        ASSERT_TRUE(fine.ucciso) << "the child ran past its kill point (exit " << fine.codice << ")";
        avviatoDopoLUccisione(prima);
    }

    // Both databases after a start with no record: the start brings their
    // structure up to date, so that the states of the runs that follow are
    // those after a start.
    QString dopoUnAvvio() {
        restoDellAvvio();
        EXPECT_EQ(avvia(), Esito::MenuPrincipale);
        dialogs.verify();
        chiudiFinestre();
        return basiDati();
    }

    // The start after a kill, and the one after it: with the run's record
    // both databases are put back as before the run (`prima`) and the user
    // is told; without it the run had not changed them yet, or had ended
    // (`finito`, as the run left them), and nothing is told. The second start tells nothing and
    // changes nothing. True when the databases are those of the run's end.
    bool dueAvviiDopoLUccisione(const QString& prima, const QString& finito);

    // The run put back after it ended: a record naming its latest copies
    // and a start.
    void rimettiComePrima(const QString& prima);

    // The run once to its end, then killed at each of its durable steps
    // in turn: the next starts leave both databases as before it or as
    // its end.
    void uccisoAOgniPassoDurevole() {
        const QString prima = dopoUnAvvio();
        if (scarico_ == Scarico::Pratica) {
            localePrima_ = file(program.localDatabasePath());
            ricevutePrima_ = file(program.receiptsDatabasePath());
            auto locale = program.openLocal();
            codifica_ = rowsOf(*locale, "SELECT CodAsse, CodMisura, CodAzione FROM Corsi WHERE IdAttivita = 1001")
                            .value(0)
                            .split('|');
            locale->close();
            filePrima_ = QDir(program.folder()).entryList(QDir::Files);
            scriviPratica();
        }
        ASSERT_FALSE(scaricaInUnFiglio(std::nullopt).ucciso);
        const QString finito = basiDati();
        EXPECT_FALSE(finito == prima) << "the run changed nothing";
        rimettiComePrima(prima);
        ogniPassoDurevole(
            Figlio::Scarico, [] {}, prima, finito);
    }

    // The child killed at each durable step of the run `cosa` in turn,
    // each step counted from the first until the run passes it: the
    // number of kill points of each kind is written out. `prepara` lays
    // the folder out before each child.
    void ogniPassoDurevole(Figlio cosa, const std::function<void()>& prepara, const QString& prima,
                           const QString& finito);

    // The kills at `casuali` random moments of the download.
    void uccisioniCasuali(int casuali);

    void ripristinoAllAvvioUccisoAOgniPasso(bool illeggibile);
    void primaInstallazioneUccisaAOgniPasso();
    // The local database's preselection (Impostazioni).
    QStringList preselezione() const {
        auto locale = program.openLocal();
        const QStringList righe =
            rowsOf(*locale, "SELECT GrupOpe, Operatore, Quadrimestre, NumPratica, Valuta FROM Impostazioni");
        locale->close();
        return righe;
    }
    void ripristinoDopoUnPassoFallitoUccisoAOgniPasso();
    void corsaCheRipristinaUccisaAOgniPasso(Figlio cosa);
    void correzioneFallitaUccisaAOgniPasso();

    // One commit of another workstation to the receipts database, through
    // the layer in a process of its own or through SQLite alone (`sqlite`),
    // as a program sharing the file may make it: a row of PraticheDaGestire.
    void commitDiUnAltraPostazione(bool sqlite) const;
    bool commitDellAltraPostazionePresente() const;
    // The run `cosa` killed at each of its durable steps, each kill followed
    // by another workstation's commit (through the layer and through SQLite
    // alone, in turn); then the start, whose question, where it asks one,
    // is answered Sì (the databases kept as they are). That start ends the
    // record by itself, or after that one question; the commit is kept; both
    // databases are as before the run (`prima`) or as its end (`finito`),
    // with the commit, wherever the files prove which, and as the kill left
    // them where the user chose so; the start after it tells nothing, and
    // the guarded runs may start again. The outcomes are written out.
    void altraPostazioneDopoOgniUccisione(Figlio cosa);

    // The dossier load: its seven downloaded files written into the program
    // folder, as the dossier download leaves them.
    // The operator's telephone number already in the form every start
    // gives it (the prefix joined to the number): a start after the load
    // then changes nothing.
    void scriviPratica() const {
        for (FileDelloScarico f : filePraticaScaricata(codifica_)) {
            if (f.nome == "kl_oper.txt") f.record[0][8] = f.record[0][7] + std::exchange(f.record[0][7], QString());
            scriviFile(f);
        }
        scriviFile({"kl_ribaltAPP.txt", {{"2008/0001"}}});
    }
    void scriviFile(const FileDelloScarico& f) const {
        QStringList righe;
        for (const QStringList& r : f.record) righe << rigaRecord(r);
        folder.writeText(f.nome, righe.join('\n') + '\n');
    }
    // Whether the four files whose presence makes a start load the dossier
    // are all in the program folder.
    bool praticaInAttesa() const {
        for (const char* nome : {"kl_oper.txt", "kl_compo.txt", "kl_corsi.txt", "kl_spese.txt"})
            if (!QFileInfo::exists(folder.filePath(nome))) return false;
        return true;
    }
    // Whether the local database still holds the approved expenses of
    // the dossier that the download no longer holds (those of 1003).
    bool spesePrecedenti() const {
        auto locale = program.openLocal();
        const bool presenti =
            rowsOf(*locale, "SELECT count(*) FROM Corsi_Spese_Approvate WHERE IdAttivita = 1003").value(0) != "0";
        locale->close();
        return presenti;
    }
    // What a dossier load leaves behind when it has not ended: its files
    // still in the program folder, its copy of the local database.
    QStringList inSospeso() const {
        return QDir(program.folder()).entryList({"kl_*.txt", "Kl5500.old"}, QDir::Files, QDir::Name);
    }
    // Both databases' bytes before the dossier load, and the coding of its
    // course.
    QByteArray localePrima_, ricevutePrima_;
    QStringList codifica_;
    QStringList filePrima_;  // the program folder's files before the load

    // The local database's public macro-item of the correction's course.
    double pubblica() const {
        auto locale = program.openLocal();
        const auto rs = locale->openRecordset(
            QString("SELECT Totale_Spesa_Euro FROM Consuntivi WHERE Cod_Gruppo_M = 2 AND IdAttivita = %1")
                .arg(kl::test::fixture::kCorso));
        const double totale = rs->eof() ? -1 : rs->field(0).numberValue();
        rs->close();
        locale->close();
        return totale;
    }
    // The block of the start that proposes the correction, on the program's
    // databases as a start opens them.
    void bloccoDellAvvio() {
        g_dbKL5500 = program.openLocal();
        g_PathMdbVX7310 = program.receiptsDatabasePath();
        useFixtureWorkingContext();
        BloccoQuoteParteCIFForfait();
        g_dbKL5500->close();
        g_dbKL5500.reset();
    }

    // The box of a start that finds the record of a run that had ended.
    QString terminataPrimaDellAvviso() const {
        return DescrizioneCorsa(corsa()) + " per la pratica 2009/1234 " +
               (scarico_ == Scarico::CIF40 ? "è terminata" : "è terminato") +
               ": le basi dati contengono i dati dell'operazione.\r\nIl programma era stato chiuso prima che "
               "l'esito venisse comunicato.";
    }

    // The folders a download writes its files into before it moves them
    // into the program folder.
    QStringList cartelleDegliScarichi() const {
        QStringList trovate;
        const QDir d(program.folder());
        for (const QString& nome : d.entryList({"scarico-*"}, QDir::Dirs | QDir::NoDotAndDotDot))
            trovate << d.filePath(nome);
        return trovate;
    }

    // The closing download's control reply.
    static QList<ContainerFile> controlloChiusura() {
        return {{"PROVVI_CONTROLLO.txt", {"#1#,#1#,#1#,#1#,#1#,#1#,#1#,#1#,#1#,#1#"}}};
    }
    // Where the closing download leaves each file of a reply, by name: in
    // the program folder, or filed at the run's end (scaricoDPS99, the
    // name's ".txt" become ".car"); with its bytes, "-" when in neither.
    QStringList dove(const QList<ContainerFile>& risposta) const {
        QStringList voci;
        for (const ContainerFile& f : risposta) {
            const QString nome = QString::fromLatin1(f.name);
            const QString archiviato = "scaricoDPS99/" + nome.chopped(4) + ".car";
            const QString trovato = QFileInfo::exists(folder.filePath(nome))         ? folder.filePath(nome)
                                    : QFileInfo::exists(folder.filePath(archiviato)) ? folder.filePath(archiviato)
                                                                                     : QString();
            voci << nome + "=" + (trovato.isEmpty() ? QString("-") : QString::fromLatin1(file(trovato).toHex()));
        }
        return voci;
    }
    // The same, with no file anywhere, and with every file as the reply
    // gives it (each record line ended by CR LF).
    static QStringList nessuno(const QList<ContainerFile>& risposta) {
        QStringList voci;
        for (const ContainerFile& f : risposta) voci << QString::fromLatin1(f.name) + "=-";
        return voci;
    }
    static QStringList scritti(const QList<ContainerFile>& risposta) {
        QStringList voci;
        for (const ContainerFile& f : risposta) {
            QByteArray byte;
            for (const QByteArray& r : f.records) byte += r + "\r\n";
            voci << QString::fromLatin1(f.name) + "=" + QString::fromLatin1(byte.toHex());
        }
        return voci;
    }
    // No file of either reply anywhere, as before the first download.
    void senzaFileScaricati() const {
        QDir(folder.filePath("scaricoDPS99")).removeRecursively();
        for (const QList<ContainerFile>& risposta : {controlloChiusura(), closingDownloadFiles()})
            for (const ContainerFile& f : risposta) QFile::remove(folder.filePath(QString::fromLatin1(f.name)));
    }

    // What killed writes may leave in the folders of the databases: none
    // may outlive a start.
    QStringList residui() const {
        QStringList trovati;
        for (const QString& cartella : {program.folder(), QFileInfo(program.receiptsDatabasePath()).absolutePath()}) {
            const QDir d(cartella);
            for (const QString& nome :
                 d.entryList({"*.kl-tmp", "*.kl-tmp-*", "*.kl-new-*", "KL5500-OperazioneInCorso.txt.*"},
                             QDir::Files | QDir::Hidden))
                trovati << d.filePath(nome);
            for (const QString& nome : d.entryList({"*.lock"}, QDir::Files | QDir::Hidden))
                if (!QFileInfo::exists(d.filePath(nome).chopped(5))) trovati << d.filePath(nome);
        }
        trovati += cartelleDegliScarichi();
        trovati.removeDuplicates();
        return trovati;
    }

    Scarico scarico_;
    bool illeggibile_ = false;         // the live receipts database unreadable at the start
    TempFolder altrove;                // the receipts database's folder, when it is not the program folder
    bool riallineati = false;          // the realignment's reply brings the amounts back into agreement
    QString altraPostazione;           // where the child writes what another workstation did during its boxes
    bool uccidiAllAvviso = false;      // the child is killed while its success box is up
    bool fermaAlPunto = false;         // the child holds the folder as a running program and stops at its point
    bool primaInstallazione_ = false;  // the dossier load is a first installation's
    pid_t fermato = 0;                 // the child stopped there
    int fineNeiFile_ = 0;              // kills after the run's last commit, its end told from the files

    // Killed while the run's success box is up: the next start tells that
    // the run had ended, puts nothing back, and the start after it tells
    // nothing.
    void uccisoAllAvvisoFinale() {
        const QString prima = dopoUnAvvio();
        ASSERT_FALSE(scaricaInUnFiglio(std::nullopt).ucciso);
        const QString finito = basiDati();
        rimettiComePrima(prima);
        uccidiAllAvviso = true;
        ASSERT_TRUE(scaricaInUnFiglio(std::nullopt).ucciso);
        uccidiAllAvviso = false;
        const std::optional<RegistroCorsa> registro = registroSulDisco();
        ASSERT_TRUE(registro) << "the run's end is recorded before its box";
        EXPECT_EQ(registro->stato, StatoCorsa::Terminata);
        EXPECT_TRUE(dueAvviiDopoLUccisione(prima, finito)) << "both databases as the run's end";
        EXPECT_TRUE(std::any_of(dialogs.shown().begin(), dialogs.shown().end(),
                                [&](const auto& box) { return box.text == terminataPrimaDellAvviso(); }));
    }
    kl::ManualClock orologio{QDateTime(QDate(2026, 3, 1), QTime(9, 5, 7))};
    TempFolder impostazioni;
    TempFolder diario;  // the child's output
    QString precedente;
    qint64 durata = 0;  // ms of the last run that ended
};

bool DownloadKillFixture::dueAvviiDopoLUccisione(const QString& prima, const QString& finito) {
    bool allaFine = false;
    const std::optional<RegistroCorsa> registro = registroSulDisco();
    // Killed after the run's last commit, which the files prove (the
    // realignment checks its amounts after its commit, and may still undo
    // it): the same as with the run ended.
    const bool ultimoCommit = registro && registro->stato == StatoCorsa::InCorso && scarico_ != Scarico::RiallCIF &&
                              scarico_ != Scarico::Pratica && finito != prima && basiDati() == finito;
    if ((registro && registro->stato == StatoCorsa::Terminata) || ultimoCommit) {
        // Killed with the run ended and its box not yet gone.
        EXPECT_TRUE(basiDati() == finito) << "both databases as the run's end";
        avviatoDopoLaFine(finito);
        allaFine = true;
        if (ultimoCommit) ++fineNeiFile_;
    } else if (QFileInfo::exists(FileRegistroCorsa())) {
        avviatoDopoLUccisione(prima);
    } else if (scarico_ == Scarico::Pratica) {
        // The dossier load: its files still waiting, the start loads the
        // dossier again when the load had not committed, or carries the
        // load on from its commit; its boxes come again while the expenses
        // no longer foreseen are still there. Either way the load ends.
        const bool domande = praticaInAttesa() && spesePrecedenti();
        const std::size_t mostrati = dialogs.shown().size();
        restoDellAvvio();
        if (domande) boxDelCaricamento(dialogs);
        EXPECT_EQ(avvia(), Esito::MenuPrincipale);
        dialogs.verify();
        EXPECT_EQ(dialogs.shown().size(), mostrati + boxDellAvvio() + (domande ? 3 : 0))
            << "nothing told but the fixture's box and the load's";
        chiudiFinestre();
        allaFine = basiDati() == finito;
        EXPECT_TRUE(allaFine) << "the local database as the load leaves it";
        EXPECT_TRUE(inSospeso().isEmpty()) << inSospeso().join(' ').toStdString();
    } else {
        const QString ora = basiDati();
        allaFine = ora == finito;
        EXPECT_TRUE(ora == prima || allaFine) << "both databases as before the run or as its end";
        const std::size_t mostrati = dialogs.shown().size();
        restoDellAvvio();
        EXPECT_EQ(avvia(), Esito::MenuPrincipale);
        dialogs.verify();
        EXPECT_EQ(dialogs.shown().size(), mostrati + boxDellAvvio()) << "nothing told but the fixture's box";
    }
    chiudiFinestre();
    const QString dopo = basiDati();
    const std::size_t mostrati = dialogs.shown().size();
    restoDellAvvio();
    EXPECT_EQ(avvia(), Esito::MenuPrincipale);
    dialogs.verify();
    EXPECT_EQ(dialogs.shown().size(), mostrati + boxDellAvvio()) << "the start after it tells nothing";
    chiudiFinestre();
    EXPECT_TRUE(basiDati() == dopo) << "the start after it changes nothing";
    EXPECT_FALSE(QFileInfo::exists(FileRegistroCorsa()));
    EXPECT_EQ(residui(), QStringList()) << "what the killed writes left is gone";
    return allaFine;
}

void DownloadKillFixture::rimettiComePrima(const QString& prima) {
    if (scarico_ == Scarico::Pratica) {
        // The files of both databases as they were, the downloaded files
        // again in the program folder and nothing filed.
        for (const auto& [percorso, byte] : {std::pair{program.localDatabasePath(), localePrima_},
                                             std::pair{program.receiptsDatabasePath(), ricevutePrima_}}) {
            for (const QString& accanto : {QString("-journal"), QString("-wal"), QString("-shm")})
                QFile::remove(percorso + accanto);
            QFile f(percorso);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(f.write(byte), byte.size());
        }
        for (const char* cartella : {"CAR", "BAD"}) QDir(folder.filePath(cartella)).removeRecursively();
        for (const QString& nome : QDir(program.folder()).entryList(QDir::Files))
            if (!filePrima_.contains(nome)) QFile::remove(folder.filePath(nome));
        scriviPratica();
        EXPECT_TRUE(basiDati() == prima);
        return;
    }
    ASSERT_TRUE(scarico_ == Scarico::RiallCIF || !copiaPiuRecente("KL5500").isEmpty());
    ASSERT_FALSE(copiaPiuRecente("VX7310").isEmpty());
    // The copies' bytes over both files: a record naming them would be the
    // run's own, whose last commit the files hold, and a start would keep
    // them as its end.
    for (const auto& [copia, viva] : {std::pair{copiaPiuRecente("KL5500"), program.localDatabasePath()},
                                      std::pair{copiaPiuRecente("VX7310"), program.receiptsDatabasePath()}}) {
        if (copia.isEmpty()) continue;
        QFile::remove(viva + "-journal");
        QFile::remove(viva);
        ASSERT_TRUE(QFile::copy(copia, viva));
    }
    EXPECT_TRUE(basiDati() == prima) << "both databases as before the run";
}

void DownloadKillFixture::ogniPassoDurevole(Figlio cosa, const std::function<void()>& prepara, const QString& prima,
                                            const QString& finito) {
    int totale = 0;
    for (PuntoUccisione punto : tipiDiPasso()) {
        for (punto.numero = 1;; ++punto.numero) {
            std::ostringstream nome;
            nome << punto;
            SCOPED_TRACE(nome.str());
            prepara();
            const FineFiglio fine = scaricaInUnFiglio(punto, -1, cosa);
            if (!fine.ucciso) {
                // Past the last such step: the run ended.
                ASSERT_EQ(fine.codice, 0);
                std::cout << nome.str() << ": " << punto.numero - 1 << " kill points\n";
                totale += punto.numero - 1;
                chiudiFinestre();
                if (cosa == Figlio::Scarico) {
                    EXPECT_TRUE(basiDati() == finito);
                    rimettiComePrima(prima);
                }
                break;
            }
            const bool allaFine = dueAvviiDopoLUccisione(prima, finito);
            if (::testing::Test::HasFailure()) return;
            if (cosa == Figlio::Scarico && (allaFine || scarico_ == Scarico::Pratica)) rimettiComePrima(prima);
            if (::testing::Test::HasFailure()) return;
        }
    }
    std::cout << "kill points: " << totale << ", the run's end told from its last commit in the files: " << fineNeiFile_
              << "\n";
}

void DownloadKillFixture::uccisioniCasuali(int casuali) {
    {
        // The length of a whole run, and its end.
        const QString prima = basiDati();
        ASSERT_FALSE(scaricaInUnFiglio(std::nullopt).ucciso);
        rimettiComePrima(prima);
    }
    QRandomGenerator casuale(20261229);
    int ripristinate = 0, primaDelleModifiche = 0, finite = 0;
    for (int i = 0; i < casuali; ++i) {
        const int ritardo = casuale.bounded(static_cast<int>(std::max<qint64>(durata, 1)));
        SCOPED_TRACE("kill after " + std::to_string(ritardo) + " ms");
        const QString prima = basiDati();
        const FineFiglio fine = scaricaInUnFiglio(std::nullopt, ritardo);
        if (QFileInfo::exists(FileRegistroCorsa())) {
            avviatoDopoLUccisione(prima);
            ++ripristinate;
        } else if (basiDati() != prima) {
            // Killed after its end, or not killed: both databases hold the
            // reload; back to before it.
            EXPECT_TRUE(!fine.ucciso || fine.codice == -1);
            rimettiComePrima(prima);
            ++finite;
        } else {
            ++primaDelleModifiche;
        }
        if (::testing::Test::HasFailure()) return;
    }
    std::cout << "random kills: " << ripristinate << " restored, " << primaDelleModifiche << " before any change, "
              << finite << " after the end\n";
}

// The first installation: its dossier's files in the folder of a database
// never loaded (no operator, no preselection), run once to its end, then
// killed at each of its durable steps in turn. Killed before its load's
// commit, nothing is loaded; after it, the next start carries the
// installation on to its end, its preselection included, and reaches the
// main menu, as does the start after it.
void DownloadKillFixture::primaInstallazioneUccisaAOgniPasso() {
    // The help a first installation opens on the main menu.
    struct AiutoMostrato : kl::HelpDisplay {
        void showTopic(const QString&, int argomento) override { argomenti << argomento; }
        QList<int> argomenti;
    } aiuto;
    kl::HelpDisplay* const precedente = kl::setHelpDisplay(&aiuto);
    const auto rimetti = qScopeGuard([precedente] { kl::setHelpDisplay(precedente); });
    dopoUnAvvio();
    {
        auto locale = program.openLocal();
        codifica_ = rowsOf(*locale, "SELECT CodAsse, CodMisura, CodAzione FROM Corsi WHERE IdAttivita = 1001")
                        .value(0)
                        .split('|');
        locale->execute("DELETE * FROM Operatore", kl::FailOnError);
        locale->execute("DELETE * FROM Impostazioni", kl::FailOnError);
        locale->close();
    }
    localePrima_ = file(program.localDatabasePath());
    ricevutePrima_ = file(program.receiptsDatabasePath());
    filePrima_ = QDir(program.folder()).entryList(QDir::Files);
    scriviPratica();
    const QString prima = basiDati();
    primaInstallazione_ = true;
    const QStringList preselezionata{"A|417|1|2009/1234|EURO"};
    ASSERT_FALSE(scaricaInUnFiglio(std::nullopt).ucciso);
    EXPECT_EQ(preselezione(), preselezionata) << "the installation ran to its end";
    rimettiComePrima(prima);
    int totale = 0, dopoIlCaricamento = 0;
    for (PuntoUccisione punto : tipiDiPasso()) {
        for (punto.numero = 1;; ++punto.numero) {
            std::ostringstream nome;
            nome << punto;
            SCOPED_TRACE(nome.str());
            const FineFiglio fine = scaricaInUnFiglio(punto);
            if (!fine.ucciso) {
                ASSERT_EQ(fine.codice, 0);
                std::cout << nome.str() << ": " << punto.numero - 1 << " kill points\n";
                totale += punto.numero - 1;
                rimettiComePrima(prima);
                break;
            }
            const bool caricata = file(program.localDatabasePath()) != localePrima_ &&
                                  !rowsOf(*program.openLocal(), "SELECT GrupOpe FROM Operatore").isEmpty();
            if (caricata) {
                ++dopoIlCaricamento;
                // The installation had not ended while its load's copy is there.
                const bool daFinire = QFileInfo::exists(folder.filePath("Kl5500.old"));
                for (int avvio = 0; avvio < 2; ++avvio) {
                    SCOPED_TRACE(avvio == 0 ? "the start after the kill" : "the start after it");
                    const bool domande = praticaInAttesa() && spesePrecedenti();
                    restoDellAvvio();
                    if (domande) boxDelCaricamento(dialogs);
                    aiuto.argomenti.clear();
                    EXPECT_EQ(avvia(), Esito::MenuPrincipale);
                    dialogs.verify();
                    chiudiFinestre();
                    EXPECT_EQ(preselezione(), preselezionata);
                    // The installation's end opens its help; a start after it does not.
                    EXPECT_EQ(aiuto.argomenti, avvio == 0 && daFinire ? QList<int>{20000} : QList<int>{});
                    EXPECT_TRUE(inSospeso().isEmpty()) << inSospeso().join(' ').toStdString();
                }
            } else {
                EXPECT_TRUE(preselezione().isEmpty()) << "nothing loaded";
            }
            if (::testing::Test::HasFailure()) return;
            rimettiComePrima(prima);
            if (::testing::Test::HasFailure()) return;
        }
    }
    if (totale > 0) {
        EXPECT_GT(dopoIlCaricamento, 0) << "no kill after the load's commit";
    }
    std::cout << "kill points: " << totale << ", " << dopoIlCaricamento << " after the load's commit\n";
}

// The start-up restore of a killed download, itself killed at each of its
// durable steps: the restore of either file and the record's removal (with
// `illeggibile`, over a live receipts database whose first page is
// overwritten, which is set aside into BAD first). The start after it
// carries the restore on (the receipts database equal to its copy is the
// restore's own work) or finds it done.
void DownloadKillFixture::ripristinoAllAvvioUccisoAOgniPasso(bool illeggibile) {
    const QString prima = dopoUnAvvio();
    ASSERT_TRUE(scaricaInUnFiglio(PuntoUccisione{Passo::DopoIlCommit, "KL5500", 1}).ucciso);
    const QList<QString> file{FileRegistroCorsa(), program.localDatabasePath(), program.receiptsDatabasePath()};
    QList<QByteArray> lasciati;
    for (const QString& f : file) lasciati << this->file(f);
    if (illeggibile) lasciati[2].replace(0, 4096, QByteArray(4096, '\x5a'));
    illeggibile_ = illeggibile;
    const auto comeLasciati = [&] {
        QDir(program.folder() + "/BAD").removeRecursively();
        for (qsizetype i = 0; i < file.size(); ++i) {
            QFile f(file[i]);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(lasciati[i]);
        }
    };
    ogniPassoDurevole(Figlio::RipristinoAllAvvio, comeLasciati, prima, prima);
}

void DownloadKillFixture::ripristinoDopoUnPassoFallitoUccisoAOgniPasso() {
    {
        // A receipt still carrying the download mark and no total.
        auto ricevute = program.openReceipts();
        ricevute->execute(
            "INSERT INTO ElencoGiustif (GrupOpe, Operatore, ProgrGiustificativo, TipoGiustif, AnnualitaCif, "
            "GrupOpe_UT, Operatore_UT) VALUES ('A', 417, '000777', 1, '9999', 'X', 99)",
            kl::FailOnError);
        ricevute->close();
    }
    corsaCheRipristinaUccisaAOgniPasso(Figlio::ScaricoConAnomalia);
}

// A run that puts both databases back itself (`cosa`), run once, then
// killed at each durable step of the run and of that restore (the restore
// of either file, the record's removal): the next start carries the restore
// on (the receipts database equal to its copy is the restore's own work) or
// finds it done.
void DownloadKillFixture::corsaCheRipristinaUccisaAOgniPasso(Figlio cosa) {
    const QString prima = dopoUnAvvio();
    const FineFiglio fine = scaricaInUnFiglio(std::nullopt, -1, cosa);
    ASSERT_FALSE(fine.ucciso);
    ASSERT_EQ(fine.codice, 0);
    ASSERT_TRUE(basiDati() == prima) << "the run put both databases back";
    EXPECT_FALSE(QFileInfo::exists(FileRegistroCorsa()));
    ogniPassoDurevole(
        cosa, [] {}, prima, prima);
}

// The correction that fails (counting code 15 with nothing in either
// macro-item) puts both databases back itself, the receipts database first.
void DownloadKillFixture::correzioneFallitaUccisaAOgniPasso() {
    sql("UPDATE Consuntivi SET Totale_Spesa_Euro = 0");
    corsaCheRipristinaUccisaAOgniPasso(Figlio::CorrezioneConErrore);
}

void DownloadKillFixture::commitDiUnAltraPostazione(bool sqlite) const {
    const QString sql = "INSERT INTO PraticheDaGestire (NumPratica) VALUES ('2010/77')";
    if (!sqlite) {
        ASSERT_EQ(visitFromAnotherWorkstation(program.receiptsDatabasePath(), program.receiptsPassword(), false, sql),
                  0);
        return;
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(program.receiptsDatabasePath()).constData(), &db), SQLITE_OK);
    sqlite3_busy_timeout(db, 5000);
    char* errore = nullptr;
    const int esito = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &errore);
    EXPECT_EQ(esito, SQLITE_OK) << (errore ? errore : "");
    sqlite3_free(errore);
    sqlite3_close(db);
}

bool DownloadKillFixture::commitDellAltraPostazionePresente() const {
    auto ricevute = program.openReceipts();
    const bool presente =
        !ricevute->openRecordset("SELECT * FROM PraticheDaGestire WHERE NumPratica = '2010/77'")->eof();
    ricevute->close();
    return presente;
}

void DownloadKillFixture::altraPostazioneDopoOgniUccisione(Figlio cosa) {
    dopoUnAvvio();
    const QList<QByteArray> bytePrima{file(program.localDatabasePath()), file(program.receiptsDatabasePath())};
    const QStringList percorsi{program.localDatabasePath(), program.receiptsDatabasePath()};
    const auto scriviBasiDati = [&](const QList<QByteArray>& byte) {
        for (qsizetype i = 0; i < percorsi.size(); ++i) {
            QFile::remove(percorsi[i] + "-journal");
            QFile f(percorsi[i]);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(f.write(byte[i]), byte[i].size());
        }
    };
    const auto comePrima = [&] {
        QFile::remove(FileRegistroCorsa());
        for (const QString& copia : copie()) QFile::remove(copia);
        QDir(program.folder() + "/BAD").removeRecursively();
        scriviBasiDati(bytePrima);
    };
    // Both databases at the run's end and before it, each with the other
    // workstation's commit.
    ASSERT_FALSE(scaricaInUnFiglio(std::nullopt, -1, cosa).ucciso);
    chiudiFinestre();
    commitDiUnAltraPostazione(false);
    const QString finitoConAltra = basiDati();
    comePrima();
    commitDiUnAltraPostazione(false);
    const QString primaConAltra = basiDati();
    const QString descrizione = DescrizioneCorsa(corsa()) + " per la pratica 2009/1234 ";
    QMap<QString, int> esiti;
    int uccisioni = 0;
    for (PuntoUccisione punto : tipiDiPasso()) {
        for (punto.numero = 1;; ++punto.numero) {
            std::ostringstream nome;
            nome << punto;
            SCOPED_TRACE(nome.str());
            comePrima();
            if (::testing::Test::HasFailure()) return;
            const FineFiglio fine = scaricaInUnFiglio(punto, -1, cosa);
            if (!fine.ucciso) break;
            const bool sqlite = ++uccisioni % 2 == 0;
            commitDiUnAltraPostazione(sqlite);
            const QString allUccisione = basiDati();
            const std::optional<RegistroCorsa> registro = registroSulDisco();
            const bool presente = QFileInfo::exists(FileRegistroCorsa());
            const std::size_t mostrati = dialogs.shown().size();
            // Both databases while the start's first box is up: after what
            // it put back, before anything else of the start.
            QString alBox;
            if (presente)
                dialogs.expectMessageContaining(descrizione).answerIfOffered(kl::Answer::Yes).andDo([&] {
                    alBox = basiDati();
                });
            restoDellAvvio();
            EXPECT_EQ(avvia(), Esito::MenuPrincipale);
            dialogs.verify();
            chiudiFinestre();
            const QString detto =
                presente && dialogs.shown().size() > mostrati ? dialogs.shown()[mostrati].text : QString();
            const bool domanda = presente && dialogs.shown().size() > mostrati &&
                                 dialogs.shown()[mostrati].buttons == kl::Buttons::YesNoCancel;
            EXPECT_FALSE(QFileInfo::exists(FileRegistroCorsa())) << "the record ended by the first start";
            EXPECT_TRUE(commitDellAltraPostazionePresente()) << "the other workstation's commit was put back over";
            const QString ora = basiDati();
            QString esito;
            if (!presente) {
                esito = allUccisione == primaConAltra ? "no record, before the run" : "no record, the run's end";
                EXPECT_TRUE(allUccisione == primaConAltra || allUccisione == finitoConAltra);
            } else if (domanda) {
                esito = "asked, kept as they were";
                EXPECT_TRUE(alBox == allUccisione) << "the databases as the kill left them";
                EXPECT_TRUE(detto.startsWith(descrizione + "non ")) << detto.toStdString();
            } else if (detto == terminataPrimaDellAvviso()) {
                esito = registro && registro->stato == StatoCorsa::Terminata
                            ? "the run's end told"
                            : "the run's end told, its last commit found in the files";
                EXPECT_TRUE(alBox == finitoConAltra) << "both databases as the run's end";
            } else {
                esito = registro && registro->stato == StatoCorsa::RicevuteRipristinate
                            ? "the local copy put back, the receipts one already back"
                            : "the local copy put back, the receipts database holding nothing of the run";
                EXPECT_TRUE(alBox == primaConAltra) << "both databases as before the run: " << detto.toStdString();
            }
            // Killed after the run's last commit: the pair is the run's end,
            // which the files prove (the realignment checks its amounts
            // after its commit, and may still undo it).
            if (presente && cosa == Figlio::Scarico && scarico_ != Scarico::RiallCIF &&
                allUccisione == finitoConAltra) {
                EXPECT_EQ(detto, terminataPrimaDellAvviso()) << "killed after the run's last commit";
            }
            ++esiti[esito];
            // The start after it tells nothing and changes nothing, and the
            // guarded runs may start.
            const std::size_t dopoIlPrimo = dialogs.shown().size();
            restoDellAvvio();
            EXPECT_EQ(avvia(), Esito::MenuPrincipale);
            dialogs.verify();
            chiudiFinestre();
            EXPECT_EQ(dialogs.shown().size(), dopoIlPrimo + boxDellAvvio()) << "the start after it tells nothing";
            EXPECT_TRUE(basiDati() == ora) << "the start after it changes nothing";
            EXPECT_FALSE(CorsaNonTerminataImpedisce()) << "a guarded run is still refused";
            EXPECT_EQ(residui(), QStringList()) << "what the killed writes left is gone";
            if (::testing::Test::HasFailure()) return;
        }
    }
    std::cout << "kills followed by another workstation's commit: " << uccisioni << "\n";
    for (auto it = esiti.cbegin(); it != esiti.cend(); ++it)
        std::cout << "  " << it.key().toStdString() << ": " << it.value() << "\n";
}

// The closing declaration's download.
class InterruptedDownloadTest : public DownloadKillFixture {
protected:
    InterruptedDownloadTest() : DownloadKillFixture(Scarico::DPS99) {}
};

class InterruptedDownloadAtTest : public InterruptedDownloadTest,
                                  public ::testing::WithParamInterface<PuntoUccisione> {};

TEST_P(InterruptedDownloadAtTest, TheStartPutsBothDatabasesBackAsBefore) { uccisoAlPunto(GetParam()); }

std::string nomePunto(const ::testing::TestParamInfo<PuntoUccisione>& info) {
    return std::string(info.param.base) + "_commit" + std::to_string(info.param.numero);
}

// The first change of the receipts database; the first of the local one,
// with the receipts database reloaded and committed; the local reload half
// way; its last commit.
INSTANTIATE_TEST_SUITE_P(Points, InterruptedDownloadAtTest,
                         ::testing::Values(PuntoUccisione{Passo::PrimaDelCommit, "VX7310", 1},
                                           PuntoUccisione{Passo::PrimaDelCommit, "KL5500", 1},
                                           PuntoUccisione{Passo::PrimaDelCommit, "KL5500", 3},
                                           PuntoUccisione{Passo::PrimaDelCommit, "KL5500", 6}),
                         nomePunto);

// The transmitted consuntivo's re-download: each database in one
// transaction.
class InterruptedRedownloadTest : public DownloadKillFixture {
protected:
    InterruptedRedownloadTest() : DownloadKillFixture(Scarico::R140) {}
};

class InterruptedRedownloadAtTest : public InterruptedRedownloadTest,
                                    public ::testing::WithParamInterface<PuntoUccisione> {};

TEST_P(InterruptedRedownloadAtTest, TheStartPutsBothDatabasesBackAsBefore) { uccisoAlPunto(GetParam()); }

// The receipts database's commit; the local one's, with the receipts
// database reloaded.
INSTANTIATE_TEST_SUITE_P(Points, InterruptedRedownloadAtTest,
                         ::testing::Values(PuntoUccisione{Passo::PrimaDelCommit, "VX7310", 1},
                                           PuntoUccisione{Passo::PrimaDelCommit, "KL5500", 1}),
                         nomePunto);

// A start that cannot put the receipts database back (another workstation
// holds it) says so with the copies and ends the program before anything
// is put back or opened; the record stays, and the next start, once the
// file is free, puts both back.
TEST_F(InterruptedDownloadTest, AStartThatCannotPutACopyBackEndsTheProgramAndTriesAgainNextTime) {
    const QString prima = basiDati();
    ASSERT_TRUE(scaricaInUnFiglio(PuntoUccisione{Passo::PrimaDelCommit, "KL5500", 1}).ucciso);
    const QByteArray registro = file(FileRegistroCorsa());
    const QByteArray locale = file(program.localDatabasePath());
    const QByteArray ricevute = file(program.receiptsDatabasePath());
    {
        OtherWorkstation altra(program.receiptsDatabasePath(), program.receiptsPassword());
        dialogs
            .expectMessageContaining(
                "Lo scarico dei dati della DPS di chiusura per la pratica 2009/1234 non è "
                "terminato.\r\nIl ripristino delle basi dati dalle copie non è riuscito:\r\n" +
                program.receiptsDatabasePath() + ": ")
            .withTitle("Ripristino basi dati")
            .withIcon(kl::Icon::Critical);
        EXPECT_EQ(avvia(), Esito::Terminato);
        dialogs.verify();
        EXPECT_TRUE(dialogs.shown().back().text.endsWith(
            "Il programma verrà chiuso: il ripristino verrà ritentato al prossimo avvio. Se la base dati è in uso su "
            "un'altra postazione, chiudere lì KL5500 e VX7310 prima di riavviare il programma.\r\nSe il problema "
            "persiste contattare l'assistenza tecnica riportando questo messaggio."));
    }
    EXPECT_EQ(file(FileRegistroCorsa()), registro);
    EXPECT_EQ(file(program.localDatabasePath()), locale);
    EXPECT_EQ(file(program.receiptsDatabasePath()), ricevute);
    chiudiFinestre();
    avviatoDopoLUccisione(prima);
}

// The question of a start that cannot tell from the files which pair to
// keep, after its reasons: what the databases may hold, where the copies
// still there (`presenti`) are, and what each answer keeps and loses; with
// `ripristinabili` (both copies whole) No puts both back and Annulla waits.
QString comeProcedere(const QStringList& presenti, bool ripristinabili) {
    QString testo = "\r\nLe basi dati possono contenere solo una parte dei dati dell'operazione.";
    if (!presenti.isEmpty())
        testo += QString(ripristinabili ? "\r\nLe copie di backup, che contengono le basi dati come erano prima "
                                          "dell'operazione, sono contenute nei seguenti file."
                                        : "\r\nLe copie di backup sono contenute nei seguenti file.") +
                 "\r\n" + presenti.join("\r\n");
    testo +=
        "\r\nScegliere Sì per lasciare le basi dati come sono ora: le modifiche fatte dopo l'interruzione sono "
        "conservate, i dati dell'operazione restano come sono e le copie di backup restano nei file indicati. Non "
        "ripetere lo scarico: i giustificativi già aggiunti dall'operazione interrotta verrebbero aggiunti una "
        "seconda volta. Contattare l'assistenza tecnica riportando questo messaggio.";
    if (ripristinabili)
        return testo +
               "\r\nScegliere No per ripristinare entrambe le basi dati dalle copie: tornano come erano prima "
               "dell'operazione e le modifiche fatte alla base dati di VX7310 dopo l'interruzione vanno perse. La base "
               "dati di VX7310 come è ora verrà conservata nella cartella\r\n" +
               kl::programFolder() +
               "/BAD\r\nScegliere Annulla per non modificare nulla ora: la scelta verrà proposta di nuovo al prossimo "
               "avvio e fino ad allora nessuna operazione che modifica le basi dati con copie di backup potrà essere "
               "eseguita.";
    return testo +
           "\r\nScegliere No per non modificare nulla ora: la scelta verrà proposta di nuovo al prossimo avvio (ad "
           "esempio dopo aver rimesso al suo posto una copia mancante) e fino ad allora nessuna operazione che "
           "modifica le basi dati con copie di backup potrà essere eseguita.";
}

// A copy that can never be put back - damaged, cut short, or a database of
// the other kind under its name - leaves both files exactly as the run left
// them (never one put back and the other not), and the user reads which
// copy, where the copies are and what each answer keeps: No leaves the
// record and the copies for the next start, Sì keeps the databases as they
// are and ends the record, and the guarded runs may start again.
TEST_F(InterruptedDownloadTest, ACopyThatCannotBeUsedLeavesBothFilesAsTheRunLeftThem) {
    ASSERT_TRUE(scaricaInUnFiglio(PuntoUccisione{Passo::PrimaDelCommit, "KL5500", 1}).ucciso);
    const std::optional<RegistroCorsa> registro = registroSulDisco();
    ASSERT_TRUE(registro);
    const QByteArray testoRegistro = file(FileRegistroCorsa());
    const QByteArray copiaKL = file(registro->copiaKL5500);
    const QByteArray copiaVX = file(registro->copiaVX7310);
    const auto scrivi = [](const QString& percorso, const QByteArray& byte) {
        QFile f(percorso);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(byte);
    };
    QByteArray paginaRovinata = copiaVX;
    paginaRovinata.replace(2 * 4096, 4096, QByteArray(4096, '\x5a'));
    struct Caso {
        const char* nome;
        QString copia;
        QByteArray byte;
        QString perche;
    };
    const QString nonTerminato =
        "Lo scarico dei dati della DPS di chiusura per la pratica 2009/1234 non è "
        "terminato, ma le basi dati non possono essere ripristinate dalle copie: la copia ";
    const QList<Caso> casi = {
        {"the local copy cut short", registro->copiaKL5500, copiaKL.chopped(100),
         registro->copiaKL5500 + " non è utilizzabile (3049 - "},
        {"a page of the receipts copy overwritten", registro->copiaVX7310, paginaRovinata,
         registro->copiaVX7310 + " non è utilizzabile (3049 - "},
        {"a receipts database under the local copy's name", registro->copiaKL5500, copiaVX,
         registro->copiaKL5500 + " non è una copia della base dati locale."},
        {"a local database under the receipts copy's name", registro->copiaVX7310, copiaKL,
         registro->copiaVX7310 + " non è una copia della base dati di VX7310."},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        scrivi(caso.copia, caso.byte);
        const QList<QByteArray> prima{file(program.localDatabasePath()), file(program.receiptsDatabasePath())};
        const std::size_t mostrati = dialogs.shown().size();
        QList<QByteArray> alMessaggio;
        dialogs.expectMessageContaining(nonTerminato + caso.perche)
            .withTitle("Ripristino basi dati")
            .withIcon(kl::Icon::Question)
            .withButtons(kl::Buttons::YesNo)
            .answer(kl::Answer::No)
            .andDo([&] {
                alMessaggio = {file(program.localDatabasePath()), file(program.receiptsDatabasePath())};
            });
        restoDellAvvio();
        EXPECT_EQ(avvia(), Esito::MenuPrincipale);
        dialogs.verify();
        EXPECT_TRUE(alMessaggio == prima) << "both files as the run left them, byte for byte";
        const QString testo = dialogs.shown().size() > mostrati ? dialogs.shown()[mostrati].text : QString();
        EXPECT_TRUE(testo.endsWith(".\r\nLe basi dati non sono state modificate." +
                                   comeProcedere({registro->copiaVX7310, registro->copiaKL5500}, false)))
            << testo.toStdString();
        EXPECT_EQ(file(FileRegistroCorsa()), testoRegistro);
        chiudiFinestre();
        if (g_dbKL5500 && g_dbKL5500->isOpen()) g_dbKL5500->close();
        ChiudiConnessioneVX7310();
        scrivi(registro->copiaKL5500, copiaKL);
        scrivi(registro->copiaVX7310, copiaVX);
    }
    SCOPED_TRACE("answered Sì");
    scrivi(registro->copiaKL5500, copiaKL.chopped(100));
    const QList<QByteArray> prima{file(program.localDatabasePath()), file(program.receiptsDatabasePath())};
    dialogs.expectMessageContaining(nonTerminato).answer(kl::Answer::Yes);
    restoDellAvvio();
    EXPECT_EQ(avvia(), Esito::MenuPrincipale);
    dialogs.verify();
    chiudiFinestre();
    EXPECT_FALSE(QFileInfo::exists(FileRegistroCorsa()));
    EXPECT_TRUE(QFileInfo::exists(registro->copiaKL5500) && QFileInfo::exists(registro->copiaVX7310))
        << "the copies stay where the box named them";
    if (g_dbKL5500 && g_dbKL5500->isOpen()) g_dbKL5500->close();
    EXPECT_TRUE((QList<QByteArray>{file(program.localDatabasePath()), file(program.receiptsDatabasePath())}) == prima)
        << "both files as the run left them";
    EXPECT_FALSE(CorsaNonTerminataImpedisce());
}

// Once the run's process is gone other workstations may open the receipts
// database and commit after the run's own commits: the files cannot tell
// which pair to keep, so the start asks, saying what each answer keeps and
// loses. Annulla changes nothing and asks again at the next start; No puts
// both copies back, the receipts database with the other workstation's
// commit kept in BAD and named; Sì keeps both databases as they are. Either
// of these ends the record, and the guarded runs may start again.
TEST_F(InterruptedDownloadTest, AnotherWorkstationsCommitAfterTheRunsOwnIsKeptOrPutAsideAsTheUserChooses) {
    const QString primaDelloScarico = basiDati();
    for (const kl::Answer risposta : {kl::Answer::Cancel, kl::Answer::No, kl::Answer::Yes}) {
        SCOPED_TRACE(int(risposta));
        // No is the answer at the start after Annulla, on the same files.
        const bool uccisione = risposta != kl::Answer::No;
        if (uccisione) {
            for (const QString& copia : copie()) QFile::remove(copia);
            QDir(program.folder() + "/BAD").removeRecursively();
            ASSERT_TRUE(scaricaInUnFiglio(PuntoUccisione{Passo::PrimaDelCommit, "KL5500", 1}).ucciso);
        }
        const std::optional<RegistroCorsa> registro = registroSulDisco();
        ASSERT_TRUE(registro);
        if (uccisione) {
            auto altra = program.openReceipts();
            altra->execute("INSERT INTO PraticheDaGestire (NumPratica) VALUES ('2010/77')", kl::FailOnError);
            altra->close();
        }
        const QByteArray testoRegistro = file(FileRegistroCorsa());
        const QList<QByteArray> prima{file(program.localDatabasePath()), file(program.receiptsDatabasePath()),
                                      file(registro->copiaKL5500), file(registro->copiaVX7310)};
        QList<QByteArray> alMessaggio;
        dialogs
            .expectMessage(
                "Lo scarico dei dati della DPS di chiusura per la pratica 2009/1234 non è terminato, ma la "
                "base dati di VX7310\r\n" +
                program.receiptsDatabasePath() +
                "\r\nè stata modificata dopo l'interruzione, probabilmente da un'altra postazione, dopo le "
                "modifiche dell'operazione: le basi dati non sono state ripristinate dalle copie senza chiedere, per "
                "non perdere quelle modifiche." +
                comeProcedere({registro->copiaVX7310, registro->copiaKL5500}, true))
            .withTitle("Ripristino basi dati")
            .withIcon(kl::Icon::Question)
            .withButtons(kl::Buttons::YesNoCancel)
            .withDefault(kl::DefaultButton::Third)
            .answer(risposta)
            .andDo([&] {
                alMessaggio = {file(program.localDatabasePath()), file(program.receiptsDatabasePath()),
                               file(registro->copiaKL5500), file(registro->copiaVX7310)};
            });
        QString dopoIlRipristino;
        if (risposta == kl::Answer::No)
            dialogs
                .expectMessageContaining(
                    "Lo scarico dei dati della DPS di chiusura per la pratica 2009/1234 non è terminato: le basi "
                    "dati sono state ripristinate dalle copie\r\n" +
                    registro->copiaVX7310 + "\r\n" + registro->copiaKL5500 +
                    "\r\nLa base dati di VX7310 trovata all'avvio, con le modifiche fatte dopo l'interruzione, è "
                    "stata conservata nel file\r\n" +
                    program.folder() + "/BAD/TenutaDoc_")
                .withIcon(kl::Icon::Information)
                .andDo([&] { dopoIlRipristino = basiDati(); });
        restoDellAvvio();
        EXPECT_EQ(avvia(), Esito::MenuPrincipale);
        dialogs.verify();
        chiudiFinestre();
        EXPECT_TRUE(alMessaggio == prima) << "nothing put back before the user's choice";
        EXPECT_EQ(QFileInfo::exists(FileRegistroCorsa()), risposta == kl::Answer::Cancel);
        if (risposta == kl::Answer::Cancel) {
            EXPECT_EQ(file(FileRegistroCorsa()), testoRegistro);
        }
        const QStringList accantonate = QDir(program.folder() + "/BAD").entryList({"TenutaDoc_*.bad"}, QDir::Files);
        if (risposta == kl::Answer::No) {
            EXPECT_TRUE(dopoIlRipristino == primaDelloScarico) << "both databases as before the download";
            ASSERT_EQ(accantonate.size(), 1);
            EXPECT_TRUE(std::any_of(dialogs.shown().begin(), dialogs.shown().end(), [&](const auto& box) {
                return box.text.contains("conservata nel file\r\n" + program.folder() + "/BAD/" + accantonate[0] +
                                         "\r\n");
            })) << "the file set aside named";
            auto accantonata = kl::Database::open(program.folder() + "/BAD/" + accantonate[0],
                                                  kl::OpenOptions{.password = program.receiptsPassword()});
            EXPECT_FALSE(
                accantonata->openRecordset("SELECT * FROM PraticheDaGestire WHERE NumPratica = '2010/77'")->eof())
                << "the other workstation's commit kept in the file set aside";
            accantonata->close();
        } else {
            EXPECT_TRUE(accantonate.isEmpty());
            EXPECT_TRUE(commitDellAltraPostazionePresente());
            EXPECT_TRUE(file(program.receiptsDatabasePath()) != file(registro->copiaVX7310))
                << "the receipts copy put back";
            EXPECT_TRUE(file(registro->copiaKL5500) == prima[2] && file(registro->copiaVX7310) == prima[3])
                << "the copies kept";
        }
        if (risposta != kl::Answer::Cancel) {
            EXPECT_FALSE(CorsaNonTerminataImpedisce());
        }
        if (::testing::Test::HasFailure()) return;
    }
}

// A copy removed by hand cannot be put back: the start names it, and the
// user keeps the databases as they are (the record ends, the copy still
// there is kept) or leaves the choice to a later start, which asks again.
TEST_F(InterruptedDownloadTest, ACopyRemovedByHandIsNamedAndTheUserKeepsTheDatabasesOrWaits) {
    ASSERT_TRUE(scaricaInUnFiglio(PuntoUccisione{Passo::PrimaDelCommit, "KL5500", 1}).ucciso);
    const std::optional<RegistroCorsa> registro = registroSulDisco();
    ASSERT_TRUE(registro);
    ASSERT_TRUE(QFile::remove(registro->copiaVX7310));
    const QByteArray testoRegistro = file(FileRegistroCorsa());
    for (const kl::Answer risposta : {kl::Answer::No, kl::Answer::Yes}) {
        SCOPED_TRACE(int(risposta));
        const QList<QByteArray> prima{file(program.localDatabasePath()), file(program.receiptsDatabasePath())};
        QList<QByteArray> alMessaggio;
        dialogs
            .expectMessage(
                "Lo scarico dei dati della DPS di chiusura per la pratica 2009/1234 non è terminato, ma "
                "le basi dati non possono essere ripristinate dalle copie: non è stato trovato il "
                "file\r\n" +
                registro->copiaVX7310 + "\r\nLe basi dati non sono state modificate." +
                comeProcedere({registro->copiaKL5500}, false))
            .withTitle("Ripristino basi dati")
            .withIcon(kl::Icon::Question)
            .withButtons(kl::Buttons::YesNo)
            .withDefault(kl::DefaultButton::Second)
            .answer(risposta)
            .andDo([&] {
                alMessaggio = {file(program.localDatabasePath()), file(program.receiptsDatabasePath())};
            });
        restoDellAvvio();
        EXPECT_EQ(avvia(), Esito::MenuPrincipale);
        dialogs.verify();
        chiudiFinestre();
        EXPECT_TRUE(alMessaggio == prima) << "both files as the run left them";
        EXPECT_EQ(QFileInfo::exists(FileRegistroCorsa()), risposta == kl::Answer::No);
        if (risposta == kl::Answer::No) {
            EXPECT_EQ(file(FileRegistroCorsa()), testoRegistro);
        }
    }
    EXPECT_TRUE(QFileInfo::exists(registro->copiaKL5500)) << "the copy still there is kept";
    EXPECT_FALSE(CorsaNonTerminataImpedisce());
}

// Another workstation that commits between the start's look at the receipts
// database and the restore of its copy would have its commit put back over
// while the box says both files are back: the file is held from before it
// is looked at until the copy is back, so the commit is refused (3045), or
// it came first and the start sees it and keeps the copies out.
TEST_F(InterruptedDownloadTest, ACommitBetweenTheStartsCheckAndItsRestoreIsRefusedOrSeen) {
    const QString prima = basiDati();
    ASSERT_TRUE(scaricaInUnFiglio(PuntoUccisione{Passo::DopoIlCommit, "VX7310", 1}).ucciso);
    ASSERT_TRUE(registroSulDisco());
    const VisitAsReplacementBegins altra(program.receiptsDatabasePath(), program.receiptsDatabasePath(),
                                         program.receiptsPassword(),
                                         "INSERT INTO PraticheDaGestire (NumPratica) VALUES ('2010/77')");
    QString dopoIlRipristino;
    dialogs.expectMessageContaining("non è terminato: le basi dati sono state ripristinate dalle copie").andDo([&] {
        dopoIlRipristino = basiDati();
    });
    restoDellAvvio();
    EXPECT_EQ(avvia(), Esito::MenuPrincipale);
    dialogs.verify();
    ASSERT_TRUE(altra.outcome().has_value()) << "the other workstation never tried";
    const int esito = *altra.outcome();
    EXPECT_EQ(esito, kl::dberr::FileInUse) << "the other workstation's commit went in while the copy was put back";
    auto dopo = program.openReceipts();
    const bool presente = !dopo->openRecordset("SELECT * FROM PraticheDaGestire WHERE NumPratica = '2010/77'")->eof();
    dopo->close();
    EXPECT_EQ(presente, esito == 0) << "a commit that went in is never put back over";
    if (esito != 0) {
        EXPECT_TRUE(dopoIlRipristino == prima) << "both databases as before the download";
    }
}

// A live receipts database that SQLite cannot read after a kill (cut to
// nothing, its first page overwritten) cannot hold another workstation's
// commit: it is kept in BAD, named in the box, and both copies are put back.
TEST_F(InterruptedDownloadTest, AnUnreadableLiveReceiptsDatabaseIsSetAsideAndBothCopiesPutBack) {
    const QString prima = dopoUnAvvio();
    const auto rovina = [](QByteArray byte, int caso) {
        return caso == 0 ? QByteArray() : byte.replace(0, 4096, QByteArray(4096, '\x5a'));
    };
    for (const int caso : {0, 1}) {
        SCOPED_TRACE(caso == 0 ? "cut to nothing" : "its first page overwritten");
        ASSERT_TRUE(scaricaInUnFiglio(PuntoUccisione{Passo::DopoIlCommit, "VX7310", 1}).ucciso);
        const std::optional<RegistroCorsa> registro = registroSulDisco();
        ASSERT_TRUE(registro);
        const QByteArray rovinata = rovina(file(program.receiptsDatabasePath()), caso);
        {
            QFile f(program.receiptsDatabasePath());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(rovinata);
        }
        QString dopoIlRipristino;
        const std::size_t mostrati = dialogs.shown().size();
        dialogs
            .expectMessageContaining(
                "Lo scarico dei dati della DPS di chiusura per la pratica 2009/1234 non è "
                "terminato: le basi dati sono state ripristinate dalle copie\r\n" +
                registro->copiaVX7310 + "\r\n" + registro->copiaKL5500 +
                "\r\nLa base dati di VX7310 trovata all'avvio non era leggibile: è stata "
                "conservata nel file\r\n")
            .withTitle("Ripristino basi dati")
            .withIcon(kl::Icon::Information)
            .andDo([&] { dopoIlRipristino = basiDati(); });
        restoDellAvvio();
        EXPECT_EQ(avvia(), Esito::MenuPrincipale);
        dialogs.verify();
        EXPECT_TRUE(dopoIlRipristino == prima) << "both databases as before the download";
        const QStringList scartati = QDir(program.folder() + "/BAD").entryList({"TenutaDoc_*.bad"}, QDir::Files);
        ASSERT_EQ(scartati.size(), 1);
        const QString accantonata = program.folder() + "/BAD/" + scartati.front();
        ASSERT_GT(dialogs.shown().size(), mostrati);
        EXPECT_TRUE(dialogs.shown()[mostrati].text.endsWith(
            "non era leggibile: è stata conservata nel file\r\n" + accantonata +
            "\r\nPer acquisire i dati della DPS di chiusura ripetere lo scarico."))
            << dialogs.shown()[mostrati].text.toStdString();
        EXPECT_EQ(file(accantonata), rovinata);
        EXPECT_FALSE(QFileInfo::exists(FileRegistroCorsa()));
        chiudiFinestre();
        QFile::remove(accantonata);
    }
}

// The previous build's record (nine lines, no counter) is told as what it
// is: which download did not end for which dossier, both copies, and what
// each answer keeps and loses; answered Annulla, the files are kept as the
// run left them, unless the receipts database is still its copy: then
// nothing of anybody can be lost, and both are put back.
TEST_F(InterruptedDownloadTest, ThePreviousBuildsRecordIsToldWithItsRunDossierAndCopies) {
    const auto versioneUno = [](const RegistroCorsa& r) {
        return ("KL5500 operazione in corso\nversione=1\noperazione=acqDPS99\npratica=2009/1234\nkl5500=" + r.kl5500 +
                "\ncopiaKL5500=" + r.copiaKL5500 + "\nvx7310=" + r.vx7310 + "\ncopiaVX7310=" + r.copiaVX7310 +
                "\nfine\n")
            .toUtf8();
    };
    const auto scriviRegistro = [](const QByteArray& testo) {
        QFile f(FileRegistroCorsa());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(testo);
    };
    const QString prima = dopoUnAvvio();
    {
        SCOPED_TRACE("the receipts database reloaded");
        ASSERT_TRUE(scaricaInUnFiglio(PuntoUccisione{Passo::PrimaDelCommit, "KL5500", 1}).ucciso);
        const std::optional<RegistroCorsa> registro = registroSulDisco();
        ASSERT_TRUE(registro);
        const QByteArray testo = versioneUno(*registro);
        scriviRegistro(testo);
        const QList<QByteArray> prima{file(program.localDatabasePath()), file(program.receiptsDatabasePath())};
        QList<QByteArray> alMessaggio;
        dialogs
            .expectMessage(
                "Lo scarico dei dati della DPS di chiusura per la pratica 2009/1234 non è terminato, ma il "
                "file\r\n" +
                FileRegistroCorsa() +
                "\r\nè stato scritto da una versione precedente del programma, che non vi annotava lo "
                "stato della base dati di VX7310\r\n" +
                program.receiptsDatabasePath() +
                "\r\ndopo l'ultima modifica dell'operazione: non è possibile stabilire se altre postazioni "
                "l'hanno modificata dopo l'interruzione.\r\nLe basi dati non sono state modificate." +
                comeProcedere({registro->copiaVX7310, registro->copiaKL5500}, true))
            .withTitle("Ripristino basi dati")
            .withIcon(kl::Icon::Question)
            .withButtons(kl::Buttons::YesNoCancel)
            .answer(kl::Answer::Cancel)
            .andDo([&] {
                alMessaggio = {file(program.localDatabasePath()), file(program.receiptsDatabasePath())};
            });
        restoDellAvvio();
        EXPECT_EQ(avvia(), Esito::MenuPrincipale);
        dialogs.verify();
        EXPECT_TRUE(alMessaggio == prima) << "both files as the run left them";
        EXPECT_EQ(file(FileRegistroCorsa()), testo);
        chiudiFinestre();
        QFile::remove(FileRegistroCorsa());
    }
    {
        SCOPED_TRACE("the receipts database put back by the previous build's restore");
        // Back to before the download first.
        rimettiComePrima(prima);
        ASSERT_TRUE(scaricaInUnFiglio(PuntoUccisione{Passo::PrimaDelCommit, "KL5500", 1}).ucciso);
        const std::optional<RegistroCorsa> registro = registroSulDisco();
        ASSERT_TRUE(registro);
        scriviRegistro(versioneUno(*registro));
        // That restore's first step, as it put the receipts copy back.
        ASSERT_TRUE(QFile::remove(program.receiptsDatabasePath()));
        ASSERT_TRUE(QFile::copy(registro->copiaVX7310, program.receiptsDatabasePath()));
        avviatoDopoLUccisione(prima);
    }
}

// A start that puts the receipts database back but cannot put the local one
// back says which of the two is back; the next start, once the local file
// is free, puts both back.
TEST_F(InterruptedDownloadTest, AStartThatPutsOnlyTheReceiptsCopyBackSaysWhichFileIsBack) {
    const QString prima = basiDati();
    ASSERT_TRUE(scaricaInUnFiglio(PuntoUccisione{Passo::PrimaDelCommit, "KL5500", 1}).ucciso);
    const std::optional<RegistroCorsa> registro = registroSulDisco();
    ASSERT_TRUE(registro);
    {
        OtherWorkstation altra(program.localDatabasePath(), program.localPassword());
        dialogs
            .expectMessageContaining("Il ripristino delle basi dati dalle copie non è riuscito:\r\n" +
                                     program.localDatabasePath() + ": ")
            .withTitle("Ripristino basi dati")
            .withIcon(kl::Icon::Critical);
        EXPECT_EQ(avvia(), Esito::Terminato);
        dialogs.verify();
        EXPECT_TRUE(dialogs.shown().back().text.contains(
            "\r\nLa base dati di VX7310 " + program.receiptsDatabasePath() +
            " è stata ripristinata dalla copia; la base dati locale " + program.localDatabasePath() +
            " no.\r\nLe copie di backup sono contenute nei seguenti file.\r\n"))
            << dialogs.shown().back().text.toStdString();
    }
    EXPECT_EQ(file(program.receiptsDatabasePath()), file(registro->copiaVX7310));
    chiudiFinestre();
    avviatoDopoLUccisione(prima);
}

// A disk with no room for the check of the copies: the copies are sound, so
// the box says the disk is full and to free space before starting again;
// the program ends with both files and the record kept, and the start
// after that puts both back.
TEST_F(InterruptedDownloadTest, AFullDiskAtTheStartIsToldAsSuchAndTheNextStartRestores) {
    const QString prima = basiDati();
    ASSERT_TRUE(scaricaInUnFiglio(PuntoUccisione{Passo::PrimaDelCommit, "KL5500", 1}).ucciso);
    const std::optional<RegistroCorsa> registro = registroSulDisco();
    ASSERT_TRUE(registro);
    const QList<QByteArray> lasciati{file(FileRegistroCorsa()), file(program.localDatabasePath()),
                                     file(program.receiptsDatabasePath())};
    dialogs
        .expectMessage(
            "Lo scarico dei dati della DPS di chiusura per la pratica 2009/1234 non è terminato.\r\nIl "
            "ripristino delle basi dati dalle copie non è riuscito:\r\n" +
            registro->copiaVX7310 +
            ": 3026 - Spazio su disco insufficiente.\r\nLe copie di backup sono "
            "contenute nei seguenti file.\r\n" +
            registro->copiaVX7310 + "\r\n" + registro->copiaKL5500 +
            "\r\nIl programma verrà chiuso: il ripristino verrà ritentato al prossimo avvio. Le copie non "
            "sono state modificate: liberare spazio sul disco che contiene le basi dati prima di riavviare "
            "il programma.\r\nSe il problema persiste contattare l'assistenza tecnica riportando questo "
            "messaggio.")
        .withTitle("Ripristino basi dati")
        .withIcon(kl::Icon::Critical);
    {
        // Files of this process may grow to a quarter of the copy only.
        rlimit salvato{};
        getrlimit(RLIMIT_FSIZE, &salvato);
        const auto segnale = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limite = salvato;
        limite.rlim_cur = rlim_t(QFileInfo(registro->copiaVX7310).size() / 4);
        setrlimit(RLIMIT_FSIZE, &limite);
        const Esito esito = avvia();
        setrlimit(RLIMIT_FSIZE, &salvato);
        std::signal(SIGXFSZ, segnale);
        EXPECT_EQ(esito, Esito::Terminato);
    }
    dialogs.verify();
    EXPECT_TRUE((QList<QByteArray>{file(FileRegistroCorsa()), file(program.localDatabasePath()),
                                   file(program.receiptsDatabasePath())}) == lasciati)
        << "the record and both files kept";
    chiudiFinestre();
    avviatoDopoLUccisione(prima);
}

// The folder of a start killed while it checked the copies is removed by the
// next start.
TEST_F(InterruptedDownloadTest, TheNextStartRemovesTheCheckFolderOfAKilledStart) {
    // The trial copies of a killed start, and the whole copy of a backup
    // killed before its archive was made.
    const QStringList lasciate{program.folder() + "/KL5500-VerificaCopie-Ab12Cd",
                               program.folder() + "/KL5500-Salvataggio-Ab12Cd"};
    for (const QString& lasciata : lasciate) {
        ASSERT_TRUE(QDir().mkpath(lasciata));
        ASSERT_TRUE(QFile::copy(program.receiptsDatabasePath(), lasciata + "/prova.mdb"));
    }
    ChiudiConnessioneVX7310();
    g_dbKL5500->close();
    restoDellAvvio();
    EXPECT_EQ(avvia(), Esito::MenuPrincipale);
    dialogs.verify();
    for (const QString& lasciata : lasciate) EXPECT_FALSE(QFileInfo::exists(lasciata)) << lasciata.toStdString();
}

// A crash while the start's box says both files are back: the record is
// still there, so the next start puts them back again and says so.
TEST_F(InterruptedDownloadTest, ACrashWhileTheRestoreIsToldTellsItAgainAtTheNextStart) {
    struct Caduta {};
    const QString prima = basiDati();
    ASSERT_TRUE(scaricaInUnFiglio(PuntoUccisione{Passo::PrimaDelCommit, "KL5500", 1}).ucciso);
    dialogs.expectMessageContaining("non è terminato: le basi dati sono state ripristinate dalle copie").andDo([] {
        throw Caduta{};
    });
    EXPECT_THROW(RipristinaCorsaNonTerminata(), Caduta);
    dialogs.verify();
    chiudiFinestre();
    avviatoDopoLUccisione(prima);
}

// The download that is not killed: the start's first step finds no record,
// tells nothing and leaves both databases as the download left them.
// Every file under `cartella` with its bytes.
QMap<QString, QByteArray> fileSotto(const QString& cartella) {
    QMap<QString, QByteArray> tutti;
    QDirIterator voci(cartella, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (voci.hasNext()) {
        const QString percorso = voci.next();
        QFile f(percorso);
        tutti.insert(percorso, f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<illeggibile>"));
    }
    return tutti;
}

// A second start of the program in the folder while the first one is in
// the middle of a download (a double click on the icon): it says that the
// program already runs there and ends, having changed nothing; once the
// first one is gone (killed there), the next start puts both databases back
// as usual.
TEST_F(InterruptedDownloadTest, ASecondStartWhileARunIsUnderWayTellsTheProgramRunsAndChangesNothing) {
    const QString prima = dopoUnAvvio();
    fermaAlPunto = true;
    scaricaInUnFiglio(PuntoUccisione{Passo::DopoIlCommit, "VX7310", 1});
    fermaAlPunto = false;
    ASSERT_GT(fermato, 0) << "the child ran past its point";
    // However the test ends, the stopped child goes.
    const auto uccidi = [this] {
        if (fermato <= 0) return;
        ::kill(fermato, SIGKILL);
        ::waitpid(fermato, nullptr, 0);
        fermato = 0;
    };
    const auto allaFine = qScopeGuard(uccidi);
    ASSERT_TRUE(QFileInfo::exists(FileRegistroCorsa())) << "the run is under way";
    const QMap<QString, QByteArray> cartella = fileSotto(program.folder());
    dialogs
        .expectMessage("Il programma è già in esecuzione nella cartella\r\n" +
                       QDir::toNativeSeparators(program.folder()) +
                       "\r\nNon è possibile avviarlo una seconda volta nella stessa cartella: utilizzare il programma "
                       "già aperto, o attendere che venga chiuso prima di avviarlo di nuovo.\r\nIl programma verrà "
                       "chiuso.")
        .withTitle("KL5500 già in esecuzione")
        .withIcon(kl::Icon::Exclamation);
    EXPECT_EQ(avvia(), Esito::Terminato);
    dialogs.verify();
    EXPECT_TRUE(fileSotto(program.folder()) == cartella) << "the second start changed nothing";
    uccidi();
    avviatoDopoLUccisione(prima);
}

// A download killed after each of its renames: those that move the files of
// a reply out of the folder it unpacks them into leave that folder (the
// control file's reply before the copies, the data's after them), and the
// next start removes it, as it puts both databases back or finds nothing to
// put back. The files of each reply are then none or all as the reply gives
// them, byte for byte (in the program folder or filed): a reply's moves cut
// short are undone. A download that ended has written them all.
TEST_F(InterruptedDownloadTest, ADownloadKilledWhileItUnpacksItsReplyLeavesNoFolderAfterTheNextStart) {
    const QString prima = dopoUnAvvio();
    const QList<ContainerFile> controllo = controlloChiusura(), dati = closingDownloadFiles();
    senzaFileScaricati();
    ASSERT_FALSE(scaricaInUnFiglio(std::nullopt).ucciso);
    ASSERT_EQ(dove(dati), scritti(dati));
    const QString finito = basiDati();
    rimettiComePrima(prima);
    int lasciate = 0;
    int misti = 0;  // kills that left a reply's files part there, part not
    for (PuntoUccisione punto{Passo::DopoLaRinomina, "", 1};; ++punto.numero) {
        std::ostringstream nome;
        nome << punto;
        SCOPED_TRACE(nome.str());
        senzaFileScaricati();
        const FineFiglio fine = scaricaInUnFiglio(punto);
        if (!fine.ucciso) break;
        const bool lasciata = !cartelleDegliScarichi().isEmpty();
        if (lasciata) ++lasciate;
        for (const QList<ContainerFile>& risposta : {controllo, dati})
            if (dove(risposta) != nessuno(risposta) && dove(risposta) != scritti(risposta)) ++misti;
        const bool allaFine = dueAvviiDopoLUccisione(prima, finito);
        for (const QList<ContainerFile>& risposta : {controllo, dati}) {
            const QStringList ora = dove(risposta);
            EXPECT_TRUE(ora == nessuno(risposta) || ora == scritti(risposta)) << ora.join(' ').toStdString();
        }
        if (allaFine) {
            EXPECT_EQ(dove(dati), scritti(dati)) << "the files of the data loaded";
            rimettiComePrima(prima);
        }
        if (::testing::Test::HasFailure()) break;
    }
    EXPECT_GT(lasciate, 0) << "no kill while the reply was unpacked";
    EXPECT_GT(misti, 0) << "no kill in the middle of a reply's moves";
    std::cout << lasciate << " kills while the reply was unpacked, " << misti << " in the middle of its moves\n";
}

TEST_F(InterruptedDownloadTest, ADownloadThatEndsIsKeptAtTheNextStart) {
    const QString prima = basiDati();
    const FineFiglio fine = scaricaInUnFiglio(std::nullopt);
    ASSERT_FALSE(fine.ucciso);
    ASSERT_EQ(fine.codice, 0);
    EXPECT_FALSE(QFileInfo::exists(FileRegistroCorsa()));
    const QString finito = basiDati();
    EXPECT_FALSE(finito == prima);
    RipristinaCorsaNonTerminata();
    dialogs.verify();
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_TRUE(basiDati() == finito);
    g_dbKL5500->reopen();
    EXPECT_EQ(rows("SELECT Quadrimestre, AnnoSolare, NumTrasm FROM Trasmessi WHERE Quadrimestre = 'C'"),
              QStringList({"C|2010|1"}));
    EXPECT_EQ(rows("SELECT IdAttivita, Ore FROM Val_Att_e_Ore WHERE Quadrimestre = 99"), QStringList({"1001|10"}));
}

// A record that is not one the program wrote, or that names files outside
// the places of its run, is refused at the start: the user is told why,
// nothing is changed (neither database, nor the file it names elsewhere),
// and the start goes on. Answered No the record stays where it is, told
// again at the next start; answered Sì it goes into BAD, whole and named,
// and the guarded runs may start again.
TEST_F(InterruptedDownloadTest, ARecordNamingFilesOutsideItsPlacesIsRefusedAndChangesNothing) {
    TempFolder fuori;
    const QString altrove = fuori.path() + "/KL5500.mdb";
    const QString copiaAltrove = fuori.path() + "/2009-1234-acqDPS99-KL5500-01-03-2026-09.05.07.MDB";
    for (const QString& f : {altrove, copiaAltrove}) ASSERT_TRUE(QFile::copy(program.localDatabasePath(), f));
    const QString copiaKL = program.folder() + "/2009-1234-acqDPS99-KL5500-01-03-2026-09.05.07.MDB";
    const QString copiaVX = program.folder() + "/2009-1234-acqDPS99-VX7310-01-03-2026-09.05.07.MDB";
    ASSERT_TRUE(QFile::copy(program.localDatabasePath(), copiaKL));
    ASSERT_TRUE(QFile::copy(program.receiptsDatabasePath(), copiaVX));
    const RegistroCorsa buono{CorsaDueBasiDati::ScaricoDPS99, "2009/1234", program.localDatabasePath(), copiaKL,
                              program.receiptsDatabasePath(), copiaVX};
    const auto con = [&](const std::function<void(RegistroCorsa&)>& cambia) {
        RegistroCorsa r = buono;
        cambia(r);
        return TestoRegistroCorsa(r);
    };
    struct Caso {
        const char* nome;
        QByteArray testo;
        QString perche;
    };
    const QList<Caso> casi = {
        {"not a record", "DELETE FROM Corsi\n", "il file non è nella forma prevista"},
        {"a local database elsewhere", con([&](RegistroCorsa& r) { r.kl5500 = altrove; }),
         "la base dati locale indicata (" + altrove + ") non è quella del programma (" + program.localDatabasePath() +
             ")"},
        {"a copy elsewhere", con([&](RegistroCorsa& r) { r.copiaKL5500 = copiaAltrove; }),
         "la copia " + copiaAltrove + " non ha il nome o la cartella delle copie di questa operazione"},
    };
    ChiudiConnessioneVX7310();
    g_dbKL5500->close();
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        QFile registro(FileRegistroCorsa());
        ASSERT_TRUE(registro.open(QIODevice::WriteOnly));
        registro.write(caso.testo);
        registro.close();
        const QList<QByteArray> prima{file(program.localDatabasePath()), file(program.receiptsDatabasePath()),
                                      file(altrove), file(copiaAltrove)};
        QList<QByteArray> alMessaggio;
        dialogs
            .expectMessage(
                "All'avvio è stato trovato il file\r\n" + FileRegistroCorsa() +
                "\r\nlasciato da un'operazione sulle basi dati non terminata, ma non è stato usato: " + caso.perche +
                ".\r\nLe basi dati non sono state modificate.\r\nFinché il file è presente nessuna operazione che "
                "modifica le basi dati con copie di backup potrà essere eseguita.\r\nScegliere Sì per spostare il "
                "file nella cartella\r\n" +
                program.folder() +
                "/BAD\r\ne lasciare le basi dati come sono: le copie di backup che il file indica restano dove "
                "sono.\r\nScegliere No per lasciarlo dove è: il messaggio verrà mostrato di nuovo al prossimo "
                "avvio.\r\nContattare l'assistenza tecnica riportando questo messaggio.")
            .withTitle("Ripristino basi dati")
            .withIcon(kl::Icon::Question)
            .withButtons(kl::Buttons::YesNo)
            .withDefault(kl::DefaultButton::Second)
            .andDo([&] {
                alMessaggio = {file(program.localDatabasePath()), file(program.receiptsDatabasePath()), file(altrove),
                               file(copiaAltrove)};
            });
        restoDellAvvio();
        EXPECT_EQ(avvia(), Esito::MenuPrincipale);
        dialogs.verify();
        EXPECT_TRUE(alMessaggio == prima) << "nothing changed before the start went on";
        EXPECT_EQ(file(altrove), prima[2]);
        EXPECT_EQ(file(FileRegistroCorsa()), caso.testo);
        chiudiFinestre();
        if (g_dbKL5500 && g_dbKL5500->isOpen()) g_dbKL5500->close();
        ChiudiConnessioneVX7310();
    }
    // Answered Sì: the record goes into BAD whole, named; the databases and
    // the files it names stay as they are, and the guarded runs may start.
    SCOPED_TRACE("moved into BAD");
    const QByteArray testo = file(FileRegistroCorsa());
    const QList<QByteArray> prima{file(program.localDatabasePath()), file(program.receiptsDatabasePath()),
                                  file(altrove), file(copiaAltrove)};
    QList<QByteArray> alMessaggio;
    dialogs.expectMessageContaining("ma non è stato usato: ").answer(kl::Answer::Yes);
    dialogs.expectMessageContaining("è stato spostato nel file").withIcon(kl::Icon::Information).andDo([&] {
        alMessaggio = {file(program.localDatabasePath()), file(program.receiptsDatabasePath()), file(altrove),
                       file(copiaAltrove)};
    });
    restoDellAvvio();
    EXPECT_EQ(avvia(), Esito::MenuPrincipale);
    dialogs.verify();
    chiudiFinestre();
    EXPECT_TRUE(alMessaggio == prima) << "nothing changed";
    EXPECT_FALSE(QFileInfo::exists(FileRegistroCorsa()));
    const QStringList spostati =
        QDir(program.folder() + "/BAD").entryList({"KL5500-OperazioneInCorso_*.txt"}, QDir::Files);
    ASSERT_EQ(spostati.size(), 1);
    const QString spostato = program.folder() + "/BAD/" + spostati[0];
    EXPECT_EQ(file(spostato), testo) << "the record kept whole";
    EXPECT_TRUE(std::any_of(dialogs.shown().begin(), dialogs.shown().end(), [&](const auto& box) {
        return box.text == "Il file\r\n" + FileRegistroCorsa() + "\r\nè stato spostato nel file\r\n" + spostato +
                               "\r\nLe basi dati non sono state modificate.";
    }));
    EXPECT_FALSE(CorsaNonTerminataImpedisce());
}

// The start-up correction of the flat-rate CIF shares: both databases in one
// commit each.
class InterruptedCifCorrectionTest : public DownloadKillFixture {
protected:
    InterruptedCifCorrectionTest() : DownloadKillFixture(Scarico::CIF40) {}
};

TEST_F(InterruptedCifCorrectionTest, KilledAtEveryDurableStepTheNextStartsLeaveBothDatabasesAsBeforeOrAsItsEnd) {
    uccisoAOgniPassoDurevole();
}

// Each download killed at every durable step, before and after it: each
// commit of either file, each rename (the copies, every write of the
// record) and the record's removal.
TEST_F(InterruptedDownloadTest, KilledAtEveryDurableStepTheNextStartsLeaveBothDatabasesAsBeforeOrAsItsEnd) {
    uccisoAOgniPassoDurevole();
}

TEST_F(InterruptedRedownloadTest, KilledAtEveryDurableStepTheNextStartsLeaveBothDatabasesAsBeforeOrAsItsEnd) {
    uccisoAOgniPassoDurevole();
}

// The start-up restore of a killed download, itself killed at each of its
// durable steps: the restore of either file and the record's removal. The
// start after it carries the restore on (the receipts database equal to its
// copy is the restore's own work) or finds it done.
TEST_F(InterruptedDownloadTest, TheStartupRestoreKilledAtEveryDurableStepIsCarriedOnByTheNextStart) {
    ripristinoAllAvvioUccisoAOgniPasso(false);
}

// The same start-up restore where the live receipts database left by the
// kill cannot be read: killed also while it is set aside into BAD.
TEST_F(InterruptedDownloadTest, TheStartupRestoreOverAnUnreadableFileKilledAtEveryDurableStepIsCarriedOn) {
    ripristinoAllAvvioUccisoAOgniPasso(true);
}

// A download whose receipts' recalculation fails puts both databases back
// itself: killed at each durable step of the run and of that restore (the
// restore of either file, the record's removal), the next start carries the
// restore on (the receipts database equal to its copy is the restore's own
// work) or finds it done.
TEST_F(InterruptedDownloadTest, ARestoreAfterAFailedStepKilledAtEveryDurableStepIsCarriedOnByTheNextStart) {
    ripristinoDopoUnPassoFallitoUccisoAOgniPasso();
}

// The receipts database in a folder of its own: its copies and restores
// are made there.
class InterruptedDownloadElsewhereTest : public DownloadKillFixture {
protected:
    InterruptedDownloadElsewhereTest() : DownloadKillFixture(Scarico::DPS99, Ricevute::Altrove) {}
};
class InterruptedRedownloadElsewhereTest : public DownloadKillFixture {
protected:
    InterruptedRedownloadElsewhereTest() : DownloadKillFixture(Scarico::R140, Ricevute::Altrove) {}
};
class InterruptedCifCorrectionElsewhereTest : public DownloadKillFixture {
protected:
    InterruptedCifCorrectionElsewhereTest() : DownloadKillFixture(Scarico::CIF40, Ricevute::Altrove) {}
};

// The receipts database's path written another way in KL5500.ini for the
// same file (through a linked folder, as another mount of the share reaches
// it): the record names the same file, and both copies go back.
TEST_F(InterruptedDownloadElsewhereTest, TheReceiptsPathWrittenAnotherWayForTheSameFileIsTheRecordsOwn) {
    const QString prima = basiDati();
    ASSERT_TRUE(scaricaInUnFiglio(PuntoUccisione{Passo::PrimaDelCommit, "KL5500", 1}).ucciso);
    const QString collegamento = altrove.path() + "/collegamento";
    ASSERT_TRUE(QFile::link(QFileInfo(program.receiptsDatabasePath()).absolutePath(), collegamento));
    kl::IniFile(program.iniPath()).write("DATABASE ESTERNI", "MDB_VX7310", collegamento + "/TenutaDoc.mdb");
    avviatoDopoLUccisione(prima);
}

TEST_F(InterruptedDownloadElsewhereTest, KilledAtEveryDurableStepTheNextStartsLeaveBothDatabasesAsBeforeOrAsItsEnd) {
    uccisoAOgniPassoDurevole();
}

TEST_F(InterruptedRedownloadElsewhereTest, KilledAtEveryDurableStepTheNextStartsLeaveBothDatabasesAsBeforeOrAsItsEnd) {
    uccisoAOgniPassoDurevole();
}

TEST_F(InterruptedCifCorrectionElsewhereTest,
       KilledAtEveryDurableStepTheNextStartsLeaveBothDatabasesAsBeforeOrAsItsEnd) {
    uccisoAOgniPassoDurevole();
}

TEST_F(InterruptedDownloadElsewhereTest, TheStartupRestoreKilledAtEveryDurableStepIsCarriedOnByTheNextStart) {
    ripristinoAllAvvioUccisoAOgniPasso(false);
}

TEST_F(InterruptedDownloadElsewhereTest, TheStartupRestoreOverAnUnreadableFileKilledAtEveryDurableStepIsCarriedOn) {
    ripristinoAllAvvioUccisoAOgniPasso(true);
}

TEST_F(InterruptedDownloadElsewhereTest, ARestoreAfterAFailedStepKilledAtEveryDurableStepIsCarriedOnByTheNextStart) {
    ripristinoDopoUnPassoFallitoUccisoAOgniPasso();
}

// The start's load of a downloaded dossier, killed at each durable step:
// its commit, the copy of the local database and its removal, each file
// filed into CAR. The next start loads the dossier again when its files
// are still waiting, or carries the filing on.
class InterruptedDossierLoadTest : public DownloadKillFixture {
protected:
    InterruptedDossierLoadTest() : DownloadKillFixture(Scarico::Pratica) {}
};

TEST_F(InterruptedDossierLoadTest, KilledAtEveryDurableStepTheNextStartsLeaveBothDatabasesAsBeforeOrAsItsEnd) {
    uccisoAOgniPassoDurevole();
}

TEST_F(InterruptedDossierLoadTest, AFirstInstallationKilledAtEveryDurableStepReachesTheMenuWithItsPreselection) {
    primaInstallazioneUccisaAOgniPasso();
}

// The correction that fails puts both databases back itself, the receipts
// database first: killed at each durable step of the run and of that
// restore, the next start carries the restore on or finds it done.
TEST_F(InterruptedCifCorrectionTest, AFailedCorrectionKilledAtEveryDurableStepIsPutBackByTheNextStart) {
    correzioneFallitaUccisaAOgniPasso();
}

// Killed at each durable step, then another workstation commits to the
// receipts database: the starts that follow keep that commit, and never run
// the correction a second time over the pair - while the record stands the
// correction is not even proposed (the user reads why), and the record,
// which names the first copies, stays as it was. Once both files are back
// the correction is proposed again (answered No here).
TEST_F(InterruptedCifCorrectionTest, AnotherWorkstationsCommitAfterEachKillIsKeptAndTheCorrectionNeverRunsTwice) {
    const QString prima = dopoUnAvvio();
    const QList<QByteArray> byte{file(program.localDatabasePath()), file(program.receiptsDatabasePath())};
    const auto comePrima = [&] {
        QFile::remove(FileRegistroCorsa());
        for (const QString& copia : copie()) QFile::remove(copia);
        const QStringList percorsi{program.localDatabasePath(), program.receiptsDatabasePath()};
        for (qsizetype i = 0; i < percorsi.size(); ++i) {
            QFile::remove(percorsi[i] + "-journal");
            QFile f(percorsi[i]);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(byte[i]);
        }
    };
    int altre = 0;
    for (PuntoUccisione punto : tipiDiPasso()) {
        for (punto.numero = 1;; ++punto.numero) {
            std::ostringstream nome;
            nome << punto;
            SCOPED_TRACE(nome.str());
            comePrima();
            if (::testing::Test::HasFailure()) return;
            if (!scaricaInUnFiglio(punto).ucciso) break;
            const QString pratica = QString("2010/%1").arg(++altre);
            ASSERT_EQ(visitFromAnotherWorkstation(program.receiptsDatabasePath(), program.receiptsPassword(), false,
                                                  "INSERT INTO PraticheDaGestire (NumPratica) VALUES ('" + pratica +
                                                      "')"),
                      0);
            for (int avvio = 1; avvio <= 2; ++avvio) {
                SCOPED_TRACE("start " + std::to_string(avvio));
                const bool registro = QFileInfo::exists(FileRegistroCorsa());
                if (registro)
                    dialogs.expectMessageContaining(
                        "La correzione automatica del Consuntivo per la pratica 2009/1234 ");
                EXPECT_EQ(avvia(), Esito::MenuPrincipale);
                dialogs.verify();
                chiudiFinestre();
                const QByteArray lasciato = file(FileRegistroCorsa());
                const double primaDelBlocco = pubblica();
                bool quote = false;
                {
                    auto ricevute = program.openReceipts();
                    quote = !ricevute
                                 ->openRecordset(
                                     "SELECT * FROM GiustifCorsi WHERE ProgrGiustificativo = '000000' "
                                     "AND AnnualitaCIF = '0000'")
                                 ->eof();
                    ricevute->close();
                }
                // Without a share left there is nothing to propose.
                if (quote && !lasciato.isEmpty())
                    dialogs.expectMessageContaining("Non è possibile eseguire l'operazione: il file")
                        .withTitle("Operazione sulle basi dati non terminata");
                else if (quote && primaDelBlocco == 100)
                    // As before the run: the shares are there, the correction
                    // is proposed.
                    dialogs.expectMessageContaining("Procedere con l'aggiornamento ora?").answer(kl::Answer::No);
                bloccoDellAvvio();
                dialogs.verify();
                EXPECT_TRUE(pubblica() == 100 || pubblica() == 93.33) << "the consuntivo reduced twice: " << pubblica();
                EXPECT_EQ(file(FileRegistroCorsa()), lasciato) << "the record left in place is kept as it was";
                chiudiFinestre();
                auto ricevute = program.openReceipts();
                EXPECT_FALSE(
                    ricevute->openRecordset("SELECT * FROM PraticheDaGestire WHERE NumPratica = '" + pratica + "'")
                        ->eof())
                    << "the other workstation's commit was put back over";
                ricevute->close();
            }
            if (::testing::Test::HasFailure()) return;
        }
    }
    std::cout << "kills followed by another workstation's commit: " << altre << "\n";
}

// Another workstation tries to commit to the receipts database while each
// box of the correction is up, and the correction is then killed just after
// its receipts commit, its last (the start tells its end): whatever that
// workstation committed is still there after the start, or it was kept out
// (3045) while the copies could still be put back.
TEST_F(InterruptedCifCorrectionTest, AnotherWorkstationsCommitDuringEachBoxIsKeptOrRefused) {
    altraPostazione = diario.path() + "/altra.txt";
    const QString prima = basiDati();
    ASSERT_TRUE(scaricaInUnFiglio(PuntoUccisione{Passo::DopoIlCommit, "VX7310", 1}).ucciso);
    const QList<QByteArray> esiti = file(altraPostazione).split('\n');
    dialogs.expectMessage(terminataPrimaDellAvviso());
    EXPECT_EQ(avvia(), Esito::MenuPrincipale);
    dialogs.verify();
    chiudiFinestre();
    int tentativi = 0;
    for (const QByteArray& riga : esiti) {
        const QList<QByteArray> parti = riga.split(' ');
        if (parti.size() != 2) continue;
        ++tentativi;
        SCOPED_TRACE(parti[0].toStdString());
        auto ricevute = program.openReceipts();
        const bool tenuta = !ricevute
                                 ->openRecordset("SELECT * FROM PraticheDaGestire WHERE NumPratica = '" +
                                                 QString::fromLatin1(parti[0]) + "'")
                                 ->eof();
        ricevute->close();
        if (parti[1] == "0")
            EXPECT_TRUE(tenuta) << "committed while the box was up, then put back over";
        else
            EXPECT_EQ(parti[1].toInt(), kl::dberr::FileInUse) << "kept out while the copies may be put back";
    }
    EXPECT_EQ(tentativi, 2) << "the question and the copies' box";
}

// A start that put the receipts database back but not the local one, then
// a commit of another workstation to the receipts database: the next start
// puts back the local copy, which is still to go, keeps that commit, and says
// exactly that.
TEST_F(InterruptedDownloadTest, AHalfRestoredPairIsCompletedByTheNextStartAfterAnUnrelatedCommit) {
    ASSERT_TRUE(scaricaInUnFiglio(PuntoUccisione{Passo::PrimaDelCommit, "KL5500", 1}).ucciso);
    const std::optional<RegistroCorsa> registro = registroSulDisco();
    ASSERT_TRUE(registro);
    {
        OtherWorkstation altra(program.localDatabasePath(), program.localPassword());
        dialogs.expectMessageContaining("Il ripristino delle basi dati dalle copie non è riuscito:");
        EXPECT_EQ(avvia(), Esito::Terminato);
        dialogs.verify();
    }
    chiudiFinestre();
    ASSERT_EQ(visitFromAnotherWorkstation(program.receiptsDatabasePath(), program.receiptsPassword(), false,
                                          "INSERT INTO PraticheDaGestire (NumPratica) VALUES ('2010/77')"),
              0);
    QByteArray localeAlMessaggio;
    dialogs
        .expectMessage(
            "Lo scarico dei dati della DPS di chiusura per la pratica 2009/1234 non è terminato: la base dati di "
            "VX7310\r\n" +
            program.receiptsDatabasePath() + "\r\nera già stata ripristinata dalla copia\r\n" + registro->copiaVX7310 +
            "\r\ned è stata modificata dopo, probabilmente da un'altra postazione: quelle modifiche sono state "
            "conservate.\r\nLa base dati locale è stata ripristinata dalla copia\r\n" +
            registro->copiaKL5500 + "\r\nPer acquisire i dati della DPS di chiusura ripetere lo scarico.")
        .withTitle("Ripristino basi dati")
        .withIcon(kl::Icon::Information)
        .andDo([&] { localeAlMessaggio = file(program.localDatabasePath()); });
    restoDellAvvio();
    EXPECT_EQ(avvia(), Esito::MenuPrincipale);
    dialogs.verify();
    EXPECT_EQ(localeAlMessaggio, file(registro->copiaKL5500)) << "the local copy put back";
    EXPECT_FALSE(QFileInfo::exists(FileRegistroCorsa()));
    chiudiFinestre();
    auto ricevute = program.openReceipts();
    EXPECT_FALSE(ricevute->openRecordset("SELECT * FROM PraticheDaGestire WHERE NumPratica = '2010/77'")->eof());
    ricevute->close();
}

// Each run killed while its success box is up.
TEST_F(InterruptedDownloadTest, KilledWhileItsSuccessBoxIsUpTheNextStartTellsItHadEnded) { uccisoAllAvvisoFinale(); }
TEST_F(InterruptedRedownloadTest, KilledWhileItsSuccessBoxIsUpTheNextStartTellsItHadEnded) { uccisoAllAvvisoFinale(); }
TEST_F(InterruptedCifCorrectionTest, KilledWhileItsSuccessBoxIsUpTheNextStartTellsItHadEnded) {
    uccisoAllAvvisoFinale();
}

// The realignment of the flat-rate CIF shares: the receipts database alone,
// its backup beside the program.
class InterruptedCifRealignmentTest : public DownloadKillFixture {
protected:
    InterruptedCifRealignmentTest() : DownloadKillFixture(Scarico::RiallCIF) {}
};

// An attempt whose amounts still disagree is undone by the run itself: killed
// at each durable step (the backup, the record, the shares' commit, the
// restore) the next start puts the backup back, or finds it done.
TEST_F(InterruptedCifRealignmentTest, AnUndoneAttemptKilledAtEveryDurableStepIsPutBackByTheNextStart) {
    corsaCheRipristinaUccisaAOgniPasso(Figlio::Scarico);
}

// Killed right after its shares' commit, with the amounts still
// disagreeing: the next start puts the backup back and says so.
TEST_F(InterruptedCifRealignmentTest, KilledAfterItsSharesCommitTheNextStartPutsTheBackupBack) {
    uccisoAlPunto(PuntoUccisione{Passo::DopoIlCommit, "VX7310", 1});
}

// An attempt that brings the amounts into agreement, killed at each durable
// step: the receipts database as before it, or as its end.
TEST_F(InterruptedCifRealignmentTest, AnAttemptThatAgreesKilledAtEveryDurableStepIsKeptOrPutBack) {
    riallineati = true;
    uccisoAOgniPassoDurevole();
}

// The correction's failure path and the realignment with the receipts
// database in a folder of its own.
TEST_F(InterruptedCifCorrectionElsewhereTest, AFailedCorrectionKilledAtEveryDurableStepIsPutBackByTheNextStart) {
    correzioneFallitaUccisaAOgniPasso();
}

class InterruptedCifRealignmentElsewhereTest : public DownloadKillFixture {
protected:
    InterruptedCifRealignmentElsewhereTest() : DownloadKillFixture(Scarico::RiallCIF, Ricevute::Altrove) {}
};

TEST_F(InterruptedCifRealignmentElsewhereTest, AnUndoneAttemptKilledAtEveryDurableStepIsPutBackByTheNextStart) {
    corsaCheRipristinaUccisaAOgniPasso(Figlio::Scarico);
}

TEST_F(InterruptedCifRealignmentElsewhereTest, AnAttemptThatAgreesKilledAtEveryDurableStepIsKeptOrPutBack) {
    riallineati = true;
    uccisoAOgniPassoDurevole();
}

TEST_F(InterruptedCifRealignmentTest, KilledWhileItsSuccessBoxIsUpTheNextStartTellsItHadEnded) {
    riallineati = true;
    uccisoAllAvvisoFinale();
}

// Each guarded run killed at every durable step, then another workstation
// commits to the receipts database, as in an office that shares it: the
// start keeps that commit and ends the run's record, by itself where the
// files prove what to do, or after one question told in words; the guarded
// runs may start again. The downloads with the receipts database in a
// folder of its own, as a shared one is.
TEST_F(InterruptedDownloadElsewhereTest, AnotherWorkstationsCommitAfterEachKillIsKeptAndTheGuardedRunsAreFreeAgain) {
    altraPostazioneDopoOgniUccisione(Figlio::Scarico);
}

TEST_F(InterruptedRedownloadElsewhereTest, AnotherWorkstationsCommitAfterEachKillIsKeptAndTheGuardedRunsAreFreeAgain) {
    altraPostazioneDopoOgniUccisione(Figlio::Scarico);
}

// The correction's failure path, which puts both databases back itself.
TEST_F(InterruptedCifCorrectionTest,
       AFailedCorrectionKilledThenAnotherWorkstationsCommitAfterEachKillIsKeptAndTheGuardedRunsAreFreeAgain) {
    sql("UPDATE Consuntivi SET Totale_Spesa_Euro = 0");
    altraPostazioneDopoOgniUccisione(Figlio::CorrezioneConErrore);
}

// The realignment that agrees, on the receipts database alone.
TEST_F(InterruptedCifRealignmentTest, AnotherWorkstationsCommitAfterEachKillIsKeptAndTheGuardedRunsAreFreeAgain) {
    riallineati = true;
    altraPostazioneDopoOgniUccisione(Figlio::Scarico);
}

// Kills at random moments, outside the usual test run (KL_KILL_RUNS=<n>).
TEST_F(InterruptedDownloadTest, KilledAtRandomMoments) {
    const int casuali = qEnvironmentVariableIntValue("KL_KILL_RUNS");
    if (casuali <= 0) GTEST_SKIP() << "KL_KILL_RUNS not set";
    uccisioniCasuali(casuali);
}

TEST_F(InterruptedRedownloadTest, KilledAtRandomMoments) {
    const int casuali = qEnvironmentVariableIntValue("KL_KILL_RUNS");
    if (casuali <= 0) GTEST_SKIP() << "KL_KILL_RUNS not set";
    uccisioniCasuali(casuali);
}

// The child of the kill tests: the run KL_FIGLIO_SCARICO ("DPS99" the
// closing declaration's download, "DPS99-ANOMALIA" the same failing and
// putting both back, "R140" the consuntivo's re-download, "CIF40" the
// start-up correction, "AVVIO" the start-up restore, "PRATICA" the start
// that loads a downloaded dossier) on the program folder KL_FIGLIO_CARTELLA
// with the receipts database in KL_FIGLIO_RICEVUTE, the services at
// KL_FIGLIO_SERVIZI, killed at the point KL_FIGLIO_UCCIDI (kill_points::testo).
// Skipped in any other run.
TEST(DownloadInAChildProcess, Run) {
    const QString cartella = qEnvironmentVariable("KL_FIGLIO_CARTELLA");
    if (cartella.isEmpty()) GTEST_SKIP() << "run only by InterruptedDownloadTest, as its child process";
    ProgramFolderBuilder program(cartella);
    program.receiptsIn(qEnvironmentVariable("KL_FIGLIO_RICEVUTE"));
    kl::setProgramFolder(cartella);
    const bool ferma = !qEnvironmentVariable("KL_FIGLIO_FERMA").isEmpty();
    kill_points::armaNelFiglio(qEnvironmentVariable("KL_FIGLIO_UCCIDI"), program.localDatabasePath(),
                               program.receiptsDatabasePath(), cartella, ferma);
    kl::ManualClock orologio{QDateTime(QDate(2026, 3, 1), QTime(9, 5, 7))};
    kl::setClock(&orologio);
    // A child that stops stands for the program running in the folder: it
    // holds the folder as the program's start does.
    if (ferma) TieniCartellaProgramma();
    if (qEnvironmentVariable("KL_FIGLIO_SCARICO") == "AVVIO") {
        ScriptedDialogs dialoghi;
        dialoghi.expectMessageContaining("non è terminato: le basi dati sono state ripristinate dalle copie");
        VerificaFileIni();
        RipristinaCorsaNonTerminata();
        dialoghi.verify();
        kl::setClock(nullptr);
        return;
    }
    if (qEnvironmentVariable("KL_FIGLIO_SCARICO") == "PRIMA") {
        // The start's first installation, from the opening of the database
        // to its end: the dossier's files are already in the folder, as the
        // dossier list leaves them.
        kl::setSettingsFolder(qEnvironmentVariable("KL_FIGLIO_IMPOSTAZIONI"));
        kl::setRawCommandLine(QString());
        ScriptedDialogs dialoghi;
        dialoghi.expectMessageContaining("Attivazione collegamento con Internet.").answer(kl::Answer::Ok);
        boxDelCaricamento(dialoghi);
        VerificaFileIni();
        QDir::setCurrent(cartella);
        InizializzaProcedura();
        InstallazioneDiProva avvio;
        VerificaInstallazioneECaricaPratica(avvio);
        dialoghi.verify();
        std::fflush(stdout);
        std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    if (qEnvironmentVariable("KL_FIGLIO_SCARICO") == "PRATICA") {
        // The start that loads the dossier, up to the main menu; the
        // windows are left to the end of the process.
        kl::setSettingsFolder(qEnvironmentVariable("KL_FIGLIO_IMPOSTAZIONI"));
        kl::setRawCommandLine(QString());
        ScriptedDialogs dialoghi;
        dialoghi.expectMessageContaining("La tabella realtiva ai 'Centri di Costo' non è aggiornata.");
        boxDelCaricamento(dialoghi);
        const bool menu = AvviaProgramma();
        dialoghi.verify();
        std::fflush(stdout);
        std::_Exit(menu && !::testing::Test::HasFailure() ? 0 : 1);
    }
    usaServiziDiProva(program.iniPath(), qEnvironmentVariable("KL_FIGLIO_SERVIZI"));
    g_dbKL5500 = program.openLocal();
    g_cnVX7310 = program.openReceipts();
    g_PathMdbVX7310 = program.receiptsDatabasePath();
    useFixtureWorkingContext();
    g_AnnoSolare = "2010";
    g_StrutturaProgetto = "S";
    ScriptedDialogs dialoghi;
    // Killed while the run's success box is up (KL_FIGLIO_UCCIDI_ALL_AVVISO).
    const auto allAvviso = [] {
        if (!qEnvironmentVariable("KL_FIGLIO_UCCIDI_ALL_AVVISO").isEmpty()) ::raise(SIGKILL);
    };
    const QString scarico = qEnvironmentVariable("KL_FIGLIO_SCARICO");
    if (!scarico.startsWith("CIF40") && !scarico.startsWith("RIALL"))
        dialoghi.expectMessageContaining("Proseguendo in questa operazione").answer(kl::Answer::Yes);
    CopieScarico copie;
    if (qEnvironmentVariable("KL_FIGLIO_SCARICO") == "DPS99-ANOMALIA") {
        dialoghi.expectMessage("94 - Uso non valido di Null");
        dialoghi.expectMessageContaining("Caricamento dati VX7310 per la pratica")
            .withTitle("Anomalia Caricamento dati VX7310");
        dialoghi.expectMessageContaining("A causa dell'anomalia").withTitle("Ripristino basi dati");
        FinestraDiProva finestra;
        ScaricaDPSChiusura(finestra, copie);
    } else if (qEnvironmentVariable("KL_FIGLIO_SCARICO").startsWith("CIF40")) {
        ChiudiConnessioneVX7310();
        // Another workstation's commit tried while each box is up, its
        // outcome written out.
        const QString altra = qEnvironmentVariable("KL_FIGLIO_ALTRA");
        const auto visita = [&](const char* momento) {
            return [&program, altra, momento] {
                if (altra.isEmpty()) return;
                const int esito =
                    visitFromAnotherWorkstation(program.receiptsDatabasePath(), program.receiptsPassword(), false,
                                                QString("INSERT INTO PraticheDaGestire (NumPratica) VALUES ('") +
                                                    momento + "')");
                QFile f(altra);
                if (f.open(QIODevice::Append)) f.write(QByteArray(momento) + ' ' + QByteArray::number(esito) + '\n');
            };
        };
        dialoghi.expectMessageContaining("Procedere con l'aggiornamento ora?")
            .answer(kl::Answer::Yes)
            .andDo(visita("domanda"));
        dialoghi.expectMessageContaining("sono state create le copie delle basi dati di KL e di VX:")
            .andDo(visita("copie"));
        if (qEnvironmentVariable("KL_FIGLIO_SCARICO") == "CIF40-ERRORE")
            dialoghi.expectMessageContaining("L'operazione di aggiornamento non è andata a buon fine.");
        else
            dialoghi.expectMessage("Operazione di aggiornamento effettuata.").andDo(allAvviso);
        BloccoQuoteParteCIFForfait();
    } else if (qEnvironmentVariable("KL_FIGLIO_SCARICO").startsWith("RIALL")) {
        ChiudiConnessioneVX7310();
        ImpostaPreselezioni();
        dialoghi.expectMessageContaining("FINO A QUANDO I DATI NON VERRANNO ALLINEATI");
        dialoghi.expectMessageContaining("E' possibile effettuare un tentativo di correzione automatica")
            .answer(kl::Answer::Yes);
        dialoghi.expectMessageContaining("E'stata creata una copia di back up della base dati di VX7310");
        if (qEnvironmentVariable("KL_FIGLIO_SCARICO") == "RIALL-OK")
            dialoghi.expectMessageContaining("Operazione di aggiornamento effettuata con successo.").andDo(allAvviso);
        else
            dialoghi.expectMessageContaining("verrà ripristinata la situazione");
        FinestraDiProva finestra;
        RamoCIFSelezion(finestra);
        ChiudiConnessioneVX7310();
    } else if (qEnvironmentVariable("KL_FIGLIO_SCARICO") == "R140") {
        dialoghi.expectMessage(
            "E' stato effettuato il calcolo automatico delle ore di presenza per gli allievi iscritti ai moduli.");
        dialoghi.expectMessage("L' operazione di acquisizione è stata ultimata con successo.").andDo(allAvviso);
        FinestraR140 finestra;
        ScaricaConsuntivoTrasmesso(finestra, copie);
    } else {
        dialoghi.expectMessageContaining("codice conteggio  sulla spesa 2.1 non riconosciuto");
        dialoghi.expectMessage("Operazione di scarico ed aggiornamento effettuata con successo.").andDo(allAvviso);
        FinestraDiProva finestra;
        ScaricaDPSChiusura(finestra, copie);
    }
    dialoghi.verify();
    resetWorkingContext();
    kl::setClock(nullptr);
}

}  // namespace
