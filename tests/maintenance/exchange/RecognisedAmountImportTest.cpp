#include "AuditorWorkbookFixture.h"

#include "core/Globals.h"
#include "core/MessageLines.h"
#include "maintenance/exchange/QuoteShareWorkbookExport.h"
#include "maintenance/exchange/RecognisedAmountImport.h"
#include "platform/base/Clock.h"
#include "platform/db/Database.h"
#include "platform/sheet/CellReference.h"
#include "platform/sheet/Workbook.h"
#include "platform/ui/RunMode.h"
#include "support/fixtures/OtherWorkstation.h"

#include <QDir>
#include <QFile>

#include <functional>

namespace {

using kl::Variant;

const QString kCountQuestion =
    righeMessaggio({"Attenzione: il numero di quote parte presenti nel file excel dfferisce dal numero di qqpp "
                    "presenti nella base dati.",
                    "Procedere comunque con l'aggiornamento?"});
const QString kDone = righeMessaggio({"L'importazione dei dati è stata effettuata,",
                                      "si ricorda che l'operazione di vidimazione dei giustificativi, se non ancora "
                                      "effettuata, dovrà essere eseguita nell'apposita sezione."});
const QString kTitle = "Probabili anomalie nella importazione (parziale)";

class RecognisedAmountImportTest : public AuditorWorkbookFixture {
protected:
    RecognisedAmountImportTest() : scopedClock(clock) {}

    // The workbook exported, then changed by the "auditor".
    void exportAndEdit(const std::function<void(kl::Workbook&)>& edit) {
        ASSERT_EQ(EsportaQuoteParteXLS(), "Export2009-1234.xls");
        kl::Workbook book(programFile("Export2009-1234.xls"));
        edit(book);
        book.save();
    }
    // The row of a share: its key (column W) and activity (column M).
    static int rowOf(kl::Workbook& book, const QString& key, const QString& activity) {
        for (int row = 2; !book.value("A" + QString::number(row)).isEmpty(); ++row)
            if (book.value("W" + QString::number(row)).stringValue() == key &&
                book.value("M" + QString::number(row)).stringValue() == activity)
                return row;
        ADD_FAILURE() << "no row for " << key.toStdString();
        return 100;
    }
    static void setRecognised(kl::Workbook& book, const QString& key, const QString& activity, const Variant& v) {
        book.setValue("V" + QString::number(rowOf(book, key, activity)), v);
    }
    // Confirmation and backup copy, as every import past the refusals shows.
    void expectStart() {
        dialogs.expectMessageContaining("Procedere con l'aggiornamento?")
            .withTitle("Conferma aggiornamento Importo Riconosciuto da file .XLS")
            .answer(kl::Answer::Yes);
        dialogs.expectMessage("Verrà ora effettuata una copia di back up della base dati di VX7310");
        dialogs.expectMessage("E' stato creato il file " + QDir::toNativeSeparators(backupPath()))
            .withIcon(kl::Icon::Information)
            .withTitle("");
    }
    QString backupPath() const {
        return QDir(program.folder()).filePath("2009-1234-XLS-su-VX-15-12-2026-10.15.30.MDB");
    }

