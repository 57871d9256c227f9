// The activity characteristics and inspection reports of the final-report
// load.

#include "RendFixture.h"
#include "core/Globals.h"
#include "rendiconto/ActivityCharacteristics.h"

namespace {

// Caratteristiche.txt: topic, characteristic, directive, year, description,
// activity, answer, -, validated answer, dossier.
QStringList caratteristica(const QString& argomento, const QString& id, const QString& validata) {
    return {argomento, "2", "60", "2009", "Descrizione " + argomento, id, "S", "x", validata, "2009/1234"};
}

// Verbali.txt: agreement, dossier, report, date, score, note, remarks,
// outcome, year.
QStringList verbale(const QString& numero, const QString& data, const QString& punteggio) {
    return {"7", "2009/1234", numero, data, punteggio, "Nota", "Osservazioni lunghe", "P", "2009"};
}

class CharacteristicsTest : public RendFixture {
protected:
    void SetUp() override {
        build();
        barra.impostaDidascalia("passo prima");
    }
    QStringList caratteristiche() {
        return rows(
            "SELECT CodArgomento, IdAttivita, Descrizione, RispostaValidata, RispostaCertificata FROM "
            "Caratteristiche ORDER BY CodArgomento, IdAttivita");
    }
};

// Rows are added or overwritten; the certified answer is cleared on "N" and
// never left Null; the caption stays the step before's.
TEST_F(CharacteristicsTest, CharacteristicsAddedAndOverwritten) {
    sql("INSERT INTO Caratteristiche (CodArgomento, CodCaratteristica, CodDiret, NumPratica, AnnGest, IdAttivita, "
        "RispostaValidata, RispostaCertificata) VALUES (1, 2, 60, '2009/1234', '2009', 1001, 'S', 'S')");
    sql("INSERT INTO Caratteristiche (CodArgomento, CodCaratteristica, CodDiret, NumPratica, AnnGest, IdAttivita, "
        "RispostaValidata, RispostaCertificata) VALUES (3, 2, 60, '2009/1234', '2009', 1001, 'S', 'S')");
    sql("INSERT INTO Caratteristiche (CodArgomento, CodCaratteristica, CodDiret, NumPratica, AnnGest, IdAttivita) "
        "VALUES (9, 2, 60, '2009/1234', '2009', 1001)");
    download("caratteristiche.txt", {caratteristica("1", "1001", "N"), caratteristica("3", "1001", "S"),
                                     caratteristica("4", "1002", "S"), caratteristica("4", "1002", "N")});
    ASSERT_TRUE(AggCaratteristiche(contesto, folder.path() + "/caratteristiche.txt", "Caratteristiche"))
        << contesto.ErroreCaricamento.toStdString();
    EXPECT_EQ(caratteristiche(), (QStringList{"1|1001|Descrizione 1|N|", "3|1001|Descrizione 3|S|S",
                                              "4|1002|Descrizione 4|N|", "9|1001|<null>|<null>|<null>"}));
    EXPECT_EQ(barra.didascalie, QStringList{"passo prima"});
}

TEST_F(CharacteristicsTest, ACharacteristicsFailureIsTold) {
    const QString before = picture();
    download("caratteristiche.txt", {caratteristica("1", "1001", "S"), caratteristica("x", "1001", "S")});
    dialogs.expectMessage("L'acquisizione dei dati delle Caratteristiche non è andata a buon fine.");
    EXPECT_FALSE(AggCaratteristiche(contesto, folder.path() + "/caratteristiche.txt", "Caratteristiche"));
    dialogs.verify();
    EXPECT_TRUE(contesto.ErroreCaricamento.startsWith("AggCaratteristiche - 13 - "));
    EXPECT_EQ(picture(), before);
}

// Reports are written under the working context's operator, with the date
// read day/month/year and the score with a point; an empty score is 0.
TEST_F(CharacteristicsTest, InspectionReportsInsertedAndOverwritten) {
    download("verbali.txt",
             {verbale("1", "05/03/2009", "7.5"), verbale("2", "1/12/2009", ""), verbale("1", "06/03/2009", "8.25")});
    ASSERT_TRUE(AggVerbali(contesto, folder.path() + "/verbali.txt", "Verbali"))
        << contesto.ErroreCaricamento.toStdString();
    EXPECT_EQ(rows("SELECT Grup_Ope, Operatore, NumVerbale, Format(DataVerbale,'dd/mm/yyyy'), Punteggio, Note, "
                   "Osservazioni, EsitoIspezione FROM Verbali ORDER BY NumVerbale"),
              (QStringList{"A|417|1|06/03/2009|8,25|Nota|Osservazioni lunghe|P",
                           "A|417|2|01/12/2009|0|Nota|Osservazioni lunghe|P"}));

    const QString before = picture();
    struct Case {
        const char* what;
        QStringList line;
        QString error;
    };
    const Case cases[] = {
        {"date month first", verbale("3", "12/31/2009", "1"), "AggVerbali - 13 - "},
        {"score with a comma", verbale("3", "01/12/2009", "7,5"), "AggVerbali - 13 - "},
        {"no date", verbale("3", "", "1"), "AggVerbali - 3314 - "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        download("verbali.txt", {verbale("1", "07/03/2009", "1"), c.line});
        EXPECT_FALSE(AggVerbali(contesto, folder.path() + "/verbali.txt", "Verbali"));
        EXPECT_TRUE(contesto.ErroreCaricamento.startsWith(c.error)) << contesto.ErroreCaricamento.toStdString();
        EXPECT_EQ(picture(), before);
    }
}

// The direct reading of the report date gives what the general parse gives,
// on every day and month around the calendar's limits and on malformed text.
TEST(InspectionReportDate, DirectReadingMatchesTheGeneralParse) {
    QStringList texts{"",
                      " ",
                      "1/1/24",
                      "1/1/02024",
                      "001/1/2024",
                      "1/001/2024",
                      " 1/1/2024",
                      "1/1/2024 ",
                      "1-1-2024",
                      "1.1.2024",
                      "+1/1/2024",
                      "1/+1/2024",
                      "1/1/+2024",
                      "1/1/-2024",
                      "-1/1/2024",
                      "1//2024",
                      "1/1/",
                      "/1/2024",
                      "1/1",
                      "1/1/2024/",
                      "a/b/cccc",
                      "1/1/20x4",
                      "1 /1/2024",
                      "1/ 1/2024",
                      "1/1/ 2024",
                      "29/2/2023",
                      "29/2/2024",
                      "29/2/1900",
                      "29/2/2000",
                      "31/4/2024",
                      "31/12/9999",
                      "1/1/0000",
                      "1/1/0001",
                      "0/0/0000",
                      "99/99/9999",
                      "1/1/10000",
                      "\u0661/\u0661/\u0662\u0660\u0662\u0664",
                      "\uff11/\uff11/\uff12\uff10\uff12\uff14",
                      "1/1/2024\u00a0",
                      "\u00e81/1/2024"};
    for (const char* anno : {"0001", "1582", "1900", "1999", "2000", "2023", "2024", "9999"}) {
        for (int giorno = 0; giorno <= 32; ++giorno) {
            for (int mese = 0; mese <= 13; ++mese) {
                texts
                    << QStringLiteral("%1/%2/%3").arg(giorno).arg(mese).arg(anno)
                    << QStringLiteral("%1/%2/%3").arg(giorno, 2, 10, QChar('0')).arg(mese, 2, 10, QChar('0')).arg(anno);
            }
        }
    }
    for (const QString& text : texts) {
        EXPECT_EQ(dataDaGiornoMeseAnno(text), QDate::fromString(text, QStringLiteral("d/M/yyyy")))
            << text.toStdString();
    }
}

}  // namespace
