// The second-revision M-layout form's page routines: the page header, the
// signature blocks, the landscape page end with its question, the
// alignment on a column edge, the Null texts, the teacher-type word, the
// course checks and the pause.

#include "RendicontiIIFixture.h"

#include "r1print/rev2/PaginaII.h"

#include "r1print/current/ReportedActivityChecks.h"
#include "r1print/kit/R1Grid.h"
#include "r1print/kit/R1PagePrimitives.h"
#include "r1print/oldm/RendicontiPrimitives.h"
#include "r1print/oldm/Sez1Intestazioni.h"

#include "core/Globals.h"
#include "core/ValueConversions.h"
#include "platform/ui/RunMode.h"

#include <gtest/gtest.h>

namespace {

class PaginaII : public RendicontiIIFixture {
protected:
    void SetUp() override {
        buildRendicontiII();
        statoII.OffsetX = 0;
        statoII.OffsetY = -396.9;
        kl::Printer& p = kl::printer();
        p.setOrientation(kl::Orientation::Landscape);
        p.setFontName(QStringLiteral("Courier New"));
        p.setFontSize(8);
    }
};

TEST_F(PaginaII, TheHeaderPrintsTheDayOfPrintingAndTheMarkOfTheKind) {
    // Each header reads the clock: a run across midnight prints the new day.
    clock.setNow(QDateTime(QDate(2026, 12, 18), QTime(23, 59, 59, 500)));
    for (const char* marca : {"BOZZA", "ORIGINALE"}) {
        SCOPED_TRACE(marca);
        statoII.TipoStampaTesto = marca;
        StampaIntestazionePagina(statoII);
        kl::printer().endDoc();
        clock.advance(1000);
    }
    const struct {
        const char* testo;
        double x;
        double size;
        bool underline;
        int job;
    } righe[] = {
        {"18/12/2026", 396.9, 8, false, 0},
        {"BOZZA", 9979.2, 10, true, 0},
        {"Mod. R/1 II Revisione", 5613.3, 8, false, 0},
        {"19/12/2026", 396.9, 8, false, 1},
        {"ORIGINALE", 9979.2, 10, true, 1},
        {"Mod. R/1 II Revisione", 5613.3, 8, false, 1},
    };
    const auto testi = texts();
    for (const auto& r : righe) {
        bool trovato = false;
        for (const kl::RecordedText& t : testi) {
            if (t.text != r.testo || t.job != r.job) continue;
            trovato = true;
            EXPECT_TRUE(samePosition(t.position, twips(r.x, 567))) << r.testo;
            EXPECT_EQ(t.font, (kl::PrintFont{"Courier New", r.size, true, false, r.underline})) << r.testo;
        }
        EXPECT_TRUE(trovato) << r.testo;
    }
    EXPECT_FALSE(printed("02/03/2026"));
    EXPECT_FALSE(printed("Mod. R/1"));
    // The header leaves 8 points, plain.
    EXPECT_EQ(kl::printer().font(), (kl::PrintFont{"Courier New", 8, false, false, false}));
}

TEST_F(PaginaII, TheSignatureBlocks) {
    const double riga = kl::lineHeightTwips(kl::printer().font());
    StampaFirmaSoggettoAttuatore(100, 5000, 300);
    StampaFirmaRevisore(100, 8000, 0);
    kl::printer().endDoc();
    const struct {
        QString testo;
        double x, y;
    } attese[] = {
        {"Luogo e data", 496.9, 5000},
        {"Timbro Soggetto attuatore", 4352.5, 5000},
        {"Firma Legale rappresentante", 8378.2, 5000},
        {QString(23, QLatin1Char('.')), 496.9, 5000 + riga + 300},
        {QString(34, QLatin1Char('.')), 4012.3, 5000 + riga + 300},
        {QString(28, QLatin1Char('.')), 8321.5, 5000 + riga + 300},
        {"Timbro Revisore", 4352.5, 8000},
        {"Firma Revisore", 8378.2, 8000},
        {QString(23, QLatin1Char('.')), 496.9, 8000 + riga},
    };
    for (const auto& a : attese) {
        bool trovato = false;
        for (const kl::RecordedText& t : texts()) trovato |= t.text == a.testo && samePosition(t.position, {a.x, a.y});
        EXPECT_TRUE(trovato) << a.testo.toStdString() << " at " << a.x << ", " << a.y;
    }
}

// The foot at 20.2 cm of the page's offsets; the question in the two run
// modes that ask it (compared exactly), the page number used up either way.
TEST_F(PaginaII, ThePageEndAsksInTheFunzionarioAndDebugModes) {
    const struct {
        const char* modo;
        std::optional<kl::Answer> risposta;
        bool stampata;
    } casi[] = {
        {"FUNZIONARIO", kl::Answer::Yes, true}, {"FUNZIONARIO", kl::Answer::No, false},
        {"DEBUG", kl::Answer::Yes, true},       {"DEBUG", kl::Answer::No, false},
        {"funzionario", std::nullopt, true},    {"", std::nullopt, true},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.modo);
        device->clear();
        g_ModoEsecuzione = c.modo;
        statoII.NumeroPagina = 2;
        if (c.risposta)
            dialogs.expectMessage(QStringLiteral("Stampare?"))
                .withTitle(QStringLiteral("Solo in modalità FUNZIONARIO."))
                .withButtons(kl::Buttons::YesNo)
                .withIcon(kl::Icon::None)
                .answer(*c.risposta);
        kl::printer().print(QStringLiteral("riga"));
        FinePagina(statoII);
        dialogs.verify();
        EXPECT_FALSE(kl::printer().jobOpen());
        EXPECT_EQ(statoII.NumeroPagina, 3);
        ASSERT_EQ(device->endedJobs().size(), c.stampata ? 1u : 0u);
        ASSERT_EQ(device->discardedJobs().size(), c.stampata ? 0u : 1u);
        if (!c.stampata) continue;
        EXPECT_EQ(device->endedJobs()[0].pages.at(0).orientation, kl::Orientation::Landscape);
        EXPECT_TRUE(samePosition(text("Pag.").position, twips(5103, 11453.4)));
        EXPECT_TRUE(samePosition(text(" 2 ").position, twips(5670, 11453.4)));
        const kl::RecordedText versione = text("(Ver. 3.5.9)");
        EXPECT_NEAR(versione.position.x() + kl::textWidthTwips(versione.text, versione.font),
                    kl::printer().scaleWidth(), 0.01);
        EXPECT_NEAR(versione.position.y(), twips(0, 11453.4).y(), 0.01);
    }
}

