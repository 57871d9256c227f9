#pragma once

#include "receipts/ConsuntivoChecks.h"

#include <QString>

#include <functional>
#include <vector>

// The start-up checks and corrections, in three groups run at fixed points
// of the start-up: A right after the structure upgrade, B after the
// downloaded files are loaded, C after the working context is loaded and
// before the daily compaction. Each row runs under the start-up's error
// handler; its condition is tested by the row itself, as the start-up
// always tested it.

// g_AvvisoIncoerenzaCIF (receipts/ConsuntivoChecks.h): cleared by the row
// C20 before its check, read by the row C22. g_ApplicaPatchPresente
// (startup/PatchMarker.h): set by the row C10, read by the row C11.

// Every procedure the rows call or ask, as one seam: the program's
// ControlliAvvioProgramma calls the real procedures, a test records them.
class ControlliAvvio {
public:
    virtual ~ControlliAvvio() = default;

    // Group A.
    virtual void UnisciPrefissiTelefonici() = 0;
    virtual void TotaleSpeseApprovate() = 0;
    virtual void Attendi() = 0;  // lets the message loop run (a yield)

    // Group B.
    virtual bool DirettiveConFlagForfaitCIF() = 0;
    virtual bool DirettiveConStrutturaDirettiva() = 0;
    virtual void AvvisaDirettivaNonAggiornata() = 0;  // message M1

    // Group C.
    virtual void CreaCommittenteFittizio4_2013() = 0;
    virtual void VerificaTabellaDirettiva4_2013() = 0;
    virtual void VerificaCorreggiConsuntivi4_2013() = 0;
    virtual bool PraticaGestisceCommittenti() = 0;  // of the working dossier
    virtual bool R1Trasmis() = 0;                   // of the working dossier
    virtual void VerificaDatiCommittentiPratica() = 0;
    virtual void CorreggiRendicontatoMacrocorsi() = 0;
    virtual bool VerificaMacrocorsiDirettiva39() = 0;
    virtual bool ConfermaCorrezioneMacrocorsi39() = 0;  // the question
    virtual void CreaCopiaBackUp() = 0;
    virtual void CorreggiMacrocorsiDirettiva39() = 0;
    virtual void CorreggiFalsiAccorpati() = 0;
    virtual void CorreggiSpese() = 0;
    virtual void AllineaSpeseApprovateCorsi() = 0;
    virtual void TotaleAllievi() = 0;
    virtual bool EsisteSpesa19_1() = 0;
    virtual void CreaValAttSpesa19_1() = 0;
    virtual void CorreggiDataFineProgetti() = 0;
    virtual bool EsisteFileApplicaPatch() = 0;
    virtual void RicalcolaMaturatiTutteAttivita() = 0;
    virtual void FormattaTotaliEuro() = 0;
    virtual void EliminaFileApplicaPatch() = 0;
    virtual void EliminaQueriesVuoto() = 0;
    virtual void AdeguaParametriSpesa() = 0;  // over every activity
    virtual void ImpostaRegole585_1_2006() = 0;
    virtual void ImpostaRegole585_33_2006() = 0;
    virtual void ImpostaRegole585_2_2005() = 0;
    virtual void ImpostaRegole585_33_2006_Voci11e12() = 0;
    virtual void EliminaAziendeOrfane() = 0;
    virtual QString ElencoPraticheDaAggiornare585() = 0;
    // The two notices, the question and the memo file.
    virtual void AvvisaPraticheDaAggiornare585(const QString& elenco) = 0;
    virtual bool RendicontoTrasmessoPratica() = 0;      // of the working dossier
    virtual bool DirettivaObbligoGiustificativi() = 0;  // of the working dossier
    virtual void VerificaAllineamentoVX7310() = 0;      // of the working dossier
    virtual void AllineaNazionalitaAllievi() = 0;
    virtual void VerificaIscrizioniApprendistato() = 0;
    virtual void VerificaIscrizioniProgettiApprendistato() = 0;
    virtual QString verificaAssenzaCaratteristiche57_2006() = 0;
    virtual void AvvisaAssenzaCaratteristiche57_2006(const QString& elenco) = 0;
    virtual void VerificaCheckListModuliApprendistato() = 0;
    virtual void VerificaOperazioniCondivise() = 0;
    virtual void VerificaIncoerenzaCIFVersione356() = 0;  // of the working dossier
    virtual void BloccoQuoteParteCIFForfait() = 0;
    virtual void ApriConnessioneVX7310Condivisa() = 0;
    virtual QString LeggiSceltaForfaitCIFDirettiva() = 0;
    virtual void AvvisaQuoteParteCIFDaRiscaricare() = 0;  // message M3
    virtual void ChiudiConnessioneVX7310() = 0;
    virtual void CorreggiOreTeoriaPraticaStage() = 0;  // of the working dossier
    virtual void AggiornaDataStampaCheckList() = 0;    // the update U1
    virtual void CorreggiContributoPrivato58_2012() = 0;
};

