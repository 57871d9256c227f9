#include "../startup/StartupFixture.h"

#include "core/Globals.h"
#include "core/FinalReportState.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "receipts/DossierAlignment.h"
#include "registers/DatiFrontespizio.h"
#include "registers/SceltaRevisore.h"

#include <functional>

namespace frontespizio_data_test {

using kl::test::fixture::kComuneAsti;
using kl::test::fixture::kComuneTorino;
using kl::test::fixture::kCorso;

const char* const kColonne =
    "CodComRend, CAPSedeRend, IndirSedeRend, PrefSedeRend, TelSedeRend, PrefFaxSedeRend, FaxSedeRend, "
    "RiferimentoRend, EmailRend, AmmCoincide, CodComAmmRend, CAPAmmRend, IndirAmmRend, PrefAmmRend, TelAmmRend, "
    "PrefFaxAmmRend, FaxAmmRend, RiferAmmRend, EmailAmmRend";

class FrontespizioDataTest : public StartupFixture {
protected:
    ~FrontespizioDataTest() override {
        g_Decentrato.clear();
        g_RendicontoTrasmesso = false;
        g_ConsuntivoStampato = false;
    }
    // The dossier's row as the final-report window makes it: keys only.
    void rigaNuova(int operatore = kl::test::fixture::kOperatore) {
        sql(QStringLiteral("INSERT INTO Rendiconti (GrupOpe, Operatore, AnnGest, NumPratica) VALUES ('A', %1, "
                           "'2009', '2009/1234')")
                .arg(operatore));
    }
    // A receipts office of the closing declaration of an activity.
    void sedeChiusura(int idAttivita, const QString& codComune, const QString& indirizzo, int quadrimestre = 99) {
        sql(QStringLiteral("INSERT INTO Spese_Sostenute_SEDEGIUST (IdAttivita, AnnoSolare, Quadrimestre, "
                           "CodComSedeGiust, CAPSedeGiust, IndirSedeGiust, PrefSedeGiust, TelSedeGiust) VALUES (%1, "
                           "2010, %2, '%3', '14100', '%4', '0141', '0141 22334')")
                .arg(idAttivita)
                .arg(quadrimestre)
                .arg(codComune, indirizzo));
    }
    std::unique_ptr<kl::Recordset> riga() {
        return g_dbKL5500->openRecordset(SqlRendicontoPratica(), kl::RecordsetType::Dynaset);
    }
    static QString sede(const SedeFrontespizio& s) {
        return QStringList{s.codComune, s.cap, s.indirizzo, s.telefono, s.fax, s.persona, s.email}.join('|');
    }
};

TEST_F(FrontespizioDataTest, ASeatNeverSavedIsProposedFromTheOperatorAndTheClosingDeclaration) {
    build();
    sql("DELETE FROM Rendiconti");
    sql("DELETE FROM Spese_Sostenute_SEDEGIUST");
    rigaNuova();
    // Not the closing declaration; an unknown municipality: passed over.
    sedeChiusura(kCorso, kComuneAsti, "PERIODO UNO", 1);
    sedeChiusura(kCorso, "Z999", "SCONOSCIUTO");
    g_Decentrato = "M";
    auto r = riga();
    EXPECT_EQ(sede(SedeLegale(*g_dbKL5500, *r)), kComuneTorino + "|10123|Via Po 12|5550123||Maria Rossi|");
    // "M" without a closing office of a known municipality: empty.
    EXPECT_EQ(sede(SedeAmministrativa(*g_dbKL5500, *r)), "||||||");

    sedeChiusura(kl::test::fixture::kIntervento, kComuneAsti, "CORSO ALFIERI 3");
    EXPECT_EQ(sede(SedeAmministrativa(*g_dbKL5500, *r)), kComuneAsti + "|14100|CORSO ALFIERI 3|0141 22334|||");
    // Another dossier's activity does not count.
    sql("UPDATE Corsi SET NumPratica = '2009/9999' WHERE IdAttivita = " +
        QString::number(kl::test::fixture::kIntervento));
    EXPECT_EQ(sede(SedeAmministrativa(*g_dbKL5500, *r)), "||||||");
    sql("UPDATE Corsi SET NumPratica = '2009/1234' WHERE IdAttivita = " +
        QString::number(kl::test::fixture::kIntervento));
    // "P": always empty.
    g_Decentrato = "P";
    EXPECT_EQ(sede(SedeAmministrativa(*g_dbKL5500, *r)), "||||||");
    g_Decentrato = "M";

    // No operator row: an empty proposal.
    sql("DELETE FROM Operatore");
    EXPECT_EQ(sede(SedeLegale(*g_dbKL5500, *r)), "||||||");

    // Saved seats are shown as stored, the proposals no longer made.
    sql("UPDATE Rendiconti SET CodComRend = '', CAPSedeRend = 'X', TelSedeRend = Null, CodComAmmRend = '005005', "
        "RiferAmmRend = 'NERI'");
    r = riga();
    EXPECT_EQ(sede(SedeLegale(*g_dbKL5500, *r)), "|X|||||");
    EXPECT_EQ(sede(SedeAmministrativa(*g_dbKL5500, *r)), kComuneAsti + "|||||NERI|");
    EXPECT_EQ(ComuneDellaSede(*g_dbKL5500, kComuneAsti).denominazione, "ASTI");
    EXPECT_EQ(ComuneDellaSede(*g_dbKL5500, kComuneAsti).prov, "AT");
    EXPECT_EQ(ComuneDellaSede(*g_dbKL5500, "Z999").denominazione, "");
    EXPECT_EQ(ComuneDellaSede(*g_dbKL5500, "' OR ''='").denominazione, "");
    EXPECT_FALSE(SediCoincidenti(*r));  // Null
}

// The nineteen columns after a save, the seats apart and coinciding.
TEST_F(FrontespizioDataTest, TheSavedRowKeepsTheFrontPageInvariants) {
    build();
    sql("DELETE FROM Rendiconti");
    rigaNuova();
    DatiFrontespizio d;
    d.legale = {kComuneTorino, "10123", " VIA PO 12 ", "011 5550123", "", "MARIA ROSSI", ""};
    d.amministrativa = {kComuneAsti,      "", "CORSO ALFIERI 3", "0141 22334", "0141 99", "GIOVANNI NERI",
                        "neri@example.it"};
    auto r = riga();
    r->edit();
    ScriviFrontespizio(*r, d);
    r->update();
    EXPECT_EQ(rows(QStringLiteral("SELECT %1 FROM Rendiconti").arg(kColonne)),
              QStringList{"001272|10123| VIA PO 12 ||011 5550123|||MARIA ROSSI||False|005005||CORSO ALFIERI 3||0141 "
                          "22334||0141 99|GIOVANNI NERI|neri@example.it"});
    // Complete as the auditor request judges it only with a postal code.
    EXPECT_FALSE(VerificaDatiSedeRendiconto());
    d.amministrativa.cap = "14100";

    d.coincidono = true;
    r = riga();
    r->edit();
    ScriviFrontespizio(*r, d);
    r->update();
    EXPECT_EQ(rows(QStringLiteral("SELECT %1 FROM Rendiconti").arg(kColonne)),
              QStringList{
                  "001272|10123| VIA PO 12 ||011 5550123|||MARIA ROSSI||True|<null>|<null>|<null>|<null>|<null>|"
                  "<null>|<null>|<null>|<null>"});
    r = riga();
    EXPECT_TRUE(SediCoincidenti(*r));
    // Coinciding seats: complete with the registered seat alone; the
    // administrative seat is proposed again.
    EXPECT_TRUE(VerificaDatiSedeRendiconto());
    EXPECT_EQ(SedeAmministrativa(*g_dbKL5500, *r).codComune, SedeFrontespizio{}.codComune);
}

TEST_F(FrontespizioDataTest, TheLockRuleTakesTheFirstCaseThatHolds) {
    build();
    sql("DELETE FROM Rendiconti");
    rigaNuova();
    const auto completa = [this] {
        sql("UPDATE Rendiconti SET CodComRend = '001272', CAPSedeRend = '10123', IndirSedeRend = 'VIA PO', "
            "TelSedeRend = '011', RiferimentoRend = 'ROSSI', AmmCoincide = True");
    };
    using B = BloccoFrontespizio;
    const struct {
        const char* caso;
        bool trasmesso, richiesto, completo, stampato;
        B blocco;
    } casi[] = {
        {"nothing", false, false, false, false, B::Nessuno},
        {"transmitted first", true, true, true, true, B::Trasmesso},
        {"requested and complete", false, true, true, true, B::RevisoreRichiesto},
        {"requested, incomplete", false, true, false, false, B::Nessuno},
        {"requested, incomplete, printed", false, true, false, true, B::ConsuntivoStampato},
        {"complete, not requested", false, false, true, false, B::Nessuno},
        {"printed", false, false, false, true, B::ConsuntivoStampato},
    };
    for (const auto& c : casi) {
        sql("UPDATE Rendiconti SET CodComRend = Null, DataRichiestaRevisore = Null");
        if (c.completo) completa();
        if (c.richiesto) sql("UPDATE Rendiconti SET DataRichiestaRevisore = '15/03/2011'");
        g_RendicontoTrasmesso = c.trasmesso;
        g_ConsuntivoStampato = c.stampato;
        EXPECT_EQ(RegolaBloccoFrontespizio(), c.blocco) << c.caso;
    }
    g_NumPratica = "2009/1234";
    EXPECT_EQ(MessaggioBloccoFrontespizio(B::RevisoreRichiesto),
              "Per la pratica 2009/1234 è stata inviata la richiesta del Revisore, i dati non saranno modificabili");
    EXPECT_EQ(MessaggioBloccoFrontespizio(B::ConsuntivoStampato),
              "Per la pratica 2009/1234 è avvenuta la stampa in originale del Consuntivo, i dati non saranno "
              "modificabili");
    EXPECT_EQ(MessaggioBloccoFrontespizio(B::Trasmesso), "");
    EXPECT_EQ(MessaggioBloccoFrontespizio(B::Nessuno), "");
}

TEST(VerificaDatiFrontespizio, TelephonesAndContactPersonsInTheirOrder) {
    const auto valida = [] {
        DatiFrontespizio d;
        d.legale = {"001272", "10123", "VIA PO", "011 1", "", "ROSSI", ""};
        d.amministrativa = {"005005", "14100", "CORSO ALFIERI", "0141 2", "", "NERI", ""};
        return d;
    };
    using C = CampoFrontespizio;
    const QString telLegale = "Sede Legale: numero di telefono mancante. E' obbligatorio indicarlo in modo completo";
    const QString telAmm =
        "Sede Amministrativa: numero di telefono mancante. E' obbligatorio indicarlo in modo completo";
    const QString persLegale = "Sede Legale: persona di riferimento mancante. E' obbligatorio indicarla";
    const QString persAmm = "Sede Amministrativa: persona di riferimento mancante. E' obbligatorio indicarla";
    const struct {
        const char* caso;
        std::function<void(DatiFrontespizio&)> modifica;
        int sede;  // -1: passes
        C campo;
        QString messaggio;
    } casi[] = {
        {"valid", [](auto&) {}, -1, C::Telefono, ""},
        {"no registered telephone", [](auto& d) { d.legale.telefono = ""; }, 0, C::Telefono, telLegale},
        {"blank telephones pass", [](auto& d) { d.legale.telefono = d.amministrativa.telefono = "  "; }, -1,
         C::Telefono, ""},
        {"no administrative telephone", [](auto& d) { d.amministrativa.telefono = ""; }, 1, C::Telefono, telAmm},
        {"telephone before person",
         [](auto& d) {
             d.amministrativa.telefono = "";
             d.legale.persona = "";
         },
         1, C::Telefono, telAmm},
        {"blank registered person", [](auto& d) { d.legale.persona = "   "; }, 0, C::Persona, persLegale},
        {"no administrative person", [](auto& d) { d.amministrativa.persona = ""; }, 1, C::Persona, persAmm},
        {"blank administrative person passes", [](auto& d) { d.amministrativa.persona = "  "; }, -1, C::Telefono, ""},
        {"coinciding: the administrative seat unchecked",
         [](auto& d) {
             d.coincidono = true;
             d.amministrativa = {};
         },
         -1, C::Telefono, ""},
    };
    for (const auto& c : casi) {
        DatiFrontespizio d = valida();
        c.modifica(d);
        const auto errore = VerificaDatiFrontespizio(d);
        if (c.sede < 0) {
            EXPECT_FALSE(errore.has_value()) << c.caso;
            continue;
        }
        ASSERT_TRUE(errore.has_value()) << c.caso;
        EXPECT_EQ(errore->sede, c.sede) << c.caso;
        EXPECT_EQ(errore->campo, c.campo) << c.caso;
        EXPECT_EQ(errore->messaggio, c.messaggio) << c.caso;
    }
    EXPECT_EQ(DomandaBloccoFrontespizio("2009/1234"),
              "ATTENZIONE: per la pratica 2009/1234 è già stata inviata la richiesta del revisore.\r\n"
              "Successivamente al salvataggio i dati di questa sezione non saranno piu' modificabili.\r\n"
              "E' consigliato verificare i dati inseriti prima di procedere al salvataggio.\r\n"
              "Procedere con il salvataggio/blocco?");
}

// Two operators holding the same dossier number: the front page and the
// auditor choice read and write their own operator's row, while the
// auditor-request date and the completeness test read the first row of
// that number, whoever's it is.
TEST_F(FrontespizioDataTest, TwoOperatorsWithOneDossierNumberShowWhichRowEachReads) {
    build();
    sql("DELETE FROM Rendiconti");
    rigaNuova(100);  // the other operator's, first in the key's order
    rigaNuova();
    sql("UPDATE Rendiconti SET DataRichiestaRevisore = '15/03/2011', CodComRend = '001272', CAPSedeRend = '1', "
        "IndirSedeRend = 'X', TelSedeRend = '1', RiferimentoRend = 'X', AmmCoincide = True, IdRevisore = '00007' "
        "WHERE Operatore = 100");
    EXPECT_EQ(rows("SELECT Operatore FROM Rendiconti WHERE NumPratica = '2009/1234'").value(0), "100");

    EXPECT_EQ(riga()->field("Operatore").numberValue(), kl::test::fixture::kOperatore);
    EXPECT_TRUE(LeggiDataRichiestaRevisore(g_NumPratica));
    EXPECT_TRUE(VerificaDatiSedeRendiconto());
    // So the front page of our operator, never saved, is locked.
    EXPECT_EQ(RegolaBloccoFrontespizio(), BloccoFrontespizio::RevisoreRichiesto);

    EXPECT_EQ(IdRevisoreAssegnato(*g_dbKL5500), "");
    EXPECT_TRUE(AssegnaRevisore(*g_dbKL5500, "00002"));
    EXPECT_EQ(rows("SELECT Operatore, IdRevisore FROM Rendiconti ORDER BY Operatore"),
              (QStringList{"100|00007", "417|00002"}));
    EXPECT_EQ(IdRevisoreAssegnato(*g_dbKL5500), "00002");
    // An identifier that names no auditor: no row to show.
    EXPECT_TRUE(RevisoreAssegnato(*g_dbKL5500)->eof());

    // Without the dossier's row nothing is written.
    sql("DELETE FROM Rendiconti WHERE Operatore = 417");
    EXPECT_FALSE(AssegnaRevisore(*g_dbKL5500, "00003"));
    EXPECT_EQ(rows("SELECT Operatore, IdRevisore FROM Rendiconti"), QStringList{"100|00007"});
}

}  // namespace frontespizio_data_test
