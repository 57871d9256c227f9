#include "startup/Directive4_2013Corrections.h"

#include "StartupFixture.h"
#include "core/Globals.h"

namespace {

using kl::test::fixture::kCorso;
using kl::test::fixture::kCorsoAccorpato;

class Directive4_2013CorrectionsTest : public StartupFixture {
protected:
    void SetUp() override {
        build();
        sql(QString("UPDATE Corsi SET CodDiret = 4, AnnGest = '2013', CodAzione = '07' WHERE IdAttivita = %1")
                .arg(kCorso));
    }
};

TEST_F(Directive4_2013CorrectionsTest, DummyClientCompanyValuesLandInTheirColumns) {
    sql(QString("UPDATE Corsi_Spese_Approvate SET Allievi_Valore = 12.5, TotEuro = 0 WHERE IdAttivita = %1")
            .arg(kCorso));
    sql(QString("UPDATE Corsi_Spese_Approvate SET TotEuro = 1234.5 WHERE IdAttivita = %1 AND Cod_Gruppo = 2 AND "
                "Cod_Spesa = 1")
            .arg(kCorso));
    CreaCommittenteFittizio4_2013();
    const QStringList righe =
        rows(QString("SELECT StatoAvanzamento, IdAttivita, NumPratica, AnnGest, AzIpAddress, AzCodice, "
                     "AzGruppoOperatore, AzCodOperatore, AzDenominazione, AzCompSubCodice, AzCompDenominazione, "
                     "AzCodFiscale, Dimensioni, ContribPubblico, ContribPrivato, CostoTotale, CodSettoreComparto, "
                     "NumDipendenti, NumAllievi, Destinatario, CodQuartiere, PercMinPrivato, MenoDi15Dip, "
                     "CofRedditoAllievi, AltroCof, NotePercMin, CoeffQuotaPri FROM AziendeCorsi ORDER BY "
                     "StatoAvanzamento"));
    const QString resto =
        "|1001|2009/1234|2013|PROD|20001|A|1|Operatore Fittizio|1|Committente Fittizia|93514228409|G|"
        "1234,5|0|1234,5|27|100|12|N|<null>|0|<null>|<null>|<null>|<null>|1";
    EXPECT_EQ(righe, (QStringList{"18" + resto, "40" + resto, "60" + resto}));

    CreaCommittenteFittizio4_2013();
    EXPECT_EQ(number("SELECT Count(*) FROM AziendeCorsi"), 3) << "nothing more once the rows exist";
}

TEST_F(Directive4_2013CorrectionsTest, TraineesRoundHalfToEvenAndActivitiesWithACompanyAreLeft) {
    sql(QString("UPDATE Corsi_Spese_Approvate SET Allievi_Valore = 13.5 WHERE IdAttivita = %1").arg(kCorso));
    sql(QString("UPDATE Corsi SET CodDiret = 4, AnnGest = '2013', CodAzione = '07' WHERE IdAttivita = %1")
            .arg(kCorsoAccorpato));
    sql(QString("INSERT INTO AziendeCorsi (IdAttivita, NumPratica, AnnGest, AzIpAddress, AzCodice, AzGruppoOperatore, "
                "AzCodOperatore, AzCompSubCodice, StatoAvanzamento) VALUES (%1, '2009/1234', '2013', 'X', 7, 'A', 1, "
                "0, 40)")
            .arg(kCorsoAccorpato));
    CreaCommittenteFittizio4_2013();
    EXPECT_EQ(rows(QString("SELECT DISTINCT NumAllievi FROM AziendeCorsi WHERE IdAttivita = %1").arg(kCorso)),
              QStringList{"14"});
    EXPECT_EQ(number(QString("SELECT Count(*) FROM AziendeCorsi WHERE IdAttivita = %1").arg(kCorsoAccorpato)), 1);
}

TEST_F(Directive4_2013CorrectionsTest, ConsuntiviUnderSeventeenMovedOnlyOnYes) {
    sql(QString("INSERT INTO Consuntivi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Totale_Spesa_Euro) VALUES (%1, 17, 1, "
                "10)")
            .arg(kCorso));
    dialogs.expectMessageContaining("per le seguenti pratiche:\r\n\r\n2009/1234\r\nProcedere con la correzione")
        .withTitle("Anomalia su direttiva 4-2013")
        .answer(kl::Answer::No);
    VerificaCorreggiConsuntivi4_2013();
    EXPECT_EQ(number("SELECT Count(*) FROM Consuntivi WHERE Cod_Gruppo_M = 17"), 1);
    dialogs.expectMessageContaining("Procedere con la correzione automatica?").answer(kl::Answer::Yes);
    VerificaCorreggiConsuntivi4_2013();
    EXPECT_EQ(rows("SELECT Cod_Gruppo_M FROM Consuntivi"), QStringList{"16"});
}

}  // namespace
