#include "DownloadFixture.h"

#include "services/DownloadContainer.h"
#include "startup/windows/ChildKillPoints.h"
#include "support/FileSizeLimit.h"
#include "support/TempFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <iostream>
#include <sstream>

#include <sys/wait.h>
#include <unistd.h>

namespace {

QString nomiELinee(const ContenitoreLetto& letto) {
    QStringList parti;
    for (const FileContenitore& f : letto.file) parti << f.nome + "=" + f.righe.join(";");
    return parti.join(" ");
}

TEST(LeggiContenitoreScaricoTest, BlocksNamesAndClosing) {
    struct Caso {
        const char* contenitore;
        bool integro;
        const char* file;
        const char* scartati;
        const char* aperto;
    };
    const Caso casi[] = {
        {"asse.txt\r\n#1#,#A#\r\n#2#,#B#\r\n\r\n", true, "asse.txt=#1#,#A#;#2#,#B#", "", ""},
        // "EOF" closes as a blank line does, blanks around it too.
        {"a.txt\r\n#1#\r\n EOF \r\nb.txt\r\n#2#\r\nEOF", true, "a.txt=#1# b.txt=#2#", "", ""},
        // The last file not closed: cut off in transit.
        {"a.txt\r\n#1#\r\n\r\nb.txt\r\n#2#", false, "a.txt=#1# b.txt=#2#", "", "b.txt"},
        {"a.txt\r\n#1#\r\nb.txt\r\n#2#\r\n\r\n", false, "a.txt=#1#", "", "a.txt"},
        {"a.txt", false, "a.txt=", "", "a.txt"},
        // Names a download may not write: dropped with their records.
        {"KL5500.mdb\r\n#x#\r\n\r\nKL5500.ini\r\n#y#\r\n\r\nc.txt\r\n#3#\r\n\r\n", true, "c.txt=#3#",
         "KL5500.mdb,KL5500.ini", ""},
        {"../fuori.txt\r\n#x#\r\n\r\ncartella\\a.txt\r\n#x#\r\n\r\n.txt\r\n\r\n", true, "",
         "../fuori.txt,cartella\\a.txt,.txt", ""},
        // A dropped block must still be closed.
        {"kl5500\r\n#x#", false, "", "kl5500", "kl5500"},
        {"installa.tab\r\n\r\nAGGIORNA.TAB\r\n\r\naltro.tab\r\n\r\n", true, "installa.tab= AGGIORNA.TAB=", "altro.tab",
         ""},
        // A name given again starts its file again; case ignored.
        {"a.txt\r\n#1#\r\n\r\nA.TXT\r\n#2#\r\n\r\n", true, "A.TXT=#2#", "", ""},
        // Records outside a block and trailing blanks of a name.
        {"#fuori#\r\n\r\na.txt  \r\n#1#\r\n\r\n#fuori#\r\n", true, "a.txt=#1#", "", ""},
        {"", true, "", "", ""},
        {"\r\nEOF\r\n\r\n", true, "", "", ""},
    };
    for (const Caso& c : casi) {
        const ContenitoreLetto letto = LeggiContenitoreScarico(QString::fromUtf8(c.contenitore));
        EXPECT_EQ(letto.integro, c.integro) << c.contenitore;
        EXPECT_EQ(nomiELinee(letto), QString::fromUtf8(c.file)) << c.contenitore;
        EXPECT_EQ(letto.scartati.join(","), QString::fromUtf8(c.scartati)) << c.contenitore;
        EXPECT_EQ(letto.bloccoAperto, QString::fromUtf8(c.aperto)) << c.contenitore;
    }
}

TEST(LeggiContenitoreScaricoTest, TheLeadingPartGoesThroughTheFirstHash) {
    EXPECT_EQ(ContenitoreDallaRisposta("2560#\r\nasse.txt\r\n#1#"), "\r\nasse.txt\r\n#1#");
    EXPECT_EQ(ContenitoreDallaRisposta("#kl_oper.txt\r\n#1#"), "kl_oper.txt\r\n#1#");
    EXPECT_EQ(ContenitoreDallaRisposta("asse.txt\r\n\r\n"), "asse.txt\r\n\r\n");
}

class SalvaContenitoreTest : public DownloadFixture {};

TEST_F(SalvaContenitoreTest, AWholeContainerReplacesItsFilesAndLeavesTheOthers) {
    folder.writeText("ASSE.TXT", "#vecchio#\n");
    folder.writeText("misura.txt", "#resta#\n");
    folder.writeText("tmpFiles.tx1", "avanzo di uno scarico precedente\n");
    EXPECT_TRUE(
        SalvaContenitoreScarico("asse.txt\r\n#1#,#Asse è uno#\r\n#2#,#Due#\r\n\r\ninstalla.tab\r\n\r\n", "Scarico"));
    EXPECT_EQ(fileScaricati(), (QStringList{"ASSE.TXT", "installa.tab", "misura.txt"}));
    EXPECT_EQ(folder.readBytes("ASSE.TXT"), QByteArray("#1#,#Asse \xE8 uno#\r\n#2#,#Due#\r\n"));
    EXPECT_EQ(folder.readBytes("installa.tab"), QByteArray());
    EXPECT_EQ(folder.readText("misura.txt"), "#resta#\r\n");
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(SalvaContenitoreTest, ACutOffContainerWritesNothing) {
    folder.writeText("kl_corsi.txt", "#vecchio#\n");
    dialogs
        .expectMessage(
            "Lo scarico dei dati non è stato completato: il file kl_spese.txt ricevuto dal server è incompleto.\r\n"
            "Nessun file scaricato è stato salvato.\r\n"
            "E' possibile ritentare l'operazione; se il problema persiste contattare il servizio di assistenza "
            "VMT riportando questo messaggio.")
        .withTitle("Scarico Pratica")
        .withIcon(kl::Icon::Critical);
    EXPECT_FALSE(SalvaContenitoreScarico("kl_corsi.txt\r\n#nuovo#\r\n\r\nkl_spese.txt\r\n#1#,#35#", "Scarico Pratica"));
    EXPECT_EQ(fileScaricati(), QStringList{"kl_corsi.txt"});
    EXPECT_EQ(folder.readText("kl_corsi.txt"), "#vecchio#\r\n");
    dialogs.verify();
}

TEST_F(SalvaContenitoreTest, RefusedNamesAreDroppedWithAMessage) {
    const QByteArray database = folder.readBytes("KL5500.mdb");
    dialogs
        .expectMessage(
            "Il server ha inviato i seguenti file, che lo scarico non prevede e che non sono stati "
            "salvati:\r\nKL5500.mdb, avvia.exe\r\n"
            "Contattare il servizio di assistenza VMT riportando questo messaggio.")
        .withTitle("Scarico Tabelle di Decodifica")
        .withIcon(kl::Icon::Exclamation);
    EXPECT_TRUE(SalvaContenitoreScarico("KL5500.mdb\r\n#x#\r\n\r\nasse.txt\r\n#1#\r\n\r\navvia.exe\r\n#y#\r\n\r\n",
                                        "Scarico Tabelle di Decodifica"));
    EXPECT_EQ(fileScaricati(), QStringList{"asse.txt"});
    EXPECT_EQ(folder.readBytes("KL5500.mdb"), database);
    dialogs.verify();
}

TEST_F(SalvaContenitoreTest, AFileThatCannotBeWrittenLeavesEveryFileAsItWas) {
    folder.writeText("a.txt", "#vecchio a#\n");
    // A name longer than the file system allows: its file cannot be made.
    const QString lungo = QString(300, 'b') + ".txt";
    dialogs.expectMessageContaining("non è stato possibile salvare i file ricevuti").withTitle("Scarico");
    EXPECT_FALSE(SalvaContenitoreScarico("a.txt\r\n#nuovo a#\r\n\r\n" + lungo + "\r\n#b#\r\n\r\n", "Scarico"));
    EXPECT_EQ(folder.readText("a.txt"), "#vecchio a#\r\n");
    EXPECT_EQ(fileScaricati(), QStringList{"a.txt"});
    dialogs.verify();
}

// A disk that fills while the reply's files are unpacked: the box tells the
// full disk, and every file of the folder stays as it was.
TEST_F(SalvaContenitoreTest, AFullDiskWhileUnpackingIsToldAndLeavesEveryFileAsItWas) {
    folder.writeText("a.txt", "#vecchio a#\n");
    dialogs
        .expectMessageContaining(
            "non è stato possibile salvare i file ricevuti (lo spazio sul disco è "
            "esaurito).")
        .withTitle("Scarico");
    const QString grande = "#" + QString(4096, 'x') + "#";
    {
        const kl::test::FileSizeLimit pieno(1024);
        EXPECT_FALSE(SalvaContenitoreScarico("a.txt\r\n" + grande + "\r\n\r\n", "Scarico"));
    }
    EXPECT_EQ(folder.readText("a.txt"), "#vecchio a#\r\n");
    EXPECT_EQ(fileScaricati(), QStringList{"a.txt"});
    dialogs.verify();
}

// The program folder's entries, each file with a digest of its bytes, each
// folder with a "/".
QStringList contenuto(const QString& cartella) {
    QStringList voci;
    for (const QFileInfo& voce :
         QDir(cartella).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                      QDir::Name)) {
        if (voce.isDir()) {
            voci << voce.fileName() + "/";
            continue;
        }
        QFile file(voce.filePath());
        voci << voce.fileName() + "=" +
                    (file.open(QIODevice::ReadOnly)
                         ? QString::fromLatin1(
                               QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1).toHex())
                         : QString("?"));
    }
    return voci;
}

