#include "import/Staging.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/MessageLines.h"
#include "import/DeclarationFile.h"
#include "import/FieldValues.h"
#include "import/ImportLog.h"
#include "import/StagedKeys.h"
#include "platform/base/AppError.h"
#include "platform/db/Database.h"
#include "platform/db/DbErrors.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Dialogs.h"

#include <functional>
#include <memory>
#include <vector>

namespace {

const QString kRiga = QStringLiteral("- LA RIGA ");
const QString kLfCr = QStringLiteral("\n\r");

struct Campo {
    int numero;        // field number in the line, from 1
    QStringView tipo;  // type word of VerificaTipoTesto
};

// The fields of a B line and their type words (field 9 has the currency rule
// besides).
constexpr Campo kCampiB[] = {{2, u"integer"}, {3, u"integer"}, {4, u"byte"},   {5, u"integer"}, {6, u"integer"},
                             {7, u"byte"},    {8, u"integer"}, {9, u"double"}, {10, u"testo"},  {11, u"testo"},
                             {12, u"testo"},  {13, u"testo"},  {14, u"testo"}};
// Field 11 (hours) is tested as a whole number of the 16-bit range in which
// the checks read it, so that a value the column cannot take is refused as
// a line rather than stopping the whole staging.
constexpr Campo kCampiC[] = {{2, u"integer"}, {3, u"integer"}, {4, u"byte"}, {5, u"integer"}, {6, u"integer"},
                             {7, u"byte"},    {8, u"byte"},    {9, u"byte"}, {10, u"byte"},   {11, u"integer"}};

QString voceTipoZ(int n) {
    return kRiga + QString::number(n) + QStringLiteral(" CONTIENE UN RECORD DI TIPO 'Z'.") + kACapo +
           QStringLiteral("  I RECORD DI TIPO 'Z' POSSONO TROVARSI SOLO IN INTESTAZIONE E IN CHIUSURA DEL FILE.") +
           kACapo;
}

QString voceTipoA(int n) {
    return kRiga + QString::number(n) + QStringLiteral(" CONTIENE UN RECORD DI TIPO 'A'.") + kACapo +
           QStringLiteral("  IL FILE DI IMPORTAZIONE DEVE CONTENERE SOLO LA RIGA 2 CON TIPO RECORD 'A'.") + kACapo;
}

QString voceValoriErratiC(int n) {
    return kRiga + QString::number(n) + QStringLiteral(" CONTIENE UNO O PIU' CAMPI CON TIPI DI VALORI ERRATI ") +
           kLfCr +
           QStringLiteral(
               "  (UN NUMERICO DECIMALE AL POSTO DI UN INTERO, OPPURE UN TESTO AL POSTO DI UN NUMERICO, "
               "ECC.).") +
           kACapo;
}

QString voceValoriErratiB(int n) {
    return voceValoriErratiC(n) +
           QStringLiteral(
               "  OPPURE, IL CAMPO 'IMPORTO SPESE SOSTENUTE' NON E' FORMATTATO IN MODO CORRETTO RISPETTO "
               "ALLA ") +
           kLfCr +
           QStringLiteral(
               "  VALUTA DI IMPORTAZIONE (SE LIRE: L'IMPORTO DEVE ESSERE INTERO >=0; SE EURO: L'IMPORTO "
               "DEVE ") +
           kLfCr +
           QStringLiteral(
               "  ESSERE >=0 E CON DUE CIFRE DECIMALI OBBLIGATORIE, IL SEPARATORE DECIMALE DEVE ESSERE "
               "'.'") +
           kLfCr;
}

QString voceDuplicata(int n, const QString& campi) {
    return kRiga + QString::number(n) + QStringLiteral(" RISULTA DUPLICATA") + kLfCr + QStringLiteral("  I CAMPI ") +
           campi +
           QStringLiteral(
               " PRESENTANO LO STESSO VALORE DI QUELLI CONTENUTI IN UN'ALTRA RIGA DELLO STESSO TIPO, GIA' "
               "IMPORTATA") +
           kACapo;
}

QString voceTipoSconosciuto(int n, const QString& tipo) {
    return kRiga + QString::number(n) + QStringLiteral(" CONTIENE UN TIPO RECORD NON RICONOSCIUTO ('") + tipo +
           QStringLiteral("').") + kACapo +
           QStringLiteral("  GLI UNICI TIPI RECORD RICONOSCIUTI SONO: Z - A - B - C.") + kACapo;
}

// The staging of one file: the fields of the current line, the database and
// the two cursors on the staging tables.
class Appoggio {
public:
    Appoggio(Importazione& imp, kl::Database& db) : imp_(imp), db_(db) {
        spese_ = db.openRecordset(QStringLiteral("Spese_Sostenute_CARICAEST"), kl::RecordsetType::Dynaset);
        valori_ = db.openRecordset(QStringLiteral("Val_Att_e_Ore_CARICAEST"), kl::RecordsetType::Dynaset);
        if (!colonneDelleChiavi(*spese_, {})) chiaviSpese_.disattiva();
        if (!colonneDelleChiavi(*valori_, {"Cod_Gruppo", "Cod_Spesa"})) chiaviValori_.disattiva();
        colonneSpese_ = Colonne(*spese_, kColonneSpesa);
        colonneValori_ = Colonne(*valori_, kColonneValore);
    }

