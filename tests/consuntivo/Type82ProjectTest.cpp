#include "../core/DossierFixture.h"
#include "ExclusiveHolder.h"

#include "calc/MaturatoGridTable.h"
#include "consuntivo/Type82Project.h"
#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/ReceiptsConnection.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"

namespace {

using namespace kl::test::fixture;

// The course 1001 stands for a certified project of type 82 and the merged
// course 1002 (IdCorsoPrincipale 1001) for its module; both have
// recognised rows, the project its flat-rate CIF share in the receipts
// database.
class Type82ProjectTest : public DossierFixture {
protected:
    void buildProject() {
        build();
        ASSERT_TRUE(CreaTabGrdMaturatoQR("TabGrdMaturatoQR"));
        for (int id : {kCorso, kCorsoAccorpato}) {
            for (int periodo : {60, 99})
                sql(QStringLiteral("INSERT INTO TabGrdMaturatoQR (IdAttivita, Periodo, AnnoSolare, Cod_Gruppo, "
                                   "Cod_Spesa, Descr_Breve, Tot_Spesa) VALUES (%1, %2, 0, 2, 1, 'Docenti', 100)")
                        .arg(id)
                        .arg(periodo));
            sql(QStringLiteral("INSERT INTO Riconosciuti (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Totale_Spesa_Euro) "
                               "VALUES (%1, 11, 1, 500)")
                    .arg(id));
        }
        sql("UPDATE Corsi SET Certificato = 'S' WHERE IdAttivita IN (1001, 1002)");
        sqlReceipts("UPDATE Corsi SET Certificato633 = 'S' WHERE IdAttivita IN (1001, 1002)");
    }

    // Rows left of the project (1001) and of the module (1002).
    struct State {
        QString grid60;
        QString grid99;
        QString recognised;
        QString certificato;
        QString flatRate;
        QString certificato633;
        bool operator==(const State&) const = default;
    };
    State state(int id) {
        const auto count = [](const std::shared_ptr<kl::Database>& db, const QString& sql) {
            const auto rs = snapshotAperto(db, sql);
            return kl::CStr(rs->field(0));
        };
        const QString n = QString::number(id);
        ApriConnessioneVX7310("MULTIUTENZA");
        State s{count(g_dbKL5500, "SELECT Count(*) FROM TabGrdMaturatoQR WHERE Periodo = 60 AND IdAttivita = " + n),
                count(g_dbKL5500, "SELECT Count(*) FROM TabGrdMaturatoQR WHERE Periodo = 99 AND IdAttivita = " + n),
                count(g_dbKL5500, "SELECT Count(*) FROM Riconosciuti WHERE IdAttivita = " + n),
                count(g_dbKL5500, "SELECT Nz(Certificato, 'Null') FROM Corsi WHERE IdAttivita = " + n),
                count(g_cnVX7310,
                      "SELECT Count(*) FROM GiustifCorsi WHERE ProgrGiustificativo = '000000' AND "
                      "IdAttivita = " +
                          n),
                count(g_cnVX7310, "SELECT Nz(Certificato633, 'Null') FROM Corsi WHERE IdAttivita = " + n)};
        ChiudiConnessioneVX7310();
        return s;
    }
};

TEST_F(Type82ProjectTest, ModuleFindsItsProjectAndItsCertification) {
    buildProject();
    EXPECT_EQ(estraiIdProgetto(kCorsoAccorpato), kCorso);
    EXPECT_EQ(errorNumberOf([] { estraiIdProgetto(4242); }), 3021);
    const struct {
        const char* certificato;
        bool certified;
    } rows[] = {{"'S'", true}, {"'N'", false}, {"''", false}, {"Null", false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.certificato);
        sql(QStringLiteral("UPDATE Corsi SET Certificato = %1 WHERE IdAttivita = 1001")
                .arg(QLatin1String(row.certificato)));
        EXPECT_EQ(ProgettoCertificato(kCorso), row.certified);
    }
}

TEST_F(Type82ProjectTest, DeletingTheProjectClearsItInBothDatabases) {
    buildProject();
    const State module = state(kCorsoAccorpato);
    CancellaRiconosciutoPROGETTOtipo82(kCorso);
    EXPECT_EQ(state(kCorso), (State{"0", "1", "0", "", "0", "Null"}))
        << "period 99 stays; the flat-rate share and the certifications go";
    EXPECT_EQ(state(kCorsoAccorpato), module) << "the module is not touched";
    EXPECT_TRUE(g_cnVX7310 == nullptr || !g_cnVX7310->isOpen());

    // Again, with no flat-rate share left: Certificato633 is still cleared.
    ApriConnessioneVX7310("MULTIUTENZA");
    sqlReceipts("UPDATE Corsi SET Certificato633 = 'S' WHERE IdAttivita = 1001");
    CancellaRiconosciutoPROGETTOtipo82(kCorso);
    EXPECT_EQ(state(kCorso).certificato633, "Null");
}

TEST_F(Type82ProjectTest, AFailureOfTheReceiptsPartLeavesBothDatabasesAsTheyWere) {
    buildProject();
    const State before = state(kCorso);
    {
        ChiudiConnessioneVX7310();
        consuntivo_test::ExclusiveHolder other(program.receiptsDatabasePath(), program.receiptsPassword());
        EXPECT_EQ(errorNumberOf([] { CancellaRiconosciutoPROGETTOtipo82(kCorso); }), 3045);
    }
    EXPECT_EQ(state(kCorso), before);

    g_PathMdbVX7310 = folder.filePath("Manca.mdb");
    EXPECT_EQ(errorNumberOf([] { CancellaRiconosciutoPROGETTOtipo82(kCorso); }), 3024);
    g_PathMdbVX7310 = program.receiptsDatabasePath();
    EXPECT_EQ(state(kCorso), before);
}

}  // namespace
