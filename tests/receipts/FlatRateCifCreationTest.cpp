#include "QuoteSharesFixture.h"

#include "core/Globals.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "receipts/CoursePathPredicates.h"
#include "receipts/FlatRateCifCreation.h"
#include "receipts/QuoteSharePredicates.h"
#include "receipts/ReceiptsDatabaseCheck.h"

namespace {

using namespace kl::test::fixture;

class FlatRateCifCreationTest : public receipts_test::QuoteSharesFixture {
protected:
    FlatRateCifCreationTest() { g_VociSpesaValide = "abcde"; }
    ~FlatRateCifCreationTest() override { g_VociSpesaValide.clear(); }
    void addCompany(int idAttivita, const char* group, int code) {
        sqlReceipts(QString("INSERT INTO AziendeCorsi (IdAttivita, AzGruppoOperatore, AzCodOperatore) "
                            "VALUES (%1, '%2', %3)")
                        .arg(idAttivita)
                        .arg(group)
                        .arg(code));
    }
    // The flat-rate shares written: "id item quota recognised printed auditor".
    QStringList flatRateShares() {
        const auto rs = g_cnVX7310->openRecordset(
            "SELECT IdAttivita, CodVoceSpesa, QuotaParteEuro, RiconosciutoQuotaParte, ConsuntivoStampato, "
            "RevisoreRichiesto, CodSottoVoceSpesa, TotDocumentiCif, QPdelegata, GrupOpe, Operatore "
            "FROM GiustifCorsi WHERE AnnualitaCIF = '0000' AND IdAttivita <> 1001 ORDER BY CodGiustificativo");
        QStringList rows;
        for (; !rs->eof(); rs->moveNext()) {
            QStringList values;
            for (int i = 0; i < rs->fieldCount(); ++i)
                values << (rs->field(i).isNull() ? QString("Null") : kl::CStr(rs->field(i)));
            rows << values.join(' ');
        }
        return rows;
    }
};

TEST_F(FlatRateCifCreationTest, DirectTrainingNeedsClientCompaniesAllOfTheOperator) {
    build();
    sql("UPDATE Direttiva SET GestioneCommittenti = 'S'");
    EXPECT_FALSE(AttivitaFormazioneDiretta(kCorso)) << "no client companies";
    addCompany(kCorso, "A", 417);
    EXPECT_TRUE(AttivitaFormazioneDiretta(kCorso));
    addCompany(kCorso, "A", 417);
    EXPECT_TRUE(AttivitaFormazioneDiretta(kCorso)) << "the same company twice";
    addCompany(kCorso, "B", 417);
    EXPECT_FALSE(AttivitaFormazioneDiretta(kCorso)) << "a company of another operator";
    addCompany(kCorsoAccorpato, "A", 417);
    sql("UPDATE Direttiva SET GestioneCommittenti = 'N'");
    EXPECT_FALSE(AttivitaFormazioneDiretta(kCorsoAccorpato)) << "the directive manages no client companies";
}

TEST_F(FlatRateCifCreationTest, ActivitiesWithoutQuoteSharesOfTheirOwn) {
    build();
    EXPECT_FALSE(CorsoSenzaQuoteParteProprie(kCorso));
    EXPECT_FALSE(CorsoSenzaQuoteParteProprie(kCorsoAccorpato)) << "merged, but on directive 60";
    g_CodDiret = 13;
    EXPECT_TRUE(CorsoSenzaQuoteParteProprie(kCorsoAccorpato)) << "merged on directive 13";
    g_CodDiret = 60;
    sqlReceipts("UPDATE Corsi SET CodPercorso = 3 WHERE IdAttivita = 1001");
    EXPECT_TRUE(CorsoSenzaQuoteParteProprie(kCorso)) << "a voucher in the receipts database";

    sqlReceipts("UPDATE Corsi SET CodPercorso = Null WHERE IdAttivita = 1003");
    sql("UPDATE Direttiva SET GestioneCommittenti = 'S'");
    addCompany(kIntervento, "A", 417);
    dialogs.expectMessageContaining("non è stato possibile reperire il codice percorso");
    EXPECT_TRUE(CorsoSenzaQuoteParteProprie(kIntervento)) << "the message shows, direct training still counts";
    dialogs.verify();
}

TEST_F(FlatRateCifCreationTest, TheFlatRateShareIsWrittenOnlyWhereItBelongs) {
    dossier.addActivity({.idAttivita = 1004, .progrAttivita = 4, .denCorso = "Secondo corso"});
    dossier.addActivity({.idAttivita = 1005, .progrAttivita = 5, .denCorso = "Corso voucher"});
    dossier.addActivity({.idAttivita = 1006, .progrAttivita = 6, .denCorso = "Formazione diretta"});
    dossier.addFinalReport();
    build();
    sqlReceipts("UPDATE Corsi SET CodPercorso = 3 WHERE IdAttivita = 1005");
    sql("UPDATE Direttiva SET GestioneCommittenti = 'S'");
    addCompany(1006, "A", 417);
    addCompany(1004, "Z", 9);

    CreaQuotaParteForfaitCIF(1005, "10");
    CreaQuotaParteForfaitCIF(1006, "10");
    g_VociSpesaValide = "fghil";
    CreaQuotaParteForfaitCIF(1004, "10");
    EXPECT_TRUE(flatRateShares().isEmpty()) << "voucher, direct training, chart without a CIF item";
    EXPECT_TRUE(dialogs.shown().empty()) << "nothing is reported";

    g_VociSpesaValide = "abcde";
    CreaQuotaParteForfaitCIF(1004, "123.45");
    g_VociSpesaValide = "mnopq";
    CreaQuotaParteForfaitCIF(1004, "0");
    CreaQuotaParteForfaitCIFPratica(1004, "1500.5", "e");
    EXPECT_EQ(flatRateShares(), QStringList({"1004 e 0 123,45 N N 31 0 N A 417", "1004 q 0 0 N N 31 0 N A 417",
                                             "1004 e 1500,5 0 N N 31 0 N A 417"}));

    sql("UPDATE Rendiconti SET ConsuntivoStampato = 'S', DataRichiestaRevisore = #03/01/2010#");
    sqlReceipts("DELETE * FROM GiustifCorsi WHERE IdAttivita = 1004");
    CreaQuotaParteForfaitCIFPratica(1004, "1", "e");
    EXPECT_EQ(flatRateShares(), QStringList({"1004 e 1 0 S S 31 0 N A 417"})) << "born locked";

    EXPECT_EQ(errorNumberOf([] { CreaQuotaParteForfaitCIFPratica(1004, "1); DELETE FROM GiustifCorsi", "e"); }), 13);
    EXPECT_EQ(flatRateShares().size(), 1) << "a malformed amount writes nothing";
}

TEST_F(FlatRateCifCreationTest, TheActivitysFlatRateChoiceOpensItsOwnConnection) {
    build();
    g_cnVX7310->close();
    g_cnVX7310.reset();
    EXPECT_TRUE(AttivitaConCIFForfait(kCorso));
    EXPECT_EQ(g_cnVX7310, nullptr);
    program.openReceipts()->execute("UPDATE Corsi SET CodPercorso = 3 WHERE IdAttivita = 1002", kl::FailOnError);
    EXPECT_FALSE(AttivitaConCIFForfait(kCorsoAccorpato)) << "a voucher has no shares of its own";
    program.openReceipts()->execute("UPDATE ConvenzioneSceltaCIFAnnualita SET ForfaitCIF = 'N'", kl::FailOnError);
    EXPECT_FALSE(AttivitaConCIFForfait(kCorso));
    EXPECT_EQ(g_cnVX7310, nullptr);
}

}  // namespace
