// The second-revision P-layout form's page frame: the page header, the
// plain foot, the list page's end and the landscape section-1 page's end
// with their question, centring, the signature blocks, the structure test,
// the field texts and the pause.

#include "StampaIIPFixture.h"

#include "r1print/rev2/p/PaginaIIP.h"

#include "r1print/p/PFormOptions.h"

#include "r1print/current/Sez5CNotReported.h"
#include "r1print/kit/R1PagePrimitives.h"
#include "r1print/kit/R1Sez1Furniture.h"

#include "core/Globals.h"
#include "core/ValueConversions.h"
#include "platform/base/VbConvert.h"
#include "platform/base/EndProgram.h"
#include "platform/ui/RunMode.h"
#include "support/ProgramEndReset.h"
#include "support/StructureStopMessage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

namespace {

class PaginaIIP : public StampaIIPFixture {
protected:
    void SetUp() override {
        buildIIP();
        kl::Printer& p = kl::printer();
        p.setFontName(QStringLiteral("Courier New"));
        p.setFontSize(8);
    }
    // A text of the ended jobs at an absolute position.
    bool printedAt(const QString& testo, double x, double y) const {
        for (const kl::RecordedText& t : texts())
            if (t.text == testo && samePosition(t.position, {x, y})) return true;
        return false;
    }
    void expectVersionFlushRight(double y) const {
        const kl::RecordedText versione = text("(Ver. 3.5.9)");
        EXPECT_NEAR(fine(versione), kl::printer().scaleWidth(), 0.01);
        EXPECT_NEAR(versione.position.y(), y, 0.01);
    }
};

// The same places on a portrait and on a landscape sheet; each header
// reads the clock, so a run across midnight prints the new day.
TEST_F(PaginaIIP, TheHeaderWithBozzaAndOriginale) {
    clock.setNow(QDateTime(QDate(2026, 12, 18), QTime(23, 59, 59, 500)));
    statoIIP.MargineX = 0;
    statoIIP.MargineY = -396.9;
    const struct {
        const char* marca;
        kl::Orientation orientamento;
        const char* data;
    } pagine[] = {
        {"BOZZA", kl::Orientation::Portrait, "18/12/2026"},
        {"ORIGINALE", kl::Orientation::Landscape, "19/12/2026"},
    };
    for (const auto& pagina : pagine) {
        kl::printer().setOrientation(pagina.orientamento);
        statoIIP.DicituraStampa = pagina.marca;
        StampaIntestazionePagina(statoIIP);
        kl::printer().endDoc();
        clock.advance(1000);
    }
    ASSERT_EQ(device->endedJobs().size(), 2u);
    for (int job = 0; job < 2; ++job) {
        SCOPED_TRACE(job);
        EXPECT_EQ(device->endedJobs()[job].pages.at(0).orientation, pagine[job].orientamento);
        const auto testi = device->endedJobs()[job].pages.at(0).texts();
        ASSERT_EQ(testi.size(), 3u);
        const struct {
            QString testo;
            double x, size;
            bool underline;
        } attese[] = {
            {pagine[job].data, 396.9, 8, false},
            {pagine[job].marca, 9979.2, 10, true},
            {"Mod. R/1 II Revisione", 5613.3, 8, false},
        };
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(testi[i].text, attese[i].testo);
            EXPECT_TRUE(samePosition(testi[i].position, twips(attese[i].x, 567)));
            EXPECT_EQ(testi[i].font, (kl::PrintFont{"Courier New", attese[i].size, true, false, attese[i].underline}));
        }
    }
    EXPECT_EQ(kl::printer().font(), (kl::PrintFont{"Courier New", 8, false, false, false}));
}

// The plain foot moves the margins, prints the page number as a number and
// the version flush right, however long, and leaves the page open.
TEST_F(PaginaIIP, ThePlainFootWithTheVersionEndingAtTheRightEdge) {
    for (const char* versione : {"3.5.9", "3.5.9 build 2026-12 rev. 118 (collaudo)"}) {
        SCOPED_TRACE(versione);
        device->clear();
        g_Versione = QStringLiteral("Ver. ") + versione;
        statoIIP.MargineX = -170.1;
        statoIIP.MargineY = 0;
        statoIIP.NumPagina = 7;
        kl::printer().print(QStringLiteral("sezione 2"));
        StampaPiePagina(statoIIP);
        EXPECT_TRUE(kl::printer().jobOpen());
        kl::printer().endDoc();
        EXPECT_DOUBLE_EQ(statoIIP.MargineX, -340.2);
        EXPECT_DOUBLE_EQ(statoIIP.MargineY, -396.9);
        EXPECT_EQ(statoIIP.NumPagina, 8);
        EXPECT_TRUE(printedAt("Pag.", 5103, 15592.5));
        EXPECT_TRUE(printedAt(" 7 ", 5670, 15592.5));
        const kl::RecordedText v = text(QStringLiteral("(Ver. ") + versione + QStringLiteral(")"));
        EXPECT_NEAR(fine(v), kl::printer().scaleWidth(), 0.01);
        EXPECT_NEAR(v.position.y(), 15592.5, 0.01);
        EXPECT_TRUE(device->endedJobs().at(0).pages.at(0).shapes().empty());
    }
}

