// The older P-layout form's section-1 page elements: the hours-table
// heading with its fourteen edges, the trainee headings with their six, the
// alignment on an edge, the page foot, the course and intervention headings
// on this form's state, the macro-item description and the course check;
// and one page of them as PDF.

#include "RendicontiPFixture.h"

#include "r1print/oldp/ArrediPagina.h"
#include "r1print/oldp/DatiStampa.h"
#include "r1print/oldp/ElementiSez1.h"

#include "r1print/oldm/RendicontiPrimitives.h"
#include "r1print/oldm/Sez1Intestazioni.h"
#include "r1print/p/DossierFigures.h"

#include "core/Globals.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/print/PdfPrintDevice.h"
#include "platform/ui/RunMode.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

namespace fx = kl::test::fixture;

class ElementiSez1P : public RendicontiPFixture {
protected:
    void SetUp() override {
        buildRendicontiP();
        statoP.OffsetX = 0;
        statoP.OffsetY = -396.9;
        kl::printer().setFontName(QStringLiteral("Courier New"));
        kl::printer().setFontSize(8);
    }
    static double w(const QString& testo) { return kl::printer().textWidth(testo); }
    std::vector<double> bordiOre() const {
        return {statoP.ColPrevTeoria,  statoP.ColPrevPratica, statoP.ColPrevStage,  statoP.ColPrevTotale,
                statoP.ColConsTeoria,  statoP.ColConsPratica, statoP.ColConsStage,  statoP.ColConsTotaleSx,
                statoP.ColConsTotale,  statoP.ColRicTeoria,   statoP.ColRicPratica, statoP.ColRicStage,
                statoP.ColRicTotaleSx, statoP.ColRicTotale};
    }
    std::vector<double> bordiAllievi() const {
        return {statoP.ColConsMaschi, statoP.ColConsFemmine, statoP.ColConsTotAllievi,
                statoP.ColRicMaschi,  statoP.ColRicFemmine,  statoP.ColRicTotAllievi};
    }
    // The fourteen edges where the headings, printed one after the other
    // from each group's start, end in the font in force.
    static std::vector<double> bordiAttesi(double offsetX) {
        const auto fino = [](double x, const char* testo) { return x + w(QString::fromLatin1(testo)); };
        const double prev = offsetX + 1871.1, cons = offsetX + 4989.6, ric = offsetX + 8051.4;
        return {fino(prev, "Teor."),
                fino(prev, "Teor.   Prat."),
                fino(prev, "Teor.   Prat.   Stage"),
                fino(prev, "Teor.   Prat.   Stage     Tot."),
                fino(cons, "Teor."),
                fino(cons, "Teor.   Prat."),
                fino(cons, "Teor.   Prat.   Stage"),
                fino(cons, "Teor.   Prat.   Stage     "),
                fino(cons, "Teor.   Prat.   Stage     Tot."),
                fino(ric, "Teor."),
                fino(ric, "Teor.   Prat."),
                fino(ric, "Teor.   Prat.   Stage"),
                fino(ric, "Teor.   Prat.   Stage     "),
                fino(ric, "Teor.   Prat.   Stage     Tot.")};
    }
    void apriCorso() {
        statoP.RsStampa =
            g_dbKL5500->openRecordset(QStringLiteral("SELECT * FROM Qry_Corsi_Componenti WHERE Corsi.IdAttivita = %1")
                                          .arg(fx::kCorso),
                                      kl::RecordsetType::Snapshot);
    }
};

