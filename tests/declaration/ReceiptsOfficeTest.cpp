#include "DeclarationFixture.h"

#include "declaration/ReceiptsOffice.h"

using namespace kl::test;
using namespace dichiarazione;

namespace {

class ReceiptsOfficeTest : public DeclarationFixture {
protected:
    // The office of an activity's period (Spese_Sostenute_SEDEGIUST).
    void office(int idAttivita, int anno, int quadrimestre, const QString& comune, const QString& indirizzo) {
        sql(QStringLiteral("INSERT INTO Spese_Sostenute_SEDEGIUST (IdAttivita, AnnoSolare, Quadrimestre, "
                           "CodComSedeGiust, CAPSedeGiust, IndirSedeGiust, PrefSedeGiust, TelSedeGiust) VALUES "
                           "(%1, %2, %3, '%4', '10121', '%5', '011', '0115551234')")
                .arg(idAttivita)
                .arg(anno)
                .arg(quadrimestre)
                .arg(comune, indirizzo));
    }
    static QString shown(const std::optional<SedeGiustificativi>& s) {
        if (!s) return QStringLiteral("<none>");
        return QStringList{s->IndirSedeGiust,  s->Denominazione, s->Prov,
                           s->CodComSedeGiust, s->CAPSedeGiust,  s->TelSedeGiust}
            .join(QLatin1Char('|'));
    }
};

TEST_F(ReceiptsOfficeTest, TheProposedOfficeOfANewDeclaration) {
    addActivity(2001, "C").set("GrupOpe", "B").set("Operatore", 5).set("NumPratica", "2009/7777");
    build();
    activity(fixture::kCorso, "CORSO PRINCIPALE");
    EXPECT_EQ(shown(SedeGiustPredefinita()), "<none>");

    // Another dossier's office when the dossier has none.
    office(2001, 2008, 3, fixture::kComuneAsti, "VIA ALTROVE 1");
    EXPECT_EQ(shown(SedeGiustPredefinita()), "VIA ALTROVE 1|ASTI|AT|005005|10121|0115551234");

    // The dossier's own of another period, then of this period; an office
    // whose municipality is unknown is never proposed.
    office(fixture::kCorsoAccorpato, 2008, 2, fixture::kComuneTorino, "VIA PO 12");
    EXPECT_EQ(shown(SedeGiustPredefinita()), "VIA PO 12|TORINO|TO|001272|10121|0115551234");
    office(fixture::kIntervento, 2009, 1, fixture::kComuneAsti, "VIA ROMA 3");
    office(fixture::kCorsoAccorpato, 2009, 1, "Z999", "VIA IGNOTA");
    EXPECT_EQ(shown(SedeGiustPredefinita()), "VIA ROMA 3|ASTI|AT|005005|10121|0115551234");

    // An automatic reopening proposes nothing.
    g_RiaperturaAutomatica = true;
    EXPECT_EQ(shown(SedeGiustPredefinita()), "<none>");
}

TEST_F(ReceiptsOfficeTest, AnExistingDeclarationsOfficeIsItsOwnOrTakenFromTheDossier) {
    build();
    activity(fixture::kCorso, "CORSO PRINCIPALE");
    EXPECT_EQ(shown(SedeGiustDichiarazione().sede), "<none>");

    office(fixture::kIntervento, 2008, 2, fixture::kComuneAsti, "VIA ROMA 3");
    const SedeDichiarazione presa = SedeGiustDichiarazione();
    EXPECT_EQ(shown(presa.sede), "VIA ROMA 3|ASTI|AT|005005|10121|0115551234");
    EXPECT_TRUE(presa.altraAttivita);

    // Saved for this activity and period: the prefix left empty.
    SalvaSedeGiustificativi(*presa.sede);
    EXPECT_EQ(rows("SELECT CodComSedeGiust, CAPSedeGiust, IndirSedeGiust, PrefSedeGiust, TelSedeGiust FROM "
                   "Spese_Sostenute_SEDEGIUST WHERE IdAttivita = 1001 AND AnnoSolare = 2009 AND Quadrimestre = 1"),
              QStringList{"005005|10121|VIA ROMA 3||0115551234"});
    const SedeDichiarazione propria = SedeGiustDichiarazione();
    EXPECT_FALSE(propria.altraAttivita);
    SedeGiustificativi cambiata = *propria.sede;
    cambiata.IndirSedeGiust = "VIA NUOVA 1";
    SalvaSedeGiustificativi(cambiata);
    EXPECT_EQ(number("SELECT Count(*) FROM Spese_Sostenute_SEDEGIUST WHERE IdAttivita = 1001"), 1);
    EXPECT_EQ(shown(SedeGiustDichiarazione().sede), "VIA NUOVA 1|ASTI|AT|005005|10121|0115551234");
}

TEST_F(ReceiptsOfficeTest, AMunicipalityIsFoundByItsName) {
    build();
    sql("INSERT INTO Comuni (CodComune, Denominazione, Prov, Cap) VALUES ('E379', 'L''AQUILA', 'AQ', '67100')");
    const auto trovato = CercaComuneDenominazione("  torino ");
    ASSERT_TRUE(trovato);
    EXPECT_EQ(trovato->CodComune, "001272");
    EXPECT_EQ(trovato->Prov, "TO");
    EXPECT_EQ(trovato->Cap, "10100");
    EXPECT_EQ(CercaComuneDenominazione("L'AQUILA")->CodComune, "E379");
    EXPECT_FALSE(CercaComuneDenominazione("TORIN"));
    EXPECT_FALSE(CercaComuneDenominazione("X' OR 'A'='A"));
}

TEST_F(ReceiptsOfficeTest, ThePupilsBecomeTheValueOfItems15And16) {
    build();
    activity(fixture::kCorso, "CORSO PRINCIPALE");
    for (const int gruppo : {15, 16, 4})
        sql(QStringLiteral("INSERT INTO Val_Att_e_Ore_Provvi (IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, "
                           "Cod_Spesa) VALUES (1001, 2009, 1, %1, 1)")
                .arg(gruppo));
    const auto values = [this] {
        return rows("SELECT Cod_Gruppo, Val_Att FROM Val_Att_e_Ore_Provvi ORDER BY Cod_Gruppo");
    };
    struct Case {
        QString typed;
        QString v15;
        int writes;
    };
    const Case cases[] = {{"12", "12", 2}, {"2,5", "2", 2}, {"3,5", "4", 2}, {"", "4", 0}, {"1a", "4", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        int scritture = 0;
        ScriviAllieviValAtt(c.typed, [&] { ++scritture; });
        EXPECT_EQ(scritture, c.writes);
        EXPECT_EQ(values(), (QStringList{"4|<null>", "15|" + c.v15, "16|" + c.v15}));
    }
    // A missing row is skipped.
    sql("DELETE FROM Val_Att_e_Ore_Provvi WHERE Cod_Gruppo = 15");
    int scritture = 0;
    ScriviAllieviValAtt("7", [&] { ++scritture; });
    EXPECT_EQ(scritture, 1);
    EXPECT_EQ(values(), (QStringList{"4|<null>", "16|7"}));
}

TEST_F(ReceiptsOfficeTest, TheSavedPupilsAndAmounts) {
    build();
    activity(fixture::kCorso, "CORSO PRINCIPALE");
    sql("INSERT INTO Spese_Sostenute (IdAttivita, AnnoSolare, Quadrimestre, Importo, Allievi_Maschi, Euro) VALUES "
        "(1001, 2009, 1, 193627, 14, 100)");
    SpeseSostenute s = LeggiSpeseSostenute();
    EXPECT_EQ(s.allievi, "14");
    EXPECT_EQ(s.importo.numberValue(), 193627);
    EXPECT_EQ(s.euro.numberValue(), 100);
    sql("UPDATE Spese_Sostenute SET Allievi_Maschi = Null, Importo = Null");
    s = LeggiSpeseSostenute();
    EXPECT_EQ(s.allievi, "");
    EXPECT_TRUE(s.importo.isNull());
}

}  // namespace
