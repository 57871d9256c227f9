// The course row and the recognised rows the older section-1 window saves
// at riconosciuto, by the activity's kind, the directive's expected-value
// survey, the withdrawal and the reportable trainees.

#include "Sez1ConsuntivoOLDFixture.h"

#include "core/Globals.h"
#include "support/fixtures/FixtureDossier.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace sez1_old_salva_riconosciuto_test {

using namespace kl::test::fixture;

// The three activities reported, with recognised figures stored (hours
// 123, the principal course's 321 at the save; trainees 1 and 1, expected value 9, automatic riconosciuto,
// suppression cause 110) and a recognised row; reportable trainees asked
// by the directive.
class Sez1_ConsuntivoOLDSalvaRiconosciutoTest : public Sez1ConsuntivoOLDFixture {
protected:
    void SetUp() override {
        buildSez1();
        g_ModoSezione = QStringLiteral("RICONOSCIUTO");
        sql("UPDATE Direttiva SET ObbligoAllieviRendicontabili = 'S'");
        sql("INSERT INTO CausaleSoppressione (CodCausale, Descrizione) VALUES (108, 'Ritirata')");
    }
    void TearDown() override {
        chiudi();
        g_ModoSezione = QStringLiteral("CONSUNTIVO");
        g_RilevaAssunzioni = QStringLiteral("S");
    }
    void memorizzati() {
        sql("UPDATE Corsi SET Rendicontato = 'S', Certificato = '', RiconOre = 123, RiconAllM = 1, RiconAllF = 1, "
            "RiconVA = 9, RiconosciutoAutomatico = 'S', CausaleSoppressione = 110, AllieviRendicontabili = 0");
        sql("DELETE * FROM Riconosciuti");
        for (int id : {kCorso, kCorsoAccorpato, kIntervento}) {
            sql(QStringLiteral("INSERT INTO Riconosciuti (IdAttivita, IdCorsoPrincipale, Cod_Gruppo_M, Cod_Spesa_M, "
                               "Totale_Spesa_Euro) VALUES (%1, %1, 11, 1, 7)")
                    .arg(id));
        }
    }
    static QStringList corso(int id) {
        return righe(QStringLiteral("SELECT RiconOre, RiconAllM, RiconAllF, RiconVA, Certificato, "
                                    "RiconosciutoAutomatico, AllieviRendicontabili, CausaleSoppressione FROM Corsi "
                                    "WHERE IdAttivita = %1")
                         .arg(id));
    }
    static QStringList riconosciuti(const char* tabella, int id) {
        return righe(QStringLiteral("SELECT Cod_Gruppo_M, Cod_Spesa_M, Totale_Spesa_Euro FROM %1 WHERE IdAttivita = "
                                    "%2 ORDER BY Cod_Gruppo_M, Cod_Spesa_M")
                         .arg(QLatin1String(tabella))
                         .arg(id));
    }
};

