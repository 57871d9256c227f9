#pragma once

#include "platform/base/Variant.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>

// The report fields of the release-of-balance report ("Verbale di Svincolo
// Saldo") that the auditor keeps in the dossier's Rendiconti row (working
// context: GrupOpe, Operatore, AnnGest, NumPratica), and the lists the
// report-data window shows. Database errors reach the caller unless said
// otherwise.

// The stored report fields, as read.
struct DatiVerbaleRendiconto {
    kl::Variant NumVerbale;
    kl::Variant DataVerbale;
    kl::Variant NoteVerbale;
    kl::Variant Esito;
};

// The report fields as the window's boxes hold them: the number, the date
// in its day, month and year boxes, the note and the outcome ("", "P", "N").
struct CampiVerbale {
    QString numero;
    QString giorno;
    QString mese;
    QString anno;
    QString note;
    QString esito;
};

// The dossier's row; 3021 when it has none.
DatiVerbaleRendiconto LeggiDatiVerbale();

// The boxes filled from the row (CaricaDati): Null gives empty boxes, the
// date "ddmmyyyy" gives two, two and four characters.
CampiVerbale CampiDaDatiVerbale(const DatiVerbaleRendiconto& dati);

// The boxes hold what the row holds: number, date as typed without
// separators against "ddmmyyyy", note and outcome, Null read as empty.
bool DatiInvariati(const DatiVerbaleRendiconto& dati, const CampiVerbale& campi);

// A day or month box of one character gets a "0" in front; any other text
// is given back as it is.
QString AggiungiZero(const QString& testo);

// The report date of the boxes: a date only when day and month are those
// typed (a month above 12 is never read as the day); nullopt otherwise.
std::optional<QDate> DataVerbaleDaCampi(const CampiVerbale& campi);

// Where VerifRec sends the focus when it refuses.
enum class CampoVerbale { Nessuno, Giorno, Note, Esito };

struct VerificaVerbale {
    bool valido = false;
    CampoVerbale campo = CampoVerbale::Nessuno;
};

// The checks before the report fields are saved, each message titled
// "Verifica dati": a valid date ("Data verbale non valida o mancante"), not
// after the central date when one was downloaded (`dataSistemaCentrale`
// valid), a note, an outcome (critical, refusing); then, informing only,
// a number not yet requested and, for a directive with the trainee
// deduction, deduction amounts not up to date (DecurtazioniAttivitaAggiornate,
// which leaves the current activity changed). An unexpected error shows
// "Errore in Form.DatiVerbale::VerifRec :<number> - <description>"
// (critical, "ERRORE") and refuses, after the bounded retry of the "DEBUG"
// command line.
VerificaVerbale VerifRec(const CampiVerbale& campi, const QDate& dataSistemaCentrale);

// Stores the four report fields in one transaction: NumVerbale the number
// when it is numeric, Null otherwise; DataVerbale the date of the boxes;
// the note and the outcome as typed. On an error the row stays as it was
// and the error reaches the caller.
void SalvaDatiVerbale(const CampiVerbale& campi);

// Deletes, fail on error, the dossier's characteristics whose topic,
// directive, year and characteristic have no deduction row of the
// dossier's province.
void PulisciCaratteristiche();

// The instalment grid's query: the dossier's Pratica_Rata rows in the
// grid's column order, by kind, number and mandate date.
QString SorgenteRate();

// The grid's query of the activity's validated characteristics (with a
// deduction row of the dossier's province, or none), twelve columns.
QString SorgenteCaratteristiche(qint32 IdAttivita);

// One entry of the activity list.
struct VoceAttivitaVerbale {
    QString testo;  // "ProgrAttivita - AnnoInizio - ProgrAccorp - TipoAttivita - DenCorso"
    qint32 idAttivita = 0;
};

// The dossier's reported activities of the directive's reported types
// (ElencoAttivitaPerTipo), by ProgrAttivita, AnnoInizio, ProgrAccorp.
QList<VoceAttivitaVerbale> AttivitaVerbale();

// Stores a certified answer ("S", "N" or empty) of a characteristic of the
// activity (the working context's year), in one transaction.
void MemorizzaRispostaCertificata(qint32 IdAttivita, int CodArgomento, int CodCaratteristica,
                                  const QString& risposta);
