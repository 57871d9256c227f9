#include "startup/StartupChecks.h"

#include "core/Globals.h"
#include "platform/base/VbConvert.h"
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
        // C10-C11: the recalculation of every activity's maturato after a
        // patch (ApplicaPatch.log present) and the deletion of that marker,
        // which stays in place until the recalculation runs with it.
        {QStringLiteral("C12"), [&c] { c.EliminaQueriesVuoto(); }},
        // C13: the reduction of the approved spending parameters (rules
        // 5.8.5) over every activity.
        {QStringLiteral("C14"),
         [&c] {
             // The four settings of the 5.8.5 reduction rules on the
             // courses run here first, with the reduction of row C13.
             c.EliminaAziendeOrfane();
         }},
        // C15: the notices of the dossiers to download again after the
        // 5.8.5 reductions, with their reminder file.
        {QStringLiteral("C16"), [&c] { c.VerificaAllineamentoVX7310(); }},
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
