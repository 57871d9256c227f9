#pragma once

#include "import/StagedRows.h"
#include "platform/base/Variant.h"

#include <QHash>
#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <utility>

// While one lives, the lookups of the tables the checks never write (the
// municipalities, the cost centres, the activities' approved items) keep what they read, so
// that a check call reads each once rather than once per staged row. What
// is missing is asked again each time, so that its error stays the same.
// The checks of one import hold it; one made meanwhile stands in for it
// until it ends.
class LettureRicordate {
public:
    LettureRicordate();
    ~LettureRicordate();
    LettureRicordate(const LettureRicordate&) = delete;
    LettureRicordate& operator=(const LettureRicordate&) = delete;

    // The one living, or none.
    static LettureRicordate* attive();

    QHash<int, bool> centriDiCosto;
    // Whether Comuni holds each code asked (as written).
    QHash<QString, bool> comuni;
    // The approved items that count of an activity (merged or not).
    QHash<std::pair<qint32, bool>, QList<std::pair<kl::Variant, kl::Variant>>> centriApprovati;
    // The approved Allievi_Valore of an activity's item, where there is one.
    QHash<std::pair<qint32, int>, kl::Variant> valoriApprovati;
    // The activities' final report flags (RendicontoTrasmesso), directives
    // and dossiers, the directives' structures and whether a dossier handles
    // its client companies: only those found (the checks write none of
    // the columns they are read from).
    QHash<qint32, bool> rendicontati;
    QHash<qint32, qint16> direttive;
    QHash<qint32, QString> pratiche;
    QHash<std::pair<int, QString>, QString> struttureDirettive;
    QHash<std::pair<std::pair<int, int>, QString>, bool> committentiGestiti;

    // The staged rows' figures the checks never write (the expected values,
    // the attending trainees, the items staged in each period), read at the
    // first ask; its fields are CheckLookups.cpp's own.
    struct InAppoggio;
    const InAppoggio& inAppoggio();
    // The staged activity values (ValoriInAppoggio) as that first ask read
    // them, every column as it was then, handed over to the one pass that
    // takes them: none before that ask, nor once taken.
    std::optional<QList<RigaInAppoggio>> prendiValoriLetti();
    // The staged expense rows as the checks read them (SpeseInAppoggio, every
    // row once), before that first ask: it takes the attending trainees of
    // each period from them rather than reading them again (the checks
    // write no column of theirs but the code and the amounts).
    void speseLette(const QList<RigaInAppoggio>& spese);

private:
    LettureRicordate* precedenti_;
    std::shared_ptr<InAppoggio> inAppoggio_;
    std::optional<QList<RigaInAppoggio>> speseLette_;
    bool valoriPresi_ = false;
};

// The questions the checks of staged rows ask KL5500.mdb (g_dbKL5500) about
// one activity, period or spending item. Each runs its own read-only queries
// with every value bound, never spliced into the statement, or, while a
// LettureRicordate lives, answers from what it kept where that gives the
// same answer. None traps an error: a database error, a Null read as a
// number, text or Boolean (94) and an overflow (6) reach the caller's
// handler.

// Is there a Comuni row with the code.
bool EsisteComune(const QString& CodComune);
// Is there a Centri_di_Costo_Spese row for the item (its codes only).
bool EsisteCentroDiCosto(quint8 Cod_Gruppo, quint8 Cod_Spesa);

// The approved items of an activity that count (Qry_Corsi_Spese_Approvate):
// for a course merged into another principal course (TipoAttivita "C" and
// IdCorsoPrincipale another activity) those whose Concorre_Calcolo is "S";
// for every other activity those whose flag is not "N" (Null counts).

// Is the item among the activity's approved items that count.
bool VerificaCentroDiCostoApprovato(qint32 IdAttivita, const QString& TipoAttivita, qint32 IdCorsoPrincipale,
                                    quint8 Cod_Gruppo, quint8 Cod_Spesa);