    kl::ManualClock clock{QDateTime(QDate(2026, 12, 15), QTime(10, 15, 30))};
    kl::ScopedClock scopedClock;
};

TEST_F(RecognisedAmountImportTest, AmountsTypedInColumnVUpdateExactlyThoseShares) {
    buildWithTemplate();
    const auto before = recognised();
    exportAndEdit([](kl::Workbook& book) {
        setRecognised(book, "000001-b1", "1-0", 1800.0);
        setRecognised(book, "000002-b2", "1-0", 550.5);
        setRecognised(book, "000003-b1", "1-0", Variant());  // emptied
    });
    expectStart();
    dialogs.expectMessage(kDone);
    EXPECT_EQ(ImportaRiconosciutoDaXLS(), "");

    auto expected = before;
    expected["000001-b1@1001"] = Variant::fromCurrency(1800);
    expected["000001-b1@1002"] = Variant::fromCurrency(0);
    expected["000002-b2@1001"] = Variant::fromCurrency(550.5);
    expected["000003-b1@1001"] = Variant::null();
    EXPECT_EQ(recognised(), expected) << "the flat-rate CIF share keeps its amount";
    EXPECT_TRUE(QFile::exists(backupPath()));
    EXPECT_EQ(g_dbVX7310, nullptr);

    // The work tables stay, with the columns named as the query names them.
    auto receipts = program.openReceipts();
    const auto names = [&](const char* table) {
        QStringList fields;
        auto rs = receipts->openRecordset(table);
        for (int i = 0; i < rs->fieldCount(); ++i) fields << rs->fieldName(i);
        return fields;
    };
    const QStringList imported = names("QQPPimportazione");
    ASSERT_EQ(imported.size(), 30);
    EXPECT_EQ(imported.mid(3, 3), (QStringList{"NumFattura", "QryTipoGiustificativi.Descrizione", "Data"}));
    EXPECT_EQ(imported.mid(14, 2), (QStringList{"VociSpesa.Descrizione", "SottoVociSpesa.Descrizione"}));
    EXPECT_EQ(imported.last(), "IdAttivita");
    const QStringList extracted = names("QQPPestrazione");
    EXPECT_EQ(extracted.first(), "IdAttivita");
    EXPECT_EQ(extracted.mid(1), imported.mid(0, 29));
    auto tutor = receipts->openRecordset(
        "SELECT ProgrAttivita, IdAttivita FROM QQPPimportazione WHERE "
        "ProgrGiustificativo = '000002'");
    EXPECT_EQ(tutor->field(0), Variant("1-0"));
    EXPECT_EQ(tutor->field(1).numberValue(), 1001) << "the activity found by matching";
}

TEST_F(RecognisedAmountImportTest, ACountThatDiffersIsAskedBothWays) {
    buildWithTemplate();
    exportAndEdit([](kl::Workbook& book) {
        setRecognised(book, "000002-b2", "1-0", 300.0);
        book.setValue("A4", Variant());  // the row and those after it are not read
    });
    const auto before = recognised();
    expectStart();
    dialogs.expectMessage(kCountQuestion).withTitle(kTitle).withButtons(kl::Buttons::YesNo).answer(kl::Answer::No);
    EXPECT_EQ(ImportaRiconosciutoDaXLS(), "");
    EXPECT_EQ(recognised(), before);
    EXPECT_EQ(g_dbVX7310, nullptr);

    dialogs.expectMessageContaining("verrà sovrascritto").answer(kl::Answer::Yes);
    exportAndEdit([](kl::Workbook& book) {
        setRecognised(book, "000001-b1", "1-1", 450.0);
        const int tutor = rowOf(book, "000002-b2", "1-0");
        for (int column = 1; column <= 30; ++column) {  // the tutor's row once more, whole
            const QString letters = kl::sheet::columnLetters(column);
            book.setValue(letters + "6", book.value(letters + QString::number(tutor)));
        }
    });
    clock.advance(1000);
    dialogs.expectMessageContaining("Procedere con l'aggiornamento?").answer(kl::Answer::Yes);
    dialogs.expectMessage("Verrà ora effettuata una copia di back up della base dati di VX7310");
    dialogs.expectMessageContaining("E' stato creato il file ");
    dialogs.expectMessage(kCountQuestion).answer(kl::Answer::Yes);
    dialogs.expectMessage(kDone);
    EXPECT_EQ(ImportaRiconosciutoDaXLS(), "");
    EXPECT_EQ(recognised()["000001-b1@1002"], Variant::fromCurrency(450));
}

TEST_F(RecognisedAmountImportTest, OverRecognisedSharesAreListedAndLeftAsTheyWere) {
    buildWithTemplate();
    sqlReceipts("UPDATE GiustifCorsi SET RiconosciutoQuotaParte = 90 WHERE ProgrGiustificativo = '000003'");
    exportAndEdit([](kl::Workbook& book) {
        setRecognised(book, "000003-b1", "1-0", 100.01);
        setRecognised(book, "000002-b2", "1-0", 600.004);  // beyond the share by less than half a cent
    });
    expectStart();
    dialogs
        .expectMessage(righeMessaggio(
            {"Le seguenti quote parte hanno un importo riconosciuto superiore alla quota parte e non vengono "
             "aggiornate:",
             "Giustificativo 000003-b1 \"Storno parziale fattura 12/2009\", attività 1-0 \"Operatore della "
             "ristorazione\", codice fiscale : riconosciuto 100,01, quota parte 100,00"}))
        .withTitle(kTitle)
        .withIcon(kl::Icon::Information);
    dialogs.expectMessage(kDone);
    EXPECT_EQ(ImportaRiconosciutoDaXLS(), "");
    EXPECT_EQ(recognised()["000003-b1@1001"], Variant::fromCurrency(90));
    EXPECT_EQ(recognised()["000002-b2@1001"], Variant::fromCurrency(600.004));
}

TEST_F(RecognisedAmountImportTest, ShareAmountsMatchToTheCentAndRowsWithoutPartnerAreReported) {
    buildWithTemplate();
    exportAndEdit([](kl::Workbook& book) {
        const int teaching = rowOf(book, "000001-b1", "1-0");
        book.setValue("P" + QString::number(teaching), 2000.001);  // a thousandth off: still the same share
        setRecognised(book, "000001-b1", "1-0", 1999.0);
        const int tutor = rowOf(book, "000002-b2", "1-0");
        book.setValue("P" + QString::number(tutor), 610.0);  // retyped: no share of the dossier
        setRecognised(book, "000002-b2", "1-0", 500.0);
    });
    expectStart();
    dialogs
        .expectMessage(righeMessaggio(
            {"Le seguenti righe del file non corrispondono ad alcuna quota parte della pratica e non vengono "
             "importate:",
             "Giustificativo 000002-b2 \"Tutoraggio d'aula marzo 2009\", attività 1-0 \"Operatore della "
             "ristorazione\", codice fiscale : riconosciuto 500,00, quota parte 610,00"}))
        .withTitle(kTitle);
    dialogs.expectMessage(kDone);
    EXPECT_EQ(ImportaRiconosciutoDaXLS(), "");
    EXPECT_EQ(recognised()["000001-b1@1001"], Variant::fromCurrency(1999));
    EXPECT_TRUE(recognised()["000002-b2@1001"].isNull());
}

TEST_F(RecognisedAmountImportTest, MalformedCellsAreListedAndNothingIsImported) {
    buildWithTemplate();
    const auto before = recognised();
    int tutor = 0;
    int teaching = 0;
    exportAndEdit([&](kl::Workbook& book) {
        setRecognised(book, "000001-b1", "1-0", 10.0);
        tutor = rowOf(book, "000002-b2", "1-0");
        book.setValue("V" + QString::number(tutor), "cinquecento");
        teaching = rowOf(book, "000001-b1", "1-1");
        book.setValue("E" + QString::number(teaching), "ieri");
        book.setValue("H" + QString::number(teaching), true);
    });
    expectStart();
    dialogs.expectMessageContaining("Il file 'Export2009-1234.xls' contiene valori che non possono essere importati")
        .withIcon(kl::Icon::Exclamation);
    EXPECT_EQ(ImportaRiconosciutoDaXLS(), "");
    const QString shown = dialogs.messages().last();
    EXPECT_TRUE(shown.contains(QString("Riga %1, colonna V: 'cinquecento' - non è un importo").arg(tutor)))
        << shown.toStdString();
    EXPECT_TRUE(shown.contains(QString("Riga %1, colonna E: 'ieri' - ").arg(teaching))) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QString("Riga %1, colonna H: ").arg(teaching))) << shown.toStdString();
    EXPECT_EQ(recognised(), before);
    EXPECT_EQ(g_dbVX7310, nullptr);
}

