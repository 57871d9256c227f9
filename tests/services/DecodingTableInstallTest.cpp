// The install and update of the decoding tables from downloaded files.

#include "ServicesFixture.h"
#include "core/Globals.h"
#include "platform/base/EndProgram.h"
#include "platform/ui/RunMode.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "services/DecodingTableInstall.h"
#include "support/fixtures/DatabaseListing.h"

namespace {

const QString kTitolo = QStringLiteral("Installazione/Aggiornamento tabelle di decodifica");

class DecodingTableInstallTest : public ServicesFixture {
protected:
    void SetUp() override {
        build();
        g_TabDecodificaAggiornate = false;
    }
    QStringList comuni() {
        return rows(
            "SELECT CodComune, Denominazione, Prov, Cap, Prefisso, CodiceConversione FROM Comuni ORDER BY "
            "CodComune");
    }
    void comuniFile() {
        download("comuni.txt", {{"001272", "TORINO CITTA'", "TO", "10121", "011", "null"},
                                {"Z999", "NUOVO", "ZZ", "NULL", "0999", "X1", "extra", "fields"}});
    }
    // Every decoding table but the one named, as rows. Direttiva is left out
    // too: the load makes every directive require reportable trainees when
    // none does, whichever files came.
    QString picturesBut(const QString& table) {
        QString all;
        for (const TracciatoTabellaDecodifica& t : TracciatiTabelleDecodifica())
            if (t.tabella != table && t.tabella != QLatin1String("Direttiva"))
                all += kl::test::rowLines(*g_dbKL5500, "SELECT * FROM " + t.tabella).join('\n') + "\n";
        return all;
    }
};

// The files fill columns by position: each layout's columns are the first
// columns of its table, in the database's order, and its key is the table's.
TEST_F(DecodingTableInstallTest, LayoutsAgreeWithTheTablesColumnOrder) {
    ASSERT_EQ(TracciatiTabelleDecodifica().size(), 20);
    for (const TracciatoTabellaDecodifica& t : TracciatiTabelleDecodifica()) {
        SCOPED_TRACE(t.file.toStdString());
        auto rs = g_dbKL5500->openRecordset("SELECT * FROM " + t.tabella, kl::RecordsetType::Snapshot);
        ASSERT_GE(rs->fieldCount(), t.colonne.size());
        for (int k = 0; k < t.colonne.size(); ++k)
            EXPECT_EQ(rs->fieldName(k).toLower(), t.colonne[k].toLower()) << "column " << k + 1;
        ASSERT_EQ(t.chiaviTesto.size(), t.numeroChiavi);
        for (int k = 0; k < t.numeroChiavi; ++k) {
            const bool text = rs->fieldType(k) == 10;
            EXPECT_EQ(t.chiaviTesto[k], text) << "key " << k + 1;
        }
    }
}

TEST_F(DecodingTableInstallTest, UpdateOverwritesAddsAndKeepsTheOtherRows) {
    folder.writeText("aggiorna.tab", "");
    comuniFile();
    const QString others = picturesBut("Comuni");
    AggiornaTabelleDecodifica(finestra);
    EXPECT_EQ(comuni(), (QStringList{"001272|TORINO CITTA'|TO|10121|011|<null>", "005005|ASTI|AT|14100|0141|A479",
                                     "Z999|NUOVO|ZZ|<null>|0999|X1"}));
    EXPECT_EQ(picturesBut("Comuni"), others);
    EXPECT_FALSE(programFileExists("aggiorna.tab"));
    EXPECT_FALSE(programFileExists("comuni.txt"));
    EXPECT_TRUE(programFileExists("TabDecodCar/comuni.txt"));
    EXPECT_FALSE(g_InstallaTabDecodifica);
    EXPECT_FALSE(g_TabDecodificaAggiornate);
    EXPECT_EQ(finestra.avanzamento,
              QStringList{"DICHIARAZIONE DI SPESA - Aggiorn. tab. di decodif. | AGGIORNAMENTO TABELLE"});
    EXPECT_EQ(finestra.massimoBarra(), 2);
    EXPECT_FALSE(finestra.cursoreAttesa);
}

TEST_F(DecodingTableInstallTest, InstallReplacesOnlyTheTablesWhoseFileCame) {
    folder.writeText("INSTALLA.TAB", "");
    comuniFile();
    const QString others = picturesBut("Comuni");
    AggiornaTabelleDecodifica(finestra);
    EXPECT_EQ(comuni(), (QStringList{"001272|TORINO CITTA'|TO|10121|011|<null>", "Z999|NUOVO|ZZ|<null>|0999|X1"}));
    EXPECT_EQ(picturesBut("Comuni"), others);
    EXPECT_TRUE(g_InstallaTabDecodifica);
    EXPECT_EQ(finestra.avanzamento,
              QStringList{"DICHIARAZIONE DI SPESA - Installaz. tab. di decodif. | INSTALLAZIONE TABELLE"});
}

// A deduction row whose province is "NULL" is a general one: it is stored,
// and a later update of it finds it again instead of adding another.
TEST_F(DecodingTableInstallTest, GeneralDeductionsWithoutAProvinceAreStoredOnce) {
    struct Passo {
        const char* flag;
        const char* percentuale;
    };
    for (const Passo& passo : {Passo{"installa.tab", "80"}, Passo{"aggiorna.tab", "70"}, Passo{"aggiorna.tab", "60"}}) {
        SCOPED_TRACE(std::string(passo.flag) + " " + passo.percentuale);
        folder.writeText(passo.flag, "");
        download("CaratteristicheDecurtazioni.txt",
                 {{"1", "60", "2009", "3", "TO", "90"}, {"1", "60", "2009", "3", "NULL", passo.percentuale}});
        AggiornaTabelleDecodifica(finestra);
        EXPECT_EQ(rows("SELECT CodArgomento, CodDiret, AnnGest, CodCaratteristica, SigProv, PercDecurtazione FROM "
                       "CaratteristicheDecurtazioni ORDER BY SigProv"),
                  (QStringList{QStringLiteral("1|60|2009|3|<null>|") + passo.percentuale, "1|60|2009|3|TO|90"}));
    }
}

TEST_F(DecodingTableInstallTest, MacroItemTablesAreEmptiedInBothModes) {
    for (const char* flag : {"aggiorna.tab", "installa.tab"}) {
        SCOPED_TRACE(flag);
        sql("INSERT INTO Cdc_Ms_Azienda VALUES (60, '2009', 1, 1, 2, 2)");
        folder.writeText(flag, "");
        download("cdc_ms.txt", {{"13", "2007", "5", "1", "57", "2"}});
        download("CdC_Ms_Azienda.txt", {{"13", "2007", "5", "1", "57", "2"}});
        AggiornaTabelleDecodifica(finestra);
        EXPECT_EQ(rows("SELECT * FROM CdC_Ms"), QStringList{"13|2007|5|1|57|2"});
        EXPECT_EQ(rows("SELECT * FROM CdC_Ms_Azienda"), QStringList{"13|2007|5|1|57|2"});
    }
}

TEST_F(DecodingTableInstallTest, DirectivesAreMarkedUpdatedOnlyWithTheirFile) {
    sql("INSERT INTO Direttiva (CodDiret, AnnGest, Descrizione) VALUES (13, '2007', 'Apprendistato')");
    folder.writeText("aggiorna.tab", "");
    QStringList direttiva{"60", "2009", "Nuova descrizione", "M"};
    while (direttiva.size() < 26) direttiva << "NULL";
    direttiva[5] = "True";
    download("direttiva.txt", {direttiva});
    AggiornaTabelleDecodifica(finestra);
    EXPECT_TRUE(g_TabDecodificaAggiornate);
    EXPECT_EQ(rows("SELECT Descrizione, Decentrato, StrutturaProgetto FROM Direttiva WHERE CodDiret = 60"),
              QStringList{"Nuova descrizione|M|<null>"});
    EXPECT_GT(number("SELECT Count(*) FROM Direttiva"), 1) << "an update keeps the other directives";

    // Asked by the structure upgrade: the directives are replaced by the file.
    folder.writeText("aggiorna.tab", "");
    download("direttiva.txt", {direttiva});
    AggiornaTabelleDecodifica(finestra, {true});
    EXPECT_EQ(number("SELECT Count(*) FROM Direttiva"), 1);
}

TEST_F(DecodingTableInstallTest, AnEmptyFileAsksWhetherToGoOn) {
    // Yes: in install mode the table is emptied and the file moved.
    folder.writeText("installa.tab", "");
    folder.writeText("asse.txt", "");
    dialogs
        .expectMessage("ATTENZIONE: il file " + folder.path() +
                       "/asse.txt è vuoto. Continuare l'operazione di "
                       "aggiornamento sulle altre tabelle (scegliendo No il programma uscirà a Windows) ?")
        .withTitle(kTitolo)
        .withButtons(kl::Buttons::YesNo)
        .answer(kl::Answer::Yes);
    AggiornaTabelleDecodifica(finestra);
    EXPECT_EQ(number("SELECT Count(*) FROM Asse"), 0);
    EXPECT_TRUE(programFileExists("TabDecodCar/asse.txt"));

    // No: the database is closed, nothing changed, and the program ends.
    sql("INSERT INTO Asse VALUES ('D', '2009', 'Occupabilità')");
    const QString before = picture();
    folder.writeText("aggiorna.tab", "");
    comuniFile();
    folder.writeText("tipodocenti.txt", "");
    // The question comes at the table's turn: Comuni, earlier in the order,
    // has been loaded by then; "No" undoes it too.
    dialogs.expectMessageContaining("tipodocenti.txt è vuoto.").answer(kl::Answer::No).andDo([&] {
        EXPECT_EQ(finestra.tabelle.value(finestra.tabelle.size() - 1), "Comuni");
    });
    EXPECT_THROW(AggiornaTabelleDecodifica(finestra), kl::ProgramEnded);
    EXPECT_FALSE(g_dbKL5500->isOpen());
    g_dbKL5500 = program.openLocal();
    EXPECT_EQ(picture(), before);
    EXPECT_TRUE(programFileExists("comuni.txt"));
}

// An error at a middle table: its message, the end of the program, and all
// twenty tables as they were; the files wait in the program folder.
TEST_F(DecodingTableInstallTest, AnErrorAtAMiddleTableLeavesEveryTableAsItWas) {
    for (const char* flag : {"installa.tab", "aggiorna.tab"}) {
        SCOPED_TRACE(flag);
        folder.writeText(flag, "");
        download("asse.txt", {{"E", "2009", "Asse E"}});
        download("cdc_ms.txt", {{"13", "2007", "5", "1", "57", "2"}});
        comuniFile();
        download("misura.txt", {{"D", "3", "2009", "ok"}, {"D", "4", "2009", QString(300, 'x')}});
        const QString before = picture();
        dialogs.expectMessageContaining(" --> ").withTitle(kTitolo).withIcon(kl::Icon::Critical).andDo([&] {});
        EXPECT_THROW(AggiornaTabelleDecodifica(finestra), kl::ProgramEnded);
        const QString shown = dialogs.shown().back().text;
        EXPECT_TRUE(
            shown.startsWith("Errore 13 --> Il campo Descrizione di misura.txt del servizio "
                             "AGGIORNATABELLE riporta \"xxxxxxxx"))
            << shown.toStdString();
        EXPECT_TRUE(
            shown.endsWith("\n\rdurante l'aggiornamento della tabella Misura, record 2.\n\rImpossibile "
                           "continuare."))
            << shown.toStdString();
        EXPECT_EQ(picture(), before);
        EXPECT_FALSE(programFileExists(flag));
        EXPECT_TRUE(programFileExists("comuni.txt"));
        EXPECT_FALSE(programFileExists("TabDecodCar/asse.txt"));
    }
}

TEST_F(DecodingTableInstallTest, MalformedLinesFailTheLoadWithItsMessage) {
    QStringList many;
    for (int i = 0; i < 52; ++i) many << "x";
    struct Case {
        const char* what;
        QStringList lines;
        int error;
    };
    const Case cases[] = {
        {"more than 51 fields", {rigaRecord(many)}, 9},
        {"last field not closed", {"#001272#,#TORINO"}, 6},
        {"empty line", {"#001272#,#TORINO#", ""}, 13},
    };
    const QString before = picture();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        folder.writeText("aggiorna.tab", "");
        downloadRaw("comuni.txt", c.lines);
        dialogs.expectMessageContaining("durante l'aggiornamento della tabella Comuni").withTitle(kTitolo);
        EXPECT_THROW(AggiornaTabelleDecodifica(finestra), kl::ProgramEnded);
        EXPECT_TRUE(dialogs.shown().back().text.startsWith(QStringLiteral("Errore %1 --> ").arg(c.error)))
            << dialogs.shown().back().text.toStdString();
        EXPECT_EQ(picture(), before);
    }
}

