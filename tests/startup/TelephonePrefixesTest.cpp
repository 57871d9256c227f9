#include "startup/TelephonePrefixes.h"

#include "StartupFixture.h"
#include "platform/db/StatementFailure.h"

namespace {

class TelephonePrefixesTest : public StartupFixture {
protected:
    void SetUp() override {
        build();
        sql("DELETE * FROM Rendiconti");
        sql("DELETE * FROM Spese_Sostenute_SEDEGIUST");
        sql("DELETE * FROM DocentiAnagrafica");
    }
    QStringList telefoni() {
        return rows("SELECT PrefSL, TelSL FROM Operatore") +
               rows(
                   "SELECT NumPratica, PrefSedeRend, TelSedeRend, PrefAmmRend, TelAmmRend, PrefFaxSedeRend, "
                   "FaxSedeRend, PrefFaxAmmRend, FaxAmmRend FROM Rendiconti ORDER BY NumPratica") +
               rows(
                   "SELECT IdAttivita, PrefSedeGiust, TelSedeGiust FROM Spese_Sostenute_SEDEGIUST ORDER BY "
                   "IdAttivita") +
               rows("SELECT CodFiscale, PrefRes, TelRes FROM DocentiAnagrafica ORDER BY CodFiscale");
    }
    void rendiconto(const QString& pratica, const QString& valori) {
        sql("INSERT INTO Rendiconti (GrupOpe, Operatore, AnnGest, NumPratica, PrefSedeRend, TelSedeRend, "
            "PrefAmmRend, TelAmmRend, PrefFaxSedeRend, FaxSedeRend, PrefFaxAmmRend, FaxAmmRend) VALUES ('A', 417, "
            "'2009', '" +
            pratica + "', " + valori + ")");
    }
    void docente(const QString& codFiscale, const QString& prefisso, const QString& numero) {
        sql("INSERT INTO DocentiAnagrafica (CodFiscale, PrefRes, TelRes) VALUES ('" + codFiscale + "', " + prefisso +
            ", " + numero + ")");
    }
};

TEST_F(TelephonePrefixesTest, PrefixesMoveIntoTheNumbers) {
    sql("UPDATE Operatore SET PrefSL = '12', TelSL = '345'");
    // The four pairs of one row are independent: merged, emptied only,
    // left alone, merged into an empty number.
    rendiconto("P1", "'011', '5551234', '011', '0115551234', '', '999', '0141', ''");
    // 21 characters: kept; exactly 20: merged.
    rendiconto("P2", "'0123', '12345678901234567', '0123', '1234567890123456', Null, '7', '0', Null");
    sql("INSERT INTO Spese_Sostenute_SEDEGIUST (IdAttivita, AnnoSolare, Quadrimestre, PrefSedeGiust, TelSedeGiust) "
        "VALUES (1001, 2009, 1, '02', '123456')");
    docente("D1", "'06'", "'06123'");
    docente("D2", "''", "'777'");
    docente("D3", "Null", "Null");
    const QStringList attesi{"|12345",
                             "P1||0115551234||0115551234||999||0141",
                             "P2||12345678901234567||01231234567890123456|<null>|7||0",
                             "1001||02123456",
                             "D1||06123",
                             "D2||777",
                             "D3|<null>|<null>"};
    for (int volta = 1; volta <= 2; ++volta) {
        UnisciPrefissiTelefonici();
        EXPECT_EQ(telefoni(), attesi) << volta;
    }
}

TEST_F(TelephonePrefixesTest, AFailureLeavesEveryNumberAsItWas) {
    sql("UPDATE Operatore SET PrefSL = '12', TelSL = '345'");
    docente("D1", "'06'", "'123'");
    const QStringList prima = telefoni();
    kl::db::StatementFailure guasto("DocentiAnagrafica", 1);  // after the table is opened
    EXPECT_ANY_THROW(UnisciPrefissiTelefonici());
    EXPECT_TRUE(guasto.fired());
    EXPECT_EQ(telefoni(), prima);
}

}  // namespace
