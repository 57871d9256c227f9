#pragma once

#include "schema/upgrade/FieldPrimitives.h"

#include <QList>
#include <QString>

// The fields that the structure upgrade driver adds and widens itself, one
// group per numbered step of the driver. Each group runs in one transaction:
// a failing primitive shows its own message, then the group's message for
// that field (error icon, title "KL5500", ending with "Impossibile
// continuare. ..."), the program ends and the group's earlier fields are
// undone. A table or field that a group names and that is not in the
// database raises the layer's error (3265), which reaches the caller.

namespace kl::upgrade::driver {

// One field addition and the message shown when it fails.
struct AggiuntaCampo {
    QString tabella;
    DefinizioneCampo campo;
    QString messaggio;
};

// One widening of a Text field: fixed (calls the primitive with the given
// ordinal position whatever the size) or guarded (only while the field is
// narrower than the new size, at its current ordinal position).
struct AllargamentoCampo {
    QString tabella;
    QString campo;
    int posizione = 0;  // fixed widenings only
    int dimensioneAttuale = 0;
    int dimensioneNuova = 0;
    bool condizionato = false;
    QString messaggio;
};

// The message families of the driver's field steps, tail included. A work
// copy (name ending in "_Provvi") is named by its main table.
QString messaggioAggiunta(const QString& tabella, const QString& campo);    // A
QString messaggioAumento(const QString& tabella, const QString& campo);     // B
QString messaggioDimensione(const QString& tabella, const QString& campo);  // C
QString messaggioRendiconti(const QString& descrizione);                    // D
QString messaggioModifica(const QString& tabella, const QString& campo);    // E

// Runs the additions in order, in one transaction.
void aggiungiCampi(const QList<AggiuntaCampo>& aggiunte);
// Runs the widenings in order, in one transaction.
void allargaCampi(const QList<AllargamentoCampo>& allargamenti);

// The numbered field steps of the driver.
void step10_DescrizioneCausaleSoppressione();
void step11_CodConteggio();
void step12_CodConteggioInQuery();
void step14_ConcorreFonti();
void step19_FaxEmailRendiconti();
void step20_Indirizzi();
void step21_VerbaleRendiconti();
void step26_ProvPraticaRiconVA();
void step28_SoloCofinanziamento();
void step34_CampiCommittentiCorsi();
void step42_NumAllievi();
void step44_ContribPrivatoEuro();
void step46_CommittenteIscrizioni();
void step54_MacrocorsiDecurtazioni();
void step56_TipoRapportoOreIscrizioni();
void step57_DataRichiestaRevisore();
void step58_RegoleDecurtParam();
void step60_PrimoAllargamentoTelefoni();
void step61_OreModulo();
void step62_SecondoAllargamentoTelefoni();
void step64_ConsuntivoStampatoTrasmesso();
void step65_TelResNumProtAtto();
void step66_NotePercMin();
void step69_RideterPubbRicon();
void step71_TelResAllievi();
void step73_DescArticolo();
void step74_ContIndirAgeSL();
void step82_CodiceAzione();
void step84_AllieviRendicontabili();
void step89_CodificheVerbaleSvincoloSaldo();
void step90_OperazioneRiconosciutoAutomatico();
void step93_ScaricoAmmissibili();
void step96_ModuloApprendistato();  // the field only; the correction follows
void step97_CodiceCUP();
void step98_TotaliSpesaRiconosciuti();
void step99_CoeffQuotaPri();
void step100_PercDecurtazioneAllievi();
void step101_TotSpesaPieno();

// Not a numbered step: the foreign states' place code in the tax code
// (StatiEsteri.CodiceConversione, Text(4)), which a database laid out by an
// earlier version of the program lacks, its third column bearing another
// name. It is added in the third place, where the installed table has it and
// the decoding file's third field goes, the columns from the third on moved
// one place on; a table that has it is left as it is. Run before the
// decoding tables are loaded.
void codiceConversioneStatiEsteri();

}  // namespace kl::upgrade::driver