    // The entry that refuses the line, or an empty text when it was staged.
    QString carica(int n) {
        const QString& tipo = campo(1);
        if (tipo == u"Z") return voceTipoZ(n);
        if (tipo == u"A") return voceTipoA(n);
        if (tipo == u"B") return caricaSpesa(n);
        if (tipo == u"C") return caricaValore(n);
        return voceTipoSconosciuto(n, tipo);
    }

    // After the table refused a text of the line as too long (3163): the
    // staging column the first such text does not fit; empty when none is.
    QString campoTroppoLungo() const {
        static const QList<QPair<const char*, int>> testiB{{"ProgrAttivita", 2},  {"AnnoInizio", 3},
                                                           {"AnnGest", 5},        {"CodComSedeGiust", 10},
                                                           {"CAPSedeGiust", 11},  {"IndirSedeGiust", 12},
                                                           {"PrefSedeGiust", 13}, {"TelSedeGiust", 14}};
        static const QList<QPair<const char*, int>> testiC{{"ProgrAttivita", 2}, {"AnnoInizio", 3}, {"AnnGest", 5}};
        const bool spesa = campo(1) == u"B";
        const kl::Recordset& rs = spesa ? *spese_ : *valori_;
        for (const auto& [nome, numero] : spesa ? testiB : testiC) {
            const int i = rs.fieldIndex(nome);
            if (i >= 0 && rs.fieldType(i) == kl::dbType::Text && rs.fieldSize(i) > 0 &&
                campo(numero).size() > rs.fieldSize(i))
                return QString::fromLatin1(nome);
        }
        return QString();
    }

private:
    const QString& campo(int numero) const { return imp_.CampiRecordImporta[size_t(numero - 1)]; }
    kl::Variant testo(int numero) const { return kl::Variant(campo(numero)); }
    double numeroDi(int numero) const { return NumeroDelFile(campo(numero)).value_or(0); }
    kl::Variant numero(int numero) const { return kl::Variant(numeroDi(numero)); }

    template <size_t N>
    bool valori(const Campo (&campi)[N]) const {
        bool validi = true;
        for (const Campo& c : campi) validi = VerificaTipoTesto(campo(c.numero), c.tipo) && validi;
        return validi;
    }

    // The activity and period key of both tables: fields 2 to 7, the first,
    // second and fourth as written. The values are bound, never spliced.
    kl::Parameters chiave() const {
        return {{QStringLiteral("pProgrAttivita"), testo(2)}, {QStringLiteral("pAnnoInizio"), testo(3)},
                {QStringLiteral("pProgrAccorp"), numero(4)},  {QStringLiteral("pAnnGest"), testo(5)},
                {QStringLiteral("pAnnoSolare"), numero(6)},   {QStringLiteral("pQuadrimestre"), numero(7)}};
    }

