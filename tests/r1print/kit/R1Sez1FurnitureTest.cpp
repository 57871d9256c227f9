// The furniture of the section-1 pages: the structure test, the activity and
// intervention headings, the column titles and their anchors.

#include "r1print/R1Fixture.h"

#include "r1print/kit/R1Grid.h"
#include "r1print/kit/R1HeaderData.h"
#include "r1print/kit/R1Sez1Furniture.h"

#include "core/Globals.h"
#include "core/SqlLiterals.h"
#include "platform/base/EndProgram.h"
#include "platform/db/Database.h"
#include "platform/print/PrintFonts.h"
#include "support/StructureStopMessage.h"

#include <gtest/gtest.h>

namespace {

namespace fx = kl::test::fixture;

class R1Sez1Furniture : public R1Fixture {
protected:
    void SetUp() override {
        buildR1();
        CaricaDatiIntestazioneR1(stato);
        stato.OffsetX = 0;
        stato.OffsetY = -396.9;
        kl::printer().setFontName(QStringLiteral("Courier New"));
        kl::printer().setFontSize(8);
    }

    // The driver's rows of one activity (Qry_Corsi_Componenti).
    void openActivity(int id) {
        stato.rsStampa =
            g_dbKL5500->openRecordset(QStringLiteral("SELECT * FROM Qry_Corsi_Componenti WHERE Corsi.IdAttivita = %1")
                                          .arg(id),
                                      kl::RecordsetType::Snapshot);
    }
    // The driver's row of one intervention (Qry_Interventi_CorsiPadre).
    void openIntervention(int id) {
        stato.rsStampa = g_dbKL5500->openRecordset(QStringLiteral("SELECT * FROM Qry_Interventi_CorsiPadre WHERE "
                                                                  "Qry_Corsi_Componenti.IDAttivita = %1")
                                                       .arg(id),
                                                   kl::RecordsetType::Snapshot);
    }
    QString lineAt(double yCm) const {
        for (const kl::RecordedText& t : texts()) {
            if (std::abs(t.position.y() - (stato.OffsetY + yCm * 567)) < 0.01 && !t.text.isEmpty()) return t.text;
        }
        return QStringLiteral("<none>");
    }
};

TEST_F(R1Sez1Furniture, ControllaStrutturaDirettivaByStructureAndMergeNumber) {
    struct Case {
        const char* struttura;
        int accorp;
        bool atteso;
    };
    for (const Case& c :
         {Case{"S", 0, false}, Case{"S", 1, true}, Case{"N", 0, true}, Case{"N", 1, false}, Case{"N", -1, true}}) {
        g_StrutturaProgetto = c.struttura;
        EXPECT_EQ(ControllaStrutturaDirettiva(c.accorp), c.atteso) << c.struttura << " " << c.accorp;
    }
    for (const char* struttura : {"", "s", "L2"}) {
        g_StrutturaProgetto = struttura;
        expectStrutturaNonGestita(dialogs);
        EXPECT_THROW(ControllaStrutturaDirettiva(0), kl::ProgramEnded) << struttura;
        dialogs.verify();
        kl::forgetProgramEnd();
    }
}

TEST_F(R1Sez1Furniture, TheActivityHeading) {
    openActivity(fx::kCorso);
    StampaTestataSez1Attivita(stato);
    kl::printer().endDoc();

    const kl::RecordedText titolo = text("SEZ. 1 - DATI ANALITICI SULLE ATTIVITA' EFFETTIVAMENTE SVOLTE");
    EXPECT_TRUE(samePosition(titolo.position, at(0.70, 2.30)));
    EXPECT_TRUE(titolo.font.bold);
    const kl::RecordedText operatore =
        text("(Operatore:  A 417    Convenzione:  1    Obiettivo:  03    Direttiva:  60)");
    EXPECT_TRUE(samePosition(operatore.position, at(2.20, 2.70)));
    EXPECT_TRUE(operatore.font.bold);
    const kl::RecordedText etichetta = text("Codice attività : ");
    EXPECT_TRUE(samePosition(etichetta.position, at(0.70, 3.20)));
    const kl::RecordedText codice = text("1 - 2009 - 0 - " + fx::kDenCorso);
    EXPECT_TRUE(
        samePosition(codice.position, at(0.70, 3.20) + QPointF(kl::textWidthTwips(etichetta.text, etichetta.font), 0)));
    EXPECT_FALSE(codice.font.bold);
    EXPECT_TRUE(samePosition(text("Inizio : 02/02/2009").position, at(12.60, 3.60)));
    EXPECT_TRUE(samePosition(text("Fine : 31/07/2009").position, at(16.20, 3.60)));
    EXPECT_TRUE(samePosition(text("Misura: D  Linea d'intervento: 3  Azione: 1  Sede Interess.: Sede formativa di "
                                  "Torino - Via Po 12")
                                 .position,
                             at(0.70, 4.00)));
    EXPECT_FALSE(kl::printer().fontBold());
}

TEST_F(R1Sez1Furniture, NullFieldsAndTheAzioneRule) {
    sql("UPDATE Corsi SET DataInizio = Null, DenCorso = Null, CodAzione = Null, CodAsse = Null WHERE IdAttivita = "
        "1001");
    struct Case {
        const char* struttura;
        bool multiop;
        const char* misura;
    };
    const Case cases[] = {
        {"S", false,
         "Misura:   Linea d'intervento: 3  Azione: ---  Sede Interess.: Sede formativa di Torino - Via Po 12"},
        {"N", false, "Misura:   Linea d'intervento: 3  Azione:   Sede Interess.: Sede formativa di Torino - Via Po 12"},
        {"S", true, "Misura:   Linea d'intervento: 3  Azione: ---"},
    };
    for (const Case& c : cases) {
        device->clear();
        g_StrutturaProgetto = c.struttura;
        g_DirettivaMultiop = c.multiop;
        openActivity(fx::kCorso);
        StampaTestataSez1Attivita(stato);
        kl::printer().endDoc();
        EXPECT_EQ(lineAt(4.00), c.misura);
        EXPECT_EQ(lineAt(3.60), "Inizio : ");
        EXPECT_TRUE(printed("1 - 2009 - 0 - "));
    }
    g_StrutturaProgetto = QStringLiteral("X");
    expectStrutturaNonGestita(dialogs);
    openActivity(fx::kCorso);
    EXPECT_THROW(StampaTestataSez1Attivita(stato), kl::ProgramEnded);
    // The page under way is thrown away, never sent.
    EXPECT_FALSE(kl::printer().jobOpen());
}

TEST_F(R1Sez1Furniture, TheInterventionHeadingCutsItsCodeAndNamesTheParent) {
    openIntervention(fx::kIntervento);
    ASSERT_FALSE(stato.rsStampa->eof());
    StampaTestataSez1Intervento(stato);
    kl::printer().endDoc();
    EXPECT_TRUE(printed("SEZ. 1 - DATI ANALITICI SUGLI INTERVENTI EFFETTIVAMENTE SVOLTI"));
    const QString codice = "2 - 2009 - 0 - " + fx::kDenIntervento;
    ASSERT_GT(codice.size(), 56);
    EXPECT_EQ(lineAt(3.20), "Intervento : " + codice.left(56));
    EXPECT_TRUE(samePosition(text("Attività in cui si realizza l'integrazione: ").position, at(0.70, 4.40)));
    EXPECT_TRUE(printed("1 - 2009 - 0 - " + fx::kDenCorso));
    EXPECT_EQ(lineAt(4.00),
              "Misura: D  Linea d'intervento: 3  Azione: 1  Sede Interess.: Sede formativa di Torino - Via Po 12");

    // No "---" for an intervention without an action.
    device->clear();
    g_StrutturaProgetto = QStringLiteral("S");
    sql("UPDATE Corsi SET CodAzione = '' WHERE IdAttivita = 1003");
    openIntervention(fx::kIntervento);
    StampaTestataSez1Intervento(stato);
    kl::printer().endDoc();
    EXPECT_EQ(lineAt(4.00),
              "Misura: D  Linea d'intervento: 3  Azione:   Sede Interess.: Sede formativa di Torino - Via Po 12");
}

TEST_F(R1Sez1Furniture, TheColumnTitlesSetTheAnchorsOnlyWithTheDurations) {
    StampaTitoliColonneSez1(stato, true);
    kl::Printer& p = kl::printer();
    EXPECT_FALSE(p.fontBold());
    const QString tot = QString(26, ' ') + "Tot.";
    const double w = p.textWidth(tot);
    EXPECT_NEAR(stato.PosXTotPreventivo, 3.30 * 567 + w, 0.01);
    EXPECT_NEAR(stato.PosXTotConsuntivo, 8.80 * 567 + w, 0.01);
    EXPECT_NEAR(stato.PosXTotRiconosciuto, 14.20 * 567 + w, 0.01);
    p.endDoc();
    EXPECT_TRUE(samePosition(text("PREVENTIVO").position, at(5.00, 5.00)));
    EXPECT_TRUE(text("RICONOSCIUTO").font.bold);
    EXPECT_TRUE(samePosition(text("Durata").position, at(0.70, 5.70)));
    EXPECT_FALSE(text(tot).font.bold);
    EXPECT_EQ(device->endedJobs().at(0).pages.at(0).shapes().size(), 3u);

    // After a page break: titles only, bold left on, anchors kept even in
    // another font.
    device->clear();
    p.setFontSize(12);
    const double anchor = stato.PosXTotConsuntivo;
    StampaTitoliColonneSez1(stato, false);
    EXPECT_TRUE(p.fontBold());
    EXPECT_EQ(stato.PosXTotConsuntivo, anchor);
    p.endDoc();
    EXPECT_FALSE(printed("Durata"));
    EXPECT_FALSE(printed(tot));
}

TEST_F(R1Sez1Furniture, TheTraineeSubTitlesOnTheirRow) {
    StampaAllieviPerSesso(stato, 5000);
    kl::printer().endDoc();
    const std::vector<kl::RecordedText> all = texts();
    std::vector<std::pair<QString, double>> seen;
    for (const kl::RecordedText& t : all) {
        EXPECT_DOUBLE_EQ(t.position.y(), 5000);
        seen.emplace_back(t.text, t.position.x() / 567);
    }
    const std::vector<std::pair<QString, double>> expected{{"Maschi", 9.40},  {"Femmine", 11.10}, {"Tot.", 13.00},
                                                           {"Maschi", 14.90}, {"Femmine", 16.40}, {"Tot.", 18.40}};
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].first, expected[i].first);
        EXPECT_NEAR(seen[i].second, expected[i].second, 1e-9);
    }
}

TEST_F(R1Sez1Furniture, CalcolaConcorreValoreAttesoSTR1TakesTheLargestCountingValue) {
    openActivity(fx::kCorso);
    EXPECT_EQ(CalcolaConcorreValoreAttesoSTR1(stato), 0);
    // Period 60: docenti (hours and value), tutor (hours only), allowance
    // (value only); only the first counts.
    for (const auto& [gruppo, spesa, valore] : {std::tuple{2, 1, 14}, std::tuple{2, 2, 40}, std::tuple{4, 1, 50}}) {
        sql(QStringLiteral("INSERT INTO Val_Att_e_Ore (IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, Cod_Spesa, "
                           "Val_Att, Ore) VALUES (1001, 2009, 60, %1, %2, %3, 0)")
                .arg(gruppo)
                .arg(spesa)
                .arg(valore));
    }
    sql("INSERT INTO Val_Att_e_Ore (IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, Cod_Spesa, Val_Att, Ore) "
        "VALUES (1001, 2009, 1, 2, 1, 99, 0)");
    EXPECT_EQ(CalcolaConcorreValoreAttesoSTR1(stato), 14);
}

}  // namespace
