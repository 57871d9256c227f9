#include "startup/StartupChecks.h"

#include "core/Globals.h"
#include "platform/base/VbConvert.h"
#include "startup/PatchMarker.h"
#include "startup/StartupStepLabel.h"

std::vector<RigaControlliAvvio> righeGruppoA(ControlliAvvio& c) {
    return {
        {QStringLiteral("A1"), [&c] { c.UnisciPrefissiTelefonici(); }},
        {QStringLiteral("A2"),
         [&c] {
             c.TotaleSpeseApprovate();
             c.Attendi();
         }},
    };
}

std::vector<RigaControlliAvvio> righeGruppoB(ControlliAvvio& c) {
    return {
        {QStringLiteral("B1"),
         [&c] {
             if (!c.DirettiveConFlagForfaitCIF()) c.AvvisaDirettivaNonAggiornata();
         }},
        {QStringLiteral("B2"),
         [&c] {
             if (!c.DirettiveConStrutturaDirettiva()) c.AvvisaDirettivaNonAggiornata();
         }},
    };
}

std::vector<RigaControlliAvvio> righeGruppoC(ControlliAvvio& c) {
    return {
        {QStringLiteral("C1"),
         [&c] {
             if (g_CodDiret == 4 && kl::Val(g_AnnGest) == 2013) c.CreaCommittenteFittizio4_2013();
         }},
        {QStringLiteral("C2"),
         [&c] {
             c.VerificaTabellaDirettiva4_2013();
             c.VerificaCorreggiConsuntivi4_2013();
         }},
        {QStringLiteral("C3"),
         [&c] {
             // Both always asked, as the start-up always asked them.
             const bool gestisce = c.PraticaGestisceCommittenti();
             const bool trasmesso = c.R1Trasmis();
             if (gestisce && !trasmesso && !g_NumPratica.isEmpty()) c.VerificaDatiCommittentiPratica();
         }},
        {QStringLiteral("C4"), [&c] { c.CorreggiRendicontatoMacrocorsi(); }},
        {QStringLiteral("C5"),
         [&c] {
             if (!c.VerificaMacrocorsiDirettiva39() || !c.ConfermaCorrezioneMacrocorsi39()) return;
             c.CreaCopiaBackUp();
             c.CorreggiMacrocorsiDirettiva39();
         }},
        {QStringLiteral("C6"),
         [&c] {
             c.CorreggiFalsiAccorpati();
             c.Attendi();
         }},
        {QStringLiteral("C7"),
         [&c] {
             c.CorreggiSpese();
             c.AllineaSpeseApprovateCorsi();
             c.Attendi();
             c.TotaleAllievi();
         }},
        {QStringLiteral("C8"),
         [&c] {
             if (c.EsisteSpesa19_1()) c.CreaValAttSpesa19_1();
         }},
        {QStringLiteral("C9"), [&c] { c.CorreggiDataFineProgetti(); }},
        {QStringLiteral("C10"),
         [&c] {
             g_ApplicaPatchPresente = c.EsisteFileApplicaPatch();
             if (!g_ApplicaPatchPresente) return;
             c.RicalcolaMaturatiTutteAttivita();
             c.FormattaTotaliEuro();
         }},
        {QStringLiteral("C11"),
         [&c] {
             // Only a marker that C10 found and worked on: one that turned
             // up since waits for its recalculation at the next start.
             if (g_ApplicaPatchPresente && c.EsisteFileApplicaPatch()) c.EliminaFileApplicaPatch();
         }},
        {QStringLiteral("C12"), [&c] { c.EliminaQueriesVuoto(); }},
        {QStringLiteral("C13"), [&c] { c.AdeguaParametriSpesa(); }},
        {QStringLiteral("C14"),
         [&c] {
             c.ImpostaRegole585_1_2006();
             c.ImpostaRegole585_33_2006();
             c.ImpostaRegole585_2_2005();
             c.ImpostaRegole585_33_2006_Voci11e12();
             c.EliminaAziendeOrfane();
         }},
        {QStringLiteral("C15"),
         [&c] {
             const QString elenco = c.ElencoPraticheDaAggiornare585();
             if (!elenco.isEmpty()) c.AvvisaPraticheDaAggiornare585(elenco);
         }},
        {QStringLiteral("C16"),
         [&c] {
             // Both always asked, as the start-up always asked them.
             const bool trasmesso = c.RendicontoTrasmessoPratica();
             const bool giustificativi = c.DirettivaObbligoGiustificativi();
             if (!trasmesso && giustificativi) c.VerificaAllineamentoVX7310();
         }},
        {QStringLiteral("C17"),
         [&c] {
             c.AllineaNazionalitaAllievi();
             c.VerificaIscrizioniApprendistato();
             c.VerificaIscrizioniProgettiApprendistato();
         }},
        {QStringLiteral("C18"),
         [&c] {
             const QString elenco = c.verificaAssenzaCaratteristiche57_2006();
             if (!elenco.isEmpty()) c.AvvisaAssenzaCaratteristiche57_2006(elenco);
         }},
        {QStringLiteral("C19"),
         [&c] {
             c.VerificaCheckListModuliApprendistato();
             c.VerificaOperazioniCondivise();
         }},
        {QStringLiteral("C20"),
         [&c] {
             g_AvvisoIncoerenzaCIF = false;
             c.VerificaIncoerenzaCIFVersione356();
         }},
        {QStringLiteral("C21"),
         [&c] {
             if (!g_RendicontoTrasmesso) c.BloccoQuoteParteCIFForfait();
             g_EtichettaPassoAvvio.clear();
         }},
        {QStringLiteral("C22"),
         [&c] {
             g_EtichettaPassoAvvio.clear();
             c.ApriConnessioneVX7310Condivisa();
             // The choice is always read: an unreadable one ends the program.
             const bool forfait = c.LeggiSceltaForfaitCIFDirettiva() == QLatin1String("S");
             if (forfait && g_AvvisoIncoerenzaCIF) c.AvvisaQuoteParteCIFDaRiscaricare();
             c.ChiudiConnessioneVX7310();
         }},
        {QStringLiteral("C23"), [&c] { c.CorreggiOreTeoriaPraticaStage(); }},
        {QStringLiteral("C24"), [&c] { c.AggiornaDataStampaCheckList(); }},
        {QStringLiteral("C25"), [&c] { c.CorreggiContributoPrivato58_2012(); }},
    };
}
