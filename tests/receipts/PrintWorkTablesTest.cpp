#include "QuoteShareRulesFixture.h"

#include "core/Globals.h"
#include "core/ReceiptsConnection.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/StatementFailure.h"
#include "platform/db/TableDef.h"
#include "platform/ui/RunMode.h"
#include "receipts/AssociatedItems.h"
#include "receipts/CifSubTotals.h"
#include "receipts/PrintSums.h"
#include "receipts/ReceiptsLink.h"
#include "receipts/WorkTables.h"
#include "support/ErrorNumber.h"

namespace {

using namespace kl::test::fixture;

// The fixture dossier's shares, recognised, with a stamped teaching receipt,
// a paid flat-rate CIF share (1500, recognised 300) and a row that an
// earlier print of another dossier left in SommaVociCorsi; the receipts
// database then held by the whole-table handle, as a print flow holds it.
class PrintWorkTablesTest : public receipts_test::QuoteShareRulesFixture {
protected:
    ~PrintWorkTablesTest() override { ChiudiDbVX7310(); }

    void buildForPrint() {
        dossier.addReceipt({.progr = kGiustifCif,
                            .annualita = kAnnualitaForfait,
                            .descrizione = "CIF a forfait",
                            .data = QDate(2009, 6, 30),
                            .dataQuietanza = QDate(2009, 6, 30)});
        build();
        const auto recognise = [this](const char* progr, int id, double amount) {
            receipts(QStringLiteral("UPDATE GiustifCorsi SET RiconosciutoQuotaParte = ") + QString::number(amount) +
                     " WHERE ProgrGiustificativo = '" + progr + "' AND IdAttivita = " + QString::number(id));
        };
        recognise("000001", kCorso, 1900);
        recognise("000001", kCorsoAccorpato, 450);
        recognise("000002", kCorso, 600);
        recognise("000003", kCorso, 80);
        recognise("000000", kCorso, 300);
        receipts("UPDATE ElencoGiustif SET DocumentoVidimato = True WHERE ProgrGiustificativo = '000001'");
        receipts("UPDATE ElencoGiustif SET PartnerDenom = Null WHERE ProgrGiustificativo = '000002'");
        receipts("INSERT INTO SommaVociCorsi VALUES (9999, 'a', '2008/1', 1, 1, 1, 1, 1)");
        ChiudiConnessioneVX7310();
        ApriDbVX7310();
    }
    QString rows(const QString& query) {
        QStringList lines;
        const auto rs = g_dbVX7310->openRecordset(query, kl::RecordsetType::Snapshot);
        for (; !rs->eof(); rs->moveNext()) {
            QStringList values;
            for (int i = 0; i < rs->fieldCount(); ++i)
                values << (rs->field(i).isNull() ? QStringLiteral("Null") : kl::CStr(rs->field(i)));
            lines << values.join(' ');
        }
        return lines.join(" | ");
    }
    QString sums() {
        return rows(
            "SELECT IdAttivita, CodVoceSpesa, SommaVoceCorso, SommaRiconosciuto, TotGenerale, "
            "TotGenRiconosciuto, TotDocVid FROM SommaVociCorsi ORDER BY IdAttivita, CodVoceSpesa, "
            "SommaRiconosciuto");
    }
    QString subItems() {
        return rows(
            "SELECT CodVoceSpesa, CodSottoVoceSpesa, AssocVoceSpesa FROM SottoVociSpesa ORDER BY "
            "CodVoceSpesa, CodSottoVoceSpesa");
    }
};

TEST_F(PrintWorkTablesTest, SumsAreRebuiltForTheDossierFromTheSummaryQuery) {
    buildForPrint();
    EXPECT_TRUE(CalcolaSommeVociCorsi("Quietanzati"));
    // 1001 "b": 2000 + 600 - 100 at consuntivo, 1900 + 600 - 80 recognised;
    // totals with the CIF share added once more (steps of the CIF totals);
    // the paid CIF share gives a summary row and a CIF row on item "e",
    // both with the recognised CIF sum and the activity's totals.
    EXPECT_EQ(sums(),
              "1001 b 2500 2420 5500 3020 1 | 1001 e 1500 300 5500 3020 1 | 1001 e 1500 300 5500 3020 1 | "
              "1002 b 500 450 500 450 1");
    EXPECT_EQ(rows("SELECT Count(*) FROM ElencoGiustif WHERE PartnerDenom IS NULL OR PartnerCodFiscale IS NULL"), "0");
    EXPECT_TRUE(dialogs.shown().empty());

    AggiornaSommeVociCorsiForfait("Quietanzati");
    EXPECT_EQ(sums(),
              "1001 b 1500 300 5500 3020 1 | 1001 e 1500 300 5500 3020 1 | 1001 e 1500 300 5500 3020 1 | "
              "1002 b 500 450 500 450 1");
}

TEST_F(PrintWorkTablesTest, AFailedRebuildLeavesTheTableAsItWas) {
    buildForPrint();
    const QString before = sums();
    {
        kl::db::StatementFailure failure("SET TotDocVid = ", 1, 3035, kl::db::StatementFailure::Level::Program);
        dialogs.expectMessageContaining("3035 - ");
        EXPECT_FALSE(CalcolaSommeVociCorsi("Quietanzati"));
        dialogs.verify();
        EXPECT_TRUE(failure.fired());
    }
    EXPECT_EQ(sums(), before);
    EXPECT_EQ(rows("SELECT Count(*) FROM ElencoGiustif WHERE PartnerDenom IS NULL"), "1");
}

TEST_F(PrintWorkTablesTest, AssociatedItemsPrintRemapsAndPutsTheSubItemsBack) {
    buildForPrint();
    g_dbVX7310->execute(
        "UPDATE SottoVociSpesa SET AssocVoceSpesa = 'c' WHERE CodVoceSpesa = 'b' AND "
        "CodSottoVoceSpesa = 2",
        kl::FailOnError);
    g_dbVX7310->execute("UPDATE SottoVociSpesa SET AssocVoceSpesa = 'l' WHERE CodSottoVoceSpesa = 31", kl::FailOnError);
    g_dbVX7310->execute("UPDATE SottoVociSpesa SET AssocVoceSpesa = '' WHERE CodVoceSpesa = 'a'", kl::FailOnError);
    const QString original = subItems();

    PreparaSottoVociAssociate();
    EXPECT_EQ(subItems(), "b 1 b | c 2 c | e 1 e | l 31 l");
    EXPECT_EQ(rows("SELECT IdAttivita, CodVoceSpesa, QuotaParteEuro FROM GiustifCorsiAssoc ORDER BY IdAttivita, "
                   "CodVoceSpesa, QuotaParteEuro"),
              "1001 b 100 | 1001 b 2000 | 1001 c 600 | 1001 l 1500 | 1002 b 500");
    EXPECT_TRUE(CalcolaSommeVociCorsiAssoc());
    EXPECT_EQ(sums(),
              "1001 b 1900 1900 4000 2800 1 | 1001 c 600 600 4000 2800 1 | 1001 l 1500 300 4000 2800 1 | "
              "1002 b 500 450 500 450 1");

    // An interrupted print: the second preparation keeps the first copies.
    PreparaSottoVociAssociate();
    EXPECT_EQ(rows("SELECT Count(*) FROM SottoVociSpesaOriginale"), "5");
    EXPECT_EQ(rows("SELECT Count(*) FROM SottoVociSpesaBackUp"), "5");
    CopiaTabella("SottoVociSpesa", "SottoVociSpesaOriginale");
    EXPECT_EQ(subItems(), original);
}

// Under the command line "DEBUG" the associated-items rebuild runs again
// after its error message, with no "resume" box.
TEST_F(PrintWorkTablesTest, TheAssociatedItemsRebuildRetriesAfterItsMessageUnderDebug) {
    buildForPrint();
    PreparaSottoVociAssociate();
    kl::setRawCommandLine("DEBUG");
    {
        kl::db::StatementFailure failure("DELETE * FROM SommaVociCorsi", 0, 3035,
                                         kl::db::StatementFailure::Level::Program);
        dialogs.expectMessage("3035 - Risorse di sistema esaurite.");
        EXPECT_TRUE(CalcolaSommeVociCorsiAssoc());
        dialogs.verify();
        EXPECT_TRUE(failure.fired());
    }
    kl::setRawCommandLine(QString());
    EXPECT_EQ(rows("SELECT Count(*) FROM SommaVociCorsi WHERE IdAttivita = 9999"), "0");
    EXPECT_EQ(dialogs.shown().size(), 1u);
}

// The print must not run on sub-items that are not associated: when they
// cannot be put in place (the replacement fails, or there is no saved copy
// to put the receipts program's own back from), the caller is told and the
// sub-items stay as they were.
TEST_F(PrintWorkTablesTest, SubItemsThatCannotBePutInPlaceStayAndTheCallerIsTold) {
    buildForPrint();
    const QString original = subItems();
    for (const char* fragment : {"Insert into SottoVociSpesa Select", "into SottoVociSpesaOriginale"}) {
        SCOPED_TRACE(fragment);
        EliminaTabellaTemp(QStringLiteral("SottoVociSpesaOriginale"));
        kl::db::StatementFailure failure(fragment, 0, 3035, kl::db::StatementFailure::Level::Program);
        EXPECT_EQ(kl::test::errorNumberOf([] { PreparaSottoVociAssociate(); }), 3035);
        EXPECT_TRUE(failure.fired());
        EXPECT_EQ(subItems(), original);
    }
    EXPECT_TRUE(dialogs.shown().empty()) << "the caller reports the error";
}

// A sub-total the database refuses is an error of the whole computation,
// not a row missing from the print: the table stays as it was.
TEST_F(PrintWorkTablesTest, ARefusedSubTotalLeavesTheTableAsItWas) {
    buildForPrint();
    g_dbVX7310->execute("INSERT INTO SubTotaliQP VALUES ('z', 1, 'ALTRA', 1, 1, 1)", kl::FailOnError);
    kl::db::StatementFailure failure("INSERT INTO SubTotaliQP VALUES (", 0, 3035,
                                     kl::db::StatementFailure::Level::Program);
    EXPECT_EQ(kl::test::errorNumberOf([] { CalcolaSubTotaliQP(kAnnualitaCifSede); }), 3035);
    EXPECT_TRUE(failure.fired());
    EXPECT_EQ(rows("SELECT CodVoceSpesa, IdPostazione FROM SubTotaliQP"), "z ALTRA");
}

TEST_F(PrintWorkTablesTest, CifSubTotalsInLireAndEuroWithCreditNotesRoundedRowByRow) {
    for (const char* progr : {"000040", "000041", "000042"}) {
        dossier.addReceipt({.progr = progr,
                            .annualita = kAnnualitaCifSede,
                            .tipoGiustif = 4,
                            .descrizione = "Storno",
                            .data = QDate(2009, 7, 1),
                            .dataQuietanza = QDate(2009, 7, 1)});
    }
    dossier.addSeatShare("000040", kAnnualitaCifSede, "e", 1, 0.10);
    dossier.addSeatShare("000041", kAnnualitaCifSede, "e", 1, 0.10);
    dossier.addSeatShare("000042", kAnnualitaCifSede, "e", 2, 0.50);  // no normal share: not shown
    buildForPrint();
    g_dbVX7310->execute("INSERT INTO SubTotaliQP VALUES ('z', 1, 'ALTRA', 1, 1, 1)", kl::FailOnError);

    CalcolaSubTotaliQP(kAnnualitaCifSede);
    // 1200 x 1936.27 = 2323524 lire; the two notes take 194 then 388.
    EXPECT_EQ(rows("SELECT CodVoceSpesa, CodSottoVoceSpesa, IdPostazione, SubTotaleQP, SubTotaleQPEuro, "
                   "TotaleAnnualita FROM SubTotaliQP"),
              "e 1 KL5500 2323136 1199,8 1199,8");
    CalcolaSubTotaliQP("2015");
    EXPECT_EQ(rows("SELECT Count(*) FROM SubTotaliQP"), "0");
}

TEST_F(PrintWorkTablesTest, TableCopiesAndTheEmptyTransmissionTable) {
    buildForPrint();
    CopiaTabellaSeAssente("SottoVociSpesa", "CopiaSottoVoci");
    EXPECT_EQ(rows("SELECT Count(*) FROM CopiaSottoVoci"), "5");
    CopiaTabellaSeAssente("NessunaTabella", "CopiaNessuna");
    kl::TableDefs tables = g_dbVX7310->tableDefs();
    tables.refresh();
    bool missingCopied = false;
    for (const auto& t : tables) missingCopied |= t->name() == "CopiaNessuna";
    EXPECT_FALSE(missingCopied);

    CreaTempGiustifTXVuota();
    EXPECT_EQ(rows("SELECT Count(*) FROM TempGiustifTX"), "0");
    const auto source = g_dbVX7310->openRecordset("SELECT * FROM ElencoGiustif", kl::RecordsetType::Snapshot);
    const auto empty = g_dbVX7310->openRecordset("SELECT * FROM TempGiustifTX", kl::RecordsetType::Snapshot);
    ASSERT_EQ(empty->fieldCount(), source->fieldCount());
    for (int i = 0; i < source->fieldCount(); ++i) {
        EXPECT_EQ(empty->fieldName(i), source->fieldName(i));
        EXPECT_EQ(empty->fieldType(i), source->fieldType(i)) << source->fieldName(i).toStdString();
    }
    dialogs.expectMessageContaining(" - 3010");
    CreaTempGiustifTXVuota();
    dialogs.verify();
}

}  // namespace
