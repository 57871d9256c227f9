// The second-revision P-layout form's print data: every entry of the
// fixture dossier, a dossier without its operator row, the auditor, and the
// counts with the determination compared as trimmed text.

#include "StampaIIPFixture.h"

#include "r1print/rev2/p/DatiStampaIIP.h"

#include "core/Globals.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"

#include <QMap>

#include <gtest/gtest.h>

namespace {

namespace fx = kl::test::fixture;

class DatiStampaIIP : public StampaIIPFixture {
protected:
    void SetUp() override { buildIIP(); }
    void load() {
        statoIIP.DatiStampa.fill(QStringLiteral("stale"));
        statoIIP.rsStampa =
            g_dbKL5500->openRecordset(QStringLiteral("SELECT * FROM Corsi"), kl::RecordsetType::Snapshot);
        CaricaDatiStampa(statoIIP);
    }
    void expectEntries(const QMap<int, QString>& expected) const {
        for (int i = 0; i <= 100; ++i) EXPECT_EQ(statoIIP.DatiStampa.at(i), expected.value(i)) << "entry " << i;
    }
    QStringList counts() {
        load();
        return {statoIIP.DatiStampa[22], statoIIP.DatiStampa[23], statoIIP.DatiStampa[24]};
    }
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

TEST_F(DatiStampaIIP, EveryEntryOfTheFixtureDossier) {
    load();
    expectEntries(kSample);
    EXPECT_FALSE(statoIIP.rsStampa);
}

// QryOperRend takes the directive from the dossier's activities: under
// another directive the dossier has no row. Every entry of the row stays
// empty, the advances and the seats' coincidence too, while the auditor,
// found through Rendiconti, is still there.
TEST_F(DatiStampaIIP, WithoutTheOperatorRowEveryEntryOfTheRowStaysEmpty) {
    g_CodDiret = 61;
    load();
    QMap<int, QString> expected{{0, "2009/1234"},  {6, "1"},  {7, "03"},      {8, fx::kNumDetermina},
                                {9, "15/01/2009"}, {10, "1"}, {11, "004512"}, {21, "A"},
                                {22, "0"},         {23, "0"}, {24, "0"},      {25, fx::kDenominazione},
                                {35, "20/01/2009"}};
    for (int i = 36; i <= 47; ++i) expected.insert(i, kSample.value(i));
    expectEntries(expected);
}

TEST_F(DatiStampaIIP, TheSeatsAdvancesAndAuditor) {
    const struct {
        const char* caso;
        const char* modifica;
        QMap<int, QString> attese;
    } casi[] = {
        {"coincident seats",
         "UPDATE Rendiconti SET AmmCoincide = True",
         {{26, "SI"}, {27, ""}, {28, ""}, {29, ""}, {30, ""}, {33, ""}, {34, ""}}},
        {"no advances", "UPDATE Rendiconti SET TotaleAnticipiEuro = Null", {{17, "non specificato"}}},
        // The register requires the telephone; a fax number without its
        // prefix is not printed.
        {"auditor's fax without prefix",
         "UPDATE RevisoreAnagrafica SET Prefisso_Fax = Null",
         {{41, "011/7770001"}, {42, ""}, {43, "verdi@revisioni.example"}}},
        {"no auditor", "UPDATE Rendiconti SET IdRevisore = Null", {}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        kl::Transaction annulla(*g_dbKL5500);
        sql(c.modifica);
        load();
        QMap<int, QString> attese = kSample;
        if (QLatin1String(c.caso) == QLatin1String("no auditor"))
            for (int i = 36; i <= 47; ++i) attese.remove(i);
        for (auto it = c.attese.cbegin(); it != c.attese.cend(); ++it) attese.insert(it.key(), it.value());
        expectEntries(attese);
        annulla.rollback();
    }
}

// The determination is compared as text without its surrounding blanks:
// " 1234/2009 " finds the dossier's activities, "0123" does not find those
// of determination 123, and a quote is only a character of the text. Entry
// 8 prints the determination as the working context has it. An L2
// directive with operations still counts the principal rows.
TEST_F(DatiStampaIIP, TheCountsOfTheDeterminationAsTrimmedText) {
    g_NumDetermina = QStringLiteral(" ") + fx::kNumDetermina + QStringLiteral(" ");
    EXPECT_EQ(counts(), QStringList({"3", "2", "2"}));
    EXPECT_EQ(statoIIP.DatiStampa[8], g_NumDetermina);

    sql("UPDATE Corsi SET NumDetermina = '123'");
    g_NumDetermina = QStringLiteral("0123");
    EXPECT_EQ(counts(), QStringList({"0", "0", "0"}));
    g_NumDetermina = QStringLiteral("123");
    EXPECT_EQ(counts(), QStringList({"3", "2", "2"}));

    sql("UPDATE Direttiva SET StrutturaDirettiva = 'L2', TipoCreaOperazione = 'P'");
    EXPECT_EQ(counts(), QStringList({"3", "2", "2"}));

    sql("UPDATE Corsi SET NumDetermina = '12''3'");
    g_NumDetermina = QStringLiteral("12'3");
    EXPECT_EQ(counts(), QStringList({"3", "2", "2"}));
    g_NumDetermina = QStringLiteral("x' OR 'a'='a");
    EXPECT_EQ(counts(), QStringList({"0", "0", "0"}));
}

}  // namespace
