// The section-1 furniture of the P form: the hours-table titles with their
// fourteen recorded columns, the trainee titles with their six, the
// headings of a course and of an intervention on the P state, and the page
// end; the macro-item label and the dossier look-ups.

#include "PFormFixture.h"

#include "r1print/p/DossierFigures.h"
#include "r1print/p/Sez1Tables.h"

#include "r1print/current/ReportedActivityChecks.h"
#include "r1print/kit/R1Grid.h"
#include "r1print/kit/R1PageEnd.h"
#include "r1print/kit/R1PagePrimitives.h"
#include "r1print/kit/R1Sez1Furniture.h"

#include "core/Globals.h"
#include "platform/base/AppError.h"
#include "platform/base/EndProgram.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "support/ProgramEndReset.h"
#include "support/StructureStopMessage.h"

#include <gtest/gtest.h>

namespace {

namespace fx = kl::test::fixture;

class PSez1Tables : public PFormFixture {
protected:
    void SetUp() override {
        buildP();
        p.OffsetX = 0;
        p.OffsetY = -396.9;
        kl::printer().setFontName(QStringLiteral("Courier New"));
        kl::printer().setFontSize(8);
    }
    // The width of a text in the font the titles print in.
    static double w(const QString& text) { return kl::printer().textWidth(text); }
    std::vector<double> hourColumns() const {
        return {p.XTeoriaPreventivo,      p.XPraticaPreventivo,  p.XStagePreventivo,     p.XTotalePreventivo,
                p.XTeoriaConsuntivo,      p.XPraticaConsuntivo,  p.XStageConsuntivo,     p.XInizioTotConsuntivo,
                p.XTotaleConsuntivo,      p.XTeoriaRiconosciuto, p.XPraticaRiconosciuto, p.XStageRiconosciuto,
                p.XInizioTotRiconosciuto, p.XTotaleRiconosciuto};
    }
};

TEST_F(PSez1Tables, TheHoursTitlesRecordTheirColumnsOnlyInTheFullForm) {
    StampaTabellaOre(p, false);
    EXPECT_FALSE(kl::printer().fontBold());
    for (double x : hourColumns()) EXPECT_EQ(x, 0);
    kl::printer().endDoc();
    const auto breve = page(0);
    for (const char* t : {"PREVENTIVO", "CONSUNTIVO", "RICONOSCIUTO"}) EXPECT_NE(find(breve, t), nullptr) << t;
    EXPECT_EQ(find(breve, "Durata"), nullptr);
    EXPECT_EQ(device->endedJobs().at(0).pages.at(0).shapes().size(), 3u);

    StampaTabellaOre(p, true);
    EXPECT_FALSE(kl::printer().fontBold());
    kl::printer().endDoc();
    const auto piena = page(1);
    const kl::TextItem* durata = find(piena, "Durata");
    ASSERT_NE(durata, nullptr);
    EXPECT_TRUE(durata->font.bold);
    EXPECT_TRUE(samePosition(durata->position, {396.9, -396.9 + 3231.9}));
    const kl::TextItem* prat = find(piena, "   Prat.");
    ASSERT_NE(prat, nullptr);
    EXPECT_FALSE(prat->font.bold);
    EXPECT_NEAR(prat->position.y(), -396.9 + 3231.9, 0.01);

    // Each column ends where its title ends in the printed font.
    const double prev = 1871.1, cons = 4989.6, ric = 8051.4;
    const auto fino = [](double x, const char* testo) { return x + w(QString::fromLatin1(testo)); };
    const std::vector<double> attese = {
        fino(prev, "Teor."),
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
        fino(ric, "Teor.   Prat.   Stage     Tot."),
    };
    const std::vector<double> colonne = hourColumns();
    for (size_t i = 0; i < attese.size(); ++i) EXPECT_NEAR(colonne[i], attese[i], 0.01) << i;
    // The short form later keeps them.
    StampaTabellaOre(p, false);
    EXPECT_EQ(hourColumns(), colonne);
}

TEST_F(PSez1Tables, TheTraineeTitlesStartTheirTotalsUnderTheHoursTotals) {
    // Before any hours titles: both "Tot." at x 0.
    StampaTabellaAllievi(p, 5000);
    EXPECT_NEAR(p.XTotAllieviConsuntivo, w("Tot."), 0.01);
    EXPECT_NEAR(p.XTotAllieviRiconosciuto, w("Tot."), 0.01);
    kl::printer().endDoc();

    StampaTabellaOre(p, true);
    StampaTabellaAllievi(p, 6000);
    kl::printer().endDoc();
    EXPECT_NEAR(p.XMaschiConsuntivo, 5329.8 + w("Maschi"), 0.01);
    EXPECT_NEAR(p.XFemmineConsuntivo, 6293.7 + w("Femmine"), 0.01);
    EXPECT_NEAR(p.XTotAllieviConsuntivo, p.XInizioTotConsuntivo + w("Tot."), 0.01);
    EXPECT_NEAR(p.XMaschiRiconosciuto, 8448.3 + w("Maschi"), 0.01);
    EXPECT_NEAR(p.XFemmineRiconosciuto, 9298.8 + w("Femmine"), 0.01);
    EXPECT_NEAR(p.XTotAllieviRiconosciuto, p.XInizioTotRiconosciuto + w("Tot."), 0.01);
    // The hours and trainee totals share their right edge.
    EXPECT_NEAR(p.XTotAllieviConsuntivo, p.XTotaleConsuntivo, 0.01);
    // The row is the y given, not moved by the offset.
    int sullaRiga = 0;
    for (const kl::TextItem& t : page(1)) {
        if (t.text == "Maschi" || t.text == "Femmine" || t.text == "Tot.") {
            sullaRiga += std::abs(t.position.y() - 6000) < 0.01;
        }
    }
    EXPECT_EQ(sullaRiga, 6);
}

TEST_F(PSez1Tables, TheHeadingsOnThePStateAndThePageEnd) {
    g_ProgrConvenzione = -1;
    loadHeading();
    p.NumPagina = 3;
    p.rsStampa =
        g_dbKL5500->openRecordset(QStringLiteral("SELECT * FROM Qry_Corsi_Componenti WHERE Corsi.IdAttivita = %1")
                                      .arg(fx::kCorso),
                                  kl::RecordsetType::Snapshot);
    ApriPaginaR1(p, 0, -396.9);
    StampaTestataSez1Attivita(p);
    StampaTabellaOre(p, true);
    SaltoPagina(p, true);
    p.rsStampa =
        g_dbKL5500
            ->openRecordset(QStringLiteral(
                                "SELECT * FROM Qry_Interventi_CorsiPadre WHERE Qry_Corsi_Componenti.IDAttivita = %1")
                                .arg(fx::kIntervento),
                            kl::RecordsetType::Snapshot);
    ASSERT_FALSE(p.rsStampa->eof());
    ApriPaginaR1(p, 0, -396.9);
    StampaTestataSez1Intervento(p);
    SaltoPagina(p, true);

    ASSERT_EQ(device->endedJobs().size(), 2u);
    EXPECT_EQ(p.NumPagina, 5);
    for (int job : {0, 1}) {
        SCOPED_TRACE(job);
        const auto items = page(job);
        EXPECT_NE(find(items, "18/12/2026"), nullptr);
        EXPECT_NE(find(items, "(Operatore:  A 417    Convenzione:  -1    Obiettivo:  03    Direttiva:  60)"), nullptr);
        const kl::TextItem* numero = find(items, QStringLiteral(" %1 ").arg(3 + job));
        ASSERT_NE(numero, nullptr);
        EXPECT_TRUE(samePosition(numero->position, {5670, -396.9 + 15932.7}));
        EXPECT_NE(find(items, "Inizio : 02/02/2009"), nullptr);
    }
    EXPECT_NE(find(page(0), "1 - 2009 - 0 - " + fx::kDenCorso), nullptr);
    EXPECT_NE(find(page(1), "Attività in cui si realizza l'integrazione: "), nullptr);
    EXPECT_NE(find(page(1), "1 - 2009 - 0 - " + fx::kDenCorso), nullptr);
    // The foot's rule across the page at 26.4 cm.
    bool regola = false;
    for (const kl::ShapeItem& s : device->endedJobs().at(1).pages.at(0).shapes())
        regola |= samePosition(s.from, {0, -396.9 + 14968.8}) && samePosition(s.to, {11056.5, -396.9 + 14991.48});
    EXPECT_TRUE(regola);
}

TEST_F(PSez1Tables, AnActivityWithoutActionUnderAnUnknownStructureEndsTheProgram) {
    sql("UPDATE Corsi SET CodAzione = Null WHERE IdAttivita = 1001");
    g_StrutturaProgetto = QStringLiteral("X");
    loadHeading();
    p.rsStampa =
        g_dbKL5500->openRecordset(QStringLiteral("SELECT * FROM Qry_Corsi_Componenti WHERE Corsi.IdAttivita = %1")
                                      .arg(fx::kCorso),
                                  kl::RecordsetType::Snapshot);
    expectStrutturaNonGestita(dialogs);
    EXPECT_THROW(StampaTestataSez1Attivita(p), kl::ProgramEnded);
    dialogs.verify();
    kl::test::forgetProgramEnd();
    EXPECT_TRUE(device->endedJobs().empty());
    EXPECT_EQ(device->discardedJobs().size(), 1u);
}

TEST_F(PSez1Tables, TheMacroItemLabelAndTheDossierLookUps) {
    sql("DELETE FROM TblMaturati");
    sql("INSERT INTO TblMaturati (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Tot_Spesa) VALUES (1001, 11, 1, 100)");
    sql("INSERT INTO TblMaturati (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Tot_Spesa) VALUES (1001, 12, 1, 100)");
    sql("UPDATE Centri_di_Costo_Spese SET Descrizione = 'Preparazione' WHERE Cod_Gruppo = 11 AND Cod_Spesa = 1");
    sql("UPDATE Centri_di_Costo_Spese SET Descrizione = 'Realizzazione delle attivita formative' WHERE Cod_Gruppo = "
        "12 AND Cod_Spesa = 1");
    EXPECT_EQ(DescrizioneMacrovoce("11"), "Preparazione");
    EXPECT_EQ(DescrizioneMacrovoce("12"), "Realizzazione delle ");
    EXPECT_EQ(DescrizioneMacrovoce("99"), "");
    EXPECT_EQ(errorNumberOf([] { DescrizioneMacrovoce("undici"); }), 13);

    // Nothing certified yet; the course and its intervention reported.
    sql("UPDATE Corsi SET Certificato = 'N'");
    const struct {
        const char* caso;
        const char* change;
        bool nessunRendicontato;
        bool nessunCertificato;
    } cases[] = {
        {"sample", "", false, true},
        {"an intervention certified", "UPDATE Corsi SET Certificato = 'S' WHERE IdAttivita = 1003", false, false},
        // Whatever the directive of the rows.
        {"another directive", "UPDATE Corsi SET CodDiret = 61, Certificato = 'S' WHERE IdAttivita = 1001", false,
         false},
        {"nothing reported", "UPDATE Corsi SET Rendicontato = 'N'", true, true},
        {"no activity", "DELETE FROM Corsi", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caso);
        kl::Transaction undo(*g_dbKL5500);
        if (*c.change) sql(c.change);
        EXPECT_EQ(NessunaAttivitaRendicontata(), c.nessunRendicontato);
        EXPECT_EQ(NessunaAttivitaCertificata(), c.nessunCertificato);
        undo.rollback();
    }
}

}  // namespace
