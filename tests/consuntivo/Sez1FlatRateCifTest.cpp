#include "../core/DossierFixture.h"
#include "StatementRows.h"

#include "consuntivo/Sez1FinalTables.h"
#include "consuntivo/Sez1FlatRateCif.h"
#include "consuntivo/Sez1StatementCopies.h"
#include "core/Globals.h"
#include "core/ReceiptsConnection.h"
#include "receipts/ReceiptsDatabaseCheck.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace {

using namespace kl::test::fixture;

// The raise of one direct-cost amount, as doubles rounded half to even.
TEST(Sez1FlatRateCifFigures, TheRaiseAndItsApprovedTotal) {
    struct Caso {
        double euro, approvato, atteso;
    };
    for (const Caso& c :
         {Caso{833.30, 1000.00, 1000.00}, Caso{833.28, 1000.00, 999.94}, Caso{1000.00, 1200.05, 1200.05},
          Caso{1000.00, 1199.95, 1199.95}, Caso{1000.00, 1200.06, 1200.00}, Caso{1000.00, 900.00, 1200.00}}) {
        SCOPED_TRACE(QStringLiteral("%1 / %2").arg(c.euro).arg(c.approvato).toStdString());
        EXPECT_EQ(ImportoRialzatoCIF(c.euro, c.approvato), c.atteso);
    }
    // The maximum: the smaller of the quote shares and the rideterminato.
    EXPECT_EQ(MassimoRiconoscibile(5000, 1000.10, 234.46), 1000.10 + 234.46);
    EXPECT_EQ(MassimoRiconoscibile(1234.55, 1000.10, 234.46), 1234.55);
    EXPECT_TRUE(RiconosciutoEntroMassimo(1234.56, 1000.10 + 234.46)) << "equal to the cent";
    EXPECT_FALSE(RiconosciutoEntroMassimo(1234.57, 1000.10 + 234.46)) << "one cent more";
    // The share in the number's own text, a point for its comma.
    for (const auto& [totale, quota] : {std::pair{1234.56, "246.91"}, std::pair{1000.0, "200"},
                                        std::pair{1234.5, "246.9"}, std::pair{12345678.9, "2469135.78"}}) {
        SCOPED_TRACE(totale);
        EXPECT_EQ(ImportoCIFForfait(totale), QString::fromLatin1(quota));
    }
}

// The course's recognised statement by macro-item (11 direct, 12 indirect,
// 17 private) and its approved totals (11: 1000, 17: 2000); the fixture's
// flat-rate share of the course removed.
class Sez1FlatRateCifTest : public DossierFixture {
protected:
    void SetUp() override {
        g_VociSpesaValide = QStringLiteral("abcde");
        build();
        sqlReceipts("DELETE FROM GiustifCorsi WHERE ProgrGiustificativo = '000000' AND IdAttivita = 1001");
        for (const char* voce : {"2, 1, 600", "2, 2, 300", "4, 1, 100", "5, 1, 250", "17, 1, 2000"}) {
            const QStringList v = QString::fromLatin1(voce).split(QStringLiteral(", "));
            sql(QStringLiteral("UPDATE Corsi_Spese_Approvate SET TotEuro = %3 WHERE IdAttivita = 1001 AND Cod_Gruppo = "
                               "%1 AND Cod_Spesa = %2")
                    .arg(v[0], v[1], v[2]));
        }
        for (const char* riga : {"11, 1, 1613494, 833.30", "12, 1, 193627, 100", "17, 1, 96814, 50"})
            sql(QStringLiteral("INSERT INTO Riconosciuti_Provvi (IdAttivita, IdCorsoPrincipale, Cod_Gruppo_M, "
                               "Cod_Spesa_M, Totale_Spesa, Totale_Spesa_Euro) VALUES (1001, 1001, %1)")
                    .arg(QLatin1String(riga)));
    }
    void TearDown() override { g_VociSpesaValide.clear(); }
    QStringList righe() {
        return righeTesto(
            QStringLiteral("SELECT Cod_Gruppo_M, Totale_Spesa, Totale_Spesa_Euro, "
                           "Totale_Spesa_EuroOriginale FROM Riconosciuti_Provvi ORDER BY Cod_Gruppo_M"));
    }
    // The receipts database: the course's flat-rate shares and its mark.
    QString ricevute() {
        ApriConnessioneVX7310(QStringLiteral("MULTIUTENZA"));
        const auto quote = g_cnVX7310->openRecordset(QStringLiteral("SELECT RiconosciutoQuotaParte FROM GiustifCorsi "
                                                                    "WHERE ProgrGiustificativo = '000000' AND "
                                                                    "AnnualitaCIF = '0000' AND IdAttivita = 1001"),
                                                     kl::RecordsetType::Snapshot);
        QStringList valori;
        for (; !quote->eof(); quote->moveNext()) valori << QString::number(kl::CDbl(quote->field(0)));
        const auto corso =
            g_cnVX7310->openRecordset(QStringLiteral("SELECT Certificato633 FROM Corsi WHERE IdAttivita = 1001"),
                                      kl::RecordsetType::Snapshot);
        valori << kl::CStr(corso->field(0));
        quote->close();
        corso->close();
        ChiudiConnessioneVX7310();
        return valori.join(u'|');
    }
};

