// The older M-layout form's section-1 furniture: the first page of an
// activity with its column edges, the page-break rule, the page end in
// every run mode, the intervention heading and the structure test.

#include "RendicontiFixture.h"

#include "r1print/oldm/DatiRendiconto.h"
#include "r1print/oldm/Sez1Intestazioni.h"

#include "r1print/kit/R1PagePrimitives.h"
#include "r1print/kit/R1Sez1Furniture.h"

#include "core/Globals.h"
#include "platform/base/EndProgram.h"
#include "platform/db/Database.h"
#include "support/StructureStopMessage.h"

#include <gtest/gtest.h>

namespace {

namespace fx = kl::test::fixture;

const QString kTot = QString(26, QLatin1Char(' ')) + QStringLiteral("Tot.");

class Sez1Intestazioni : public RendicontiFixture {
protected:
    void SetUp() override {
        buildRendiconti();
        CaricaDatiRendiconto(rendiconti);
        rendiconti.OrigineX = 0;
        rendiconti.OrigineY = -396.9;
        kl::printer().setFontName(QStringLiteral("Courier New"));
        kl::printer().setFontSize(8);
    }
    // The driver's row of an activity (Qry_Corsi_Componenti) or of an
    // intervention (Qry_Interventi_CorsiPadre).
    void openActivity(int id) {
        rendiconti.RsStampa =
            g_dbKL5500->openRecordset(QStringLiteral("SELECT * FROM Qry_Corsi_Componenti WHERE Corsi.IdAttivita = %1")
                                          .arg(id),
                                      kl::RecordsetType::Snapshot);
        ASSERT_FALSE(rendiconti.RsStampa->eof());
    }
    void openIntervention(int id) {
        rendiconti.RsStampa = g_dbKL5500->openRecordset(QStringLiteral("SELECT * FROM Qry_Interventi_CorsiPadre WHERE "
                                                                       "Qry_Corsi_Componenti.IDAttivita = %1")
                                                            .arg(id),
                                                        kl::RecordsetType::Snapshot);
        ASSERT_FALSE(rendiconti.RsStampa->eof());
    }
    // The first page of an activity's page group.
    void apriPagina() {
        StampaIntestazionePagina(rendiconti);
        StampaTestataAttivita(rendiconti);
        StampaIntestazioneColonne(rendiconti, true);
    }
    std::vector<kl::ShapeItem> rules(int job = 0) const { return device->endedJobs().at(job).pages.at(0).shapes(); }
};

TEST_F(Sez1Intestazioni, TheFirstPageOfAnActivityWithItsColumnEdges) {
    openActivity(fx::kCorso);
    rendiconti.NumPagina = 4;
    apriPagina();
    StampaColonneAllievi(rendiconti, 3345.3);
    ChiudiPagina(rendiconti);
    ASSERT_EQ(device->endedJobs().size(), 1u);
    EXPECT_EQ(rendiconti.NumPagina, 5);

    expectAt("SEZ. 1 - DATI ANALITICI SULLE ATTIVITA' EFFETTIVAMENTE SVOLTE", 396.9, 1304.1, 8, true);
    expectAt("(Operatore:  A 417    Convenzione:  1    Obiettivo:  03    Direttiva:  60)", 1247.4, 1530.9, 8, true);
    expectAt("Codice attività : ", 396.9, 1814.4, 8);
    EXPECT_EQ(row("Codice attività : "), "Codice attività :  | 1 - 2009 - 0 - " + fx::kDenCorso);
    expectAt("Inizio : 02/02/2009", 7144.2, 2041.2, 8);
    expectAt("Fine : 31/07/2009", 9185.4, 2041.2, 8);
    expectAt("Misura: D  Linea d'intervento: 3  Azione: 1  Sede Interess.: Sede formativa di Torino - Via Po 12", 396.9,
             2268, 8);
    expectAt("MATURATO", 2835, 2835, 8, true);
    expectAt("CONSUNTIVO", 5953.5, 2835, 8, true);
    expectAt("RICONOSCIUTO", 8788.5, 2835, 8, true);
    expectAt("Durata", 396.9, 3231.9, 8, true);
    EXPECT_FALSE(printed("PREVENTIVO"));

    // The edges: where each "Tot." heading ends in the printer's font.
    const double larghezza = kl::textWidthTwips(kTot, kl::PrintFont{"Courier New", 8});
    const struct {
        double inizio;
        double edge;
    } edges[] = {{1871.1, rendiconti.m_XTotMaturato},
                 {4989.6, rendiconti.m_XTotConsuntivo},
                 {8051.4, rendiconti.m_XTotRiconosciuto}};
    for (const auto& e : edges) {
        expectAt(kTot, e.inizio, 3231.9, 8);
        EXPECT_NEAR(e.edge, e.inizio + larghezza, 0.01);
    }
    EXPECT_DOUBLE_EQ(rendiconti.m_XTotMaturato, rendiconti.PosXTotPreventivo);

    // The trainee sub-headings on the absolute row.
    const struct {
        const char* testo;
        double x;
    } allievi[] = {{"Maschi", 5329.8},  {"Maschi", 8448.3}, {"Femmine", 6293.7},
                   {"Femmine", 9298.8}, {"Tot.", 7371},     {"Tot.", 10432.8}};
    for (const auto& a : allievi) expectAt(a.testo, a.x, 3345.3 + 396.9, 8);

    // The heading's three rules and the page end's rule above the foot.
    const auto r = rules();
    ASSERT_EQ(r.size(), 4u);
    const double righe[] = {2721.6, 3118.5, 3515.4};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(samePosition(r[i].from, twips(113.4, righe[i])));
        EXPECT_TRUE(samePosition(r[i].to, twips(10943.1, righe[i] + 5.67)));
    }
    EXPECT_TRUE(samePosition(r[3].from, twips(0, 14968.8)));
    EXPECT_TRUE(samePosition(r[3].to, twips(11056.5, 14991.48)));
    expectAt("Pag.", 5103, 15932.7, 8);
    expectAt(" 4 ", 5670, 15932.7, 8);
    const kl::RecordedText versione = text("(Ver. 3.5.9)");
    EXPECT_NEAR(versione.position.x() + kl::textWidthTwips(versione.text, versione.font), kl::printer().scaleWidth(),
                0.01);
}