// Without the hours: the frame's three rules and bold group titles, the
// font left bold, the edges untouched. With them: "Durata" bold, the
// headings plain on row 57 mm and the fourteen edges where they end; one
// line end after the row.
TEST_F(ElementiSez1P, TheTableHeadingWithAndWithoutTheHours) {
    kl::Printer& p = kl::printer();
    StampaIntestazioneTabella(statoP, false);
    EXPECT_TRUE(p.fontBold());
    for (double x : bordiOre()) EXPECT_EQ(x, 0);
    p.endDoc();
    ASSERT_EQ(device->endedJobs().at(0).pages.at(0).shapes().size(), 3u);
    for (const auto& [testo, x] : {std::pair{"PREVENTIVO", 2835.0}, {"CONSUNTIVO", 5953.5}, {"RICONOSCIUTO", 8788.5}})
        expectAt(testo, x, 2835, 8, true);
    EXPECT_FALSE(printed("Durata"));
    for (const kl::ShapeItem& s : device->endedJobs().at(0).pages.at(0).shapes()) {
        EXPECT_NEAR(s.from.x(), 113.4, 0.01);
        EXPECT_NEAR(s.to.x(), 10943.1, 0.01);
    }

    p.setFontBold(false);
    StampaIntestazioneTabella(statoP, true);
    EXPECT_FALSE(p.fontBold());
    EXPECT_NEAR(p.currentY(), statoP.OffsetY + 3231.9 + kl::lineHeightTwips(p.font()), 0.01);
    p.endDoc();
    expectAt("Durata", 396.9, 3231.9, 8, true);
    expectAt("Teor.", 1871.1, 3231.9);
    expectAt("Teor.", 4989.6, 3231.9);
    expectAt("Teor.", 8051.4, 3231.9);
    const std::vector<double> attesi = bordiAttesi(0);
    const std::vector<double> bordi = bordiOre();
    for (size_t i = 0; i < attesi.size(); ++i) EXPECT_NEAR(bordi[i], attesi[i], 0.01) << "edge " << i;

    // A later heading without the hours keeps them.
    StampaIntestazioneTabella(statoP, false);
    EXPECT_EQ(bordiOre(), bordi);

    // A larger font moves the edges right with it.
    p.setFontSize(10);
    StampaIntestazioneTabella(statoP, true);
    const std::vector<double> grandi = bordiOre();
    const std::vector<double> grandiAttesi = bordiAttesi(0);
    for (size_t i = 0; i < grandi.size(); ++i) {
        EXPECT_NEAR(grandi[i], grandiAttesi[i], 0.01) << "edge " << i;
        EXPECT_GT(grandi[i], bordi[i]) << "edge " << i;
    }
}

// Before any heading with the hours both "Tot." stand at x 0; after it
// they start where the hours' "Tot." begin. Each edge is where its heading
// ends.
TEST_F(ElementiSez1P, TheTraineeHeadingsAndTheirEdges) {
    StampaIntestazioneAllievi(statoP, 6000);
    kl::printer().endDoc();
    std::vector<QPointF> tot;
    for (const kl::RecordedText& t : texts())
        if (t.text == "Tot.") tot.push_back(t.position);
    ASSERT_EQ(tot.size(), 2u);
    EXPECT_TRUE(samePosition(tot[0], {0, 6000}));
    EXPECT_TRUE(samePosition(tot[1], {0, 6000}));
    EXPECT_NEAR(statoP.ColConsTotAllievi, w("Tot."), 0.01);

    device->clear();
    StampaIntestazioneTabella(statoP, true);
    StampaIntestazioneAllievi(statoP, 6000);
    kl::printer().endDoc();
    const struct {
        const char* testo;
        double x;
        double bordo;
    } attesi[] = {
        {"Maschi", 5329.8, statoP.ColConsMaschi},
        {"Femmine", 6293.7, statoP.ColConsFemmine},
        {"Maschi", 8448.3, statoP.ColRicMaschi},
        {"Femmine", 9298.8, statoP.ColRicFemmine},
        {"Tot.", statoP.ColConsTotaleSx, statoP.ColConsTotAllievi},
        {"Tot.", statoP.ColRicTotaleSx, statoP.ColRicTotAllievi},
    };
    for (const auto& a : attesi) {
        SCOPED_TRACE(a.testo);
        bool trovato = false;
        for (const kl::RecordedText& t : texts()) trovato |= t.text == a.testo && samePosition(t.position, {a.x, 6000});
        EXPECT_TRUE(trovato) << a.x;
        EXPECT_NEAR(a.bordo, a.x + w(QString::fromLatin1(a.testo)), 0.01);
    }
    EXPECT_GT(statoP.ColConsTotaleSx, statoP.ColConsFemmine);
}

// "sx" starts at x, "ct" centres on it, "dx" and any other mode (the
// comparison exact) end at it; an empty text is x in every mode.
TEST_F(ElementiSez1P, TheAlignmentOnAnEdge) {
    const QString cifra = QStringLiteral("1.234,50");
    const double x = 6000, larga = w(cifra);
    const struct {
        const char* modo;
        double atteso;
    } casi[] = {{"dx", x - larga},     {"DX", x - larga}, {"", x - larga},
                {"ct", x - larga / 2}, {"CT", x - larga}, {"sx", x}};
    for (const auto& c : casi) {
        EXPECT_DOUBLE_EQ(PosizioneAllineata(cifra, x, c.modo), c.atteso) << c.modo;
        EXPECT_DOUBLE_EQ(PosizioneAllineata(QString(), x, c.modo), x) << c.modo;
    }
    // Nothing printed, the position unchanged.
    kl::printer().setCurrentX(123);
    PosizioneAllineata(cifra, x, "dx");
    EXPECT_EQ(kl::printer().currentX(), 123);
    EXPECT_FALSE(kl::printer().jobOpen());
}