// Both page ends in every run mode: the question in FUNZIONARIO and DEBUG
// only (compared exactly), No throws the page away, the number is used up
// either way and the next page is a new job.
TEST_F(PaginaIIP, TheListPageEndAndTheSection1PageEndAskInFunzionarioAndDebug) {
    const struct {
        const char* modo;
        std::optional<kl::Answer> risposta;
    } casi[] = {
        {"FUNZIONARIO", kl::Answer::Yes}, {"FUNZIONARIO", kl::Answer::No}, {"DEBUG", kl::Answer::Yes},
        {"DEBUG", kl::Answer::No},        {"funzionario", std::nullopt},   {"", std::nullopt},
    };
    const struct {
        const char* pagina;
        std::function<void(StatoStampaIIP&)> chiudi;
    } fini[] = {
        {"list page", [](StatoStampaIIP& s) { SaltoPaginaSez5(s); }},
        {"section-1 page", [](StatoStampaIIP& s) { ChiudiPaginaSez1(s); }},
    };
    for (const auto& f : fini) {
        for (const auto& c : casi) {
            SCOPED_TRACE(std::string(f.pagina) + " " + c.modo);
            device->clear();
            g_ModoEsecuzione = c.modo;
            statoIIP.NumPagina = 7;
            const bool lista = QLatin1String(f.pagina) == QLatin1String("list page");
            // The 5-C list's margins, or the section-1 page's.
            statoIIP.MargineX = lista ? -340.2 : 0;
            statoIIP.MargineY = lista ? -510.3 : -396.9;
            kl::printer().setOrientation(lista ? kl::Orientation::Portrait : kl::Orientation::Landscape);
            if (c.risposta)
                dialogs.expectMessage(QStringLiteral("Stampare?"))
                    .withTitle(QStringLiteral("Solo in modalità FUNZIONARIO."))
                    .withButtons(kl::Buttons::YesNo)
                    .withIcon(kl::Icon::None)
                    .answer(*c.risposta);
            kl::printer().print(QStringLiteral("riga"));
            f.chiudi(statoIIP);
            dialogs.verify();
            EXPECT_FALSE(kl::printer().jobOpen());
            EXPECT_EQ(statoIIP.NumPagina, 8);
            const bool stampata = c.risposta != kl::Answer::No;
            ASSERT_EQ(device->endedJobs().size(), stampata ? 1u : 0u);
            ASSERT_EQ(device->discardedJobs().size(), stampata ? 0u : 1u);
            if (!stampata) continue;
            const kl::PrintPage& pagina = device->endedJobs()[0].pages.at(0);
            const auto regole = pagina.shapes();
            ASSERT_EQ(regole.size(), 1u);
            if (lista) {
                // The rule from the left edge whatever the margin was, the
                // signatures below it, the foot on the list's row.
                EXPECT_EQ(regole[0].from, QPointF(0, 13608));
                EXPECT_TRUE(samePosition(regole[0].to, {11056.5, 13630.68}));
                EXPECT_TRUE(printedAt("Luogo e data", 396.9, 13914.18));
                EXPECT_TRUE(printedAt("Firma Legale rappresentante", 8278.2, 13914.18));
                EXPECT_TRUE(printedAt("Pag.", 5103, 15365.7));
                EXPECT_TRUE(printedAt(" 7 ", 5670, 15365.7));
                expectVersionFlushRight(15365.7);
                EXPECT_DOUBLE_EQ(statoIIP.MargineX, -340.2);
                EXPECT_DOUBLE_EQ(statoIIP.MargineY, -396.9);
            } else {
                // The rule above the foot, on the landscape sheet.
                EXPECT_EQ(pagina.orientation, kl::Orientation::Landscape);
                EXPECT_TRUE(samePosition(regole[0].from, {0, 10943.1}));
                EXPECT_TRUE(samePosition(regole[0].to, {11056.5, 10965.78}));
                EXPECT_TRUE(printedAt("Pag.", 5103, 11056.5));
                EXPECT_TRUE(printedAt(" 7 ", 5670, 11056.5));
                expectVersionFlushRight(11056.5);
                expectOnPaperWithoutOverlaps(*device);
            }
        }
    }
}

