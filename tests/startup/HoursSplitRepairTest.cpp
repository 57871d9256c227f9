#include "startup/HoursSplitRepair.h"

#include "StartupFixture.h"
#include "platform/db/StatementFailure.h"
#include "support/ErrorNumber.h"

namespace {

const QString kConsuntivo = QStringLiteral(
    "A seguito di una anomalia nelle precedenti versioni, nella sezione Consuntivo, \r\n"
    "non è stato possibile suddividere le ore del corso in Ore di Teoria, Pratica e Stage.\r\n"
    "Per cercare di ridurre il disagio è stata effettuata una compilazione automatica\r\n"
    "Tutte le ore sono state indicate come ore di teoria\r\n"
    "Se ciò non fosse corretto si rende necessario verificare e correggere questo valore.");
const QString kRiconosciuto = QStringLiteral(
    "A seguito di una anomalia nelle precedenti versioni, nella sezione Riconosciuto, \r\n"
    "non è stato possibile suddividere le ore del corso in Ore di Teoria, Pratica e Stage.\r\n"
    "Per cercare di ridurre il disagio è stata effettuata una compilazione automatica.\r\n"
    "Tutte le ore sono state indicate come ore di teoria.\r\n"
    "Se ciò non fosse corretto si rende necessario effettuare una diversa ripartizione nella sezione Riconosciuto.");
const QString kTitoloErrore = QStringLiteral("Errore nell'automatismo di correzione Ore Teoria, Pratica e Stage.");

QString erroreCorrezione(const QString& sezione) {
    return "Si è verifcato un errorementre si cercava di correggere una situazione anomalia relativa ai dati di " +
           sezione +
           " (Ore Teoria, Pratica e Stage non valorizzate.\r\nSi suggerisce di contattare l'assitenza tecnica "
           "riportando questo messaggio.";
}

// The fixture dossier under a P-layout directive, final report not
// transmitted, every split complete: 1001 and 1002 of 20 hours (20, 0, 0).
class HoursSplitRepairTest : public StartupFixture {
protected:
    void SetUp() override {
        build();
        sql("UPDATE Direttiva SET Decentrato = 'P'");
        sql("UPDATE Corsi SET RendicontoTrasmesso = False, RendOre = 20, RendOreTeoria = 20, RendOrePratica = 0, "
            "RendOreStage = 0, RiconOre = 20, RiconOreTeoria = 20, RiconOrePratica = 0, RiconOreStage = 0");
    }
    void ore(int id, const QString& valori) {
        sql(QStringLiteral("UPDATE Corsi SET %1 WHERE IdAttivita = %2").arg(valori).arg(id));
    }
    QStringList divisioni() {
        return rows(
            "SELECT IdAttivita, RendOre, RendOreTeoria, RendOrePratica, RendOreStage, RiconOre, "
            "RiconOreTeoria, RiconOrePratica, RiconOreStage FROM Corsi ORDER BY IdAttivita");
    }
    void stampato() {
        sql("INSERT INTO Rendiconti (GrupOpe, Operatore, AnnGest, NumPratica, ConsuntivoStampato) VALUES ('A', 417, "
            "'2009', '2009/1234', 'S')");
    }
};

TEST_F(HoursSplitRepairTest, IncompleteSplitsGoToTheoryWithOneMessagePerSection) {
    ore(1001, "RendOreTeoria = 10, RendOrePratica = 5, RendOreStage = 0");  // 15, not 20
    ore(1002, "RendOreTeoria = Null, RendOrePratica = Null, RendOreStage = Null, RendOre = 30");
    ore(1003, "RiconOreTeoria = Null, RiconOrePratica = 5, RiconOreStage = Null");  // some Null: not incomplete
    EXPECT_FALSE(OreConsuntivoSuddivise());
    EXPECT_TRUE(OreRiconosciutoSuddivise());
    dialogs.expectMessage(kConsuntivo).withTitle("Dati di Consuntivo incompleti.").withIcon(kl::Icon::Information);
    CorreggiOreTeoriaPraticaStage("2009/1234");
    EXPECT_EQ(divisioni(), (QStringList{"1001|20|20|0|0|20|20|0|0", "1002|30|30|0|0|20|20|0|0",
                                        "1003|20|20|0|0|20|<null>|5|<null>"}));
    dialogs.verify();
    CorreggiOreTeoriaPraticaStage("2009/1234");  // nothing left
}

TEST_F(HoursSplitRepairTest, APrintedConsuntivoIsRepairedSilently) {
    stampato();
    ore(1001, "RendOreStage = 3, RiconOreTeoria = 1");
    ore(1002, "RiconOreTeoria = Null, RiconOrePratica = Null, RiconOreStage = Null");
    dialogs.expectMessage(kRiconosciuto).withTitle("Dati di Riconosciuto incompleti.").withIcon(kl::Icon::Information);
    CorreggiOreTeoriaPraticaStage("2009/1234");
    EXPECT_EQ(divisioni(),
              (QStringList{"1001|20|20|0|0|20|20|0|0", "1002|20|20|0|0|20|20|0|0", "1003|20|20|0|0|20|20|0|0"}));
}

TEST_F(HoursSplitRepairTest, NothingIsExaminedUnderTheMLayoutOrOnceTransmitted) {
    ore(1001, "RendOreStage = 3, RiconOreStage = 3");
    const QStringList prima = divisioni();
    sql("UPDATE Direttiva SET Decentrato = 'M'");
    EXPECT_TRUE(OreConsuntivoSuddivise());
    EXPECT_TRUE(OreRiconosciutoSuddivise());
    CorreggiOreTeoriaPraticaStage("2009/1234");
    EXPECT_EQ(divisioni(), prima);
    sql("UPDATE Direttiva SET Decentrato = 'P'");
    sql("UPDATE Corsi SET RendicontoTrasmesso = True");
    CorreggiOreTeoriaPraticaStage("2009/1234");
    EXPECT_EQ(divisioni(), prima);
}

TEST_F(HoursSplitRepairTest, AFailedRepairIsReportedAndChangesNothing) {
    ore(1001, "RendOreStage = 3");
    QStringList prima = divisioni();
    dialogs.expectMessage(kConsuntivo);
    dialogs.expectMessage(erroreCorrezione("Consuntivo")).withTitle(kTitoloErrore).withIcon(kl::Icon::Information);
    {
        kl::db::StatementFailure guasto("UPDATE");
        CorreggiOreTeoriaPraticaStage("2009/1234");
        EXPECT_TRUE(guasto.fired());
    }
    EXPECT_EQ(divisioni(), prima);
    dialogs.verify();

    ore(1001, "RendOreStage = 0, RiconOreStage = 3");
    prima = divisioni();
    dialogs.expectMessage(kRiconosciuto);
    dialogs.expectMessage(erroreCorrezione("Riconosciuto")).withTitle(kTitoloErrore).withIcon(kl::Icon::Information);
    {
        kl::db::StatementFailure guasto("UPDATE");
        CorreggiOreTeoriaPraticaStage("2009/1234");
        EXPECT_TRUE(guasto.fired());
    }
    EXPECT_EQ(divisioni(), prima);
}

TEST_F(HoursSplitRepairTest, AMissingDirectiveReachesTheCaller) {
    sql("DELETE * FROM Direttiva");
    EXPECT_EQ(errorNumberOf([] { CorreggiOreTeoriaPraticaStage("2009/1234"); }), 3021);
}

}  // namespace