// Page 3's foot: the rule across the sheet at 264 mm, "Pag." and " 3 " on
// row 281 mm, the version flush right; the job ended in every run mode
// without a question, NumeroPagina left at 4.
TEST_F(ElementiSez1P, ThePageFootEndsTheSheet) {
    g_ModoEsecuzione = QStringLiteral("FUNZIONARIO");
    statoP.NumeroPagina = 3;
    kl::printer().print(QStringLiteral("riga"));
    StampaPiePagina(statoP);
    dialogs.verify();
    EXPECT_EQ(statoP.NumeroPagina, 4);
    ASSERT_EQ(device->endedJobs().size(), 1u);
    const auto& forme = device->endedJobs()[0].pages.at(0).shapes();
    ASSERT_EQ(forme.size(), 1u);
    EXPECT_TRUE(samePosition(forme[0].from, twips(0, 14968.8)));
    EXPECT_TRUE(samePosition(forme[0].to, twips(11056.5, 14991.48)));
    expectAt("Pag.", 5103, 15932.7);
    expectAt(" 3 ", 5670, 15932.7);
    const kl::RecordedText versione = text("(Ver. 3.5.9)");
    EXPECT_NEAR(versione.position.x() + kl::textWidthTwips(versione.text, versione.font), kl::printer().scaleWidth(),
                0.01);
}

// The course heading and the intervention heading from DatiStampa and the
// current row: title, identification line and code lines at their places.
TEST_F(ElementiSez1P, TheCourseAndInterventionHeadings) {
    CaricaDatiStampa(statoP);
    apriCorso();
    StampaIntestazioneAttivita(statoP);
    EXPECT_FALSE(kl::printer().fontBold());
    kl::printer().endDoc();
    expectAt("SEZ. 1 - DATI ANALITICI SULLE ATTIVITA' EFFETTIVAMENTE SVOLTE", 396.9, 1304.1, 8, true);
    expectAt("(Operatore:  A 417    Convenzione:  1    Obiettivo:  03    Direttiva:  60)", 1247.4, 1530.9, 8, true);
    expectAt("Codice attività : ", 396.9, 1814.4);
    expectAt("Inizio : 02/02/2009", 7144.2, 2041.2);

    device->clear();
    sql(QStringLiteral("UPDATE Corsi SET DenCorso = '%1' WHERE IdAttivita = %2")
            .arg(QString(70, QLatin1Char('x')))
            .arg(fx::kIntervento));
    statoP.RsStampa =
        g_dbKL5500
            ->openRecordset(QStringLiteral(
                                "SELECT * FROM Qry_Interventi_CorsiPadre WHERE Qry_Corsi_Componenti.IDAttivita = %1")
                                .arg(fx::kIntervento),
                            kl::RecordsetType::Snapshot);
    ASSERT_FALSE(statoP.RsStampa->eof());
    StampaIntestazioneIntervento(statoP);
    kl::printer().endDoc();
    expectAt("SEZ. 1 - DATI ANALITICI SUGLI INTERVENTI EFFETTIVAMENTE SVOLTI", 396.9, 1304.1, 8, true);
    const QString codice = QStringLiteral("2 - 2009 - 0 - ") + QString(70, QLatin1Char('x'));
    expectAt("Intervento : " + codice.left(56), 396.9, 1814.4);
    expectAt("Attività in cui si realizza l'integrazione: ", 396.9, 2494.8);
    EXPECT_TRUE(printed("1 - 2009 - 0 - " + fx::kDenCorso));
}