// A field in a form its column's reader refuses (a code past its column's
// range, a decimal, an exponent, a text past its size or holding a control
// character) ends the load with the one box naming the field, its file and
// the service, and every table as it was; the sound forms are taken.
TEST_F(DecodingTableInstallTest, AFieldItsColumnsReaderRefusesEndsTheLoadWithNothingChanged) {
    struct Case {
        QString file;
        QStringList riga;
        QString campo;
    };
    const QString lungo(10000, QLatin1Char('7'));
    const QString nul = QStringLiteral("1") + QChar(0);
    QList<Case> cases;
    for (const QString& t : {QString("-5"), QString("256"), QString("1e3"), QString("1.5"), QString("abc"),
                             QString("1234567890123456789"), QString(""), lungo, nul})
        cases << Case{"cdc_ms.txt", {"13", "2007", t, "1", "57", "2"}, "Cod_Gruppo_M"};
    for (const QString& t : {QString("40000"), QString("-40000"), QString("2,5"), lungo})
        cases << Case{"CaratteristicheDecurtazioni.txt", {t, "13", "2007", "1", "TO", "10"}, "CodArgomento"};
    for (const QString& t : {QString(256, QLatin1Char('x')), lungo, QStringLiteral("a") + QChar(0)})
        cases << Case{"misura.txt", {"D", "3", "2009", t}, "Descrizione"};
    // The directive's yes/no and floating-point columns (fields 6 and 22).
    QStringList direttiva{"60", "2009", "Nuova descrizione", "M"};
    while (direttiva.size() < 26) direttiva << "NULL";
    for (const QString& t : {QString("abc"), QString("T"), QString("S"), QString("1.5"), QString("1e3"),
                             QString("-0,5"), QString("1234567890123456789"), QString(""), QString("  "), lungo, nul}) {
        QStringList riga = direttiva;
        riga[5] = t;
        cases << Case{"direttiva.txt", riga, "RAmmesso"};
    }
    for (const QString& t : {QString("abc"), QString("1e3"), QString("1E-2"), QString("+5"), QString("1.2.3"),
                             QString("1.234,5"), QString("12."), QString(".5"), QString("0.1234567890123456"),
                             QString("1234567890123456789"), QString("inf"), QString("nan"), QString(""), lungo, nul}) {
        QStringList riga = direttiva;
        riga[21] = t;
        cases << Case{"direttiva.txt", riga, "PercMINreal"};
    }
    const QString before = picture();
    for (const Case& c : cases) {
        SCOPED_TRACE((c.file + " " + c.riga.join("|").left(60)).toStdString());
        folder.writeText("aggiorna.tab", "");
        download(c.file, {c.riga});
        dialogs
            .expectMessageContaining("Errore 13 --> Il campo " + c.campo + " di " + c.file +
                                     " del servizio AGGIORNATABELLE riporta \"")
            .withTitle(kTitolo);
        EXPECT_THROW(AggiornaTabelleDecodifica(finestra), kl::ProgramEnded);
        dialogs.verify();
        EXPECT_EQ(picture(), before);
        QFile::remove(folder.filePath(c.file));
    }
    // Blanks around a number are dropped, a text is kept as it is.
    folder.writeText("aggiorna.tab", "");
    download("misura.txt", {{"D", "3", "2009", " Misura tre "}});
    download("cdc_ms.txt", {{" 13 ", "2007", " 5 ", "1", "57", "2"}});
    AggiornaTabelleDecodifica(finestra);
    EXPECT_EQ(rows("SELECT Descrizione FROM Misura WHERE CodAsse = 'D' AND CodMisura = '3'"),
              QStringList{" Misura tre "});
    EXPECT_EQ(rows("SELECT CodDiret, Cod_Gruppo_M FROM CdC_Ms WHERE AnnGest = '2007' AND Cod_Gruppo = 57"),
              QStringList{"13|5"});
    // The yes/no and floating-point forms the files and the engine's
    // conversion take, each stored as written.
    const struct {
        const char* rAmmesso;
        const char* percMinReal;
        bool ammesso;
        double minimo;
    } sani[] = {{"True", "-1", true, -1},
                {"false", "12.5", false, 12.5},
                {" 0 ", "12,5", false, 12.5},
                {"-1", "0.123456789012345", true, 0.123456789012345},
                {"Vero", "30", true, 30}};
    for (const auto& sano : sani) {
        SCOPED_TRACE(sano.rAmmesso);
        QStringList riga = direttiva;
        riga[5] = QString::fromUtf8(sano.rAmmesso);
        riga[21] = QString::fromUtf8(sano.percMinReal);
        folder.writeText("aggiorna.tab", "");
        download("direttiva.txt", {riga});
        AggiornaTabelleDecodifica(finestra);
        auto rs = g_dbKL5500->openRecordset("SELECT RAmmesso, PercMINreal FROM Direttiva WHERE CodDiret = 60",
                                            kl::RecordsetType::Snapshot);
        ASSERT_FALSE(rs->eof());
        EXPECT_EQ(rs->field(u"RAmmesso").boolValue(), sano.ammesso);
        EXPECT_EQ(rs->field(u"PercMINreal").numberValue(), sano.minimo);
    }
}

