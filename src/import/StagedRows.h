#pragma once

#include "platform/base/Variant.h"
#include "platform/db/Database.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// The staged rows of an import as the checks and the transfer read them:
// through Qry_Spese_Sostenute_CARICAEST and Qry_Val_Att_e_Ore_CARICAEST, each
// row with its activity of Corsi (Null columns when the file names an
// activity the database does not hold).

// One staged row as read, its columns by name (letter case ignored).
class RigaInAppoggio {
public:
    // The value as the row holds it (a Null for a column the row has not):
    // valid until the row changes.
    const kl::Variant& operator[](QStringView colonna) const;
    // The column as text: empty for Null.
    QString testo(QStringView colonna) const;
    // Gives the column the value a check wrote to it, as a reading after
    // the write would give it; nothing for a column the row does not have.
    void imposta(QStringView colonna, const kl::Variant& valore);
    // The row's activity, period and directive.
    qint32 IdAttivita() const;
    qint16 AnnoSolare() const;
    quint8 Quadrimestre() const;
    // A course merged into another principal course: TipoAttivita "C" and an
    // IdCorsoPrincipale other than its own.
    bool accorpato() const;

    // Every row of a query on KL5500.mdb; room is kept in each row for
    // `colonneInPiu` columns added later (aggiungiColonne).
    static QList<RigaInAppoggio> leggi(const QString& sql, qsizetype colonneInPiu = 0);
    // Adds to each row the columns `nomi` (those of a name the rows have
    // not, after theirs) with the values `valori` gives it, one per name,
    // as a query naming them after the rows' own columns would give them.
    static void aggiungiColonne(QList<RigaInAppoggio>& righe, const QStringList& nomi,
                                const std::vector<QList<kl::Variant>>& valori);

private:
    // The column's place in the row, -1 when it has none.
    qsizetype posizione(QStringView colonna) const;
    static qsizetype cerca(const QStringList& nomi, QStringView colonna);

    // The columns' names in the query's order, one list for every row of a
    // reading, with the place each name asked was last found at, by where
    // the name asked is held (the checks ask the same names, written once,
    // of every row): a place is taken only when its column has the name.
    struct Colonne {
        QStringList nomi;
        mutable std::array<std::pair<const QChar*, qsizetype>, 64> trovate{};
        // The places of IdAttivita, AnnoSolare and Quadrimestre, which every
        // check and write asks of every row (-1 for a column the rows have
        // not).
        std::array<qsizetype, 3> periodo{-1, -1, -1};
    };
    // The columns of that name list, the period's places found.
    static std::shared_ptr<const Colonne> colonneDi(QStringList nomi);
    const kl::Variant& valoreIn(qsizetype posizione) const { return posizione < 0 ? nullo() : valori_[posizione]; }
    static const kl::Variant& nullo();
    std::shared_ptr<const Colonne> colonne_;
    QList<kl::Variant> valori_;
};

// The staged expense rows in the order the checks and the transfer read
// them: the rows whose TipoAttivita is not "I" (a row without an activity
// included) by TipoAttivita descending, then ProgrAccorp, so that projects
// come before courses and every principal course before the courses merged
// into it; then the handicap interventions, after the courses they are
// integrated in.
QList<RigaInAppoggio> SpeseInAppoggio();
// The staged activity values, in the stored query's order.
QList<RigaInAppoggio> ValoriInAppoggio();

// The condition on the six key columns of a staged row (the activity as the
// file names it and the period), its values bound: a statement made of
// kParametriChiave, "; ", then the statement with CondizioneChiave() as its
// condition, run with ValoriChiave(riga). The key's texts are bound as
// texts and its numbers as numbers, as the row holds them. One text for
// every row, so that the data layer prepares it once.
inline const QString kParametriChiave = QStringLiteral(
    "PARAMETERS [pProgrAttivita] Text(255), [pAnnoInizio] Text(255), [pProgrAccorp] Double, [pAnnGest] Text(255), "
    "[pAnnoSolare] Double, [pQuadrimestre] Double");
QString CondizioneChiave();
kl::Parameters ValoriChiave(const RigaInAppoggio& riga);
// The same with the spending item, for an activity value: its parameters
// follow kParametriChiave.
inline const QString kParametriVoce = QStringLiteral(", [pCodGruppo] Double, [pCodSpesa] Double");
QString CondizioneChiaveValore();
kl::Parameters ValoriChiaveValore(const RigaInAppoggio& riga);
// The row's activity and period as CondizioneChiave() compares them (its
// texts letter case aside, its numbers as numbers): two rows of one key
// give the same text.
QString ChiaveDelPeriodo(const RigaInAppoggio& riga);
// The same of the row's activity as the file names it (the first four key
// columns): ChiaveDelPeriodo without its last kCaratteriDelPeriodo
// characters.
QString ChiaveDellAttivita(const RigaInAppoggio& riga);
inline constexpr qsizetype kCaratteriDelPeriodo = 8;
// " SET CodiceErrore = " and the code, written as a literal for the same
// reason: the statements that write it bind the key.
QString ImpostaCodice(qint16 codice);
// The condition on an activity's period in the declaration tables, its
// values bound: a statement made of kParametriPeriodo, "; ", then the
// statement with CondizionePeriodo() as its condition, run with
// ValoriPeriodo(riga).
// One text for every row, so that it is prepared once.
inline const QString kParametriPeriodo =
    QStringLiteral("PARAMETERS [pIdAttivita] Long, [pAnnoSolare] Short, [pQuadrimestre] Byte");
QString CondizionePeriodo();
kl::Parameters ValoriPeriodo(const RigaInAppoggio& riga);

// Gives the staged expense row the code and, when the receipts database
// replaced them, the amounts in euro and lire (one statement). The staged
// activity values of its activity and period take the code in their own
// pass (ValoriDopoLeSpese), which writes every value it reads.
void RegistraCodiceSpesa(const RigaInAppoggio& riga, qint16 codice, std::optional<double> euro = std::nullopt);
// The same to every staged expense row of the row's activity as the file
// names it (its first four key columns) whose code is still Null, in one
// statement; the number of rows written.
int RegistraCodiceSpeseNonControllate(const RigaInAppoggio& riga, qint16 codice,
                                      std::optional<double> euro = std::nullopt);

// The staged activity values as a reading after the expense rows' pass
// gives them: `letti` (the staged values as read, or read now without),
// each value of a period with a checked expense row (`spese`, as that pass
// left them) with that row's code.
QList<RigaInAppoggio> ValoriDopoLeSpese(std::optional<QList<RigaInAppoggio>> letti, const QList<RigaInAppoggio>& spese);

// The row text of a log entry: the columns' values in their ordinary text
// form, each enclosed in "#" and separated by "," (Null gives an empty
// field).
QString TestoRigaInAppoggio(const RigaInAppoggio& riga, const QStringList& colonne);
