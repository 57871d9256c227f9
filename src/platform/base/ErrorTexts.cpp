#include "platform/base/ErrorTexts.h"

#include <algorithm>
#include <iterator>

namespace kl {

namespace {

struct ErrorText {
    int number;
    const char* text;  // UTF-8
};

// Sorted by number. The keys 30751 and 30752 are the SQL translator's two
// variants of 3075 (a string, a date), which the engine reports under 3075.
constexpr ErrorText kTexts[] = {
    // The runtime's trappable errors.
    {3, "Return senza GoSub"},
    {5, "Chiamata di routine o argomento non validi"},
    {6, "Overflow"},
    {7, "Memoria esaurita"},
    {9, "Indice non compreso nell'intervallo"},
    {10, "Matrice fissa o temporaneamente bloccata"},
    {11, "Divisione per zero"},
    {13, "Tipo non corrispondente"},
    {14, "Spazio stringa esaurito"},
    {16, "Espressione troppo complessa"},
    {17, "Impossibile eseguire l'operazione richiesta"},
    {18, "Si è verificata un'interruzione da parte dell'utente"},
    {20, "Resume senza errore"},
    {28, "Spazio dello stack esaurito"},
    {35, "Sub o Function non definita"},
    {51, "Errore interno"},
    {52, "Nome o numero di file non valido"},
    {53, "Impossibile trovare il file"},
    {54, "Modalità file non valida"},
    {55, "File già aperto"},
    {57, "Errore di I/O della periferica"},
    {58, "File già esistente"},
    {61, "Disco pieno"},
    {62, "Input oltre la fine del file"},
    {67, "Troppi file"},
    {68, "Periferica non disponibile"},
    {70, "Permesso negato"},
    {71, "Disco non pronto"},
    {75, "Errore di accesso al percorso/file"},
    {76, "Impossibile trovare il percorso"},
    {91, "Variabile oggetto o variabile del blocco With non impostata"},
    {92, "Ciclo For non inizializzato"},
    {94, "Uso non valido di Null"},
    {380, "Valore della proprietà non valido"},
    {424, "Necessario oggetto"},
    {429, "Il componente ActiveX non può creare l'oggetto"},
    {438, "Proprietà o metodo non supportati dall'oggetto"},
    {440, "Errore di automazione"},
    {481, "Immagine non valida"},
    {482, "Errore della stampante"},
    // The database engine's errors.
    {3000, "Il motore di database non ha potuto completare l'operazione. %1"},
    {3001, "Argomento non valido."},
    {3010, "La tabella '%1' esiste già."},
    {3011,
     "Il motore di database non è in grado di trovare l'oggetto '%1'. Verificare che l'oggetto esista e che il "
     "nome e il percorso siano stati digitati correttamente."},
    {3012, "L'oggetto '%1' esiste già."},
    {3019, "Operazione non valida senza un indice corrente."},
    {3020, "Update o CancelUpdate senza AddNew o Edit."},
    {3021, "Nessun record corrente."},
    {3022,
     "Le modifiche richieste alla tabella non sono state apportate perché creerebbero valori duplicati "
     "nell'indice, nella chiave primaria o nella relazione."},
    {3024, "Impossibile trovare il file '%1'."},
    {3026, "Spazio su disco insufficiente."},
    {3027, "Impossibile aggiornare. Il database o l'oggetto è di sola lettura."},
    {3031, "Password non valida."},
    {3034, "Si è tentato di eseguire il commit o il rollback di una transazione senza averla prima iniziata."},
    {3035, "Risorse di sistema esaurite."},
    {3043, "Errore del disco o della rete."},
    {3044, "Percorso '%1' non valido."},
    {3045, "Impossibile utilizzare '%1'. Il file è già in uso."},
    {3047, "Record troppo grande."},
    {3049,
     "Impossibile aprire il database '%1'. Potrebbe non trattarsi di un database riconosciuto "
     "dall'applicazione oppure il file potrebbe essere danneggiato."},
    {3051,
     "Il motore di database non è in grado di aprire il file '%1' o di scrivere in esso. Il file è già aperto "
     "in modo esclusivo da un altro utente oppure è necessaria l'autorizzazione per visualizzarne e "
     "scriverne i dati."},
    {3058, "L'indice o la chiave primaria non può contenere un valore Null."},
    {3059, "Operazione annullata dall'utente."},
    {3061, "Parametri insufficienti. Previsto %1."},
    {3065, "Impossibile eseguire una query di selezione."},
    {3075, "Errore di sintassi (operatore mancante) nell'espressione della query '%1'."},
    {3078,
     "Il motore di database non trova la tabella di input o la query '%1'. Verificare che esista e che il "
     "nome sia stato digitato correttamente."},
    {3079,
     "Il campo specificato '%1' potrebbe fare riferimento a più tabelle elencate nella clausola FROM "
     "dell'istruzione SQL."},
    {3085, "Funzione '%1' non definita nell'espressione."},
    {3125, "'%1' non è un nome valido."},
    {3127,
     "L'istruzione INSERT INTO contiene il seguente nome di campo sconosciuto: '%1'. Verificare di avere "
     "digitato correttamente il nome e ripetere l'operazione."},
    {3128, "Specificare la tabella contenente i record da eliminare."},
    {3129, "Istruzione SQL non valida. Prevista 'DELETE', 'INSERT', 'PROCEDURE', 'SELECT' o 'UPDATE'."},
    {3131, "Errore di sintassi nella clausola FROM."},
    {3134, "Errore di sintassi nell'istruzione INSERT INTO."},
    {3135, "Errore di sintassi nell'operazione JOIN."},
    {3138, "Errore di sintassi nella clausola ORDER BY."},
    {3141,
     "L'istruzione SELECT include una parola riservata o un nome di argomento errato o mancante, oppure la "
     "punteggiatura non è corretta."},
    {3142, "Sono stati trovati caratteri dopo la fine dell'istruzione SQL."},
    {3144, "Errore di sintassi nell'istruzione UPDATE."},
    {3163,
     "Il campo è troppo piccolo per accettare la quantità di dati che si è tentato di aggiungere. Provare a "
     "inserire o incollare una quantità inferiore di dati."},
    {3164, "Impossibile aggiornare il campo."},
    {3167, "Il record è stato eliminato."},
    {3191, "Impossibile definire il campo '%1' più di una volta."},
    {3204, "Il database esiste già."},
    {3219, "Operazione non valida."},
    {3259, "Tipo di dati del campo non valido."},
    {3264, "Nessun campo definito. Impossibile aggiungere l'oggetto TableDef o Index."},
    {3265, "Elemento non trovato nell'insieme."},
    {3270, "Proprietà non trovata."},
    {3280, "Impossibile eliminare un campo che fa parte di un indice o che è necessario al sistema."},
    {3283, "La chiave primaria esiste già."},
    {3289, "Errore di sintassi nella clausola CONSTRAINT."},
    {3290, "Errore di sintassi nell'istruzione CREATE TABLE."},
    {3291, "Errore di sintassi nell'istruzione CREATE INDEX."},
    {3292, "Errore di sintassi nella definizione del campo."},
    {3293, "Errore di sintassi nell'istruzione ALTER TABLE."},
    {3295, "Errore di sintassi nell'istruzione DROP TABLE o DROP INDEX."},
    {3303, "Impossibile eliminare o modificare '%1'. L'oggetto fa parte di una o più relazioni."},
    {3307, "Il numero di colonne delle due tabelle o query selezionate in una query di unione non corrisponde."},
    {3314,
     "Il campo '%1' non può contenere un valore Null perché la proprietà Required di questo campo è impostata "
     "su True. Immettere un valore nel campo."},
    {3315, "Il campo '%1' non può essere una stringa di lunghezza zero."},
    {3323, "Errore di sintassi nella clausola PARAMETERS."},
    {3343, "Formato di database '%1' non riconosciuto."},
    {3346, "Il numero dei valori della query e dei campi di destinazione non corrisponde."},
    {3356,
     "Si è tentato di aprire un database già aperto in modo esclusivo da un altro utente o programma ('%1'). "
     "Riprovare quando il database sarà disponibile."},
    {3360, "Query troppo complessa."},
    {3367, "Impossibile aggiungere. Nell'insieme esiste già un oggetto con lo stesso nome."},
    {3375, "La tabella contiene già un indice denominato '%1'."},
    {3376, "La tabella '%1' non esiste."},
    {3420, "Oggetto non valido o non più impostato."},
    {3421, "Errore di conversione del tipo di dati."},
    {3464, "Tipo di dati non corrispondente nell'espressione criteri."},
    {3800, "'%1' non è un indice di questa tabella."},
    // The report engine's errors: the print procedures' boxes follow each
    // with ": " and what failed.
    {20507, "File del report non trovato"},
    {20515, "Errore nella formula di selezione"},
    {20525, "Impossibile caricare il report"},
    {20532, "File di dati del report non aperto"},
    {20536, "Campo non trovato"},
    {20553, "Campo parametro non valido"},
    {30751, "Errore di sintassi nella stringa nell'espressione della query '%1'."},
    {30752, "Errore di sintassi nella data nell'espressione della query '%1'."},
};

static_assert(std::is_sorted(std::begin(kTexts), std::end(kTexts),
                             [](const ErrorText& a, const ErrorText& b) { return a.number < b.number; }));

// The provider's "row cannot be located for updating" (0x80040E38), a
// negative number, outside the sorted table.
constexpr int kRowChangedSinceRead = static_cast<int>(0x80040E38);

}  // namespace

QString errorTextPattern(int number) {
    if (number == kRowChangedSinceRead)
        return QStringLiteral(
            "Impossibile individuare la riga per l'aggiornamento. Alcuni valori potrebbero essere stati modificati "
            "dall'ultima lettura.");
    const auto* it = std::lower_bound(std::begin(kTexts), std::end(kTexts), number,
                                      [](const ErrorText& e, int n) { return e.number < n; });
    if (it == std::end(kTexts) || it->number != number) return {};
    return QString::fromUtf8(it->text);
}

}  // namespace kl
