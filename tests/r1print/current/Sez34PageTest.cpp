// Sections 3 and 4: the bank account in one column, the self-certification
// with the declared total in euro and the advances, and the page stopped
// when the total cannot be read.

#include "r1print/R1Fixture.h"

#include "r1print/current/Sez34Page.h"
#include "r1print/kit/R1HeaderData.h"

#include "core/Globals.h"
#include "platform/base/AppError.h"
#include "platform/db/StatementFailure.h"
#include "support/ErrorNumber.h"

#include <gtest/gtest.h>

namespace {

const QString kRigaC = QStringLiteral("calcolate nel loro ammontare reale per un importo pari a Euro ");

class Sez34Page : public R1Fixture {
protected:
    void SetUp() override {
        buildR1();
        // Only the principal course's direct costs count (structure "N").
        sql("UPDATE Consuntivi SET Totale_Spesa = 0");
    }
    void print() {
        CaricaDatiIntestazioneR1(stato);
        stato.NumPagina = 4;
        stato.OffsetY = -396.9;  // as the page before leaves it
        StSezione3_4(stato);
    }
    QString declaredLine() const {
        for (const kl::RecordedText& t : texts()) {
            if (t.text.startsWith(kRigaC)) return t.text.mid(kRigaC.size());
        }
        return QStringLiteral("<none>");
    }
};

TEST_F(Sez34Page, TheDeclaredTotalInEuroAndTheAdvances) {
    const struct {
        const char* lire;
        const char* euro;
    } cases[] = {
        {"1936270", "1.000,00"},
        {"1936269.5", "1.000,00"},  // whole lire first
        // The lire the text shows, a half away from zero: 1017 lire; to the
        // even 1016 would print 0,52.
        {"1016.5", "0,53"},
        {"0", "0,00"},
        {"123456789", "63.760,11"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lire);
        device->clear();
        sql(QStringLiteral("UPDATE Consuntivi SET Totale_Spesa = %1 WHERE IdAttivita = 1001 AND Cod_Gruppo_M = 11")
                .arg(c.lire));
        print();
        EXPECT_EQ(declaredLine(), QString(c.euro) + " ;");
    }
    EXPECT_EQ(row("d) gli anticipi ricevuti ammontano a Euro  12.000,00"),
              "d) gli anticipi ricevuti ammontano a Euro  12.000,00");

    sql("UPDATE Rendiconti SET TotaleAnticipiEuro = Null");
    device->clear();
    print();
    EXPECT_TRUE(printed("d) gli anticipi ricevuti ammontano a Euro  non specificato"));
    ASSERT_EQ(device->endedJobs().size(), 1u);
    EXPECT_EQ(stato.NumPagina, 5);
    EXPECT_DOUBLE_EQ(stato.OffsetX, -340.2);
    EXPECT_DOUBLE_EQ(stato.OffsetY, -396.9);
}

TEST_F(Sez34Page, TheAccountAndTheParagraphsStandInColumns) {
    sql("UPDATE Rendiconti SET ContAge = Null");
    print();
    EXPECT_EQ(row("SEZ. 3 - ESTREMI PER IL VERSAMENTO"), "SEZ. 3 - ESTREMI PER IL VERSAMENTO");
    EXPECT_TRUE(text("SEZ. 3 - ESTREMI PER IL VERSAMENTO").font.bold);
    EXPECT_EQ(row("(Operatore:  A 417    Convenzione:  1    Obiettivo:  03    Direttiva:  60  )"),
              "(Operatore:  A 417    Convenzione:  1    Obiettivo:  03    Direttiva:  60  )");
    // The values start where the first, longest label ends.
    const double colonna = text("Intestazione del conto :  ").position.x() +
                           kl::printer().textWidth(QStringLiteral("Intestazione del conto :  "));
    for (const char* valore : {"000012345678", "Banca Subalpina", "Via Roma 1, Torino"})
        EXPECT_NEAR(text(valore).position.x(), colonna, 0.01) << valore;
    EXPECT_EQ(row("Succursale/Agenzia :  "), "Succursale/Agenzia :  ");  // an empty branch: the label alone
    // b) and c) go on under the text after "a) ".
    const double rientro = text("a) ").position.x() + kl::printer().textWidth(QStringLiteral("a) "));
    EXPECT_NEAR(text("i fatti e i dati esposti nella stessa ed eventuali allegati sono autentici ed esatti;")
                    .position.x(),
                rientro, 0.01);
    EXPECT_NEAR(text("non quietanzati (Sez. 5c) non saranno riconosciuti;").position.x(), rientro, 0.01);
    EXPECT_TRUE(samePosition(text("SEZ. 4 - AUTOCERTIFICAZIONE DI RESPONSABILITA' (D.P.R. 28/12/2000 n.445)").position,
                             QPointF(0.7 * 567, -396.9 + 10.0 * 567)));
    EXPECT_TRUE(printed("Firma Legale rappresentante"));
    expectOnPaperWithoutOverlaps(*device);
}

// A self-certification without its declared total is no declaration: after
// the total's own message the page stops on the printer error naming the
// missing total, and no page is sent.
TEST_F(Sez34Page, AFailedTotalStopsThePageAsNotPrinted) {
    kl::db::StatementFailure guasto("Totale_Spesa");
    dialogs.expectMessage("Sez3_4(CalcolaTotale) - 3035 - Risorse di sistema esaurite.")
        .withTitle("RENDICONTI")
        .withIcon(kl::Icon::Critical);
    const QString told = kl::test::errorTextOf([&] { print(); });
    dialogs.verify();
    EXPECT_TRUE(guasto.fired());
    EXPECT_EQ(told,
              "482 - Errore della stampante: stampa interrotta, manca il totale delle spese dichiarate della Sez. 4. "
              "La stampa non è stata eseguita.");
    EXPECT_TRUE(device->endedJobs().empty());
    EXPECT_EQ(declaredLine(), "<none>");
}

}  // namespace
