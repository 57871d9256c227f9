#include "startchecks/UpgradeDossierChecks.h"

#include "StartupFixture.h"

namespace {

class UpgradeDossierChecksTest : public StartupFixture {
protected:
    void SetUp() override {
        build();
        sql("UPDATE Corsi SET CodiceAzione = 1");  // the fixture dossier (60-2009) is complete
    }
    // An activity of another dossier; `altro` sets more columns.
    void corso(int id, const QString& pratica, int codDiret, const QString& annGest, const QString& altro) {
        sql(QStringLiteral(
                "INSERT INTO Corsi (ConteggioContrPrivato, IdAttivita, TipoAttivita, CodDiret, AnnGest, NumPratica, "
                "RendicontoTrasmesso, Rendicontato, CodiceAzione, DurataAnnOre) VALUES (99, %1, 'C', %2, "
                "'%3', '%4', False, '', 1, 100)")
                .arg(id)
                .arg(codDiret)
                .arg(annGest, pratica));
        if (!altro.isEmpty()) sql(QStringLiteral("UPDATE Corsi SET %1 WHERE IdAttivita = %2").arg(altro).arg(id));
    }
};

TEST_F(UpgradeDossierChecksTest, CertifiedDossiersOfDirective3Of2006) {
    EXPECT_EQ(ElencoPraticheCertificate3_2006(), "");
    corso(1, "2006/0009", 3, "2006", "Certificato = 'S', RiconVA = 5");
    corso(2, "2006/0009", 3, "2006", "Certificato = 'S'");  // same dossier: once
    corso(3, "2006/0001", 3, "2006", "Certificato = 'S'");
    corso(4, "2006/0002", 3, "2006", "Certificato = 'S', RendicontoTrasmesso = True, RiconVA = 7");
    corso(5, "2006/0003", 3, "2006", "Certificato = 'N', RiconVA = 8");
    corso(6, "2006/0004", 3, "2007", "Certificato = 'S', RiconVA = 9");
    corso(7, "2006/0005", 4, "2006", "Certificato = 'S', RiconVA = 9");
    corso(8, "2006/0006", 3, "2006", "Certificato = 's'");  // the engine compares texts ignoring case
    EXPECT_EQ(ElencoPraticheCertificate3_2006(), "2006/0001\r\n2006/0006\r\n2006/0009\r\n");

    AnnullaCertificazione3_2006();
    EXPECT_EQ(rows("SELECT IdAttivita, Certificato, RiconVA FROM Corsi WHERE IdAttivita < 100 ORDER BY IdAttivita"),
              (QStringList{"1||<null>", "2||<null>", "3||<null>", "4|S|7", "5||<null>", "6|S|9", "7|S|9",
                           "8||<null>"}));
    EXPECT_EQ(ElencoPraticheCertificate3_2006(), "");
}

TEST_F(UpgradeDossierChecksTest, PrivateContributionCode14WithItem17_1) {
    sql("UPDATE Corsi SET ConteggioContrPrivato = 99");
    EXPECT_EQ(ElencoPraticheContrPrivato14(), "");
    sql("UPDATE Corsi SET ConteggioContrPrivato = 14 WHERE IdAttivita = 1002");  // no item 17.1
    EXPECT_EQ(ElencoPraticheContrPrivato14(), "");
    sql("UPDATE Corsi SET ConteggioContrPrivato = 14");  // 1001 has 17.1
    corso(1, "2009/0001", 61, "2009", "ConteggioContrPrivato = 14");
    sql("INSERT INTO Corsi_Spese_Approvate (IdAttivita, Cod_Gruppo, Cod_Spesa, StatoAvanzamentoSpesa) VALUES (1, 17, "
        "1, 40)");
    sql("INSERT INTO Corsi_Spese_Approvate (IdAttivita, Cod_Gruppo, Cod_Spesa, StatoAvanzamentoSpesa) VALUES (1, 17, "
        "2, 18)");
    corso(2, "2009/0002", 61, "2009", "ConteggioContrPrivato = 13");
    sql("INSERT INTO Corsi_Spese_Approvate (IdAttivita, Cod_Gruppo, Cod_Spesa, StatoAvanzamentoSpesa) VALUES (2, 17, "
        "1, 18)");
    EXPECT_EQ(ElencoPraticheContrPrivato14(), "2009/0001\r\n2009/1234\r\n");
}

TEST_F(UpgradeDossierChecksTest, ZeroDurationOfDirective33Of2009AndMissingActionCodes) {
    corso(1, "2009/0033", 33, "2009", "DurataAnnOre = 0");
    corso(2, "2009/0034", 33, "2009", "DurataAnnOre = Null");
    corso(3, "2010/0033", 33, "2010", "DurataAnnOre = 0");
    corso(4, "2009/0035", 34, "2009", "DurataAnnOre = 0");
    EXPECT_EQ(ElencoPraticheDurataZero33_2009(), "2009/0033\r\n");

    EXPECT_EQ(verificaIPS(), "");
    sql("UPDATE Corsi SET CodiceAzione = Null WHERE IdAttivita IN (1002, 1003)");
    corso(5, "2010/0060", 60, "2010", "CodiceAzione = Null");
    corso(6, "2010/0061", 61, "2010", "CodiceAzione = Null");
    EXPECT_EQ(verificaIPS(), "2009/1234\r\n2010/0060\r\n");
}

TEST_F(UpgradeDossierChecksTest, CountingCodeOfItem35_6) {
    const QString avviso =
        "La tabella realtiva ai 'Centri di Costo' non è aggiornata.\r\n"
        "Il codice conteggio della spesa 35.6 non è aggiornato.\r\n"
        "Occorre eseguire l'aggiornamento delle tabelle di decodifica.\r\n"
        "La funzione è accessibile dal menù principale.";
    const auto atteso = [&] {
        dialogs.expectMessage(avviso).withTitle("Controllo dati spesa 35.6").withIcon(kl::Icon::Information);
    };
    atteso();  // no row
    VerificaCodiceConteggio_Spesa35_6();
    sql("INSERT INTO Centri_di_Costo (Cod_Gruppo, Descrizione) VALUES (35, 'Altri costi')");
    sql("INSERT INTO Centri_di_Costo_Spese (Cod_Gruppo, Cod_Spesa, Descrizione, Cod_Conteggio) VALUES (35, 6, "
        "'Voce 35.6', 99)");
    atteso();
    VerificaCodiceConteggio_Spesa35_6();
    sql("UPDATE Centri_di_Costo_Spese SET Cod_Conteggio = Null WHERE Cod_Gruppo = 35");
    atteso();
    VerificaCodiceConteggio_Spesa35_6();
    sql("UPDATE Centri_di_Costo_Spese SET Cod_Conteggio = 5 WHERE Cod_Gruppo = 35");
    VerificaCodiceConteggio_Spesa35_6();  // up to date: nothing
    dialogs.verify();
    sql("DROP TABLE Centri_di_Costo_Spese");
    atteso();
    VerificaCodiceConteggio_Spesa35_6();
}

}  // namespace