TEST_F(DecodingTableInstallTest, FlagFilesDecideWhetherAnythingRuns) {
    comuniFile();
    const QString before = picture();
    EXPECT_TRUE(AggiornaTabelleDecodifica(finestra));  // no flag file: nothing to do
    folder.writeText("installa.tab", "");
    folder.writeText("aggiorna.tab", "");
    dialogs
        .expectMessage(
            "Rilevata presenza di entrambi i files INSTALLA.TAB e AGGIORNA.TAB. \r\nAmbiguità "
            "nell'operazione da eseguire sulle tabelle di decodifica. \r\nImpossibile continuare. Si "
            "procederà con il caricamento della procedura senza alcuna modifica delle tabelle di "
            "decodifica.")
        .withTitle("Installa/Aggiorna tabelle di decodifica")
        .withIcon(kl::Icon::Critical);
    EXPECT_FALSE(AggiornaTabelleDecodifica(finestra));
    EXPECT_EQ(picture(), before);
    EXPECT_TRUE(programFileExists("installa.tab"));
    EXPECT_TRUE(programFileExists("aggiorna.tab"));
    EXPECT_TRUE(programFileExists("comuni.txt"));
    EXPECT_TRUE(finestra.avanzamento.isEmpty());
}

// One valid line for every decoding file, each value fitting its column
// (texts "V<k>" cut to the column's size, numbers 90 + k): the twenty files
// of a download.
QList<QPair<QString, QStringList>> ventiFile() {
    QList<QPair<QString, QStringList>> file;
    for (const TracciatoTabellaDecodifica& t : TracciatiTabelleDecodifica()) {
        auto rs = g_dbKL5500->openRecordset("SELECT * FROM " + t.tabella, kl::RecordsetType::Snapshot);
        QStringList riga;
        for (int k = 0; k < t.colonne.size(); ++k) {
            const int tipo = rs->fieldType(k);
            if (tipo == 1)
                riga << "True";
            else if (tipo == 8)
                riga << "01/02/2009";
            else if (tipo == 10 || tipo == 12)
                riga << QString("V" + QString::number(k)).left(tipo == 10 ? rs->fieldSize(k) : 10);
            else
                riga << QString::number(90 + k);
        }
        file << qMakePair(t.file, riga);
    }
    return file;
}