// A download killed at each rename, new name and removal in the program
// folder in turn, before and after it (the writes into its folder, the
// moves into place, the removal of its folder): the next start leaves no
// folder of it, and the program folder's files all as before the download
// or all as after it, byte for byte. The download replaces a file, one of
// another letter case (its name stays), and adds one where none was.
// Nothing else of a like name goes, nor what a link of such a name leads
// to.
TEST_F(SalvaContenitoreTest, TheStartRemovesOnlyTheFoldersOfKilledDownloads) {
    const QString contenitore = "a.txt\r\n#nuovo a#\r\n\r\nb.txt\r\n#nuovo b#\r\n\r\nc.txt\r\n#nuovo c#\r\n\r\n";
    TempFolder fuori;
    fuori.writeText("tenuto.txt", "#tenuto#\n");
    ASSERT_TRUE(QDir(fuori.path()).mkdir("precedenti"));
    fuori.writeText("precedenti/a.txt", "#fuori#\n");
    fuori.writeText(".spostamenti", "1\ta.txt\ta.txt\n");
    const QStringList diFuori = contenuto(fuori.path());
    const QStringList altre{"scarico-giugno2026", "Scarico-AbC123", "scarico-ab.c12", "scarico-"};
    for (const QString& altra : altre) ASSERT_TRUE(QDir(folder.path()).mkdir(altra));
    folder.writeText("scarico-abcdef", "#un file#\n");
    ASSERT_TRUE(QFile::link(fuori.path(), folder.filePath("scarico-Link00")));
    const auto comePrima = [&] {
        folder.writeText("a.txt", "#vecchio a#\n");
        QFile::remove(folder.filePath("b.txt"));
        folder.writeText("C.TXT", "#vecchio c#\n");
    };
    comePrima();
    const QStringList prima = contenuto(folder.path());
    ASSERT_TRUE(SalvaContenitoreScarico(contenitore, "Scarico"));
    const QStringList dopo = contenuto(folder.path());
    ASSERT_NE(dopo, prima);
    ASSERT_TRUE(dopo.contains(
        "C.TXT=" + QString::fromLatin1(QCryptographicHash::hash("#nuovo c#\r\n", QCryptographicHash::Sha1).toHex())));
    const QString database = folder.filePath("KL5500.mdb");
    int uccisioni = 0;
    int misti = 0;  // kills that left new and previous files together
    for (kill_points::Passo passo : {kill_points::Passo::PrimaDellaRinomina, kill_points::Passo::DopoLaRinomina,
                                     kill_points::Passo::PrimaDelCollegamento, kill_points::Passo::DopoIlCollegamento,
                                     kill_points::Passo::PrimaDellaRimozione, kill_points::Passo::DopoLaRimozione}) {
        for (kill_points::Punto punto{passo, "", 1};; ++punto.numero) {
            std::ostringstream nome;
            nome << punto;
            SCOPED_TRACE(nome.str());
            comePrima();
            const pid_t figlio = ::fork();
            ASSERT_GE(figlio, 0);
            if (figlio == 0) {
                kill_points::armaNelFiglio(kill_points::testo(punto), database, database, folder.path());
                ::_exit(SalvaContenitoreScarico(contenitore, "Scarico") ? 0 : 1);
            }
            int stato = 0;
            ASSERT_EQ(::waitpid(figlio, &stato, 0), figlio);
            if (!WIFSIGNALED(stato)) {
                ASSERT_TRUE(WIFEXITED(stato) && WEXITSTATUS(stato) == 0);
                EXPECT_EQ(contenuto(folder.path()), dopo);
                break;
            }
            ASSERT_EQ(WTERMSIG(stato), SIGKILL);
            ++uccisioni;
            QStringList lasciato = contenuto(folder.path());
            lasciato.removeIf(
                [&](const QString& voce) { return voce.startsWith("scarico-") && !prima.contains(voce); });
            if (lasciato != prima && lasciato != dopo) ++misti;
            RimuoviScarichiInterrotti();
            const QStringList ora = contenuto(folder.path());
            EXPECT_TRUE(ora == prima || ora == dopo) << ora.join(' ').toStdString();
            if (::testing::Test::HasFailure()) return;
        }
    }
    EXPECT_GT(misti, 0) << "no kill in the middle of the moves";
    std::cout << uccisioni << " kills, " << misti << " in the middle of the moves\n";
    for (const QString& altra : altre) EXPECT_TRUE(QFileInfo(folder.filePath(altra)).isDir()) << altra.toStdString();
    EXPECT_TRUE(QFileInfo(folder.filePath("scarico-abcdef")).isFile());
    EXPECT_TRUE(QFileInfo(folder.filePath("scarico-Link00")).isSymLink());
    EXPECT_EQ(contenuto(fuori.path()), diFuori);
}

}  // namespace
