#pragma once

#include <QString>

class FinestraCaricamento;

// What the pending-download step uses of the start-up beyond the loaders'
// window: the start-up window as the installation or loading window, the
// dossier list, and two checks of the start-up's own.
class AvvioCaricamento {
public:
    virtual ~AvvioCaricamento() = default;
    virtual FinestraCaricamento& finestra() = 0;
    // The start-up window shown with the caption, lblTitolo and Label4
    // "Attendere...", repainted.
    virtual void mostraFinestra(const QString& caption, const QString& titolo) = 0;
    // The dossier list FrmListPrat, shown modally (g_FormChiamante set).
    virtual void mostraListaPratiche() = 0;
    // True when some activity of the dossier has its R/1 transmitted.
    virtual bool r1Trasmesso(const QString& NumPratica) = 0;
    // The start-up's repair of merged courses, after a first load.
    virtual void correggiFalsiAccorpati() = 0;
};

// The start-up step that finds the files a dossier download left in the
// program folder and decides what becomes of them; g_dbKL5500 is open on
// KL5500.mdb and is open again on return.
//
// Empty Operatore (first installation): g_CaricamentoInizialeEseguito is
// set, the window becomes "DICHIARAZIONE DI SPESA - Installazione" /
// "PRIMO CARICAMENTO BASE DATI", the connection prompt ("Scarico Dati",
// OK/Cancel) is asked, then the dossier list is shown, the decoding tables
// left are applied, and the five dossier files (kl_AziendeCorsi.txt
// included) decide: all present, the full load, then the merged-course
// repair and the working context; some present, the incomplete-download
// message and the start goes on with the empty database; none, or a
// Cancel, or a load that failed (the database restored empty), the
// empty-database message and the end of the program.
//
// A first installation killed after its load's commit is carried on to its
// end by the next start (the load's files filed, the merged-course repair,
// the preselection), as its load recorded it was the first; a database that
// holds a dossier and no preselection for any other reason is left as it
// is, for the start's check of the preselection to end the program.
//
// Otherwise, when some of kl_oper.txt, kl_compo.txt, kl_corsi.txt,
// kl_spese.txt are present: not all, the incomplete-download message; all,
// the identity of kl_corsi.txt and the first rule that applies: zero 35.6
// parameters, only those repaired; R/1 transmitted, a notice and only the
// CUP codes; directive 13 of 2007, the full load; consuntivo printed or
// auditor requested, a notice and only the CUP codes; else the full load
// ("DICHIARAZIONE DI SPESA - Caricamento Base Dati").
void VerificaInstallazioneECaricaPratica(AvvioCaricamento& avvio);
