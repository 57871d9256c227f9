// The activity characteristics and inspection reports of the final-report
// load.

#include "../services/BothDatabasesPicture.h"
#include "RendFixture.h"
#include "core/Globals.h"
#include "rendiconto/ActivityCharacteristics.h"
#include "schema/upgrade/SmallSteps.h"

#include <functional>
#include <span>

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

// A field of either file and the forms its reader refuses.
struct CampoRifiutato {
    int n;
    QString nome;
    QStringList malformati;
};

QString nul(const QString& testo) { return testo.left(1) + QChar(0) + testo.mid(1); }

// Each field of either file in a form its reader refuses fails the file
// with the line naming the field, the file and the service, and neither
// database changes, a sound line before it included: the codes and keys
// whole numbers within their columns (never negative), the texts within
// their column's size and without a NUL, the date a real d/m/yyyy of the
// years 100-9999, the score an amount's form with a point for decimals.
TEST_F(CharacteristicsTest, AFieldItsReaderRefusesFailsTheFileAndChangesNothing) {
    const QString before = immagineDueDatabase();
    const QString lungo(10000, QLatin1Char('x'));
    const CampoRifiutato caratteristiche[] = {
        {1, "CodArgomento", InteriMalformati() + QStringList{"32768"}},
        {2, "CodCaratteristica", InteriMalformati() + QStringList{"32768"}},
        {3, "CodDiret", InteriMalformati() + QStringList{"256"}},
        {4, "AnnGest", {"", "20091", nul("2009"), lungo}},
        {5, "Descrizione", {QString(101, QLatin1Char('d')), nul("Descrizione"), lungo}},
        {6, "IdAttivita", InteriMalformati()},
        {7, "Risposta", {"SN", nul("S")}},
        {9, "RispostaValidata", {"NN", nul("N")}},
        {10, "NumPratica", {"", "2009/1234567890123456", nul("2009/1234"), lungo}},
    };
    const CampoRifiutato verbali[] = {
        {1, "IdConvenzione", InteriMalformati()},
        {2, "NumPratica", {"", "2009/1234567890123456", nul("2009/1234"), lungo}},
        {3, "NumVerbale", InteriMalformati()},
        {4,
         "DataVerbale",
         {"31/02/2009", "31/12/09", "1/1/0009", "1/1/10000", "2009-12-31", "05/03/2009 10:00", "abc", nul("05/03/2009"),
          lungo}},
        {5,
         "Punteggio",
         {"-5", "abc", "1e3", "7,5", "1.23456", "1234567890123456789", "7.", ".5", nul("75"),
          QString(10000, QLatin1Char('7'))}},
        {6, "Note", {nul("Nota")}},
        {7, "Osservazioni", {nul("Osservazioni")}},
        {8, "EsitoIspezione", {"PPP", nul("P")}},
        {9, "AnnGest", {"", "20091", nul("2009"), lungo}},
    };
    struct File {
        QString nome;
        QString caricatore;
        std::span<const CampoRifiutato> campi;
        std::function<QStringList()> riga;
        std::function<bool()> carica;
    };
    const File file[] = {
        {"caratteristiche.txt", "AggCaratteristiche", caratteristiche, [] { return caratteristica("1", "1001", "S"); },
         [&] {
             dialogs.expectMessage("L'acquisizione dei dati delle Caratteristiche non è andata a buon fine.");
             const bool caricato =
                 AggCaratteristiche(contesto, folder.path() + "/caratteristiche.txt", "Caratteristiche");
             dialogs.verify();
             return caricato;
         }},
        {"verbali.txt", "AggVerbali", verbali, [] { return verbale("3", "05/03/2009", "7.5"); },
         [&] { return AggVerbali(contesto, folder.path() + "/verbali.txt", "Verbali"); }},
    };
    for (const File& f : file)
        for (const CampoRifiutato& campo : f.campi)
            for (const QString& testo : campo.malformati) {
                SCOPED_TRACE((f.nome + " " + campo.nome + " " + testo.left(40)).toStdString());
                QStringList malformata = f.riga();
                malformata[campo.n - 1] = testo;
                QStringList sana = f.riga();
                sana[2] = "61";
                download(f.nome, {sana, malformata});
                EXPECT_FALSE(f.carica());
                EXPECT_TRUE(contesto.ErroreCaricamento.startsWith(f.caricatore + " - 13 - Il campo " + campo.nome +
                                                                  " di " + f.nome + " del servizio RENDICONTO riporta"))
                    << contesto.ErroreCaricamento.left(200).toStdString();
                EXPECT_EQ(immagineDueDatabase(), before);
            }
}