    // Whether the staging table's key columns are of the types the staged
    // keys can answer for (ChiaviInAppoggio): text for the parts bound as
    // text, whole numbers for those bound as numbers.
    static bool colonneDelleChiavi(const kl::Recordset& rs, std::initializer_list<const char*> altriNumeri) {
        // A column the table lacks is left to the staging's own error.
        const auto tipo = [&](const char* colonna) {
            const int i = rs.fieldIndex(colonna);
            return i < 0 ? 0 : rs.fieldType(i);
        };
        const auto intero = [&](const char* colonna) {
            const int t = tipo(colonna);
            return t == kl::dbType::Byte || t == kl::dbType::Integer || t == kl::dbType::Long;
        };
        for (const char* colonna : {"ProgrAttivita", "AnnoInizio", "AnnGest"})
            if (tipo(colonna) != kl::dbType::Text) return false;
        for (const char* colonna : {"ProgrAccorp", "AnnoSolare", "Quadrimestre"})
            if (!intero(colonna)) return false;
        for (const char* colonna : altriNumeri)
            if (!intero(colonna)) return false;
        return true;
    }

    // The line's key in the staged keys' form: fields 2 to 7, with the
    // spending item (fields 8 and 9) for a C line.
    std::optional<QString> chiaveScritta(bool conVoce) const {
        if (!conVoce)
            return ChiaviInAppoggio::chiave({campo(2), campo(3), campo(5)}, {numeroDi(4), numeroDi(6), numeroDi(7)});
        return ChiaviInAppoggio::chiave({campo(2), campo(3), campo(5)},
                                        {numeroDi(4), numeroDi(6), numeroDi(7), numeroDi(8), numeroDi(9)});
    }

    // Whether a staged row has the line's key: from the keys staged so far
    // where they tell it, otherwise from the table.
    bool duplicata(const ChiaviInAppoggio& chiavi, const std::optional<QString>& chiave,
                   const std::function<bool()>& tabella) const {
        if (const std::optional<bool> scritta = chiavi.scritta(chiave)) return *scritta;
        return tabella();
    }

    bool esiste(const QString& tabella, const QString& altreCondizioni, kl::Parameters parametri,
                const QString& altriParametri) const {
        const auto rs = db_.openRecordset(
            QStringLiteral("PARAMETERS [pProgrAttivita] Text(255), [pAnnoInizio] Text(255), [pProgrAccorp] Double, "
                           "[pAnnGest] Text(255), [pAnnoSolare] Double, [pQuadrimestre] Double") +
                altriParametri + QStringLiteral("; SELECT Count(*) FROM ") + tabella +
                QStringLiteral(" WHERE ProgrAttivita = [pProgrAttivita] AND AnnoInizio = [pAnnoInizio] AND "
                               "ProgrAccorp = [pProgrAccorp] AND AnnGest = [pAnnGest] AND AnnoSolare = [pAnnoSolare] "
                               "AND Quadrimestre = [pQuadrimestre]") +
                altreCondizioni,
            kl::RecordsetType::Snapshot, 0, parametri);
        return rs->field(0).numberValue() > 0;
    }

    // The columns a staged row is written to, in the order they are set.
    static constexpr const char* kColonneSpesa[] = {"ProgrAttivita",  "AnnoInizio",      "ProgrAccorp",
                                                    "AnnGest",        "AnnoSolare",      "Quadrimestre",
                                                    "Allievi_Maschi", "Allievi_Femmine", "Importo",
                                                    "Euro",           "CodComSedeGiust", "CAPSedeGiust",
                                                    "IndirSedeGiust", "PrefSedeGiust",   "TelSedeGiust"};
    static constexpr const char* kColonneValore[] = {"ProgrAttivita", "AnnoInizio",   "ProgrAccorp", "AnnGest",
                                                     "AnnoSolare",    "Quadrimestre", "Cod_Gruppo",  "Cod_Spesa",
                                                     "Val_Att",       "Ore"};