// A figure right-aligned on the edge of a "Tot." heading ends where the
// heading ends.
TEST_F(PaginaII, AFigureEndsOnTheEdgeOfItsColumn) {
    StampaIntestazioneColonne(statoII, true);
    kl::printer().endDoc();
    ASSERT_GT(statoII.XFineTotConsuntivo, statoII.XFineTotMaturato);
    ASSERT_GT(statoII.XFineTotRiconosciuto, statoII.XFineTotConsuntivo);
    const QString cifra = QStringLiteral("12.345,67");
    const double w = kl::printer().textWidth(cifra);
    for (double bordo : {statoII.XFineTotMaturato, statoII.XFineTotConsuntivo, statoII.XFineTotRiconosciuto}) {
        EXPECT_DOUBLE_EQ(StampaAllineato(cifra, bordo, QStringLiteral("dx")) + w, bordo);
        EXPECT_DOUBLE_EQ(StampaAllineato(cifra, bordo, QStringLiteral("ct")) + w / 2, bordo);
        EXPECT_DOUBLE_EQ(StampaAllineato(cifra, bordo, QStringLiteral("sx")), bordo);
    }
    // The three edges are where the first three "Tot." headings end; the
    // fourth, over the " II Revisione" column, starts at 20.0 cm.
    std::vector<double> fini;
    for (const kl::RecordedText& t : texts()) {
        if (t.text.endsWith(QLatin1String("Tot."))) fini.push_back(t.position.x() + kl::textWidthTwips(t.text, t.font));
    }
    ASSERT_EQ(fini.size(), 4u);
    EXPECT_NEAR(fini[0], statoII.XFineTotMaturato, 0.01);
    EXPECT_NEAR(fini[1], statoII.XFineTotConsuntivo, 0.01);
    EXPECT_NEAR(fini[2], statoII.XFineTotRiconosciuto, 0.01);
    expectAt(QString(26, QLatin1Char(' ')) + QStringLiteral("Tot."), 11340, 3231.9, 8);
}

TEST_F(PaginaII, TheNullTextsAndTheTeacherTypeWord) {
    const struct {
        kl::Variant valore;
        const char* testo;
        const char* barra;
    } casi[] = {
        {kl::Variant::null(), "", ""},
        {kl::Variant(QString()), "", "/"},
        {kl::Variant(QStringLiteral("011")), "011", "/"},
        {kl::Variant(17), "17", "/"},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(ValoreInStringa(c.valore), c.testo);
        EXPECT_EQ(BarraSeValorizzato(c.valore), c.barra);
    }
    sql("DELETE FROM TipoDocenti WHERE TipoDocente = 200");
    EXPECT_EQ(DescrizioneTipoDocentiPlurale(200), QString());
    sql("INSERT INTO TipoDocenti (TipoDocente, Descrizione) VALUES (200, 'DOCENTE ESTERNO')");
    EXPECT_EQ(DescrizioneTipoDocentiPlurale(200), "DOCENTE ESTERNI");
}

// Only the working-context dossier's courses answer: those of other
// dossiers, operators and years do not.
TEST_F(PaginaII, TheCourseChecksLookAtTheDossierOnly) {
    EXPECT_FALSE(NessunaAttivitaRendicontata());
    EXPECT_FALSE(NessunaAttivitaCertificata());
    sql("UPDATE Corsi SET Rendicontato = 'N', Certificato = 'N'");
    sql("UPDATE Corsi SET Rendicontato = 'S', Certificato = 'S', NumPratica = '2009/9999' WHERE IdAttivita = 1004");
    sql("UPDATE Corsi SET Rendicontato = 'S', Certificato = 'S', Operatore = 418 WHERE IdAttivita = 1003");
    sql("UPDATE Corsi SET Rendicontato = 'S', Certificato = 'S', AnnGest = '2010' WHERE IdAttivita = 1002");
    EXPECT_TRUE(NessunaAttivitaRendicontata());
    EXPECT_TRUE(NessunaAttivitaCertificata());
    sql("UPDATE Corsi SET Rendicontato = 'S' WHERE IdAttivita = 1001");
    EXPECT_FALSE(NessunaAttivitaRendicontata());
    EXPECT_TRUE(NessunaAttivitaCertificata());
}

// The pause between sections blocks for its seconds on the program's
// clock; none for 0.
TEST_F(PaginaII, ThePauseTakesItsSecondsOnTheClock) {
    clock.setNow(QDateTime(QDate(2026, 12, 18), QTime(23, 59, 59, 800)));
    const qint64 prima = clock.monotonicMs();
    Attendi(0, kAttesaII);
    EXPECT_EQ(clock.monotonicMs(), prima);
    Attendi(1, kAttesaII);
    EXPECT_EQ(clock.monotonicMs(), prima + 1000);
    EXPECT_EQ(clock.now(), QDateTime(QDate(2026, 12, 19), QTime(0, 0, 0, 800)));
}

}  // namespace
