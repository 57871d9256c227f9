// The older M-layout form's small routines: centring, the Null texts, the
// signature blocks, the teacher-type word, the course checks, the progress
// and the pause.

#include "RendicontiFixture.h"

#include "r1print/oldm/RendicontiPrimitives.h"

#include "r1print/kit/R1PagePrimitives.h"

#include "core/Globals.h"
#include "platform/base/VbConvert.h"

#include <QCoreApplication>
#include <QTimer>

#include <cmath>

#include <gtest/gtest.h>

namespace {

class RendicontiPrimitivi : public RendicontiFixture {
protected:
    void SetUp() override {
        buildRendiconti();
        kl::printer().setFontName(QStringLiteral("Courier New"));
        kl::printer().setFontSize(9);
    }
};

// A size at which "X" is a whole odd number of twips wide: its half k + 0.5
// goes to whichever of k and k + 1 is even, while "XX", an even width, is
// halved exactly.
TEST_F(RendicontiPrimitivi, CentraTestoOnEvenAndOddWidths) {
    kl::Printer& p = kl::printer();
    p.setCurrentY(4321);
    int trovate = 0;
    for (double size = 6; size < 40 && trovate < 2; size += 0.05) {
        p.setFontSize(size);
        const double w = p.textWidth(QStringLiteral("X"));
        if (std::abs(w - std::round(w)) > 1e-9 || std::llround(w) % 2 == 0) continue;
        ++trovate;
        const qint64 k = std::llround(w) / 2;
        CentraTesto(QStringLiteral("X"));
        EXPECT_DOUBLE_EQ(p.currentX(), p.scaleWidth() / 2 - (k % 2 == 0 ? k : k + 1)) << size;
        ASSERT_DOUBLE_EQ(p.textWidth(QStringLiteral("XX")), 2 * w);
        CentraTesto(QStringLiteral("XX"));
        EXPECT_DOUBLE_EQ(p.currentX(), p.scaleWidth() / 2 - w) << size;
    }
    ASSERT_EQ(trovate, 2);
    CentraTesto(QString());
    EXPECT_DOUBLE_EQ(p.currentX(), p.scaleWidth() / 2);
    EXPECT_DOUBLE_EQ(p.currentY(), 4321);
    EXPECT_FALSE(p.jobOpen());
}

TEST_F(RendicontiPrimitivi, NullInStringaAndBarraSeNonNull) {
    const struct {
        const char* caso;
        kl::Variant valore;
        const char* testo;
        const char* barra;
    } cases[] = {
        {"Null", kl::Variant::null(), "", ""},
        {"empty", kl::Variant(QString()), "", "/"},
        {"text", kl::Variant(QStringLiteral("011")), "011", "/"},
        {"number", kl::Variant(1234.5), "1234,5", "/"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NullInStringa(c.valore), c.testo) << c.caso;
        EXPECT_EQ(BarraSeNonNull(c.valore), c.barra) << c.caso;
    }
}

TEST_F(RendicontiPrimitivi, TheSignatureBlocksLinesAndDots) {
    const double riga = kl::lineHeightTwips(kl::printer().font());
    StampaFirmaSoggettoAttuatore(-340.2, 10000, 0);
    StampaFirmaRevisore(0, 12000, 567);
    kl::printer().endDoc();
    const struct {
        QString testo;
        double x, y;
    } attesi[] = {
        {"Luogo e data", -340.2 + 396.9, 10000},
        {"Timbro Soggetto attuatore", -340.2 + 4252.5, 10000},
        {"Firma Legale rappresentante", -340.2 + 8278.2, 10000},
        {QString(23, QLatin1Char('.')), -340.2 + 396.9, 10000 + riga},
        {QString(34, QLatin1Char('.')), -340.2 + 3912.3, 10000 + riga},
        {QString(28, QLatin1Char('.')), -340.2 + 8221.5, 10000 + riga},
        {"Luogo e data", 396.9, 12000},
        {"Timbro Revisore", 4252.5, 12000},
        {"Firma Revisore", 8278.2, 12000},
        {QString(23, QLatin1Char('.')), 396.9, 12000 + riga + 567},
        {QString(34, QLatin1Char('.')), 3912.3, 12000 + riga + 567},
        {QString(28, QLatin1Char('.')), 8221.5, 12000 + riga + 567},
    };
    const auto page = device->endedJobs().at(0).pages.at(0).texts();
    ASSERT_EQ(page.size(), std::size(attesi));
    for (const auto& a : attesi) {
        bool found = false;
        for (const kl::TextItem& t : page) found |= t.text == a.testo && samePosition(t.position, {a.x, a.y});
        EXPECT_TRUE(found) << a.testo.toStdString() << " at " << a.x << ", " << a.y;
    }
    // After the block the printer stands at the left edge below the dots.
    EXPECT_DOUBLE_EQ(kl::printer().currentX(), 0);
}

TEST_F(RendicontiPrimitivi, DescrizioneTipoDocenti) {
    sql("INSERT INTO TipoDocenti (TipoDocente, Descrizione) VALUES (7, 'TUTORE')");
    sql("INSERT INTO TipoDocenti (TipoDocente, Descrizione) VALUES (8, 'X')");
    EXPECT_EQ(DescrizioneTipoDocenti(7), "TUTORI");
    EXPECT_EQ(DescrizioneTipoDocenti(8), "I");
    EXPECT_EQ(DescrizioneTipoDocenti(99), "");
}

// The fixture dossier's activities are reported and certified as it holds
// them; the checks see the dossier only, under any directive.
TEST_F(RendicontiPrimitivi, TheTwoCourseChecks) {
    const struct {
        const char* caso;
        const char* modifica;
        bool nessunRendicontato;
        bool nessunCertificato;
    } cases[] = {
        {"none reported", "UPDATE Corsi SET Rendicontato = 'N', Certificato = 'N'", true, true},
        {"reported, none certified", "UPDATE Corsi SET Rendicontato = 'S', Certificato = 'N'", false, true},
        {"both", "UPDATE Corsi SET Rendicontato = 'S', Certificato = 'S' WHERE IdAttivita = 1001", false, false},
        {"another directive", "UPDATE Corsi SET CodDiret = 61", false, false},
        {"no activity at all", "DELETE FROM Corsi", true, true},
    };
    for (const auto& c : cases) {
        sql(c.modifica);
        EXPECT_EQ(NessunCorsoRendicontato(), c.nessunRendicontato) << c.caso;
        EXPECT_EQ(NessunCorsoCertificato(), c.nessunCertificato) << c.caso;
    }
}

TEST_F(RendicontiPrimitivi, TheProgressGoesThroughTheState) {
    AggiornaAvanzamento(rendiconti, 0);
    AggiornaAvanzamento(rendiconti, 100);
    EXPECT_EQ(progress.eventi, QStringList({"barra: 0", "barra: 100"}));
}

// The pause blocks on the program's monotonic clock: whole seconds, none
// for zero or less, on time across midnight, and no event handled meanwhile.
TEST_F(RendicontiPrimitivi, AttendiWaitsWholeSecondsWithoutYielding) {
    clock.setNow(QDateTime(QDate(2026, 3, 2), QTime(23, 59, 59, 600)));
    bool gestito = false;
    QTimer::singleShot(0, [&gestito] { gestito = true; });
    const qint64 prima = clock.elapsedMs();
    Attendi(0, AttesaR1::SenzaCedere);
    Attendi(-2, AttesaR1::SenzaCedere);
    EXPECT_EQ(clock.elapsedMs(), prima);
    Attendi(1, AttesaR1::SenzaCedere);
    EXPECT_EQ(clock.elapsedMs() - prima, 1000);
    EXPECT_EQ(clock.now(), QDateTime(QDate(2026, 3, 3), QTime(0, 0, 0, 600)));
    EXPECT_FALSE(gestito);
    QCoreApplication::processEvents();
    EXPECT_TRUE(gestito);
}

}  // namespace
