#include "QuoteShareRulesFixture.h"

#include "core/Globals.h"
#include "platform/base/VbConvert.h"
#include "receipts/UnpaidReceipts.h"

namespace {

using namespace kl::test::fixture;

class UnpaidReceiptsTest : public receipts_test::QuoteShareRulesFixture {
protected:
    int shares(const QString& filter) {
        return static_cast<int>(kl::CLng(receiptsValue("SELECT Count(*) FROM GiustifCorsi WHERE " + filter)));
    }
};

TEST_F(UnpaidReceiptsTest, AllPaidGivesTheEmptyText) {
    build();
    EXPECT_EQ(ElencaGiustificativiNonQuietanzati(), "");
}

TEST_F(UnpaidReceiptsTest, UnpaidReceiptsAreListedOnceAndOnlyTheirSharesGo) {
    // 000030: unpaid, shares on two activities of the dossier.
    dossier.addReceipt({.progr = "000030",
                        .descrizione = "Materiale didattico",
                        .numFattura = "30/2009",
                        .data = QDate(2009, 5, 4),
                        .riferimento = "Cartoleria Po",
                        .imponibileEuro = 90});
    dossier.addQuoteShare("000030", kAnnualitaNormale, kCorso, "c", 1, 60, 66);
    dossier.addQuoteShare("000030", kAnnualitaNormale, kIntervento, "c", 1, 30, 34);
    // 000031: unpaid, no description nor reference.
    dossier.addReceipt({.progr = "000031", .numFattura = "31/2009", .data = QDate(2009, 5, 6), .imponibileEuro = 10});
    dossier.addQuoteShare("000031", kAnnualitaNormale, kCorso, "c", 1, 10, 100);
    // The same number 000030 in another CIF year, paid: its share stays.
    dossier.addReceipt({.progr = "000030",
                        .annualita = "2009",
                        .descrizione = "Affitto",
                        .numFattura = "A/2009",
                        .data = QDate(2009, 5, 1),
                        .dataQuietanza = QDate(2009, 5, 2),
                        .imponibileEuro = 50});
    dossier.addQuoteShare("000030", "2009", kCorso, "e", 1, 50, 100);
    // 000032: unpaid, its only share on another dossier's course.
    dossier.addActivity({.idAttivita = 2001, .tipoAttivita = "C", .progrAttivita = 1, .denCorso = "Altro corso"})
        .receipts.set("NumPratica", "2009/9999");
    dossier.addReceipt({.progr = "000032", .numFattura = "32/2009", .data = QDate(2009, 5, 8), .imponibileEuro = 5});
    dossier.addQuoteShare("000032", kAnnualitaNormale, 2001, "c", 1, 5, 100);
    build();

    const QString list = ElencaGiustificativiNonQuietanzati();
    EXPECT_TRUE(
        list.startsWith("Progressivo Giustificativo - Tipo Giustificativo - Descrizione - NumFattura  - Data "
                        "- Riferimento \r\n\r\n"));
    const QStringList lines = list.split("\r\n");
    ASSERT_EQ(lines.size(), 4) << list.toStdString();
    QStringList receipts = lines.mid(2);
    receipts.sort();
    EXPECT_EQ(receipts.at(0), "000030 - 1 - Materiale didattico - 30/2009 - 04/05/2009 - Cartoleria Po");
    EXPECT_EQ(receipts.at(1), "000031 - 1 -  - 31/2009 - 06/05/2009 - ");

    CancellaQuoteGiustificativiNonQuietanzati();
    EXPECT_EQ(shares("AnnualitaCIF = '9999' AND ProgrGiustificativo IN ('000030', '000031')"), 0);
    EXPECT_EQ(shares("ProgrGiustificativo = '000030' AND AnnualitaCIF = '2009'"), 1) << "paid twin of another year";
    EXPECT_EQ(shares("ProgrGiustificativo = '000032'"), 1) << "another dossier";
    EXPECT_EQ(shares("ProgrGiustificativo = '000000'"), 1) << "CIF shares are never concerned";
    EXPECT_EQ(kl::CLng(receiptsValue("SELECT Count(*) FROM ElencoGiustif WHERE ProgrGiustificativo = '000030'")), 2)
        << "the receipts stay";
    EXPECT_EQ(ElencaGiustificativiNonQuietanzati(), "");
}

}  // namespace