// Has every approved item that counts a staged activity value in the period
// (Qry_Val_Att_e_Ore_CARICAEST); True when there is no such item.
bool VerificaCentriApprovatiPresenti(qint32 IdAttivita, const QString& TipoAttivita, qint32 IdCorsoPrincipale,
                                     qint16 AnnoSolare, quint8 Quadrimestre);

// Is there a staged expense row of the activity and period.
bool EsisteSpesaInAppoggio(qint32 IdAttivita, qint16 AnnoSolare, quint8 Quadrimestre);
// The CodiceErrore of the first staged expense row of the activity and
// period; 19 when it is Null (not checked yet). 3021 without such a row.
qint16 LeggiCodiceErroreSpesa(qint32 IdAttivita, qint16 AnnoSolare, quint8 Quadrimestre);
// Is the expected value not greater than the item's approved Allievi_Valore
// (first Corsi_Spese_Approvate row; a Null approved value lets any pass).
// 3021 when the activity has no such item.
bool VerificaValoreAttesoApprovato(qint16 valoreAtteso, qint32 IdAttivita, quint8 Cod_Gruppo, quint8 Cod_Spesa);
// The Ore of the first staged activity value of the item in the period.
// 3021 without such a row.
qint16 LeggiOreInAppoggio(qint32 IdAttivita, qint16 AnnoSolare, quint8 Quadrimestre, quint8 Cod_Gruppo,
                          quint8 Cod_Spesa);
// Do the staged expected values of the group's items whose
// Concorre_Valore_Atteso is "S" add up (as a 16-bit total) to more than the
// Allievi_Maschi of the first staged expense row of the activity and period
// (3021 without it; a Null count is never exceeded).
bool VerificaSommaValoriAttesi(qint32 IdAttivita, qint16 AnnoSolare, quint8 Quadrimestre, quint8 Cod_Gruppo);
// Does the staged expected value of the item, when its
// Concorre_Valore_Atteso is "N" (0 otherwise or when not staged), exceed the
// same Allievi_Maschi.
bool VerificaValoreAttesoSingolo(qint32 IdAttivita, qint16 AnnoSolare, quint8 Quadrimestre, quint8 Cod_Gruppo,
                                 quint8 Cod_Spesa);
// The approved hours (Ore_Spesa) of the activity's items whose
// Concorre_Totale_Ore is "S"; 0 without any.
qint32 CalcolaOreApprovate(qint32 IdAttivita);

// The dossier of the activity (RicavaNumPraticaDaAttivita) and whether it
// handles its client companies (PraticaGestisceCommittenti), as those give
// them: while a LettureRicordate lives, a dossier found and an answer given
// from the directive table are kept, so that what is missing is asked (and
// told) again each time.
QString RicavaNumPraticaDaAttivitaRicordata(qint32 IdAttivita);
bool PraticaGestisceCommittentiRicordata(quint8 CodDiret, int AnnGest, const QString& NumPratica);

// Has the activity's final report been transmitted (Corsi.RendicontoTrasmesso).
// An activity that is not in Corsi shows "ATTENZIONE: corso non trovato."
// (critical, title "Funzione: RendicontatoSi, durante Importa Dati Esterni
// record B") and raises AppError 3021 with that text, so that the checks'
// handler stops the import and offers the restore of the database copy.
bool RendicontatoSi(qint32 IdAttivita);
// The activity's directive (Corsi.CodDiret). An activity that is not in
// Corsi shows "Errore: corso non trovato nella tabella dei corsi. ..."
// (critical, title "Importa.Ricava_Direttiva") and gives 0.
qint16 Ricava_Direttiva(qint32 IdAttivita);
// The structure of the directive of that code and management year
// (Direttiva.StrutturaProgetto). A directive that is not there shows
// "ANOMALIA: direttiva non trovata, ..." (critical, title "Importazione Dati
// di Spesa") and gives "N".
QString RicavaStrutturaDir(quint8 CodDiret, const QString& AnnGest);
