// The trainee register of the final-report load.

#include "RendFixture.h"
#include "rendiconto/RendicontoGlobals.h"
#include "rendiconto/TraineeReload.h"

namespace {

using namespace persone;

class TraineeReloadTest : public RendFixture {
protected:
    void SetUp() override {
        dossier.addTrainee(kRossi, 1001);
        build();
        sql("UPDATE AllieviAnagrafica SET CodFiscaleCalc = 'CALC', CodFiscaleErr = True");
    }
    QStringList allievi() {
        return rows(
            "SELECT CodFiscale, CodFiscaleCalc, CodFiscaleErr, Cognome, Nome, DataNascGG, DataNascMM, "
            "DataNascAAAA, ComuneNasc, EsteroNasc, CittaEsteraNasc, Sesso, Nazionalita, Cittadinanza, "
            "ComuneRes, EsteroRes, CittaEsteraRes, IndirRes, CapRes, PrefRes, TelRes, "
            "IIf(ConsensoInternet,'S','N') FROM AllieviAnagrafica ORDER BY CodFiscale");
    }
};

// An existing trainee is overwritten (Null where the file is empty), a new
// one added; the same code twice gives one row with the later line.
TEST_F(TraineeReloadTest, TraineesOverwrittenAndAdded) {
    download("RenAnag.tx1", {{" RSSMRA85A01L219X ", " Rossi ", "Maria", "02031986", "", "", "", "F", "", "", "L219", "",
                              "", "  ", "10100", "", "0000000000", " S "},
                             {"BNCLGU90B02A479Y", "Bianchi", QString(30, 'N'), "", "A479", "", "", "M", "I", "000",
                              "A479", "", "", "Via Roma 1", "14100", "011", " 0000000000", "s"},
                             {"VRDGPP70C03Z000K", "Verdi", "Giuseppe", "03031970", "", "Z110", "Parigi", "M", "S",
                              "201", "", "Z110", "Parigi", "", "", "", "", ""},
                             {"VRDGPP70C03Z000K", "Verdi", "Giuseppe", "03031970", "", "Z110", "Lione", "M", "S", "201",
                              "", "Z110", "Lione", "", "", "", "", "S"}});
    ASSERT_TRUE(CaricaAnag(contesto)) << contesto.ErroreCaricamento.toStdString();
    EXPECT_EQ(allievi(),
              (QStringList{"BNCLGU90B02A479Y|<null>|False|Bianchi|" + QString(25, 'N') +
                               "||||A479|<null>|<null>|M|I|000|A479||<null>|Via Roma 1|14100|011|0000000000|N",
                           "RSSMRA85A01L219X|CALC|True|Rossi|Maria|02|03|1986|<null>|<null>|<null>|F|<null>|<null>|"
                           "L219||<null>||10100|<null>|00000000|S",
                           "VRDGPP70C03Z000K|<null>|False|Verdi|Giuseppe|03|03|1970|<null>|Z110|Lione|M|S|201||Z110|"
                           "Lione|<null>|<null>|<null>|<null>|S"}));
    EXPECT_EQ(barra.didascalie, QStringList{"Caricamento RenAnag.tx1  -  Caricamento Allievi"});
    EXPECT_TRUE(g_ElencoAllieviNuovi.isEmpty());
}

// The re-download lists each trainee it adds, once, after what the list held.
TEST_F(TraineeReloadTest, TheReDownloadListsNewTrainees) {
    g_ElencoAllieviNuovi = "prima\r\n";
    download("RenAnag.tx1", {{"RSSMRA85A01L219X", "Rossi", "Mario"},
                             {" BNCLGU90B02A479Y", " Bianchi ", QString(30, 'N')},
                             {"BNCLGU90B02A479Y", "Bianchi", "Luigi"}});
    ASSERT_TRUE(CaricaAnagAllievi(contesto)) << contesto.ErroreCaricamento.toStdString();
    EXPECT_EQ(g_ElencoAllieviNuovi,
              "prima\r\nviduv allievo:  Bianchi - " + QString(30, 'N') + " - BNCLGU90B02A479Y\r\n");
    EXPECT_EQ(rows("SELECT Nome FROM AllieviAnagrafica WHERE CodFiscale = 'BNCLGU90B02A479Y'"), QStringList{"Luigi"});
}

TEST_F(TraineeReloadTest, AFailureChangesNothing) {
    const QString before = picture();
    // A surname longer than the register takes.
    download("RenAnag.tx1", {{"BNCLGU90B02A479Y", "Bianchi"}, {"RSSMRA85A01L219X", QString(31, 'R')}});
    const QString rifiuto = " - 13 - Il campo Cognome di RenAnag.tx1 del servizio RENDICONTO riporta \"" +
                            QString(31, 'R').left(40) + "\", che supera i 30 caratteri";
    EXPECT_FALSE(CaricaAnag(contesto));
    EXPECT_EQ(contesto.ErroreCaricamento, "CaricaAnag" + rifiuto);
    EXPECT_FALSE(CaricaAnagAllievi(contesto));
    EXPECT_EQ(contesto.ErroreCaricamento, "CaricaAnagAllievi" + rifiuto);
    EXPECT_EQ(picture(), before);
}

// A register that lacks a column the lines write fails with 3265 at the
// first line that writes it, whichever column it is, and changes nothing.
TEST_F(TraineeReloadTest, ARegisterLackingAColumnFails) {
    download("RenAnag.tx1", {{"BNCLGU90B02A479Y", "Bianchi", "Luigi", "02021990", "A479", "", "", "M", "I", "000",
                              "A479", "", "", "Via Po 2", "10100", "011", "7654321", "S"}});
    for (const char* colonna : {"CodFiscale", "Cognome", "DataNascGG", "Sesso", "Nazionalita", "ConsensoInternet"}) {
        SCOPED_TRACE(colonna);
        sql("SELECT * INTO Ridotti FROM AllieviAnagrafica");
        sql(QStringLiteral("ALTER TABLE Ridotti DROP COLUMN ") + colonna);
        const QString before = picture();
        OpzioniAnagrafeAllievi opzioni;
        opzioni.nome = QStringLiteral("Ridotti");
        opzioni.nomeFile = QStringLiteral("RenAnag.tx1");
        opzioni.tabella = QStringLiteral("Ridotti");
        EXPECT_FALSE(CaricaAnagrafeAllievi(contesto, opzioni));
        EXPECT_TRUE(contesto.ErroreCaricamento.startsWith("Ridotti - 3265 - "))
            << contesto.ErroreCaricamento.toStdString();
        EXPECT_EQ(picture(), before);
        sql("DROP TABLE Ridotti");
    }
}

}  // namespace
