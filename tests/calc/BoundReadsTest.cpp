#include "calc/ItemMaturatoReads.h"
#include "calc/MacroItemMaturati.h"
#include "calc/PartialMaturati.h"
#include "calc/PartialMaturatiSupport.h"

#include "CalcFixture.h"
#include "core/Globals.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"

#include <functional>

namespace {

using namespace item_maturato_detail;

// The maturato reads bind their values to texts kept for the whole run.
// Each is held here against the same read with the values written into
// its text, as the calculators made it before, on the awkward rows: empty
// values, several years and stages, items without a counting code or
// without their item row, activities without rows, merged courses.
class BoundReadsTest : public CalcFixture {
protected:
    void SetUp() override {
        CalcFixture::SetUp();
        // A second closing year whose values are empty; an item declared
        // without its item row (no counting code through the join).
        dichiarata(kCorso, 2010, 99, 30, 2, "Null", "Null");
        dichiarata(kCorso, 2009, 99, 30, 12, "7", "2");
        dichiarata(kAccorpato1, 2009, 99, 30, 1, "Null", "3");
        dichiarata(kAccorpato1, 2010, 1, 30, 1, "2", "Null");
        sql("UPDATE Corsi_Spese_Approvate SET Euro = Null WHERE IdAttivita = 3001 AND Cod_Spesa = 3");
        approvata(kCorso, 30, 4, 0.005, 1.125, 0, 10);
        sql("UPDATE Corsi_Spese_Approvate SET TotEuro = Null WHERE IdAttivita = 3003 AND Cod_Spesa = 6 AND "
            "StatoAvanzamentoSpesa = 18");
        corso(3010, "C", 0, 0, 0);
        sql("UPDATE Corsi SET DurataAnnOre = Null WHERE IdAttivita = 3010");
    }

    static QString rigaCorrente(const kl::Recordset& rs) {
        QStringList colonne;
        for (int i = 0; i < rs.fieldCount(); ++i) {
            const kl::Variant v = rs.field(i);
            colonne << (v.isNull() ? QStringLiteral("<null>") : kl::CStr(v)) + QLatin1Char(':') +
                           QString::number(int(v.type()));
        }
        return colonne.join(QLatin1Char('|'));
    }
    // Each row as "value:type|..."; a failure as "error <number>".
    static QStringList righe(const std::function<std::unique_ptr<kl::Recordset>()>& apri) {
        try {
            const auto rs = apri();
            QStringList risultato;
            for (; !rs->eof(); rs->moveNext()) risultato << rigaCorrente(*rs);
            return risultato;
        } catch (const kl::AppError& e) {
            return {QStringLiteral("error %1").arg(e.number())};
        }
    }
    static QString esito(const std::function<QString()>& calcola) {
        try {
            return calcola();
        } catch (const kl::AppError& e) {
            return QStringLiteral("error %1").arg(e.number());
        }
    }
    static std::unique_ptr<kl::Recordset> scritta(const QString& sql) {
        return g_dbKL5500->openRecordset(sql, kl::RecordsetType::Snapshot);
    }
    static QString n(qint64 valore) { return QString::number(valore); }