TEST_F(RecognisedAmountImportTest, AFailureHalfWayLeavesEveryShareAsBefore) {
    buildWithTemplate();
    sqlReceipts("UPDATE GiustifCorsi SET RiconosciutoQuotaParte = 7 WHERE IdAttivita = 1001");
    const auto before = recognised();
    exportAndEdit([](kl::Workbook& book) {
        setRecognised(book, "000001-b1", "1-0", 1500.0);
        setRecognised(book, "000003-b1", "1-0", 50.0);
        book.setValue("P" + QString::number(rowOf(book, "000002-b2", "1-0")), 610.0);
    });
    expectStart();
    // While the list of unmatched rows is up, a share has already been
    // written and the update's source disappears: the update then fails.
    dialogs.expectMessageContaining("Le seguenti righe del file non corrispondono").andDo([] {
        g_dbVX7310->execute("UPDATE GiustifCorsi SET RiconosciutoQuotaParte = 999 WHERE IdAttivita = 1002",
                            kl::FailOnError);
        g_dbVX7310->execute("DROP TABLE QQPPimportazione", kl::FailOnError);
    });
    dialogs.expectMessageContaining("Si è verificato il seguente errore \r\n3078 - ");
    EXPECT_EQ(ImportaRiconosciutoDaXLS(), "Errore: Importazione non effettuata.");
    EXPECT_EQ(recognised(), before);
    EXPECT_EQ(g_dbVX7310, nullptr);
    auto receipts = program.openReceipts();
    EXPECT_GT(receipts->openRecordset("SELECT Count(*) FROM QQPPimportazione")->field(0).numberValue(), 0)
        << "the work table comes back with the rest";
}

