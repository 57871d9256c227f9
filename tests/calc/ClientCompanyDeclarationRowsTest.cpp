#include "calc/ClientCompanyDeclarationRows.h"

#include "ParameterReductionFixture.h"
#include "core/Globals.h"
#include "platform/base/AppError.h"

namespace {

class ClientCompanyDeclarationRowsTest : public ParameterReductionFixture {
protected:
    void SetUp() override {
        ParameterReductionFixture::SetUp();
        sql("DELETE * FROM AziendeCorsiDichiarazioni");
        sql("DELETE * FROM AziendeCorsiDichiarazioni_Provvi");
    }
    void riga(int id, const QString& anno, int periodo, const QString& ip, const QString& allievi, double pubblico) {
        sql(QStringLiteral(
                "INSERT INTO AziendeCorsiDichiarazioni (IdAttivita, AnnoSolare, Quadrimestre, AzIpAddress, "
                "AzCodice, AzCompSubCodice, NumAllievi, ContribPubblico, ContribPrivato, CostoTotale) VALUES "
                "(%1, '%2', %3, '%4', 7, 0, %5, %6, 1, %7)")
                .arg(id)
                .arg(anno)
                .arg(periodo)
                .arg(ip, allievi)
                .arg(pubblico)
                .arg(pubblico + 1));
    }
    QStringList copia() {
        return rows(
            "SELECT IdAttivita, AnnoSolare, Quadrimestre, AzIpAddress, AzCodice, AzCompSubCodice, NumAllievi, "
            "ContribPubblico, ContribPrivato, CostoTotale FROM AziendeCorsiDichiarazioni_Provvi ORDER BY "
            "IdAttivita, AzIpAddress");
    }
};

TEST_F(ClientCompanyDeclarationRowsTest, RideterminatoRowsAreCopiedOrSeededFromTheClosingDeclaration) {
    riga(9001, "0", 60, "A", "3", 10);
    riga(9001, "2009", 99, "B", "4", 20);
    riga(9002, "2009", 99, "C", "5", 30);
    riga(9002, "2009", 99, "D", "6", 40);
    riga(9002, "2009", 1, "E", "6", 50);
    CaricaAziendeCorsiDichiarazioniProvvi(9001);
    CaricaAziendeCorsiDichiarazioniProvvi(9002);
    CaricaAziendeCorsiDichiarazioniProvvi(9003);  // neither: nothing
    EXPECT_EQ(copia(), (QStringList{"9001|0|60|A|7|0|3|10|1|11", "9002|0|60|C|7|0|<null>|0|0|0",
                                    "9002|0|60|D|7|0|<null>|0|0|0"}));
    // The work copy is not emptied: a second load clashes with its key.
    EXPECT_THROW(CaricaAziendeCorsiDichiarazioniProvvi(9002), kl::AppError);
    EXPECT_EQ(copia().size(), 3);
}

TEST_F(ClientCompanyDeclarationRowsTest, TheApprovedMinimumPrivatePercentageOfACompany) {
    const auto azienda = [&](int stato, const QString& perc) {
        sql(QStringLiteral("INSERT INTO AziendeCorsi (IdAttivita, NumPratica, AnnGest, AzGruppoOperatore, "
                           "AzCodOperatore, StatoAvanzamento, AzIpAddress, AzCodice, AzCompSubCodice, PercMinPrivato) "
                           "VALUES (9001, 'R/1', '2009', 'A', 1, %1, 'X', 7, 0, %2)")
                .arg(stato)
                .arg(perc));
    };
    azienda(18, "35");
    azienda(40, "50");
    g_IdAttivita = 9001;
    EXPECT_EQ(LeggiPercMinPrivatoAzienda("X", 7, 0), 35);
    EXPECT_THROW(LeggiPercMinPrivatoAzienda("X", 8, 0), kl::AppError);
    sql("UPDATE AziendeCorsi SET PercMinPrivato = Null WHERE StatoAvanzamento = 18");
    EXPECT_THROW(LeggiPercMinPrivatoAzienda("X", 7, 0), kl::AppError);
}

}  // namespace
