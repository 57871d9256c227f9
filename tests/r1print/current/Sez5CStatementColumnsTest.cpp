// The section 5-C quote-share statements as the report engine prints them:
// a receipt's long description stays in its column and ends before the
// invoice number's, on every statement the R/1 forms print.

#include "r1print/R1Fixture.h"
#include "r1print/ReportRunLog.h"

#include "core/Globals.h"
#include "core/ReportPrinting.h"
#include "platform/print/PrintFonts.h"
#include "platform/report/ReportControl.h"
#include "receipts/ReceiptsLink.h"

#include <gtest/gtest.h>

namespace {

namespace fx = kl::test::fixture;

// 60 characters.
const QString kDescrizione = QStringLiteral("Retribuzioni personale docente e non docente, maggio-luglio.");

class Sez5CStatementColumns : public R1Fixture {
protected:
    void SetUp() override {
        buildR1();
        copiaDefinizioniReport(program.folder(), QStringLiteral(KL_REPORTS_DIR));
        ApriDbVX7310();
        sqlReceipts(QStringLiteral("INSERT INTO ElencoGiustif (GrupOpe, Operatore, ProgrGiustificativo, TipoGiustif, "
                                   "Descrizione, NumFattura, DataQuietanza, AnnualitaCif, ImportoTotaleEuro) VALUES "
                                   "('A', 417, '000007', 1, '%1', 'FT-2009/118', #05/10/2009#, '9999', 300)")
                        .arg(kDescrizione));
        sqlReceipts(QStringLiteral("INSERT INTO GiustifCorsi (GrupOpe, Operatore, ProgrGiustificativo, IdAttivita, "
                                   "CodVoceSpesa, CodSottoVoceSpesa, QuotaParteEuro, AnnualitaCIF) VALUES ('A', 417, "
                                   "'000007', %1, 'b', 1, 300, '9999')")
                        .arg(fx::kCorso));
        g_StampaInCorso = true;
    }
    ~Sez5CStatementColumns() override { g_StampaInCorso = false; }

    kl::ReportControl crStampa;
};

TEST_F(Sez5CStatementColumns, ALongDescriptionEndsBeforeTheInvoiceColumn) {
    ASSERT_EQ(kDescrizione.size(), 60);
    // The lists on associated items are made from the same definition as
    // "StampaSez5C".
    for (const char* report : {"StampaSez5C", "StampaSez5Cbozza", "StampaSez5CII"}) {
        SCOPED_TRACE(report);
        device->clear();
        StampaReport(QString::fromLatin1(report),
                     QStringLiteral("{QryRiepilogo.IdAttivita} = %1 AND NOT IsNull({QryRiepilogo.DataQuietanza})")
                         .arg(fx::kCorso),
                     crStampa, QStringLiteral("Stampa"));
        ASSERT_TRUE(g_StampaInCorso);
        double fattura = -1;
        for (const kl::RecordedText& t : texts())
            if (t.text == QLatin1String("FT-2009/118")) fattura = t.position.x();
        ASSERT_GT(fattura, 0) << "the invoice number is not printed";
        int descrizioni = 0;
        for (const kl::RecordedText& t : texts()) {
            if (t.text.size() < 20 || !kDescrizione.startsWith(t.text)) continue;
            ++descrizioni;
            // The description's first words, cut where its column ends.
            EXPECT_TRUE(t.text.startsWith(QStringLiteral("Retribuzioni personale docente"))) << t.text.toStdString();
            EXPECT_LT(t.position.x() + kl::textWidthTwips(t.text, t.font), fattura) << t.text.toStdString();
        }
        EXPECT_EQ(descrizioni, 1);
    }
}

}  // namespace