// The final-report window's run: the twenty files by key, the macro-item
// tables of its own rule, no directive rule and no mark of its own.
TEST_F(DecodingTableInstallTest, TheFinalReportRunUpdatesTwentyTablesAndLeavesTheMarkToItsCaller) {
    sql("UPDATE Direttiva SET ObbligoAllieviRendicontabili = 'N'");
    sql("INSERT INTO CdC_Ms VALUES (60, '2009', 1, 1, 2, 2)");
    sql("INSERT INTO cdc_ms_Attivita VALUES (60, '2009', 1, 1, 2, 2)");
    sql("INSERT INTO CdC_Ms_Azienda VALUES (60, '2009', 1, 1, 2, 2)");
    const int cdcMs = number("SELECT Count(*) FROM CdC_Ms WHERE CodDiret = 60");
    const int cdcMsAttivita = number("SELECT Count(*) FROM cdc_ms_Attivita WHERE CodDiret = 60");
    folder.writeText("aggiorna.tab", "");
    const auto file = ventiFile();
    for (const auto& [nome, riga] : file) download(nome, {riga});
    EXPECT_TRUE(AggiornaTabelleDecodifica({false, true}));
    dialogs.verify();
    for (qsizetype i = 0; i < file.size(); ++i) {
        const TracciatoTabellaDecodifica& t = TracciatiTabelleDecodifica()[i];
        SCOPED_TRACE(t.file.toStdString());
        EXPECT_EQ(number("SELECT Count(*) FROM " + t.tabella + " WHERE " + t.colonne[0] + " = " +
                         (t.chiaviTesto[0] ? "'" + file[i].second[0] + "'" : file[i].second[0])),
                  1);
        EXPECT_FALSE(programFileExists(t.file));
        EXPECT_TRUE(programFileExists("TabDecodCar/" + t.file));
    }
    EXPECT_EQ(number("SELECT Count(*) FROM CdC_Ms WHERE CodDiret = 60"), cdcMs) << "updated by key, the rest kept";
    EXPECT_EQ(number("SELECT Count(*) FROM cdc_ms_Attivita WHERE CodDiret = 60"), cdcMsAttivita);
    EXPECT_EQ(number("SELECT Count(*) FROM CdC_Ms_Azienda"), 1) << "emptied first in both modes";
    EXPECT_EQ(number("SELECT Count(*) FROM Direttiva WHERE ObbligoAllieviRendicontabili = 'S'"), 0)
        << "the directives' trainee rule is the start-up's";
    EXPECT_FALSE(g_TabDecodificaAggiornate);
    EXPECT_FALSE(g_InstallaTabDecodifica);
    EXPECT_TRUE(finestra.avanzamento.isEmpty());

    // Installed: every table holds its file's row alone.
    folder.writeText("installa.tab", "");
    for (const auto& [nome, riga] : file) download(nome, {riga});
    EXPECT_TRUE(AggiornaTabelleDecodifica({false, true}));
    for (const TracciatoTabellaDecodifica& t : TracciatiTabelleDecodifica())
        EXPECT_EQ(number("SELECT Count(*) FROM " + t.tabella), 1) << t.tabella.toStdString();
    EXPECT_TRUE(g_InstallaTabDecodifica);

    // Lines of up to 61 fields.
    QStringList lunga{"W", "2009", "Asse W"};
    while (lunga.size() < 61) lunga << "";
    folder.writeText("installa.tab", "");
    download("asse.txt", {lunga});
    EXPECT_TRUE(AggiornaTabelleDecodifica({false, true}));
    EXPECT_EQ(rows("SELECT CodAsse FROM Asse"), QStringList{"W"});
    EXPECT_TRUE(g_InstallaTabDecodifica);
}