    // The columns' places in the cursor, found once for every line (-1 for
    // a column the table lacks: writing it raises the cursor's error).
    class Colonne {
    public:
        Colonne() = default;
        template <size_t N>
        Colonne(const kl::Recordset& rs, const char* const (&nomi)[N]) {
            for (const char* nome : nomi) posti_.push_back(rs.fieldIndex(nome));
        }
        // Writes the next column of the list.
        void scrivi(kl::Recordset& rs, qsizetype& prossima, const kl::Variant& valore) const {
            rs.setField(posti_[size_t(prossima++)], valore);
        }

    private:
        std::vector<int> posti_;
    };

    void chiaveInRiga(kl::Recordset& rs, const Colonne& colonne, qsizetype& prossima) const {
        colonne.scrivi(rs, prossima, testo(2));
        colonne.scrivi(rs, prossima, testo(3));
        colonne.scrivi(rs, prossima, numero(4));
        colonne.scrivi(rs, prossima, testo(5));
        colonne.scrivi(rs, prossima, numero(6));
        colonne.scrivi(rs, prossima, numero(7));
    }

    QString caricaSpesa(int n) {
        const bool validi = valori(kCampiB);
        if (!(VerificaImportoValuta(campo(9), imp_.ValutaImport) && validi)) return voceValoriErratiB(n);
        const std::optional<QString> chiaveRiga = chiaveScritta(false);
        if (duplicata(chiaviSpese_, chiaveRiga, [&] {
                return esiste(QStringLiteral("Spese_Sostenute_CARICAEST"), QString(), chiave(), QString());
            }))
            return voceDuplicata(n, QStringLiteral("2, 3, 4, 5, 6, 7"));
        const ImportoImportato importo = ImportoDelFile(campo(9), imp_.ValutaImport);
        spese_->addNew();
        qsizetype prossima = 0;
        chiaveInRiga(*spese_, colonneSpese_, prossima);
        colonneSpese_.scrivi(*spese_, prossima, numero(8));
        colonneSpese_.scrivi(*spese_, prossima, kl::Variant(0.0));
        colonneSpese_.scrivi(*spese_, prossima, kl::Variant(importo.lire));
        colonneSpese_.scrivi(*spese_, prossima, kl::Variant(importo.euro));
        for (int f = 10; f <= 14; ++f) colonneSpese_.scrivi(*spese_, prossima, testo(f));
        salva(*spese_);
        chiaviSpese_.scrivi(chiaveRiga);
        return QString();
    }

    QString caricaValore(int n) {
        if (!valori(kCampiC)) return voceValoriErratiC(n);
        const std::optional<QString> chiaveRiga = chiaveScritta(true);
        if (duplicata(chiaviValori_, chiaveRiga, [&] {
                kl::Parameters parametri = chiave();
                parametri.append({QStringLiteral("pCodGruppo"), numero(8)});
                parametri.append({QStringLiteral("pCodSpesa"), numero(9)});
                return esiste(QStringLiteral("Val_Att_e_Ore_CARICAEST"),
                              QStringLiteral(" AND Cod_Gruppo = [pCodGruppo] AND Cod_Spesa = [pCodSpesa]"), parametri,
                              QStringLiteral(", [pCodGruppo] Double, [pCodSpesa] Double"));
            }))
            return voceDuplicata(n, QStringLiteral("2, 3, 4, 5, 6, 7, 8, 9"));
        valori_->addNew();
        qsizetype prossima = 0;
        chiaveInRiga(*valori_, colonneValori_, prossima);
        for (int f = 8; f <= 11; ++f) colonneValori_.scrivi(*valori_, prossima, numero(f));
        salva(*valori_);
        chiaviValori_.scrivi(chiaveRiga);
        return QString();
    }

    // A row the table refuses is not left half-added in the cursor.
    static void salva(kl::Recordset& rs) {
        try {
            rs.update();
        } catch (...) {
            rs.cancelUpdate();
            throw;
        }
    }