TEST_F(Sez1Intestazioni, WithoutDurationTheHeadingsLeaveBoldOnAndTheEdgesAlone) {
    rendiconti.m_XTotMaturato = 1;
    rendiconti.m_XTotConsuntivo = 2;
    rendiconti.m_XTotRiconosciuto = 3;
    StampaIntestazioneColonne(rendiconti, false);
    EXPECT_TRUE(kl::printer().fontBold());
    kl::printer().endDoc();
    EXPECT_FALSE(printed("Durata"));
    EXPECT_TRUE(printed("MATURATO"));
    EXPECT_EQ(rendiconti.m_XTotMaturato, 1);
    EXPECT_EQ(rendiconti.m_XTotConsuntivo, 2);
    EXPECT_EQ(rendiconti.m_XTotRiconosciuto, 3);
}

TEST_F(Sez1Intestazioni, ARowFrom14175TwipsBreaksThePage) {
    openActivity(fx::kCorso);
    rendiconti.NumPagina = 2;
    apriPagina();
    PaginaSez1 pagina = PaginaSez1Rendiconti(rendiconti, StampaTestataSez1Attivita);

    pagina.y = 14174.9;
    EXPECT_FALSE(saltoSeFondoSez1(pagina, TitoliSez1::ConDurata));
    EXPECT_TRUE(device->endedJobs().empty());
    EXPECT_DOUBLE_EQ(pagina.y, 14174.9);

    pagina.y = 14175;
    rendiconti.m_XTotMaturato = 0;
    EXPECT_TRUE(saltoSeFondoSez1(pagina, TitoliSez1::ConDurata));
    EXPECT_DOUBLE_EQ(pagina.y, 3345.3);
    EXPECT_EQ(rendiconti.NumPagina, 3);
    EXPECT_GT(rendiconti.m_XTotMaturato, 1871.1);
    // The page ended with the rule above its foot.
    ASSERT_EQ(device->endedJobs().size(), 1u);
    EXPECT_TRUE(samePosition(rules().back().from, twips(0, 14968.8)));
    expectAt(" 2 ", 5670, 15932.7, 8);

    // The pages after a break: the heading and the column headings again,
    // without the page header; their trainee sub-headings are the caller's.
    pagina.y = 14200;
    EXPECT_TRUE(saltoSeFondoSez1(pagina, TitoliSez1::SenzaDurata));
    kl::printer().endDoc();
    ASSERT_EQ(device->endedJobs().size(), 3u);
    const auto testi = [this](int job) {
        QStringList found;
        for (const kl::TextItem& t : device->endedJobs().at(job).pages.at(0).texts()) {
            if (!t.text.isEmpty()) found << t.text;
        }
        return found;
    };
    for (int job : {1, 2}) {
        SCOPED_TRACE(job);
        EXPECT_TRUE(testi(job).contains("SEZ. 1 - DATI ANALITICI SULLE ATTIVITA' EFFETTIVAMENTE SVOLTE"));
        EXPECT_TRUE(testi(job).contains("MATURATO"));
        EXPECT_FALSE(testi(job).contains("Mod. R/1"));
        EXPECT_FALSE(testi(job).contains("PREVENTIVO"));
    }
    EXPECT_TRUE(testi(1).contains("Durata"));
    EXPECT_TRUE(testi(1).contains(" 3 "));
    EXPECT_FALSE(testi(2).contains("Durata"));
}

