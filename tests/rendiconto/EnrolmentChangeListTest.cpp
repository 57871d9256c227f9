// What the trainee and enrolment re-download lists as changed.

#include "../services/BothDatabasesPicture.h"
#include "RendFixture.h"
#include "core/Globals.h"
#include "core/ValueConversions.h"
#include "platform/db/Database.h"
#include "platform/ui/RunMode.h"
#include "rendiconto/EnrolmentChangeList.h"
#include "rendiconto/EnrolmentReload.h"
#include "rendiconto/RendicontoGlobals.h"

namespace {

using namespace persone;

QStringList iscrizioneSemplice(const QString& id, const QString& cf) {
    return {id, cf, "", "S", "I", "", "0", "0", "0", "", "", ""};
}

class EnrolmentChangeListTest : public RendFixture {
protected:
    void SetUp() override {
        dossier.addTrainee(kRossi, 1001);
        dossier.addTrainee(kRosa, 1001);
        dossier.addTrainee(kBianchi, 1002);
        build();
    }
    void azienda(int idAttivita, const QString& ip, int codice, int sub) {
        sql(QString("INSERT INTO AziendeCorsi (IdAttivita, NumPratica, AnnGest, AzIpAddress, AzCodice, "
                    "AzGruppoOperatore, AzCodOperatore, AzCompSubCodice, StatoAvanzamento) VALUES (%1, '2009/1234', "
                    "'2009', '%2', %3, 'A', 417, %4, 18)")
                .arg(idAttivita)
                .arg(ip)
                .arg(codice)
                .arg(sub));
    }
    void aziendaAllievo(const Person& p, const QString& ip, int codice, int sub) {
        sql(QString("UPDATE AllieviIscrizioni SET AzIpAddress = '%1', AzCodice = %2, AzCompSubCodice = %3 WHERE "
                    "CodFiscale = '%4'")
                .arg(ip)
                .arg(codice)
                .arg(sub)
                .arg(p.codFiscale));
    }
};

// The re-download's order: new enrolments listed before the reload, the
// vanished ones after it, the earlier hourly costs given back, the hours
// compared afterwards against the snapshot that outlives the load.
TEST_F(EnrolmentChangeListTest, NewVanishedAndChangedEnrolments) {
    sql("UPDATE Corsi SET RendOre = 600 WHERE IdAttivita = 1001");
    sql("UPDATE AllieviIscrizioni SET CostoOrarioEuro = 12.5, CostoOrario = 24203 WHERE CodFiscale = '" +
        kBianchi.codFiscale + "'");
    sql("UPDATE AllieviIscrizioni SET CostoOrarioEuro = 0, CostoOrario = 7 WHERE CodFiscale = '" + kRossi.codFiscale +
        "'");
    download("RenIscri.tx1",
             {iscrizioneSemplice("1001", kRossi.codFiscale), iscrizioneSemplice("1002", kBianchi.codFiscale),
              iscrizioneSemplice("1001", " NRIPLA80A01L219Q "), iscrizioneSemplice("1001", " NRIPLA80A01L219Q ")});
    g_ElencoIscrizioniVariate.clear();
    CreaTempIscriPraticaOre();
    ASSERT_TRUE(CaricaStringaIscriPiu(contesto)) << contesto.ErroreCaricamento.toStdString();
    CreaTempIscriPratica();
    ASSERT_TRUE(CancellaIscriAllievi(contesto));
    ASSERT_TRUE(CaricaIscri(contesto));
    ASSERT_TRUE(CaricaStringaIscriMeno(contesto)) << contesto.ErroreCaricamento.toStdString();
    RipristinaCostoOrario();
    EliminaTempIscriPratica();
    EXPECT_EQ(g_ElencoIscrizioniVariate,
              "nuova iscrizione:  1001 -  NRIPLA80A01L219Q \r\n"
              "nuova iscrizione:  1001 -  NRIPLA80A01L219Q \r\n"
              "iscrizione non piu' presente: 1001 - RSOLRA85A41L219Z\r\n");
    EXPECT_EQ(rows("SELECT CodFiscale, CostoOrario, CostoOrarioEuro FROM AllieviIscrizioni ORDER BY CodFiscale"),
              (QStringList{"BNCLGU90B02A479Y|24203|12,5", "NRIPLA80A01L219Q|0|0", "RSSMRA85A01L219X|0|0"}));
    EXPECT_FALSE(g_dbKL5500->tableDefs().contains("TempIscriPratica"));
    EXPECT_TRUE(g_dbKL5500->tableDefs().contains("TempIscriPraticaOre"));

    // The hub recomputes the hours, then compares: a Null on either side is
    // no change.
    sql("UPDATE AllieviIscrizioni SET OrePresenza = 512 WHERE CodFiscale = '" + kRossi.codFiscale + "'");
    ASSERT_TRUE(CaricaStringaIscriOre(contesto)) << contesto.ErroreCaricamento.toStdString();
    EXPECT_EQ(contesto.ElencoOrePresenzaVariate,
              "ore presenza variate: 1001 - RSSMRA85A01L219X variazione ore presenza 512 / 540\r\n");
    contesto.ElencoOrePresenzaVariate.clear();
    sql("UPDATE AllieviIscrizioni SET OrePresenza = Null WHERE CodFiscale = '" + kRossi.codFiscale + "'");
    ASSERT_TRUE(CaricaStringaIscriOre(contesto));
    EXPECT_EQ(contesto.ElencoOrePresenzaVariate, "");
}

// A vanished enrolment is listed even when another enrolment's tax code and
// activity join to the same text ("ABC1" + "1001" and "ABC" + "11001").
TEST_F(EnrolmentChangeListTest, AVanishedEnrolmentCannotHideBehindAnothersText) {
    sql("INSERT INTO AllieviIscrizioni (IdAttivita, CodFiscale) VALUES (1001, 'ABC1')");
    CreaTempIscriPratica();
    sql("DELETE * FROM AllieviIscrizioni WHERE CodFiscale = 'ABC1'");
    sql("INSERT INTO AllieviIscrizioni (IdAttivita, CodFiscale) VALUES (11001, 'ABC')");
    ASSERT_TRUE(CaricaStringaIscriMeno(contesto)) << contesto.ErroreCaricamento.toStdString();
    EXPECT_EQ(g_ElencoIscrizioniVariate, "iscrizione non piu' presente: 1001 - ABC1\r\n");
}

// The lists fail on a missing work table with their names; the tables'
// making swallows its errors, telling "debug" in the "DEBUG" run mode.
TEST_F(EnrolmentChangeListTest, MissingWorkTablesFailTheLists) {
    EliminaTempIscriPratica();
    EliminaTempIscriPraticaOre();
    EXPECT_FALSE(CaricaStringaIscriMeno(contesto));
    EXPECT_TRUE(contesto.ErroreCaricamento.startsWith("CaricaStringaIscriMeno - "))
        << contesto.ErroreCaricamento.toStdString();
    EXPECT_FALSE(CaricaStringaIscriOre(contesto));
    EXPECT_TRUE(contesto.ErroreCaricamento.startsWith("CaricaStringaIscriOre - "));
    download("RenIscri.tx1", {iscrizioneSemplice("x", kRossi.codFiscale)});
    EXPECT_FALSE(CaricaStringaIscriPiu(contesto));
    EXPECT_TRUE(contesto.ErroreCaricamento.startsWith("CaricaStringaIscriPiu - 13 - "));

    g_ModoEsecuzione = "DEBUG";
    g_NumPratica = "x' OR 'a'='a";  // a quote in the dossier number changes no statement
    CreaTempIscriPratica();
    EXPECT_EQ(number("SELECT Count(*) FROM TempIscriPratica"), 0);
    EliminaTempIscriPratica();
    g_dbKL5500->createQueryDef("TempIscriPratica", "SELECT IdAttivita FROM Corsi");  // the name is taken
    dialogs.expectMessage("debug");
    CreaTempIscriPratica();
    dialogs.verify();
}

// A field of RenIscri.tx1 in a form its reader refuses fails the listing
// with the line naming the field, the file and the service: neither
// database changes and the list stays as it was, without the new enrolment
// of the sound line before. A sound activity is listed as written.
TEST_F(EnrolmentChangeListTest, AFieldItsReaderRefusesLeavesTheListAndBothDatabasesAsTheyWere) {
    const QString before = immagineDueDatabase();
    const QString elenco = "nuova iscrizione:  1002 - VRDNNA88C43A479W\r\n";
    const QString nul = kRossi.codFiscale.left(8) + QChar(0) + kRossi.codFiscale.mid(8);
    const std::pair<int, QStringList> campi[] = {{1, InteriMalformati()}, {2, {nul}}};
    const QString nomi[] = {"IdAttivita", "CodFiscale"};
    for (const auto& [campo, malformati] : campi)
        for (const QString& testo : malformati) {
            const QString& nome = nomi[campo - 1];
            SCOPED_TRACE((nome + " " + testo.left(40)).toStdString());
            QStringList riga = iscrizioneSemplice("1001", kRossi.codFiscale);
            riga[campo - 1] = testo;
            download("RenIscri.tx1", {iscrizioneSemplice("1001", "NRIPLA80A01L219Q"), riga});
            g_ElencoIscrizioniVariate = elenco;
            EXPECT_FALSE(CaricaStringaIscriPiu(contesto));
            EXPECT_TRUE(contesto.ErroreCaricamento.startsWith("CaricaStringaIscriPiu - 13 - Il campo " + nome +
                                                              " di RenIscri.tx1 del servizio RENDICONTO riporta"))
                << contesto.ErroreCaricamento.left(200).toStdString();
            EXPECT_EQ(g_ElencoIscrizioniVariate, elenco);
            EXPECT_EQ(immagineDueDatabase(), before);
        }
    download("RenIscri.tx1",
             {iscrizioneSemplice("0001001", "NRIPLA80A01L219Q"), iscrizioneSemplice("2147483647", kRossi.codFiscale),
              iscrizioneSemplice("01001", kRossi.codFiscale)});
    g_ElencoIscrizioniVariate = elenco;
    ASSERT_TRUE(CaricaStringaIscriPiu(contesto)) << contesto.ErroreCaricamento.toStdString();
    EXPECT_EQ(g_ElencoIscrizioniVariate, elenco +
                                             "nuova iscrizione:  0001001 - NRIPLA80A01L219Q\r\n"
                                             "nuova iscrizione:  2147483647 - " +
                                             kRossi.codFiscale + "\r\n");
}

// A trainee's company is looked for among its own activity's companies,
// part by part.
TEST_F(EnrolmentChangeListTest, EveryEnrolmentsCompanyAmongItsActivitysCompanies) {
    azienda(1001, "AB", 12, 3);
    azienda(1002, "CD", 1, 1);
    EXPECT_TRUE(VerificaAziendeAllievi("2009/1234"));  // no enrolment names a company
    aziendaAllievo(kRossi, "AB", 12, 3);
    EXPECT_TRUE(VerificaAziendeAllievi("2009/1234"));
    struct Case {
        const char* what;
        QString ip;
        int codice;
        int sub;
        bool answer;
    };
    const Case cases[] = {
        {"known for its activity", "AB", 12, 3, true},
        {"known only for another activity", "CD", 1, 1, false},
        // "AB" + "1" + "23" joins to the text of "AB" + "12" + "3".
        {"parts joining to a known company's text", "AB", 1, 23, false},
        {"empty address names no company", "", 9, 9, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        aziendaAllievo(kRosa, c.ip, c.codice, c.sub);
        EXPECT_EQ(VerificaAziendeAllievi("2009/1234"), c.answer);
    }
    EXPECT_TRUE(VerificaAziendeAllievi("2009/9999"));
}

TEST(ValoreInStringaTest, NullIsTheEmptyText) {
    EXPECT_EQ(ValoreInStringa(kl::Variant::null()), "");
    EXPECT_EQ(ValoreInStringa(kl::Variant(0)), "0");
    EXPECT_EQ(ValoreInStringa(kl::Variant(QStringLiteral(" a "))), " a ");
}

}  // namespace