// The program's rows: each member calls the real procedure, on g_dbKL5500
// and the working context.
class ControlliAvvioProgramma : public ControlliAvvio {
public:
    void UnisciPrefissiTelefonici() override;
    void TotaleSpeseApprovate() override;
    void Attendi() override;
    bool DirettiveConFlagForfaitCIF() override;
    bool DirettiveConStrutturaDirettiva() override;
    void AvvisaDirettivaNonAggiornata() override;
    void CreaCommittenteFittizio4_2013() override;
    void VerificaTabellaDirettiva4_2013() override;
    void VerificaCorreggiConsuntivi4_2013() override;
    bool PraticaGestisceCommittenti() override;
    bool R1Trasmis() override;
    void VerificaDatiCommittentiPratica() override;
    void CorreggiRendicontatoMacrocorsi() override;
    bool VerificaMacrocorsiDirettiva39() override;
    bool ConfermaCorrezioneMacrocorsi39() override;
    void CreaCopiaBackUp() override;
    void CorreggiMacrocorsiDirettiva39() override;
    void CorreggiFalsiAccorpati() override;
    void CorreggiSpese() override;
    void AllineaSpeseApprovateCorsi() override;
    void TotaleAllievi() override;
    bool EsisteSpesa19_1() override;
    void CreaValAttSpesa19_1() override;
    void CorreggiDataFineProgetti() override;
    bool EsisteFileApplicaPatch() override;
    void RicalcolaMaturatiTutteAttivita() override;
    void FormattaTotaliEuro() override;
    void EliminaFileApplicaPatch() override;
    void EliminaQueriesVuoto() override;
    void AdeguaParametriSpesa() override;
    void ImpostaRegole585_1_2006() override;
    void ImpostaRegole585_33_2006() override;
    void ImpostaRegole585_2_2005() override;
    void ImpostaRegole585_33_2006_Voci11e12() override;
    void EliminaAziendeOrfane() override;
    QString ElencoPraticheDaAggiornare585() override;
    void AvvisaPraticheDaAggiornare585(const QString& elenco) override;
    bool RendicontoTrasmessoPratica() override;
    bool DirettivaObbligoGiustificativi() override;
    void VerificaAllineamentoVX7310() override;
    void AllineaNazionalitaAllievi() override;
    void VerificaIscrizioniApprendistato() override;
    void VerificaIscrizioniProgettiApprendistato() override;
    QString verificaAssenzaCaratteristiche57_2006() override;
    void AvvisaAssenzaCaratteristiche57_2006(const QString& elenco) override;
    void VerificaCheckListModuliApprendistato() override;
    void VerificaOperazioniCondivise() override;
    void VerificaIncoerenzaCIFVersione356() override;
    void BloccoQuoteParteCIFForfait() override;
    void ApriConnessioneVX7310Condivisa() override;
    QString LeggiSceltaForfaitCIFDirettiva() override;
    void AvvisaQuoteParteCIFDaRiscaricare() override;
    void ChiudiConnessioneVX7310() override;
    void CorreggiOreTeoriaPraticaStage() override;
    void AggiornaDataStampaCheckList() override;
    void CorreggiContributoPrivato58_2012() override;
};

// One row of a group: its name ("A1", "C21"...) and its work, condition
// included.
struct RigaControlliAvvio {
    QString riga;
    std::function<void()> lavoro;
};

// The rows of each group, in order, on the given procedures (which must
// outlive the rows).
std::vector<RigaControlliAvvio> righeGruppoA(ControlliAvvio& c);
std::vector<RigaControlliAvvio> righeGruppoB(ControlliAvvio& c);
std::vector<RigaControlliAvvio> righeGruppoC(ControlliAvvio& c);
