#include "startup/RedownloadNotices.h"

#include "StartupFixture.h"
#include "core/IniProcedures.h"

namespace {

const QString kTitoloApprendistato = QStringLiteral("Controllo Iscrizioni Apprendistato");
const QString kTestoApprendistato = QStringLiteral(
    "Le pratiche sottoelencate sono state scaricate prima dell'aggiornamento dell'applicativo\r\n"
    "Il calcolo delle ore di presenza degli allievi sui moduli per apprendisti è variato.\r\n"
    "E' necessario aggiornare i dati delle frequenze rieffettuando lo scarico (dal menù rendiconto) delle seguenti "
    "pratiche.\r\n");

// The fixture dossier moved to directive 13-2009 (end-of-course data
// required): course 1002 is a module of 1001; a trainee on module 1002
// without module hours.
class RedownloadNoticesTest : public StartupFixture {
protected:
    void SetUp() override {
        build();
        sql("INSERT INTO Direttiva (CodDiret, AnnGest, ObbligoFineCorso) VALUES (13, '2009', 'S')");
        sql("UPDATE Corsi SET CodDiret = 13, RendicontoTrasmesso = False");
        iscrivi(1002, "RSSMRA80A01L219X");
    }
    void iscrivi(int id, const QString& codFiscale, const QString& oreModulo = "Null", bool ritirato = false) {
        sql(QStringLiteral("INSERT INTO AllieviIscrizioni (IdAttivita, CodFiscale, OreModulo, Ritirato) VALUES (%1, "
                           "'%2', %3, %4)")
                .arg(id)
                .arg(codFiscale, oreModulo, ritirato ? "True" : "False"));
    }
    void corso(int id, const QString& pratica, int principale, int codDiret = 13, const QString& annGest = "2009") {
        sql(QStringLiteral("INSERT INTO Corsi (IdAttivita, TipoAttivita, CodDiret, AnnGest, NumPratica, "
                           "IdCorsoPrincipale, RendicontoTrasmesso, Rendicontato, Prov_Pratica) VALUES (%1, 'C', %2, "
                           "'%3', '%4', %5, False, '', 'TO')")
                .arg(id)
                .arg(codDiret)
                .arg(annGest, pratica)
                .arg(principale));
    }
};

TEST_F(RedownloadNoticesTest, ApprenticeshipEnrolmentsWithoutModuleHours) {
    iscrivi(1002, "VRDLGI80A01L219X", "0");  // a second one in the same dossier
    corso(1004, "2009/1234", 1001);
    iscrivi(1004, "BNCLRA80A01L219X");
    corso(2001, "2009/0002", 2001);
    corso(2002, "2009/0002", 2001);
    iscrivi(2002, "RSSMRA80A01L219X", "0");
    dialogs.expectMessage(kTestoApprendistato + "2009/0002\r\n2009/1234\r\n")
        .withTitle(kTitoloApprendistato)
        .withIcon(kl::Icon::Information)
        .withButtons(kl::Buttons::Ok);
    VerificaIscrizioniApprendistato();
}

TEST_F(RedownloadNoticesTest, EnrolmentsThatJustMissAreNotReported) {
    const char* const casi[] = {
        "UPDATE AllieviIscrizioni SET OreModulo = 1",
        "UPDATE AllieviIscrizioni SET Ritirato = True",
        "UPDATE Corsi SET IdCorsoPrincipale = 1002 WHERE IdAttivita = 1002",  // its own principal course
        "UPDATE Corsi SET IdCorsoPrincipale = Null WHERE IdAttivita = 1002",
        "UPDATE Corsi SET RendicontoTrasmesso = True WHERE IdAttivita = 1002",
        "UPDATE Corsi SET CodDiret = 60 WHERE IdAttivita = 1002",
        "UPDATE Direttiva SET ObbligoFineCorso = 'N' WHERE CodDiret = 13",
        "DELETE * FROM Direttiva WHERE CodDiret = 13",
    };
    for (const char* caso : casi) {
        sql(caso);
        VerificaIscrizioniApprendistato();  // a message would fail the test
        EXPECT_TRUE(dialogs.shown().empty()) << caso;
        sql("DELETE * FROM Direttiva WHERE CodDiret = 13");
        sql("INSERT INTO Direttiva (CodDiret, AnnGest, ObbligoFineCorso) VALUES (13, '2009', 'S')");
        sql("UPDATE Corsi SET CodDiret = 13, RendicontoTrasmesso = False, IdCorsoPrincipale = 1001 WHERE IdAttivita "
            "= 1002");
        sql("UPDATE AllieviIscrizioni SET OreModulo = Null, Ritirato = False");
    }
    dialogs.expectMessage(kTestoApprendistato + "2009/1234\r\n");
    VerificaIscrizioniApprendistato();
}

TEST_F(RedownloadNoticesTest, Directive57Of2006WithoutCharacteristics) {
    ASSERT_TRUE(ScriviINI("CONTROLLI PRATICHE", "PROVINCE_CARATTERISTICHE", "TO"));
    EXPECT_EQ(verificaAssenzaCaratteristiche57_2006(), "");
    corso(3001, "2006/0009", 3001, 57, "2006");
    corso(3002, "2006/0001", 3002, 57, "2006");
    corso(3003, "2006/0005", 3003, 57, "2006");
    sql("INSERT INTO Caratteristiche (CodArgomento, CodCaratteristica, CodDiret, NumPratica, AnnGest, IdAttivita) "
        "VALUES (1, 1, 57, '2006/0005', '2006', 3003)");
    corso(3004, "2007/0001", 3004, 57, "2007");
    corso(3005, "2006/0002", 3005, 58, "2006");
    const QString elenco = verificaAssenzaCaratteristiche57_2006();
    EXPECT_EQ(elenco, "\r\n2006/0001\r\n\r\n2006/0009\r\n");
    dialogs
        .expectMessage(
            "E' stata riscontrata l'assenza delle caratteristiche delle attività per le seguenti "
            "pratiche:\r\n\r\n2006/0001\r\n\r\n2006/0009\r\n\r\nE' necessario procedere "
            "all'aggiornamento della pratica dal menù rendiconto.")
        .withTitle("Direttiva 57-2006   (ASSENZA CARATTERISTICHE)")
        .withIcon(kl::Icon::Information);
    AvvisaAssenzaCaratteristiche57_2006(elenco);
}

}  // namespace
