// The totals the print run opens for this form's overall-data page: the
// reported and certified types by directive structure (interventions never
// in the hours, always in the trainees), every reported type's expected
// value, the dossier's approved expected value or -1, and the structure
// stop.

#include "StampaIIPFixture.h"

#include "r1print/rev2/p/TotaliDatiComplessiviIIP.h"

#include "core/Globals.h"
#include "platform/base/EndProgram.h"
#include "platform/db/Recordset.h"
#include "support/ProgramEndReset.h"
#include "support/StructureStopMessage.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class TotaliDatiComplessiviIIP : public StampaIIPFixture {
protected:
    void SetUp() override {
        buildIIP();
        sql("UPDATE Corsi SET OreTeoria = 400, OrePratica = 150, OreStage = 50, RendOreTeoria = 390, "
            "RendOrePratica = 160, RendOreStage = 50, RiconOreTeoria = 380, RiconOrePratica = 160, RiconOreStage = "
            "50 WHERE IdAttivita = 1001");
        sql("UPDATE Corsi SET OreTeoria = 200, OrePratica = 100, OreStage = 0, RendOreTeoria = 200, RendOrePratica "
            "= 100, RendOreStage = Null, RiconOreTeoria = 200, RiconOrePratica = 100 WHERE IdAttivita = 1002");
        sql("UPDATE Corsi SET OreTeoria = 40, OreStage = 10, RendOreTeoria = 40, RendOreStage = 10, RiconOreTeoria = "
            "40, RiconOreStage = 10 WHERE IdAttivita = 1003");
    }
    // The row's fields in order, -1 for Null.
    static std::vector<double> riga(const std::unique_ptr<kl::Recordset>& rs) {
        std::vector<double> v;
        for (int i = 0; i < rs->fieldCount(); ++i) v.push_back(rs->field(i).isNull() ? -1 : rs->field(i).numberValue());
        return v;
    }
};

TEST_F(TotaliDatiComplessiviIIP, TheSumsByStructure) {
    struct Caso {
        const char* struttura;
        std::vector<double> oreRendicontate, orePreviste, oreRiconosciute, allieviRiconosciuti;
    };
    // The fixture has no project: "S" and "N" take the courses' hours alike
    // and leave the intervention out; its recognised trainees count in both.
    const Caso casi[] = {
        {"N", {590, 260, 50}, {600, 250, 50}, {580, 260, 50}, {8 + 5 + 1, 5 + 6 + 1}},
        {"S", {590, 260, 50}, {600, 250, 50}, {580, 260, 50}, {8 + 5 + 1, 5 + 6 + 1}},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.struttura);
        g_StrutturaProgetto = QString::fromLatin1(caso.struttura);
        ApriTotaliDatiComplessivi(statoIIP);
        EXPECT_EQ(riga(statoIIP.rsStampa), caso.oreRendicontate);
        EXPECT_EQ(riga(statoIIP.rsTotOrePreventivo), caso.orePreviste);
        EXPECT_EQ(riga(statoIIP.rsTotOreRiconosciute), caso.oreRiconosciute);
        EXPECT_EQ(riga(statoIIP.rsTotAllievi), (std::vector<double>{15 + 12 + 2, 8 + 5 + 1, 6 + 6 + 1}));
        EXPECT_EQ(riga(statoIIP.rsTotAllieviRiconosciuti), caso.allieviRiconosciuti);
        EXPECT_EQ(riga(statoIIP.rsTotValoreAtteso), (std::vector<double>{14 + 11 + 2, 13 + 11 + 2}));
        EXPECT_EQ(statoIIP.rsTotAllievi->field(u"TotAllP").numberValue(), 29);
        EXPECT_EQ(statoIIP.rsTotOreRiconosciute->field(u"TotOreTeoriaR").numberValue(), 580);
    }

    // A project's hours count under "S" alone.
    sql("UPDATE Corsi SET TipoAttivita = 'P' WHERE IdAttivita = 1002");
    g_StrutturaProgetto = QStringLiteral("S");
    ApriTotaliDatiComplessivi(statoIIP);
    EXPECT_EQ(riga(statoIIP.rsStampa), (std::vector<double>{590, 260, 50}));
    g_StrutturaProgetto = QStringLiteral("N");
    ApriTotaliDatiComplessivi(statoIIP);
    EXPECT_EQ(riga(statoIIP.rsStampa), (std::vector<double>{390, 160, 50}));
    EXPECT_EQ(riga(statoIIP.rsTotAllieviRiconosciuti), (std::vector<double>{8 + 1, 5 + 1}));

    ChiudiTotaliDatiComplessivi(statoIIP);
    EXPECT_FALSE(statoIIP.rsStampa);
    EXPECT_FALSE(statoIIP.rsTotAllievi);
    EXPECT_FALSE(statoIIP.rsTotValoreAtteso);
}

TEST_F(TotaliDatiComplessiviIIP, TheApprovedExpectedValueOrMinusOne) {
    g_StrutturaProgetto = QStringLiteral("N");
    // The course's approved values differ by cost centre.
    ApriTotaliDatiComplessivi(statoIIP);
    EXPECT_EQ(statoIIP.TotValoreAttesoPreventivo, -1);

    // One value per activity: the two courses and the intervention.
    sql("UPDATE Corsi_Spese_Approvate SET Allievi_Valore = 10");
    sql("UPDATE Centri_di_Costo_Spese SET Concorre_Valore_Atteso = 'N'");
    ApriTotaliDatiComplessivi(statoIIP);
    EXPECT_EQ(statoIIP.TotValoreAttesoPreventivo, 30);

    // A reported activity without approved rows has no value.
    sql("DELETE FROM Corsi_Spese_Approvate WHERE IdAttivita = 1003");
    ApriTotaliDatiComplessivi(statoIIP);
    EXPECT_EQ(statoIIP.TotValoreAttesoPreventivo, -1);
}

TEST_F(TotaliDatiComplessiviIIP, AnyOtherStructureEndsTheProgram) {
    g_StrutturaProgetto = QStringLiteral("X");
    expectStrutturaNonGestita(dialogs);
    EXPECT_THROW(ApriTotaliDatiComplessivi(statoIIP), kl::ProgramEnded);
    dialogs.verify();
    EXPECT_FALSE(statoIIP.rsStampa);
    kl::test::forgetProgramEnd();
}

}  // namespace