// What each save writes. The recognised rows: replaced by the work copy
// for the four kinds, kept for any other, gone with the maturato for a
// withdrawn activity.
TEST_F(Sez1_ConsuntivoOLDSalvaRiconosciutoTest, TheCourseRowAndTheRecognisedRowsByKind) {
    enum class Righe { Copia, Memorizzate, Nessuna };
    struct Caso {
        const char* nome;
        int attivita;
        const char* rileva;
        const char* tipologia;  // the kind forced after the loading
        bool ritirata;
        const char* rendicontabili;
        const char* atteso;
        Righe righe;
    };
    const Caso casi[] = {
        {"principal course", kCorso, "S", nullptr, false, "5", "55|2|3|4|S|N|5|<null>", Righe::Copia},
        {"expected value not surveyed", kCorso, "N", nullptr, false, "5", "55|2|3|<null>|S|N|5|<null>", Righe::Copia},
        {"survey neither S nor N keeps the value", kCorso, "X", nullptr, false, "5", "55|2|3|9|S|N|5|<null>",
         Righe::Copia},
        {"merged course never keeps a value", kCorsoAccorpato, "S", nullptr, false, "5", "55|2|3|<null>|S|N|5|<null>",
         Righe::Copia},
        {"intervention takes its parent's hours", kIntervento, "S", nullptr, false, "5", "321|2|3|4|S|N|5|<null>",
         Righe::Copia},
        {"another kind: only the suppression and the marks", kCorso, "S", "PROGETTO", false, "5",
         "321|1|1|9||N|5|<null>", Righe::Memorizzate},
        {"withdrawn", kCorso, "S", nullptr, true, "5", "<null>|<null>|<null>|<null>|S|S|5|108", Righe::Nessuna},
        {"withdrawn without reportable trainees", kCorso, "S", nullptr, true, "",
         "<null>|<null>|<null>|<null>|S|S|<null>|108", Righe::Nessuna},
        {"withdrawn, reportable trainees not a number", kCorso, "S", nullptr, true, "tre",
         "<null>|<null>|<null>|<null>|S|S|<null>|108", Righe::Nessuna},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        memorizzati();
        g_RilevaAssunzioni = QString::fromLatin1(caso.rileva);
        Sez1_ConsuntivoOLD& w = apri(caso.attivita);
        ASSERT_TRUE(w.gestioneAllieviRendicontabili());
        if (caso.tipologia) g_TipologiaCorso = QString::fromLatin1(caso.tipologia);
        for (auto [nome, valore] : {std::pair{"txtDurata_R", "55"}, std::pair{"txtAllM_R", "2"},
                                    std::pair{"txtAllF_R", "3"}, std::pair{"txtVA_R", "4"}})
            c<QLineEdit>(nome)->setText(QString::fromLatin1(valore));
        c<QLineEdit>("txtAllRendicontabili")->setText(QString::fromLatin1(caso.rendicontabili));
        if (caso.ritirata) {
            c<QCheckBox>("chkNonRendicontato")->setChecked(true);
            auto* causali = c<QComboBox>("cmbCausaleSoppr");
            causali->setCurrentIndex(causali->findText(QStringLiteral("108"), Qt::MatchStartsWith));
            c<QLineEdit>("txtDataSopprGG")->setText(QStringLiteral("10"));
            c<QLineEdit>("txtDataSopprMM")->setText(QStringLiteral("03"));
            c<QLineEdit>("txtDataSopprAA")->setText(QStringLiteral("2009"));
        }
        // The parent's hours (the principal course's own stored ones) and a
        // maturato row, after the loading rebuilt the maturato.
        sql("UPDATE Corsi SET RiconOre = 321 WHERE IdAttivita = 1001");
        sql(QStringLiteral("INSERT INTO TblMaturati (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Tot_Spesa) VALUES (%1, 99, "
                           "1, 7)")
                .arg(caso.attivita));
        sql(QStringLiteral("UPDATE Riconosciuti_Provvi SET Totale_Spesa_Euro = 40 WHERE IdAttivita = %1")
                .arg(caso.attivita));
        const QStringList copia = riconosciuti("Riconosciuti_Provvi", caso.attivita);
        ASSERT_FALSE(copia.isEmpty());
        w.SalvaConfermaRiconosciuto();
        EXPECT_EQ(corso(caso.attivita), QStringList{QString::fromLatin1(caso.atteso)});
        const QStringList salvate = riconosciuti("Riconosciuti", caso.attivita);
        switch (caso.righe) {
        case Righe::Copia: EXPECT_EQ(salvate, copia); break;
        case Righe::Memorizzate: EXPECT_EQ(salvate, QStringList{"11|1|7"}); break;
        case Righe::Nessuna: EXPECT_TRUE(salvate.isEmpty()); break;
        }
        EXPECT_EQ(righe(QStringLiteral("SELECT Count(*) FROM TblMaturati WHERE IdAttivita = %1 AND Cod_Gruppo_M = 99")
                            .arg(caso.attivita)),
                  QStringList{caso.righe == Righe::Nessuna ? "0" : "1"});
        chiudi();
    }
}

}  // namespace sez1_old_salva_riconosciuto_test