    Importazione& imp_;
    kl::Database& db_;
    std::unique_ptr<kl::Recordset> spese_;
    std::unique_ptr<kl::Recordset> valori_;
    Colonne colonneSpese_;
    Colonne colonneValori_;
    // The keys of the rows staged so far.
    ChiaviInAppoggio chiaviSpese_;
    ChiaviInAppoggio chiaviValori_;
};

// The staging of the lines that `leggiRighe` gives (an unreadable file is
// an error of the step, as any other).
bool caricaRighe(Importazione& imp, const std::function<QStringList()>& leggiRighe, const QString& percorsoFile,
                 const QString& fileLog) {
    std::unique_ptr<kl::Transaction> transazione;
    // The rows staged so far are kept however the step ends (the checks or
    // the restore of the database copy decide what becomes of them); one
    // transaction only spares a write to the disk per line.
    const auto conserva = [&] {
        if (transazione && transazione->active()) transazione->commit();
    };
    try {
        const QStringList righe = leggiRighe();
        kl::Database& db = databaseAperto(g_dbKL5500);
        db.execute(QStringLiteral("DELETE FROM Spese_Sostenute_CARICAEST"), kl::FailOnError);
        db.execute(QStringLiteral("DELETE FROM Val_Att_e_Ore_CARICAEST"), kl::FailOnError);
        transazione = std::make_unique<kl::Transaction>(db);
        Appoggio appoggio(imp, db);
        int rifiutate = 0;
        for (qsizetype i = 0; i < righe.size(); ++i) {
            const int n = int(i + 1);
            if (n <= 2 || n >= imp.NumeroRigheFile) continue;
            ScomponiRecordImporta(imp, righe.at(i));
            QString voce;
            try {
                voce = appoggio.carica(n);
            } catch (const kl::AppError& e) {
                if (e.number() != kl::dberr::FieldTooSmall) throw;
                const QString campo = appoggio.campoTroppoLungo();
                throw ErroreConPosizione(e, QStringLiteral("riga %1 del file").arg(n) +
                                                (campo.isEmpty() ? QString() : QStringLiteral(", campo ") + campo));
            }
            if (voce.isEmpty()) continue;
            ScriviNelLogImportazione(fileLog, percorsoFile, voce);
            if (++rifiutate == 1) {
                const kl::Answer risposta =
                    kl::MsgBox(QStringLiteral(
                                   "Si è verificato un errore in fase di importazione dei dati. Continuare comunque "
                                   "l'operazione? (cliccando su NO, l'importazione verrà bloccata)"),
                               kl::vbYesNo, QStringLiteral("Verifica dati di importazione"));
                if (risposta == kl::Answer::No) {
                    conserva();
                    return false;
                }
                rifiutate = 2;
            }
        }
        conserva();
        return true;
    } catch (const kl::AppError& e) {
        try {
            conserva();
        } catch (const kl::AppError&) {
            // The rows of this step are lost with the transaction; the log
            // and the message below still tell the failure.
        }
        kl::MsgBox(VoceErroreImportazione(QStringLiteral("Carica_Dati_In_Appoggio"), e), kl::vbCritical,
                   QStringLiteral("DICHIARAZIONE DI SPESA"));
        try {
            ScriviNelLogImportazione(fileLog, percorsoFile,
                                     VoceErroreImportazione(QStringLiteral("Carica_Dati_In_Appoggio"), e));
        } catch (const kl::AppError&) {
            // A log that cannot be written loses the entry; the message above
            // has told the failure.
        }
        return false;
    }
}

}  // namespace

bool Carica_Dati_In_Appoggio(Importazione& imp, const QString& percorsoFile, const QString& fileLog) {
    return caricaRighe(
        imp, [&] { return RigheFileImporta(percorsoFile); }, percorsoFile, fileLog);
}

bool Carica_Dati_In_Appoggio(Importazione& imp, const QStringList& righe, const QString& percorsoFile,
                             const QString& fileLog) {
    return caricaRighe(
        imp, [&] { return righe; }, percorsoFile, fileLog);
}