// The gates' run asks the same on an empty file: Yes leaves the installed
// table empty and moves the file; No ends the program with every table as
// it was.
TEST_F(DecodingTableInstallTest, TheFinalReportRunAsksOnAnEmptyFile) {
    folder.writeText("installa.tab", "");
    folder.writeText("asse.txt", "");
    dialogs.expectMessageContaining("asse.txt è vuoto.").withButtons(kl::Buttons::YesNo).answer(kl::Answer::Yes);
    EXPECT_TRUE(AggiornaTabelleDecodifica({false, true}));
    dialogs.verify();
    EXPECT_EQ(number("SELECT Count(*) FROM Asse"), 0);
    EXPECT_TRUE(programFileExists("TabDecodCar/asse.txt"));

    sql("INSERT INTO Asse VALUES ('D', '2009', 'Occupabilità')");
    const QString before = picture();
    folder.writeText("aggiorna.tab", "");
    comuniFile();
    folder.writeText("tipodocenti.txt", "");
    dialogs.expectMessageContaining("tipodocenti.txt è vuoto.").answer(kl::Answer::No);
    EXPECT_THROW(AggiornaTabelleDecodifica({false, true}), kl::ProgramEnded);
    g_dbKL5500 = program.openLocal();
    EXPECT_EQ(picture(), before);
    EXPECT_TRUE(programFileExists("comuni.txt"));
}

