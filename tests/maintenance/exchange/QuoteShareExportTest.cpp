#include "AuditorWorkbookFixture.h"

#include "core/Globals.h"
#include "core/MessageLines.h"
#include "maintenance/exchange/QuoteShareTextExport.h"
#include "maintenance/exchange/QuoteShareWorkbookExport.h"
#include "platform/db/Database.h"
#include "platform/sheet/Workbook.h"
#include "platform/ui/RunMode.h"
#include "support/RefusingFileSystem.h"
#include "support/fixtures/OtherWorkstation.h"

#include <QFile>

namespace {

using kl::Variant;
using namespace kl::test::fixture;

class QuoteShareExportTest : public AuditorWorkbookFixture {
protected:
    void expectFailure(const QString& extension, const QString& error) {
        dialogs.expectMessage(righeMessaggio({"Si è verificato il seguente errore ", error,
                                              "Non è stato possibile creare il file " + extension +
                                                  " per la pratica 2009/1234Contattare l'assistenza tecnica "
                                                  "riportando questo messaggio"}));
    }
    QByteArray fileBytes(const QString& name) const {
        QFile f(programFile(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
};

TEST_F(QuoteShareExportTest, TheWorkbookHoldsEveryPaidShareCellByCell) {
    buildWithTemplate();
    sql("UPDATE Corsi SET IdOperazione = 8123 WHERE IdAttivita = 1001");
    ASSERT_EQ(EsportaQuoteParteXLS(), "Export2009-1234.xls");
    EXPECT_EQ(g_dbVX7310, nullptr);

    kl::Workbook book(programFile("Export2009-1234.xls"));
    EXPECT_EQ(book.value("A1"), Variant("Codice operatore")) << "row 1 is the template's";
    EXPECT_EQ(book.value("AD1"), Variant("Verificato"));
    // The last share in the order of the descriptions, every column.
    const QList<QPair<QString, Variant>> tutor{
        {"A5", "A417"},
        {"B5", "Tutoraggio d'aula marzo 2009"},
        {"C5", "3/2009"},
        {"D5", "Ricevuta"},
        {"E5", QDate(2009, 3, 31)},
        {"F5", "Verdi Paolo"},
        {"G5", QDate(2009, 4, 20)},
        {"H5", 600.0},
        {"I5", 0.0},
        {"J5", 0.0},
        {"K5", 600.0},
        {"L5", 1001.0},
        {"M5", "1-0"},
        {"N5", "Realizzazione"},
        {"O5", "Tutoraggio"},
        {"P5", 600.0},
        {"Q5", "2009/1234"},
        {"R5", "1234/2009"},
        {"S5", "15/01/2009"},  // a text in the receipts database
        {"T5", kDenCorso},
        {"U5", "BONIFICO"},
        {"V5", 0.0},
        {"W5", "000002-b2"},
        {"Z5", "N"},
        {"AA5", 8123.0},
    };
    for (const auto& [cell, expected] : tutor) EXPECT_EQ(book.value(cell), expected) << cell.toStdString();
    EXPECT_TRUE(book.value("X5").isEmpty() || book.value("X5") == Variant("")) << "no partner";

    // The two shares of the teaching receipt come first, on their activities.
    QSet<QString> teaching{book.value("M2").stringValue() + "|" + QString::number(book.value("P2").doubleValue()),
                           book.value("M3").stringValue() + "|" + QString::number(book.value("P3").doubleValue())};
    EXPECT_EQ(teaching, (QSet<QString>{"1-0|2000", "1-1|500"}));
    EXPECT_EQ(book.value("W2"), Variant("000001-b1"));
    EXPECT_EQ(book.value("AA2").doubleValue() + book.value("AA3").doubleValue(), 8123.0)
        << "the merged course has no operation id: 0";
    EXPECT_EQ(book.value("B4"), Variant("Storno parziale fattura 12/2009"));
    EXPECT_EQ(book.value("D4"), Variant("Nota di credito"));
    EXPECT_TRUE(book.value("A6").isEmpty()) << "one row per paid share, nothing after";
}

TEST_F(QuoteShareExportTest, ADossierWithoutPaidSharesGivesTheBareTemplate) {
    buildWithTemplate();
    sqlReceipts("UPDATE ElencoGiustif SET DataQuietanza = Null");
    ASSERT_EQ(EsportaQuoteParteXLS(), "Export2009-1234.xls");
    EXPECT_EQ(fileBytes("Export2009-1234.xls"), fileBytes("RiservatoAiRevisori.xls"));
    ASSERT_EQ(EsportaQuoteParteTXT().isEmpty(), false);
    EXPECT_EQ(fileBytes("Export2009-1234.txt"), QByteArray());
}

// The program folder on a file system that refuses every change of
// permissions (FAT, some network shares): the copy of the template takes
// the permissions the file system gives every file, and is written.
TEST_F(QuoteShareExportTest, TheWorkbookIsMadeOnAFileSystemThatRefusesPermissions) {
    buildWithTemplate();
    {
        const kl::test::RefusingFileSystem fat;
        ASSERT_EQ(EsportaQuoteParteXLS(), "Export2009-1234.xls");
    }
    kl::Workbook book(programFile("Export2009-1234.xls"));
    EXPECT_EQ(book.value("A1"), Variant("Codice operatore"));
    EXPECT_EQ(book.value("A5"), Variant("A417"));
}

TEST_F(QuoteShareExportTest, AnEarlierFileIsReplacedOnlyOnYes) {
    buildWithTemplate();
    for (const char* name : {"Export2009-1234.xls", "Export2009-1234.txt"}) {
        QFile earlier(programFile(name));
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("precedente");
    }
    const QString question = righeMessaggio({"E' stata rilevata la presenza di una precedente elaborazione.",
                                             "Confermando l'elaborazione il precedente file Export2009-1234.xls "
                                             "verrà sovrascritto. Procedere?"});
    dialogs.expectMessage(question)
        .withTitle("Conferma esportazione?")
        .withButtons(kl::Buttons::YesNo)
        .answer(kl::Answer::No);
    EXPECT_EQ(EsportaQuoteParteXLS(), "annulla");
    EXPECT_EQ(fileBytes("Export2009-1234.xls"), "precedente");

    dialogs.expectMessage(question).answer(kl::Answer::Yes);
    EXPECT_EQ(EsportaQuoteParteXLS(), "Export2009-1234.xls");
    EXPECT_EQ(kl::Workbook(programFile("Export2009-1234.xls")).value("A2"), Variant("A417"));

    dialogs.expectMessageContaining("Export2009-1234.txt verrà sovrascritto").answer(kl::Answer::No);
    EXPECT_EQ(EsportaQuoteParteTXT(), "annulla");
    EXPECT_EQ(fileBytes("Export2009-1234.txt"), "precedente");
}

TEST_F(QuoteShareExportTest, AMissingOrUnreadableTemplate) {
    build();
    const QString folder = QDir::toNativeSeparators(program.folder());
    EXPECT_FALSE(ModelloRevisoriUtilizzabile());
    dialogs.expectMessage(righeMessaggio(
        {"Il file 'RiservatoAiRevisori.xls' necessario per effettuare l'esportazione dei dati non è presente nella "
         "cartella " +
             folder,
         "Non è possibile precedere alla esportazione dei dati.",
         "Recuperare il file (presente nella patch di aggiornamento) ed inserirlo nella cartella " + folder,
         "quindi rieseguire l'operazione"}));
    EXPECT_EQ(EsportaQuoteParteXLS(), "");
    EXPECT_FALSE(QFile::exists(programFile("Export2009-1234.xls")));

    QFile garbage(programFile("RiservatoAiRevisori.xls"));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write("not a workbook");
    garbage.close();
    EXPECT_FALSE(ModelloRevisoriUtilizzabile()) << "the command then offers the text export";
    QFile::remove(garbage.fileName());
    QFile::copy(QStringLiteral(KL_AUDITOR_TEMPLATE), garbage.fileName());
    EXPECT_TRUE(ModelloRevisoriUtilizzabile());
}

TEST_F(QuoteShareExportTest, AnotherStationOnTheReceiptsDatabaseAndTheDebugRetry) {
    buildWithTemplate();
    const QString failure = "Si è verificato il seguente errore \r\n3356 - ";
    const QString tail =
        "\r\nNon è stato possibile creare il file .xls per la pratica 2009/1234Contattare l'assistenza "
        "tecnica riportando questo messaggio";
    auto other = std::make_unique<kl::test::OtherWorkstation>(g_PathMdbVX7310, program.receiptsPassword());
    dialogs.expectMessageContaining(failure);
    EXPECT_EQ(EsportaQuoteParteXLS(), "");
    EXPECT_TRUE(dialogs.messages().last().endsWith(tail)) << dialogs.messages().last().toStdString();
    EXPECT_EQ(g_dbVX7310, nullptr);
    EXPECT_TRUE(kl::Workbook(programFile("Export2009-1234.xls")).value("A2").isEmpty())
        << "the template copy stays, without rows";

    g_ModoEsecuzione = "DEBUG";
    dialogs.expectMessageContaining("Export2009-1234.xls verrà sovrascritto").answer(kl::Answer::Yes);
    dialogs.expectMessageContaining(failure);
    dialogs.expectMessage("Resume").answer(kl::Answer::Cancel);
    dialogs.expectMessageContaining(".txt per la pratica 2009/1234");
    dialogs.expectMessage("Resume").andDo([&] { other.reset(); }).answer(kl::Answer::Ok);
    EXPECT_EQ(EsportaQuoteParteXLS(), "") << "Cancel stops the retries";
    EXPECT_EQ(EsportaQuoteParteTXT(), "Export2009-1234.txt") << "the step that failed ran again";
    g_ModoEsecuzione.clear();
}

TEST_F(QuoteShareExportTest, TheTextFileFieldByField) {
    buildWithTemplate();
    {
        auto receipts = program.openReceipts();
        auto receipt = receipts->openRecordset("SELECT * FROM ElencoGiustif WHERE ProgrGiustificativo = '000002'",
                                               kl::RecordsetType::Dynaset);
        receipt->edit();
        receipt->setField("Descrizione", "Tutoraggio #2\r\nmarzo");
        receipt->update();
    }
    sqlReceipts("UPDATE ElencoGiustif SET NumFattura = Null WHERE ProgrGiustificativo = '000003'");
    ASSERT_EQ(EsportaQuoteParteTXT(), "Export2009-1234.txt");
    const QByteArray bytes = fileBytes("Export2009-1234.txt");
    const QList<QByteArray> lines = bytes.split('\n');
    ASSERT_EQ(lines.size(), 5) << bytes.constData();
    EXPECT_TRUE(lines[4].isEmpty()) << "every line ends with CR LF";
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(lines[i].endsWith("#\r")) << i;
        EXPECT_EQ(lines[i].count('#'), 25) << lines[i].constData();
    }
    EXPECT_EQ(lines[3],
              "A417#Tutoraggio sharp2  marzo#3/2009#Ricevuta#31/03/2009#Verdi Paolo#20/04/2009#600.00#0.00#"
              "0.00#600.00#1001#1#Realizzazione#Tutoraggio#600.00#2009/1234#1234/2009#15/01/2009#"
              "Operatore della ristorazione#BONIFICO#000002-b2###N#\r");
    EXPECT_TRUE(lines[2].startsWith("A417#Storno parziale fattura 12/2009##Nota di credito#30/04/2009#"))
        << "no number";
    EXPECT_EQ(g_dbVX7310, nullptr);
}

}  // namespace