TEST_F(Sez1Intestazioni, ChiudiPaginaEndsItsJobInEveryRunModeWithoutAQuestion) {
    rendiconti.NumPagina = 7;
    for (const char* modo : {"", "DEBUG", "FUNZIONARIO"}) {
        SCOPED_TRACE(modo);
        device->clear();
        g_ModoEsecuzione = modo;
        kl::printer().print(QStringLiteral("corpo"));
        ChiudiPagina(rendiconti);
        dialogs.verify();
        EXPECT_EQ(device->endedJobs().size(), 1u);
        EXPECT_TRUE(device->discardedJobs().empty());
        EXPECT_FALSE(kl::printer().jobOpen());
    }
    EXPECT_EQ(rendiconti.NumPagina, 10);
}

TEST_F(Sez1Intestazioni, TheInterventionHeadingNamesItsParentCourse) {
    openIntervention(fx::kIntervento);
    StampaTestataIntervento(rendiconti);
    kl::printer().endDoc();
    expectAt("SEZ. 1 - DATI ANALITICI SUGLI INTERVENTI EFFETTIVAMENTE SVOLTI", 396.9, 1304.1, 8, true);
    expectAt("Attività in cui si realizza l'integrazione: ", 396.9, 2494.8, 8);
    EXPECT_EQ(row("Attività in cui si realizza l'integrazione: "),
              "Attività in cui si realizza l'integrazione:  | 1 - 2009 - 0 - " + fx::kDenCorso);
    for (const kl::RecordedText& t : texts()) {
        if (t.text.startsWith(QStringLiteral("Intervento : "))) {
            EXPECT_TRUE(samePosition(t.position, twips(396.9, 1814.4)));
            EXPECT_LE(t.text.size(), 13 + 56);
        }
    }
}

TEST_F(Sez1Intestazioni, AttivitaConValoreAttesoByStructureAndMergeNumber) {
    const struct {
        const char* struttura;
        int accorp;
        bool atteso;
    } cases[] = {{"S", 0, false}, {"S", 1, true}, {"S", -1, false}, {"N", 0, true}, {"N", 1, false}, {"N", -1, true}};
    for (const auto& c : cases) {
        g_StrutturaProgetto = c.struttura;
        EXPECT_EQ(AttivitaConValoreAtteso(fx::kCorso, c.accorp), c.atteso) << c.struttura << " " << c.accorp;
    }
    g_StrutturaProgetto = QStringLiteral("X");
    expectStrutturaNonGestita(dialogs);
    EXPECT_THROW(AttivitaConValoreAtteso(fx::kCorso, 0), kl::ProgramEnded);
    dialogs.verify();
}

TEST_F(Sez1Intestazioni, PosizioneAllineataStartsCentresOrEndsTheText) {
    const QString testo = QStringLiteral("E.  1.234,56");
    const double w = kl::printer().textWidth(testo);
    ASSERT_GT(w, 0);
    const struct {
        const char* codice;
        double atteso;
    } cases[] = {{"sx", 5000}, {"ct", 5000 - w / 2}, {"dx", 5000 - w}, {"xx", 5000 - w}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(PosizioneAllineata(testo, 5000, c.codice), c.atteso) << c.codice;
}

}  // namespace