// The first 20 characters of a macro-item's description; none for a code
// without a row. No course of the dossier certified (whatever its
// directive), or no course at all: true.
TEST_F(ElementiSez1P, TheMacroItemDescriptionAndTheCourseCheck) {
    sql("DELETE FROM TblMaturati");
    sql("INSERT INTO TblMaturati (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Tot_Spesa) VALUES (1001, 11, 1, 100)");
    sql("INSERT INTO TblMaturati (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Tot_Spesa) VALUES (1001, 12, 1, 100)");
    sql("UPDATE Centri_di_Costo_Spese SET Descrizione = 'Spese generali ' WHERE Cod_Gruppo = 11 AND Cod_Spesa = 1");
    sql("UPDATE Centri_di_Costo_Spese SET Descrizione = 'Realizzazione attivita formative' WHERE Cod_Gruppo = 12 "
        "AND Cod_Spesa = 1");
    EXPECT_EQ(DescrizioneMacrovoce("11"), "Spese generali ");
    EXPECT_EQ(DescrizioneMacrovoce("12"), "Realizzazione attivi");
    EXPECT_EQ(DescrizioneMacrovoce("99"), "");

    sql("UPDATE Corsi SET Certificato = 'N'");
    const struct {
        const char* caso;
        const char* modifica;
        bool atteso;
    } casi[] = {
        {"none certified", "", true},
        {"one certified", "UPDATE Corsi SET Certificato = 'S' WHERE IdAttivita = 1004", false},
        {"under another directive", "UPDATE Corsi SET Certificato = 'S', CodDiret = 61 WHERE IdAttivita = 1001", false},
        {"of another dossier", "UPDATE Corsi SET Certificato = 'S', NumPratica = '2009/9999' WHERE IdAttivita = 1001",
         true},
        {"no course", "DELETE FROM Corsi", true},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.caso);
        kl::Transaction annulla(*g_dbKL5500);
        if (*c.modifica) sql(c.modifica);
        EXPECT_EQ(NessunCorsoCertificato(), c.atteso);
        annulla.rollback();
    }
}

// Two sheets of headings and furniture, rendered to PDF: a section-1 sheet
// (page heading, course heading, hours and trainee headings, figures
// aligned on their edges, the training body's signatures, the foot) and a
// list sheet ended by the list pages' foot.
TEST_F(ElementiSez1P, TwoPagesOfHeadingsAndFurnitureAsPdf) {
    CaricaDatiStampa(statoP);
    apriCorso();
    const QString pdf = QDir(program.folder()).filePath(QStringLiteral("elementi.pdf"));
    {
        auto file = std::make_shared<kl::PdfPrintDevice>(pdf);
        kl::ScopedPrinter toPdf(file);
        kl::Printer& p = kl::printer();
        statoP.NumeroPagina = 2;
        p.setFontName(QStringLiteral("Courier New"));
        p.setFontSize(9);
        p.setFontBold(false);
        IntestazionePagina(statoP);
        StampaIntestazioneAttivita(statoP);
        StampaIntestazioneTabella(statoP, true);
        double y = statoP.OffsetY + 3345.3 + 396.9;
        const auto cella = [&](double bordo, const QString& testo) {
            p.setCurrentX(PosizioneAllineata(testo, bordo, QStringLiteral("dx")));
            p.setCurrentY(y);
            p.printInLine(testo);
        };
        for (const char* ore : {"120", "80", "40"}) {
            for (double bordo : {statoP.ColPrevTeoria, statoP.ColPrevPratica, statoP.ColPrevStage, statoP.ColPrevTotale,
                                 statoP.ColConsTeoria, statoP.ColConsPratica, statoP.ColConsStage, statoP.ColConsTotale,
                                 statoP.ColRicTeoria, statoP.ColRicPratica, statoP.ColRicStage, statoP.ColRicTotale})
                cella(bordo, QString::fromLatin1(ore));
            p.print(QString());
            y += 396.9;
        }
        y += 396.9;
        StampaIntestazioneAllievi(statoP, y);
        y += 396.9;
        for (double bordo : {statoP.ColConsMaschi, statoP.ColConsFemmine, statoP.ColConsTotAllievi, statoP.ColRicMaschi,
                             statoP.ColRicFemmine, statoP.ColRicTotAllievi})
            cella(bordo, QStringLiteral("12"));
        p.print(QString());
        StampaFirmaSoggettoAttuatore(statoP.OffsetX, y + 850.5, 567);
        StampaPiePagina(statoP);

        statoP.OffsetX = -340.2;
        statoP.OffsetY = -396.9;
        IntestazionePagina(statoP);
        p.setCurrentX(statoP.OffsetX + 396.9);
        p.setCurrentY(statoP.OffsetY + 1500);
        p.print(QStringLiteral("1 - ROSSI MARIO"));
        FinePagina(statoP);
        file->finish();
        EXPECT_EQ(file->pageCount(), 2);
    }
    EXPECT_EQ(statoP.NumeroPagina, 4);
    EXPECT_GT(QFile(pdf).size(), 3000);
    if (qEnvironmentVariableIsSet("KL_KEEP_OLDP_PDF"))
        QFile::copy(pdf, qEnvironmentVariable("KL_KEEP_OLDP_PDF") + QStringLiteral("/elementi.pdf"));
}

}  // namespace
