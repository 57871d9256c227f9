// The older P-layout form's dossier print data: every entry of DatiStampa,
// the three activity counts with the determination trimmed, and the
// auditor found through the dossier's final report.

#include "RendicontiPFixture.h"

#include "r1print/oldp/DatiStampa.h"

#include "core/Globals.h"
#include "platform/db/Database.h"

#include <QMap>

#include <gtest/gtest.h>

namespace {

namespace fx = kl::test::fixture;

class DatiStampaP : public RendicontiPFixture {
protected:
    void SetUp() override { buildRendicontiP(); }
    void load() {
        statoP.DatiStampa.fill(QStringLiteral("stale"));
        statoP.RsStampa = g_dbKL5500->openRecordset(QStringLiteral("SELECT * FROM Corsi"), kl::RecordsetType::Snapshot);
        CaricaDatiStampa(statoP);
    }
    void expectEntries(const QMap<int, QString>& expected) const {
        for (int i = 0; i <= 100; ++i) EXPECT_EQ(statoP.DatiStampa.at(i), expected.value(i)) << "entry " << i;
    }
    QStringList counts() const { return {statoP.DatiStampa[22], statoP.DatiStampa[23], statoP.DatiStampa[24]}; }
};

const QMap<int, QString> kSample{
    {0, "2009/1234"},
    {1, "417"},
    {2, "Via Po 12"},
    {3, "TORINO"},
    {4, "5550123"},
    {5, "Maria Rossi"},
    {6, "1"},
    {7, "03"},
    {8, fx::kNumDetermina},
    {9, "15/01/2009"},
    {10, "1"},
    {11, "004512"},
    {12, fx::kDenominazione.left(30)},
    {13, "000012345678"},
    {14, "Banca Subalpina"},
    {15, "Agenzia 3"},
    {16, "Via Roma 1, Torino"},
    {17, "12.000,00"},
    {18, "60"},
    {19, "2009"},
    {21, "A"},
    {22, "3"},
    {23, "2"},
    {24, "2"},
    {25, fx::kDenominazione},
    {26, "NO"},
    {27, "Corso Alfieri 3"},
    {28, "ASTI"},
    {29, "4440321"},
    {30, "Giovanni Neri"},
    {31, "5550124"},
    {32, "segreteria@sangiorgio.example"},
    {33, "4440322"},
    {34, "amministrazione@sangiorgio.example"},
    {35, "20/01/2009"},
    {36, "PAOLA"},
    {37, "VERDI"},
    {38, "Studio Verdi Revisioni"},
    {39, "Corso Francia 40"},
    {40, "TORINO"},
    {41, "011/7770001"},
    {42, "011/7770002"},
    {43, "verdi@revisioni.example"},
    {44, "12345"},
    {45, "12/04/1995"},
    {46, "31-bis"},
    {47, "21/04/1995"},
};

TEST_F(DatiStampaP, EveryEntryOfTheFixtureDossier) {
    load();
    expectEntries(kSample);
    EXPECT_FALSE(statoP.RsStampa);
}

// QryOperRend takes the directive from the dossier's activities: under
// another directive the dossier has no row; the entries of the row stay
// empty (the advances "non specificato", the seats not coinciding) while
// the auditor, found through Rendiconti, is still there.
TEST_F(DatiStampaP, WithoutTheOperatorRowItsEntriesStayEmpty) {
    g_CodDiret = 61;
    load();
    QMap<int, QString> expected{{0, "2009/1234"},
                                {6, "1"},
                                {7, "03"},
                                {8, fx::kNumDetermina},
                                {9, "15/01/2009"},
                                {10, "1"},
                                {11, "004512"},
                                {17, "non specificato"},
                                {21, "A"},
                                {22, "0"},
                                {23, "0"},
                                {24, "0"},
                                {25, fx::kDenominazione},
                                {26, "NO"},
                                {35, "20/01/2009"}};
    for (int i = 36; i <= 47; ++i) expected.insert(i, kSample.value(i));
    expectEntries(expected);
}

// The auditor of the dossier's final report: none leaves 36 to 47 empty;
// without a fax prefix the fax is empty; a Null text gives an empty entry; coinciding seats leave the administrative
// entries empty.
TEST_F(DatiStampaP, TheAuditorAndTheAdministrativeSeat) {
    sql("UPDATE RevisoreAnagrafica SET Prefisso_Fax = Null, Societa = Null");
    load();
    EXPECT_EQ(statoP.DatiStampa[42], "");
    EXPECT_EQ(statoP.DatiStampa[38], "");
    EXPECT_EQ(statoP.DatiStampa[41], "011/7770001");
    EXPECT_EQ(statoP.DatiStampa[36], "PAOLA");

    sql("UPDATE Rendiconti SET IdRevisore = Null");
    sql("UPDATE Rendiconti SET AmmCoincide = True");
    load();
    for (int i = 36; i <= 47; ++i) EXPECT_EQ(statoP.DatiStampa[i], "") << "entry " << i;
    EXPECT_EQ(statoP.DatiStampa[26], "SI");
    for (int i : {27, 28, 29, 30, 33, 34}) EXPECT_EQ(statoP.DatiStampa[i], "") << "entry " << i;
    EXPECT_EQ(statoP.DatiStampa[2], "Via Po 12");
}

// The counts: 22 the principal activities (1001, 1003, 1004), 23 the
// courses and projects in the model from state 30 on with the interventions
// from state 21 on attached to them, or of this dossier attached to another
// dossier's course, 24 the reported ones (1001, 1003). The determination is
// compared trimmed, as a text: a value shaped as SQL finds nothing.
TEST_F(DatiStampaP, TheCountsOfTheActivities) {
    const struct {
        const char* caso;
        std::vector<const char*> modifiche;
        QString determina;
        QStringList attesi;
    } casi[] = {
        {"sample", {}, fx::kNumDetermina, {"3", "2", "2"}},
        {"a second course in the model",
         {"UPDATE Corsi SET StatoAvanzamento = 30 WHERE IdAttivita = 1004"},
         fx::kNumDetermina,
         {"3", "3", "2"}},
        {"a project without the project structure",
         {"UPDATE Corsi SET TipoAttivita = 'P' WHERE IdAttivita = 1001",
          "UPDATE Direttiva SET StrutturaProgetto = 'N'"},
         fx::kNumDetermina,
         {"3", "0", "2"}},
        {"a project with the project structure",
         {"UPDATE Corsi SET TipoAttivita = 'P' WHERE IdAttivita = 1001",
          "UPDATE Direttiva SET StrutturaProgetto = 'S'"},
         fx::kNumDetermina,
         {"3", "2", "2"}},
        {"the intervention on another dossier's course",
         {"UPDATE Corsi SET NumPratica = '2009/9999' WHERE IdAttivita IN (1001, 1002)"},
         fx::kNumDetermina,
         {"2", "1", "1"}},
        {"a determination with blanks around it",
         {},
         QStringLiteral("  ") + fx::kNumDetermina + QStringLiteral(" "),
         {"3", "2", "2"}},
        {"another determination", {}, QStringLiteral("1235/2009"), {"0", "0", "0"}},
        {"a determination shaped as SQL", {}, fx::kNumDetermina + QStringLiteral("' OR 'a'='a"), {"0", "0", "0"}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        // Each case on the dossier as built: its changes are rolled back.
        g_dbKL5500->beginTrans();
        for (const char* m : c.modifiche) sql(m);
        g_NumDetermina = c.determina;
        load();
        g_dbKL5500->rollback();
        EXPECT_EQ(counts(), c.attesi);
        EXPECT_EQ(statoP.DatiStampa[8], c.determina);
    }
}

}  // namespace
