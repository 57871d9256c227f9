#include "../calc/ClientCompanySharesFixture.h"
#include "StatementRows.h"

#include "calc/ClientCompanyShareState.h"
#include "consuntivo/Sez1MaturatoRideterminato.h"
#include "core/Globals.h"
#include "core/ReceiptsConnection.h"

namespace {

// The share module's worked example on the rideterminato: a public item
// (40.1, code 4: 1000 euro x 8 trainees) and a private-only one (41.1,
// code 99: the approved 1000); companies X and Y with 3 and 5 trainees in
// the rideterminato; no flat-rate CIF chosen.
class Sez1RideterminatoSharesTest : public ClientCompanySharesFixture {
protected:
    void SetUp() override {
        ClientCompanySharesFixture::SetUp();
        sql("UPDATE Direttiva SET GestioneCommittenti = 'S', UtilizzaCoeffIstr = 'N'");
        ApriConnessioneVX7310(QStringLiteral("MULTIUTENZA"));
        sqlReceipts("UPDATE ConvenzioneSceltaCIFAnnualita SET ForfaitCIF = 'N'");
        sql("DELETE FROM Val_Att_e_Ore_Provvi");
        voceApprovata(kAttivita, 40, 1, 4, 1000, 10000, "Null");
        voceApprovata(kAttivita, 41, 1, 99, 0, 1000, "Null");
        sql("UPDATE Centri_di_Costo_Spese SET Concorre_Totale_Ore = 'S', Concorre_Valore_Atteso = 'S' WHERE "
            "Cod_Gruppo = 40");
        for (const char* riga : {"40, 1, 8, 1", "41, 1, 0, 0"})
            sql(QStringLiteral("INSERT INTO Val_Att_e_Ore_Provvi (IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, "
                               "Cod_Spesa, Val_Att, Ore) VALUES (%1, 0, 60, %2)")
                    .arg(kAttivita)
                    .arg(QLatin1String(riga)));
        azienda(kAttivita, 18, "X",
                {"NumAllievi=4", "ContribPubblico=3000", "ContribPrivato=3000", "PercMinPrivato=50"});
        azienda(kAttivita, 18, "Y",
                {"NumAllievi=6", "ContribPubblico=4200", "ContribPrivato=1800", "PercMinPrivato=30"});
        azienda(kAttivita, 60, "X", {"PercMinPrivato=60"});
        azienda(kAttivita, 60, "Y", {"PercMinPrivato=30"});
        dichiarazione("AziendeCorsiDichiarazioni_Provvi", kAttivita, "0", 60, "X", "3");
        dichiarazione("AziendeCorsiDichiarazioni_Provvi", kAttivita, "0", 60, "Y", "5");
    }
    void TearDown() override { g_Provenienza.clear(); }
    QStringList maturato() {
        return righeTesto(
            QStringLiteral("SELECT Cod_Gruppo, Tot_Spesa, Tot_SpesaPieno FROM TabGrdMaturatoQR_Provvi "
                           "ORDER BY Cod_Gruppo"));
    }
    QStringList aziende() {
        return righeTesto(
            QStringLiteral("SELECT AzIpAddress, ContribPubblico, ContribPrivato, CostoTotale FROM "
                           "AziendeCorsiDichiarazioni_Provvi ORDER BY AzIpAddress"));
    }
};

// The public items' maturato is split among the companies; the companies'
// private total becomes the private-only item's amount and the shares
// reach the companies' rows. A voucher course gets no split.
TEST_F(Sez1RideterminatoSharesTest, TheCompaniesSharesOfTheRideterminato) {
    CaselleRideterminato caselle;
    caselle.aziendeGestite = true;
    EXPECT_EQ(CostruisciMaturatoQR(kAttivita, caselle).esito, EsitoMaturatoQR::Fatto);
    EXPECT_EQ(g_Provenienza, "RICONOSCIUTORIDETERMINATO");
    EXPECT_EQ(g_TotQuotePrivateCommittenti, 1500);
    EXPECT_EQ(maturato(), (QStringList{"40|8000|8000", "41|1500|1000"}));
    EXPECT_EQ(aziende(), (QStringList{"X|1800|2700|4500", "Y|3500|1500|5000"}));

    sql("UPDATE AziendeCorsiDichiarazioni_Provvi SET ContribPubblico = Null, ContribPrivato = Null, CostoTotale = "
        "Null");
    sql(QStringLiteral("UPDATE Corsi SET CodPercorso = 3 WHERE IdAttivita = %1").arg(kAttivita));
    EXPECT_EQ(CostruisciMaturatoQR(kAttivita, caselle).esito, EsitoMaturatoQR::Fatto);
    EXPECT_EQ(maturato(), (QStringList{"40|8000|8000", "41|1000|1000"}));
    EXPECT_EQ(aziende(), (QStringList{"X|<null>|<null>|<null>", "Y|<null>|<null>|<null>"}));
    dialogs.verify();
}

}  // namespace