TEST_F(RecognisedAmountImportTest, RefusalsAndStopsBeforeAnyChange) {
    buildWithTemplate();
    const auto before = recognised();

    g_RendicontoTrasmesso = true;
    dialogs
        .expectMessage(righeMessaggio({"Per la pratica selezionata è già avvenuta la stampa del modello R1.",
                                       "Operazione di aggiornamento non effettuable"}))
        .withIcon(kl::Icon::Information)
        .withTitle("Pratica Bloccata");
    EXPECT_EQ(ImportaRiconosciutoDaXLS(), "");
    g_RendicontoTrasmesso = false;
    EXPECT_FALSE(QFile::exists(backupPath())) << "refused before any copy";

    dialogs.expectMessageContaining("Procedere con l'aggiornamento?").answer(kl::Answer::No);
    EXPECT_EQ(ImportaRiconosciutoDaXLS(), "Operazione annullata");
    EXPECT_FALSE(QFile::exists(backupPath()));

    const QString folder = QDir::toNativeSeparators(program.folder());
    expectStart();
    dialogs.expectMessage(righeMessaggio(
        {"Il file 'Export2009-1234.xls' necessario per effettuare l'importazione dei dati non è presente nella "
         "cartella " +
             folder,
         "Non è possibile precedere alla importazione dei dati.",
         "Recuperare il file ed inserirlo nella cartella " + folder, "quindi rieseguire l'operazione"}));
    EXPECT_EQ(ImportaRiconosciutoDaXLS(), "");
    EXPECT_TRUE(QFile::exists(backupPath())) << "the copy made before stays";

    exportAndEdit([](kl::Workbook& book) { setRecognised(book, "000002-b2", "1-0", 1.0); });
    kl::test::OtherWorkstation other(g_PathMdbVX7310, program.receiptsPassword());
    clock.advance(1000);
    dialogs.expectMessageContaining("Procedere con l'aggiornamento?").answer(kl::Answer::Yes);
    dialogs.expectMessage("Verrà ora effettuata una copia di back up della base dati di VX7310");
    dialogs.expectMessageContaining("E' stato creato il file ");
    dialogs.expectMessageContaining("Si è verificato il seguente errore \r\n3356 - ");
    EXPECT_EQ(ImportaRiconosciutoDaXLS(), "Errore: Importazione non effettuata.");
    EXPECT_TRUE(dialogs.messages().last().endsWith(
        "Non è stato possibile importare gli importi riconosciuti per la pratica 2009/1234Contattare "
        "l'assistenza tecnica riportando questo messaggio"));
    other.leave();
    EXPECT_EQ(recognised(), before);
    EXPECT_EQ(g_dbVX7310, nullptr);
}

TEST_F(RecognisedAmountImportTest, CifRowsAreAskedAboutAndLeftOut) {
    dossier.addReceipt({.progr = "000000",
                        .annualita = "0000",
                        .descrizione = "Costi indiretti a forfait",
                        .numFattura = "",
                        .data = QDate(2009, 6, 30),
                        .dataQuietanza = QDate(2009, 6, 30),
                        .riferimento = "",
                        .riferimentoCodFisc = "",
                        .imponibileEuro = 1500});
    buildWithTemplate();
    exportAndEdit([](kl::Workbook& book) {
        setRecognised(book, "000000-e31", "1-0", 1400.0);
        setRecognised(book, "000002-b2", "1-0", 590.0);
    });
    expectStart();
    dialogs.expectMessageContaining("Attenzione: sono presenti quote parte CIF")
        .withTitle(kTitle)
        .answer(kl::Answer::No);
    EXPECT_EQ(ImportaRiconosciutoDaXLS(), "");
    EXPECT_TRUE(recognised()["000002-b2@1001"].isNull());

    clock.advance(1000);
    dialogs.expectMessageContaining("Procedere con l'aggiornamento?").answer(kl::Answer::Yes);
    dialogs.expectMessage("Verrà ora effettuata una copia di back up della base dati di VX7310");
    dialogs.expectMessageContaining("E' stato creato il file ");
    dialogs.expectMessageContaining("Attenzione: sono presenti quote parte CIF").answer(kl::Answer::Yes);
    dialogs.expectMessage(kDone);
    EXPECT_EQ(ImportaRiconosciutoDaXLS(), "");
    EXPECT_EQ(recognised()["000002-b2@1001"], Variant::fromCurrency(590));
    EXPECT_EQ(recognised()["000000-e31@1001"], Variant::fromCurrency(0)) << "the CIF share keeps its amount";
}

}  // namespace