// On the landscape sheet: an exact half width is kept, an odd one goes to
// the even twip; an empty text stands at half the printable width.
TEST_F(PaginaIIP, CentraTestoOnOddWidths) {
    kl::Printer& p = kl::printer();
    p.setOrientation(kl::Orientation::Landscape);
    p.setCurrentY(2000);
    int dispari = 0;
    for (double size = 6; size < 40 && dispari < 2; size += 0.05) {
        p.setFontSize(size);
        const double w = p.textWidth(QStringLiteral("X"));
        if (std::abs(w - std::round(w)) > 1e-9 || std::llround(w) % 2 == 0) continue;
        ++dispari;
        const qint64 k = std::llround(w) / 2;
        CentraTestoStampa(QStringLiteral("X"));
        EXPECT_DOUBLE_EQ(p.currentX(), p.scaleWidth() / 2 - (k % 2 == 0 ? k : k + 1)) << size;
        CentraTestoStampa(QStringLiteral("XXX"));
        EXPECT_DOUBLE_EQ(p.currentX(), p.scaleWidth() / 2 - kl::roundHalfEven(3 * w / 2)) << size;
    }
    ASSERT_EQ(dispari, 2);
    CentraTestoStampa(QString());
    EXPECT_DOUBLE_EQ(p.currentX(), p.scaleWidth() / 2);
    EXPECT_DOUBLE_EQ(p.currentY(), 2000);
    EXPECT_FALSE(p.jobOpen());
}

TEST_F(PaginaIIP, TheSignatureBlocks) {
    const double riga = kl::lineHeightTwips(kl::printer().font());
    StampaFirmeSoggettoAttuatore(-340.2, 5000, 567);
    StampaFirmeRevisore(0, 8000, 0);
    kl::printer().endDoc();
    const struct {
        QString testo;
        double x, y;
    } attese[] = {
        {"Luogo e data", 56.7, 5000},
        {"Timbro Soggetto attuatore", 3912.3, 5000},
        {"Firma Legale rappresentante", 7938, 5000},
        {QString(23, QLatin1Char('.')), 56.7, 5000 + riga + 567},
        {QString(34, QLatin1Char('.')), 3572.1, 5000 + riga + 567},
        {QString(28, QLatin1Char('.')), 7881.3, 5000 + riga + 567},
        {"Luogo e data", 396.9, 8000},
        {"Timbro Revisore", 4252.5, 8000},
        {"Firma Revisore", 8278.2, 8000},
        {QString(23, QLatin1Char('.')), 396.9, 8000 + riga},
        {QString(34, QLatin1Char('.')), 3912.3, 8000 + riga},
        {QString(28, QLatin1Char('.')), 8221.5, 8000 + riga},
    };
    for (const auto& a : attese) EXPECT_TRUE(printedAt(a.testo, a.x, a.y)) << a.testo.toStdString() << " " << a.x;
    EXPECT_EQ(texts().size(), std::size(attese));
}

// Whether a merged or a principal row counts under each structure; any
// other structure ends the program after its message, the open page
// thrown away.
TEST_F(PaginaIIP, VerificaAccorpamentoByStructure) {
    const struct {
        const char* struttura;
        int progrAccorp;
        bool atteso;
    } casi[] = {{"S", 0, false}, {"S", 2, true}, {"S", -1, false}, {"N", 0, true}, {"N", -1, true}, {"N", 2, false}};
    for (const auto& c : casi) {
        g_StrutturaProgetto = c.struttura;
        EXPECT_EQ(ControllaStrutturaDirettiva(c.progrAccorp), c.atteso) << c.struttura << " " << c.progrAccorp;
    }
    for (const char* struttura : {"", "s"}) {
        SCOPED_TRACE(struttura);
        device->clear();
        g_StrutturaProgetto = struttura;
        kl::printer().print(QStringLiteral("pagina a metà"));
        expectStrutturaNonGestita(dialogs);
        EXPECT_THROW(ControllaStrutturaDirettiva(0), kl::ProgramEnded);
        dialogs.verify();
        kl::test::forgetProgramEnd();
        EXPECT_TRUE(device->endedJobs().empty());
        EXPECT_FALSE(kl::printer().jobOpen());
    }
}

TEST_F(PaginaIIP, CampoInTestoAndRicavaSeparatore) {
    const struct {
        kl::Variant valore;
        const char* testo;
        const char* separatore;
    } casi[] = {
        {kl::Variant::null(), "", ""},
        {kl::Variant(QString()), "", "/"},
        {kl::Variant(12), "12", "/"},
        {kl::Variant(QStringLiteral("011  ")), "011  ", "/"},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(ValoreInStringa(c.valore), c.testo);
        EXPECT_EQ(BarraSeValorizzato(c.valore), c.separatore);
    }
}

// The pause blocks for its seconds on the monotonic clock, across midnight
// too; none for 0.
TEST_F(PaginaIIP, ThePauseAcrossMidnight) {
    clock.setNow(QDateTime(QDate(2026, 12, 18), QTime(23, 59, 59, 500)));
    const qint64 prima = clock.monotonicMs();
    Attendi(0, kAttesaP);
    EXPECT_EQ(clock.monotonicMs(), prima);
    Attendi(1, kAttesaP);
    EXPECT_EQ(clock.monotonicMs(), prima + 1000);
    EXPECT_EQ(clock.now(), QDateTime(QDate(2026, 12, 19), QTime(0, 0, 0, 500)));
}

}  // namespace