    static constexpr int kAttivita[] = {3001, 3002, 3003, 3010, 9999};
    // Read as coppia.first and .second rather than by a structured binding:
    // the cases' lambdas capture them, which clang 14 refuses of a binding.
    static constexpr std::pair<int, int> kVoci[] = {{30, 1}, {30, 2},  {30, 3},  {30, 4},
                                                    {30, 6}, {30, 11}, {30, 12}, {17, 1}};
};

TEST_F(BoundReadsTest, TheDeclaredRowAsTheQueryWithItsValuesWritten) {
    const struct {
        int anno;
        bool conAnno;
    } anni[] = {{0, false}, {0, true}, {2009, true}, {2010, true}};
    int righeLette = 0;
    for (const QString query : {"Qry_Val_Att_e_Ore", "Qry_Val_Att_e_Ore_Provvi"})
        for (const int id : kAttivita)
            for (const auto& coppia : kVoci)
                for (const int quadrimestre : {1, 99})
                    for (const auto& anno : anni) {
                        const int gruppo = coppia.first, spesa = coppia.second;
                        QString sql = "SELECT AnnoSolare, Val_Att, Ore, Cod_Conteggio FROM " + query +
                                      " WHERE IdAttivita = " + n(id) + " AND Quadrimestre = " + n(quadrimestre) +
                                      " AND Cod_Gruppo = " + n(gruppo) + " AND Cod_Spesa = " + n(spesa);
                        if (anno.conAnno) sql += " AND AnnoSolare = " + n(anno.anno);
                        const QStringList attese = righe([&] { return scritta(sql + " ORDER BY AnnoSolare"); });
                        EXPECT_EQ(righe([&] {
                                      return rigaDichiarata(query, id, anno.anno, anno.conAnno, quadrimestre, gruppo,
                                                            spesa);
                                  }),
                                  attese)
                            << sql.toStdString();
                        righeLette += int(attese.size());
                    }
    EXPECT_GT(righeLette, 20);  // the cases do read rows, Null ones among them
}

TEST_F(BoundReadsTest, TheApprovedRowsTheDurationAndTheMergedCoursesAsTheQueriesWithTheirValuesWritten) {
    for (const int id : kAttivita) {
        EXPECT_EQ(esito([&] { return n(durataCorso(id)); }), esito([&] {
                      return n(kl::CLng(scritta("SELECT DurataAnnOre FROM Corsi WHERE IdAttivita = " + n(id))
                                            ->field(u"DurataAnnOre")));
                  }))
            << id;
        for (const auto& coppia : kVoci) {
            const int gruppo = coppia.first, spesa = coppia.second;
            const QString voce = " AND Cod_Gruppo = " + n(gruppo) + " AND Cod_Spesa = " + n(spesa);
            EXPECT_EQ(righe([&] { return rigaApprovata(id, gruppo, spesa); }), righe([&] {
                          return scritta(
                              "SELECT Euro, TotEuro, Ore_Spesa FROM Corsi_Spese_Approvate WHERE "
                              "IdAttivita = " +
                              n(id) + voce + " ORDER BY StatoAvanzamentoSpesa");
                      }))
                << id << " " << gruppo << "." << spesa;
            EXPECT_EQ(esito([&] { return QString::number(sommaTotEuroAccorpati(id, gruppo, spesa), 'g', 17); }),
                      esito([&] {
                          double somma = 0;
                          const auto rs = scritta(
                              "SELECT A.TotEuro FROM Corsi_Spese_Approvate AS A INNER JOIN Corsi AS C ON "
                              "A.IdAttivita = C.IdAttivita WHERE C.IdCorsoPrincipale = " +
                              n(id) + " AND C.ProgrAccorp > 0 AND A.Cod_Gruppo = " + n(gruppo) +
                              " AND A.Cod_Spesa = " + n(spesa) +
                              " AND A.StatoAvanzamentoSpesa = 18 ORDER BY "
                              "A.IdAttivita");
                          for (; !rs->eof(); rs->moveNext()) somma += kl::CDbl(rs->field(u"TotEuro"));
                          return QString::number(somma, 'g', 17);
                      }))
                << id << " " << gruppo << "." << spesa;
            for (const int quadrimestre : {1, 99})
                for (const auto& [anno, conAnno] : {std::pair{0, false}, std::pair{2009, true}}) {
                    QStringList lette;
                    perRigaAccorpati(id, anno, conAnno, quadrimestre, gruppo, spesa,
                                     [&](const kl::Recordset& r) { lette << rigaCorrente(r); });
                    QString sql =
                        "SELECT V.IdAttivita, V.Val_Att, V.Ore, C.DurataAnnOre FROM Val_Att_e_Ore AS V "
                        "INNER JOIN Corsi AS C ON V.IdAttivita = C.IdAttivita WHERE C.IdCorsoPrincipale = " +
                        n(id) + " AND C.ProgrAccorp > 0 AND V.Quadrimestre = " + n(quadrimestre) +
                        " AND V.Cod_Gruppo = " + n(gruppo) + " AND V.Cod_Spesa = " + n(spesa);
                    if (conAnno) sql += " AND V.AnnoSolare = " + n(anno);
                    const QStringList attese =
                        righe([&] { return scritta(sql + " ORDER BY V.IdAttivita, V.AnnoSolare"); });
                    EXPECT_EQ(lette, attese) << sql.toStdString();
                }
        }
    }
}

TEST_F(BoundReadsTest, TheMacroItemAndThePrivateFundingAsTheQueriesWithTheirValuesWritten) {
    // Two macro-items for one item (the lowest counts), one item mapped
    // under another year only.
    sql("INSERT INTO CdC_Ms (CodDiret, AnnGest, Cod_Gruppo_M, Cod_Spesa_M, Cod_Gruppo, Cod_Spesa) VALUES (60, "
        "'2009', 12, 1, 30, 1)");
    sql("INSERT INTO CdC_Ms (CodDiret, AnnGest, Cod_Gruppo_M, Cod_Spesa_M, Cod_Gruppo, Cod_Spesa) VALUES (60, "
        "'2009', 11, 2, 30, 1)");
    sql("INSERT INTO CdC_Ms (CodDiret, AnnGest, Cod_Gruppo_M, Cod_Spesa_M, Cod_Gruppo, Cod_Spesa) VALUES (60, "
        "'2010', 11, 1, 30, 2)");
    // Two macro-items of one spending item, the higher written first.
    sql("INSERT INTO CdC_Ms (CodDiret, AnnGest, Cod_Gruppo_M, Cod_Spesa_M, Cod_Gruppo, Cod_Spesa) VALUES (60, "
        "'2009', 12, 3, 30, 3)");
    sql("INSERT INTO CdC_Ms (CodDiret, AnnGest, Cod_Gruppo_M, Cod_Spesa_M, Cod_Gruppo, Cod_Spesa) VALUES (60, "
        "'2009', 12, 2, 30, 3)");
    approvata(3002, 17, 1, 0, 40);
    const auto testo = [](const std::optional<std::pair<int, int>>& mappa) {
        return mappa ? QString("%1|%2").arg(mappa->first).arg(mappa->second) : QString();
    };
    int trovate = 0;
    for (const QString anno : {"2009", "2010", "2009 ", "20'09", ""}) {
        g_AnnGest = anno;
        partial_maturati_detail::MappaMacrovoci mappe(QStringLiteral("CdC_Ms"));
        for (const auto& coppia : kVoci) {
            const int gruppo = coppia.first, spesa = coppia.second;
            const QString attesa = esito([&] {
                const auto rs = scritta(
                    "SELECT Cod_Gruppo_M, Cod_Spesa_M FROM CdC_Ms WHERE CodDiret = 60 AND "
                    "AnnGest = '" +
                    QString(anno).replace("'", "''") + "' AND Cod_Gruppo = " + n(gruppo) +
                    " AND Cod_Spesa = " + n(spesa) + " ORDER BY Cod_Gruppo_M, Cod_Spesa_M");
                return rs->eof()
                           ? QString()
                           : n(kl::CByte(rs->field(u"Cod_Gruppo_M"))) + "|" + n(kl::CByte(rs->field(u"Cod_Spesa_M")));
            });
            const std::string caso = anno.toStdString() + " " + std::to_string(gruppo) + "." + std::to_string(spesa);
            EXPECT_EQ(esito([&] { return testo(partial_maturati_detail::macrovoce("CdC_Ms", gruppo, spesa)); }), attesa)
                << caso;
            // The mapping read once answers as the query of each item.
            EXPECT_EQ(esito([&] { return testo(mappe.macrovoce(gruppo, spesa)); }), attesa) << caso;
            if (!attesa.isEmpty()) ++trovate;
        }
    }
    EXPECT_GE(trovate, 4);
    g_AnnGest = "2009";
    for (const int id : kAttivita) {
        const bool attesa =
            !righe([&] {
                 return scritta(
                     "SELECT A.Cod_Gruppo FROM Corsi_Spese_Approvate AS A INNER JOIN Centri_di_Costo AS "
                     "CC ON A.Cod_Gruppo = CC.Cod_Gruppo WHERE CC.Concorre_Fonti = 'S' AND A.IdAttivita "
                     "= " +
                     n(id));
             }).isEmpty();
        EXPECT_EQ(AttivitaConFontiPrivate(id), attesa) << id;
    }
    EXPECT_TRUE(AttivitaConFontiPrivate(3002));
}

TEST_F(BoundReadsTest, EachActivityLoadsAndSumsItsOwnClosingItemsOnly) {
    g_StrutturaProgetto = "S";
    sql("DELETE * FROM Val_Att_e_Ore WHERE Quadrimestre = 99");
    dichiarata(kAccorpato1, 2009, 99, 30, 8, "1", "1");
    dichiarata(kAccorpato2, 2010, 99, 30, 9, "1", "1");
    dichiarata(kAccorpato2, 2009, 99, 30, 8, "1", "1");
    for (const auto& [spesa, gruppoM] : {std::pair{8, 11}, std::pair{9, 12}})
        sql(QStringLiteral("INSERT INTO CdC_Ms (CodDiret, AnnGest, Cod_Gruppo_M, Cod_Spesa_M, Cod_Gruppo, Cod_Spesa) "
                           "VALUES (60, '2009', %1, 1, 30, %2)")
                .arg(gruppoM)
                .arg(spesa));
    for (const int id : {kCorso, kAccorpato1, kAccorpato2}) {
        EXPECT_TRUE(CaricaMaturatiParziali580(id)) << id;
        EXPECT_TRUE(CaricaMacrovoci580(id)) << id;
    }
    EXPECT_EQ(righeMaturatiParziali("TblMaturatiParziali"),
              (QStringList{"3002|30|8|11|1|0", "3003|30|8|11|1|0", "3003|30|9|12|1|0"}));
    EXPECT_EQ(rows("SELECT IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Tot_Spesa FROM TblMaturati ORDER BY IdAttivita, "
                   "Cod_Gruppo_M"),
              (QStringList{"3002|11|1|0", "3003|11|1|0", "3003|12|1|0"}));
}

}  // namespace