// A malformed file among the twenty: its message, every table as it was,
// the files left in the program folder, and the end of the program.
TEST_F(DecodingTableInstallTest, TheFinalReportRunEndsTheProgramOnAMalformedFileWithNothingChanged) {
    folder.writeText("aggiorna.tab", "");
    for (const auto& [nome, riga] : ventiFile()) download(nome, {riga});
    downloadRaw("statiesteri.txt", {"#Z100#,#Paese#,#X"});
    const QString before = picture();
    kl::setRawCommandLine("DEBUG");
    g_ModoEsecuzione = "DEBUG";
    dialogs.expectMessageContaining("Errore  6 --> ").withTitle(kTitolo).withIcon(kl::Icon::Critical);
    EXPECT_THROW(AggiornaTabelleDecodifica({false, true}), kl::ProgramEnded);
    dialogs.verify();  // no "RESUME" in this run
    EXPECT_TRUE(dialogs.shown().back().text.endsWith(
        "\n\rdurante l'aggiornamento della tabella StatiEsteri, record 1.\n\rImpossibile continuare."));
    g_ModoEsecuzione.clear();
    EXPECT_EQ(picture(), before);
    EXPECT_FALSE(programFileExists("aggiorna.tab"));
    for (const TracciatoTabellaDecodifica& t : TracciatiTabelleDecodifica())
        EXPECT_TRUE(programFileExists(t.file)) << t.file.toStdString();
}

}  // namespace