// The share of 20 % of the recognised total and the mark in the receipts
// database, the direct costs raised; the undo puts both back (the lire
// then unrounded).
TEST_F(Sez1FlatRateCifTest, TheRecalculationAndItsUndo) {
    EXPECT_EQ(ricevute(), "N");
    EXPECT_EQ(RicalcolaCIFForfait(kCorso, 983.30), "196.66");
    EXPECT_EQ(ricevute(), "196.66|S");
    EXPECT_EQ(righe(), (QStringList{"11|1936270|1000|833.3", "12|193627|100|<null>", "17|116176|60|50"}));

    AnnullaRicalcoloCIFForfait(kCorso);
    EXPECT_EQ(ricevute(), "N");
    EXPECT_EQ(righe(), (QStringList{"11|1613493.791|833.3|833.3", "12|193627|100|<null>", "17|96813.5|50|50"}));
}

// The original amounts of a recalculation are saved with the recognised
// statement, so that the statement reopened later can still be put back.
TEST_F(Sez1FlatRateCifTest, TheOriginalAmountsOutliveTheSaveAndTheReopening) {
    g_TipologiaCorso = QStringLiteral("CORSO PRINCIPALE");
    EXPECT_EQ(RicalcolaCIFForfait(kCorso, 983.30), "196.66");
    SalvaRiconosciuti(kCorso, false);
    EXPECT_EQ(righeTesto("SELECT Cod_Gruppo_M, Totale_Spesa_Euro, Totale_Spesa_EuroOriginale FROM Riconosciuti "
                         "WHERE IdAttivita = 1001 ORDER BY Cod_Gruppo_M"),
              (QStringList{"11|1000|833.3", "12|100|<null>", "17|60|50"}));
    sql("DELETE * FROM Riconosciuti_Provvi");
    PreparaRiconosciutiProvvi(kCorso, g_TipologiaCorso, QStringLiteral("Modifica"), kl::Variant(14));
    EXPECT_EQ(righe(), (QStringList{"11|1936270|1000|833.3", "12|193627|100|<null>", "17|116176|60|50"}));
    AnnullaRicalcoloCIFForfait(kCorso);
    EXPECT_EQ(ricevute(), "N");
    EXPECT_EQ(righe(), (QStringList{"11|1613493.791|833.3|833.3", "12|193627|100|<null>", "17|96813.5|50|50"}));
}

// A raise that fails after the receipts database was written (macro-item
// 17 has no approved total) leaves both databases as they were.
TEST_F(Sez1FlatRateCifTest, AFailureAfterTheReceiptsWritesLeavesBothDatabases) {
    sql("UPDATE Corsi_Spese_Approvate SET TotEuro = Null WHERE IdAttivita = 1001 AND Cod_Gruppo = 17");
    const QStringList prima = righe();
    EXPECT_EQ(errorNumberOf([] { RicalcolaCIFForfait(kCorso, 983.30); }), 94);
    EXPECT_EQ(ricevute(), "N");
    EXPECT_EQ(righe(), prima);
}

}  // namespace