// The bounds of each field's column are taken exactly as written.
TEST_F(CharacteristicsTest, TheBoundsOfEachColumnAreTakenAsWritten) {
    const QString descrizione(100, QLatin1Char('d'));
    download("caratteristiche.txt",
             {{"32767", "0", "255", "2009", descrizione, "2147483647", "", "x", "", "2009/123456789012345"},
              {"007", "00", "060", "2009", "", "0001001", "S", "x", "N", "2009/1234"}});
    ASSERT_TRUE(AggCaratteristiche(contesto, folder.path() + "/caratteristiche.txt", "Caratteristiche"))
        << contesto.ErroreCaricamento.toStdString();
    EXPECT_EQ(rows("SELECT CodArgomento, CodCaratteristica, CodDiret, AnnGest, Descrizione, IdAttivita, Risposta, "
                   "RispostaValidata, NumPratica FROM Caratteristiche ORDER BY CodArgomento"),
              (QStringList{"7|0|60|2009||1001|S|N|2009/1234",
                           "32767|0|255|2009|" + descrizione + "|2147483647|||2009/123456789012345"}));
    const QString osservazioni(5000, QLatin1Char('o'));
    download("verbali.txt", {{"2147483647", "2009/123456789012345", "0", "1/1/0100", "0.0001", QString(250, 'n'),
                              osservazioni, "PP", "2009"},
                             {"0", "2009/1234", "2147483647", "31/12/9999", "12345.6789", "", "", "", "2009"}});
    ASSERT_TRUE(AggVerbali(contesto, folder.path() + "/verbali.txt", "Verbali"))
        << contesto.ErroreCaricamento.toStdString();
    EXPECT_EQ(rows("SELECT IdConvenzione, NumPratica, NumVerbale, Format(DataVerbale,'dd/mm/yyyy'), Punteggio, "
                   "Len(Note), Len(Osservazioni), EsitoIspezione FROM Verbali ORDER BY NumVerbale"),
              (QStringList{"2147483647|2009/123456789012345|0|01/01/100|0,0001|250|5000|PP",
                           "0|2009/1234|2147483647|31/12/9999|12345,6789|0|0|"}));

    // The notes are held to their column as it is: 250 characters, any
    // length once the column is a memo.
    download("verbali.txt", {verbale("4", "05/03/2009", "1")});
    QStringList lunga = verbale("4", "05/03/2009", "1");
    lunga[5] = QString(251, 'n');
    download("verbali.txt", {lunga});
    const QString prima = immagineDueDatabase();
    EXPECT_FALSE(AggVerbali(contesto, folder.path() + "/verbali.txt", "Verbali"));
    EXPECT_TRUE(contesto.ErroreCaricamento.startsWith(
        "AggVerbali - 13 - Il campo Note di verbali.txt del servizio RENDICONTO riporta \"nnnn"))
        << contesto.ErroreCaricamento.toStdString();
    EXPECT_EQ(immagineDueDatabase(), prima);
    ModificaNoteVerbali();
    ASSERT_TRUE(AggVerbali(contesto, folder.path() + "/verbali.txt", "Verbali"))
        << contesto.ErroreCaricamento.toStdString();
    EXPECT_EQ(rows("SELECT Len(Note) FROM Verbali WHERE NumVerbale = 4"), QStringList{"251"});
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
