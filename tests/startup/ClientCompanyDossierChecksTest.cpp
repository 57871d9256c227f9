// The client-company data of the working dossier checked at start-up, on
// the fixture dossier's own rows.

#include "startup/ClientCompanyDossierChecks.h"

#include "StartupFixture.h"
#include "core/Globals.h"

namespace {

using kl::test::fixture::kCorso;
using kl::test::fixture::kCorsoAccorpato;
using kl::test::fixture::kNumPratica;

const QString kAziendeMancanti =
    "La pratica 2009/1234 è stata scaricata con una versione precedente e mancano i dati delle aziende "
    "committenti.\r\nOccorre effettuare l'aggiornamento della pratica dal menu' principale.";
const QString kChiusuraNonAggiornata =
    "La dichiarazione di chiusura della pratica 2009/1234 è stata gestita con una versione non aggiornata.\r\n"
    "Mancano i dati delle aziende committenti, pertanto occorre:\r\n"
    " 1) cancellare tale dichiarazione\r\n"
    " 2) effettuare l'aggiornamento della pratica dal menu' principale.\r\n"
    " 3) ricompilare la dichiarazione di chiusura (stamparla e ritrasmetterla)";

class ClientCompanyDossierChecksTest : public StartupFixture {
protected:
    // The declaration rows of an activity in the three tables the macro-course
    // clean-up empties.
    QString righeDichiarazione(int id) {
        QStringList conte;
        for (const char* tabella : {"Val_Att_e_Ore", "Spese_Sostenute", "Spese_Sostenute_SEDEGIUST"})
            conte << QString::number(
                number(QString("SELECT Count(*) FROM %1 WHERE IdAttivita = %2").arg(QLatin1String(tabella)).arg(id)));
        return conte.join('/');
    }
    void aziendaDichiarata(int id, int quadrimestre) {
        sql(QString("INSERT INTO AziendeCorsiDichiarazioni (IdAttivita, AnnoSolare, Quadrimestre, AzIpAddress, "
                    "AzCodice, AzCompSubCodice) VALUES (%1, '2009', %2, '10.0.0.1', 7, 0)")
                .arg(id)
                .arg(quadrimestre));
    }
};

TEST_F(ClientCompanyDossierChecksTest, MacroCourseRowsGoAndEveryClosingDeclarationNeedsItsCompanies) {
    // Directive 39 of 2004 (another dossier): a macro-course and a course,
    // both with declaration rows.
    for (const auto& [id, tipo] : {std::pair{5001, "M"}, std::pair{5002, "C"}}) {
        addActivity(id, tipo).set("NumPratica", "2004/0039");
        dossier.addDeclaredPeriod(id, 2004, 1, 10, 1, 1);
        dossier.addDeclaredValue(id, 2004, 1, 2, 1, 10, 1);
    }
    // The working dossier: a closing declaration of each course, and a
    // periodic one of the principal course, none with its companies.
    dossier.addDeclaredPeriod(kCorso, 2009, 99, 100, 5, 5);
    dossier.addDeclaredPeriod(kCorsoAccorpato, 2009, 99, 50, 2, 2);
    dossier.addDeclaredPeriod(kCorso, 2009, 2, 100, 5, 5);
    build();
    sql("UPDATE Corsi SET CodDiret = 39, AnnGest = '2004' WHERE IdAttivita IN (5001, 5002)");
    sql("UPDATE Corsi SET CausaleSoppressione = 0 WHERE NumPratica = '2009/1234'");
    g_StrutturaProgetto = "N";

    EXPECT_EQ(righeDichiarazione(5001), "1/1/1");
    EXPECT_FALSE(VerificaAziendeDichiarazioneChiusura());
    EXPECT_EQ(righeDichiarazione(5001), "0/0/0") << "the macro-course's rows go";
    EXPECT_EQ(righeDichiarazione(5002), "1/1/1") << "a course of the same directive keeps them";

    // The principal course's closing declaration gets its companies: the
    // merged course's still lacks them, until it is suppressed.
    aziendaDichiarata(kCorso, 99);
    EXPECT_FALSE(VerificaAziendeDichiarazioneChiusura());
    sql(QString("UPDATE Corsi SET CausaleSoppressione = 3 WHERE IdAttivita = %1").arg(kCorsoAccorpato));
    EXPECT_TRUE(VerificaAziendeDichiarazioneChiusura()) << "the periodic declaration is never examined";

    // Under a project structure only merged courses are examined.
    sql(QString("UPDATE Corsi SET CausaleSoppressione = 0 WHERE IdAttivita = %1").arg(kCorsoAccorpato));
    sql(QString("DELETE * FROM AziendeCorsiDichiarazioni WHERE IdAttivita = %1").arg(kCorso));
    aziendaDichiarata(kCorsoAccorpato, 99);
    g_StrutturaProgetto = "S";
    EXPECT_TRUE(VerificaAziendeDichiarazioneChiusura());
    g_StrutturaProgetto = "N";
    EXPECT_FALSE(VerificaAziendeDichiarazioneChiusura());

    // The start-up's two messages, each shown only when its check fails.
    EXPECT_FALSE(EsistonoAziendeCommittentiPratica());
    dialogs.expectMessage(kAziendeMancanti).withTitle("KL5500");
    dialogs.expectMessage(kChiusuraNonAggiornata).withTitle("KL5500");
    VerificaDatiCommittentiPratica();
    dialogs.verify();
    sql(QString("INSERT INTO AziendeCorsi (IdAttivita, NumPratica, AnnGest, AzIpAddress, AzCodice, AzGruppoOperatore, "
                "AzCodOperatore, AzCompSubCodice, StatoAvanzamento) VALUES (%1, '2009/1234', '2009', '10.0.0.1', 7, "
                "'A', 417, 0, 18)")
            .arg(kCorso));
    aziendaDichiarata(kCorso, 99);
    VerificaDatiCommittentiPratica();
    EXPECT_EQ(dialogs.shown().size(), 2u) << "nothing more to say";

    EXPECT_FALSE(R1Trasmis(kNumPratica));
    sql(QString("UPDATE Corsi SET RendicontoTrasmesso = True WHERE IdAttivita = %1").arg(kCorsoAccorpato));
    EXPECT_TRUE(R1Trasmis(kNumPratica));
    EXPECT_FALSE(R1Trasmis(QString()));
}

}  // namespace
