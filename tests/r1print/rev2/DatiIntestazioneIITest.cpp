// The second-revision M-layout form's header data, its list of reported
// activities and the principal-course lookup.

#include "RendicontiIIFixture.h"

#include "r1print/rev2/DatiIntestazioneII.h"

#include "core/Globals.h"
#include "platform/db/Database.h"

#include <QMap>

#include <gtest/gtest.h>

namespace {

namespace fx = kl::test::fixture;

class DatiIntestazioneII : public RendicontiIIFixture {
protected:
    void SetUp() override { buildRendicontiII(); }
    void load() {
        statoII.DatiIntestazione.fill(QStringLiteral("stale"));
        statoII.RsSezione =
            g_dbKL5500->openRecordset(QStringLiteral("SELECT * FROM Corsi"), kl::RecordsetType::Snapshot);
        CaricaDatiIntestazione(statoII);
    }
    void expectEntries(const QMap<int, QString>& expected) const {
        for (int i = 0; i <= 100; ++i) EXPECT_EQ(statoII.DatiIntestazione.at(i), expected.value(i)) << "entry " << i;
    }
    QStringList counts() const {
        return {statoII.DatiIntestazione[22], statoII.DatiIntestazione[23], statoII.DatiIntestazione[24]};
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

TEST_F(DatiIntestazioneII, EveryEntryOfTheFixtureDossier) {
    load();
    expectEntries(kSample);
    EXPECT_FALSE(statoII.RsSezione);
}

// QryOperRend takes the directive from the dossier's activities: under
// another directive the dossier has no row, and the entries of the row stay
// empty while its auditor, found through Rendiconti, is still there.
TEST_F(DatiIntestazioneII, WithoutTheOperatorRowItsEntriesStayEmpty) {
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

// The determination is compared as the section pages' rows compare it, as
// text without its surrounding blanks: "0123" counts the activities of
// determination "0123", not those of 123, and entry 8 prints it as the
// working context has it. The counts take the principal activities under
// every directive.
TEST_F(DatiIntestazioneII, TheCountsOfADeterminationAsTextAndOfAnyDirective) {
    sql("UPDATE Corsi SET NumDetermina = '0123'");
    g_NumDetermina = QStringLiteral("0123 ");
    load();
    EXPECT_EQ(counts(), QStringList({"3", "2", "2"}));
    EXPECT_EQ(statoII.DatiIntestazione[8], "0123 ");

    sql("UPDATE Corsi SET NumDetermina = '123'");
    load();
    EXPECT_EQ(counts(), QStringList({"0", "0", "0"}));

    sql("UPDATE Corsi SET NumDetermina = '0123'");
    sql("UPDATE Direttiva SET StrutturaDirettiva = 'L2', TipoCreaOperazione = 'P'");
    load();
    EXPECT_EQ(counts(), QStringList({"3", "2", "2"}));
}

class ElencoAttivita : public DatiIntestazioneII {};

// The reported activities by ProgrAttivita and ProgrAccorp, whatever their
// keys: the merged course and the intervention are offered, the activity
// not reported is not; each entry carries its key.
TEST_F(ElencoAttivita, TheReportedActivitiesInOrderWithTheirKeys) {
    sql("UPDATE Corsi SET IdAttivita = 123456789 WHERE IdAttivita = 1003");
    sql("UPDATE Corsi SET ProgrAttivita = 0, AnnoInizio = Null WHERE IdAttivita = 123456789");
    const std::vector<VoceAttivitaII> voci = ElencoAttivitaRendicontate();
    ASSERT_EQ(voci.size(), 3u);
    EXPECT_EQ(voci[0].testo, "123456789 - 0 -  - 0 - " + fx::kDenIntervento);
    EXPECT_EQ(voci[0].IdAttivita, 123456789);
    EXPECT_EQ(voci[1].testo, "1001 - 1 - 2009 - 0 - " + fx::kDenCorso);
    EXPECT_EQ(voci[1].IdAttivita, fx::kCorso);
    EXPECT_EQ(voci[2].testo, "1002 - 1 - 2009 - 1 - " + fx::kDenCorsoAccorpato);
    EXPECT_EQ(voci[2].IdAttivita, fx::kCorsoAccorpato);

    // A dossier number that is no literal of the query finds nothing.
    g_NumPratica = QStringLiteral("2009/1234' OR 'a'='a");
    EXPECT_TRUE(ElencoAttivitaRendicontate().empty());
    g_NumPratica = QStringLiteral("2009/9999");
    EXPECT_TRUE(ElencoAttivitaRendicontate().empty());
}

TEST_F(ElencoAttivita, ThePrincipalCourseOfAKey) {
    EXPECT_EQ(RecuperaIdCorsoPrincipale(QStringLiteral("1002")).numberValue(), fx::kCorso);
    sql("UPDATE Corsi SET IdCorsoPrincipale = Null WHERE IdAttivita = 1002");
    EXPECT_TRUE(RecuperaIdCorsoPrincipale(QStringLiteral("1002")).isNull());
    dialogs.verify();

    // No row, and a key that is no number: the message, and Empty.
    const struct {
        const char* chiave;
        const char* messaggio;
    } errori[] = {{"999999", "3021 - "}, {"1001 OR 1=1", "13 - "}};
    for (const auto& e : errori) {
        SCOPED_TRACE(e.chiave);
        dialogs.expectMessageContaining(e.messaggio)
            .withTitle(QStringLiteral("Errore durante il recupero dell'IdCorsoPrincipale."))
            .withIcon(kl::Icon::Exclamation);
        EXPECT_TRUE(RecuperaIdCorsoPrincipale(e.chiave).isEmpty());
        dialogs.verify();
        EXPECT_TRUE(dialogs.shown().back().text.startsWith(e.messaggio));
    }
}

}  // namespace
