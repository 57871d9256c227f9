#include "calc/MacroCourseCorrections.h"

#include "CalcFixture.h"
#include "platform/base/AppError.h"
#include "platform/db/StatementFailure.h"

namespace {

// A macro-course of the fixture dossier with a stale consuntivo row and a
// stale riconosciuto row of its own, both sides still to be set.
class MacroCourseCorrectionsTest : public CalcFixture {
protected:
    static constexpr int kMacro = 3900;

    void SetUp() override {
        CalcFixture::SetUp();
        corso(kMacro, QStringLiteral("M"));
        sql(QStringLiteral("UPDATE Corsi SET Certificato = '' WHERE IdAttivita = %1").arg(kMacro));
        for (const char* tabella : {"Consuntivi", "Riconosciuti"})
            sql(QStringLiteral("INSERT INTO %1 (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, IdCorsoPrincipale, "
                               "Totale_Spesa, Totale_Spesa_Euro) VALUES (%2, 11, 1, %2, 500, 500)")
                    .arg(QLatin1String(tabella))
                    .arg(kMacro));
    }

    QStringList stato() {
        return rows(
            QStringLiteral(
                "SELECT Rendicontato, Certificato, (SELECT Count(*) FROM Consuntivi WHERE Totale_Spesa = 500 AND "
                "IdAttivita = %1), (SELECT Count(*) FROM Riconosciuti WHERE Totale_Spesa = 500 AND IdAttivita = %1) "
                "FROM Corsi WHERE IdAttivita = %1")
                .arg(kMacro));
    }
};

TEST_F(MacroCourseCorrectionsTest, EachSideReplacesTheMacroCourseRows) {
    ImpostaRendicontatoMacrocorso(kMacro);
    ImpostaCertificatoMacrocorso(kMacro);
    EXPECT_EQ(stato(), QStringList{"S|S|0|0"});
}

// A failure after the old rows are deleted leaves them, and the flag, as
// they were.
TEST_F(MacroCourseCorrectionsTest, AFailingSideLeavesTheMacroCourseAsItWas) {
    const QStringList prima = stato();
    ASSERT_EQ(prima, QStringList{"||1|1"});
    struct Caso {
        const char* istruzione;
        void (*passo)(qint32);
    };
    for (const Caso& caso : {Caso{"UPDATE Corsi SET Rendicontato = 'S'", ImpostaRendicontatoMacrocorso},
                             Caso{"UPDATE Corsi SET Certificato = 'S'", ImpostaCertificatoMacrocorso}}) {
        SCOPED_TRACE(caso.istruzione);
        kl::db::StatementFailure guasto(QString::fromLatin1(caso.istruzione), 0, 3035,
                                        kl::db::StatementFailure::Level::Program);
        EXPECT_THROW(caso.passo(kMacro), kl::AppError);
        EXPECT_TRUE(guasto.fired());
        EXPECT_EQ(stato(), prima);
    }
}

}  // namespace
