#include "maintenance/DownloadedListReload.h"

#include "core/LineViews.h"
#include "core/MessageLines.h"
#include "core/ProgramFolder.h"
#include "core/RecordLines.h"
#include "core/SqlLiterals.h"
#include "core/Globals.h"
#include "maintenance/DownloadedFileCleanup.h"
#include "platform/base/AppError.h"
#include "platform/base/Clock.h"
#include "platform/base/ProgramPath.h"
#include "platform/base/TextFile.h"
#include "platform/base/VbConvert.h"
#include "platform/base/VbFormat.h"
#include "platform/db/Database.h"
#include "platform/db/DbErrors.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/db/ValueRules.h"
#include "platform/ui/DebugRetry.h"
#include "platform/ui/Dialogs.h"

#include <QDir>
#include <QHash>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <vector>

namespace ricarica_scarico {

namespace {

void copiaDiControllo(const Catena& catena) {
    const QString origine = kl::programpath::inFolder(kl::programFolder(), catena.nomeFile);
    const QString copia = kl::programpath::inFolder(kl::programFolder(), catena.copiaControllo);
    QDir().mkpath(QFileInfo(copia).absolutePath());
    // Written under a temporary name and renamed into place.
    kl::textfile::copyAll(origine, copia);
}

// A row's match key: the numbers of its number columns and the texts of its
// text columns under the database's own key for equal texts ("ß" is not
// "SS"), each in the columns' order; none when a column is Null (or a
// number column holds a text), which matches nothing.
struct ChiaveRiga {
    ChiaveNumerica numeri;
    QStringList testi;
    bool operator==(const ChiaveRiga&) const = default;
};
size_t hashChiaveRiga(const ChiaveRiga& chiave) {
    size_t h = HashChiave()(chiave.numeri);
    for (const QString& testo : chiave.testi) h = h * 1000003u ^ qHash(testo);
    return h;
}

// The work rows' keys, each once: the keys in one array, their places in
// another probed in place from the key's hash (kept beside it), so that a
// key costs no allocation of its own in the set.
class ChiaviPreviste {
public:
    // Room for this many keys, in the array and among the places (the set
    // grows past them).
    void riserva(size_t quante) {
        chiavi_.reserve(quante);
        size_t posti = 16;
        while (posti < (quante + 1) * 2) posti *= 2;
        if (posti_.empty()) raddoppiaPosti(posti_, posti);
    }
    void aggiungi(ChiaveRiga&& chiave) {
        // At most half full: a probe ends after a few places.
        if ((chiavi_.size() + 1) * 2 > posti_.size()) raddoppiaPosti(posti_, 16);
        const size_t hash = hashChiaveRiga(chiave);
        Posto& p = posti_[posto(chiave, hash)];
        if (p.pieno) return;
        chiavi_.push_back(std::move(chiave));
        p = {hash, chiavi_.size() - 1, true};
    }
    bool contiene(const ChiaveRiga& chiave) const {
        return !posti_.empty() && posti_[posto(chiave, hashChiaveRiga(chiave))].pieno;
    }

private:
    struct Posto {
        size_t hash = 0;
        size_t indice = 0;  // the key's position in chiavi_
        bool pieno = false;
    };
    // The place of the key, or the empty place where it would go.
    size_t posto(const ChiaveRiga& chiave, size_t hash) const {
        const size_t maschera = posti_.size() - 1;
        for (size_t i = hash & maschera;; i = (i + 1) & maschera) {
            const Posto& p = posti_[i];
            if (!p.pieno || (p.hash == hash && chiavi_[p.indice] == chiave)) return i;
        }
    }

    std::vector<Posto> posti_;
    std::vector<ChiaveRiga> chiavi_;
};

// Which match columns are texts, found once for all the rows.
std::vector<char> colonneDiTesto(const Catena& catena) {
    std::vector<char> testo;
    for (const QString& colonna : catena.colonneConfronto) testo.push_back(catena.colonneTesto.contains(colonna));
    return testo;
}

// The work table's rows are read by the select of the match columns alone,
// column k at position k.
std::optional<ChiaveRiga> chiaveDiLavoro(const std::vector<char>& testo, kl::Recordset& rs) {
    ChiaveRiga chiave;
    for (int k = 0; k < int(testo.size()); ++k) {
        const kl::Variant v = rs.field(k);
        if (v.isNull()) return std::nullopt;
        if (testo[size_t(k)])
            chiave.testi.push_back(kl::db::textKey(kl::CStr(v)));
        else if (v.isString())
            return std::nullopt;
        else
            chiave.numeri.push_back(senzaSegnoDelloZero(v.numberValue()));
    }
    return chiave;
}

// Calls `voce` on every current row of the dossier, in reading order, that
// no work row matches, with the row's match condition. The work table is
// read once, when the first current row is compared. Errors reach the
// caller.
void perOgniNonPiuPrevisto(const Catena& catena, const QString& numPratica,
                           const std::function<void(kl::Recordset&, const QString&)>& voce) {
    kl::Database& db = catena.database();
    auto correnti = db.openRecordset(catena.selezioneCorrenti.arg(sqlTesto(numPratica)), kl::RecordsetType::Snapshot);
    const std::vector<char> testo = colonneDiTesto(catena);
    std::optional<ChiaviPreviste> previste;
    // The match columns' positions among the current rows' fields, found at
    // the first row (a missing one raises there, as read by its name).
    std::vector<int> posizioni;
    // A match column's value as the row's match condition writes it.
    const auto letterale = [&catena](const QString& colonna, const kl::Variant& v) {
        if (v.isNull()) return QStringLiteral("Null");
        if (catena.colonneTesto.contains(colonna)) return sqlTesto(kl::CStr(v));
        return sqlNumero(kl::CDbl(v));
    };
    for (; !correnti->eof(); correnti->moveNext()) {
        if (posizioni.empty()) {
            for (const QString& colonna : catena.colonneConfronto) {
                const int posizione = correnti->fieldIndex(colonna);
                if (posizione < 0) correnti->field(colonna);
                posizioni.push_back(posizione);
            }
        }
        ChiaveRiga chiave;
        bool confrontabile = true;
        for (size_t k = 0; k < posizioni.size(); ++k) {
            const kl::Variant v = correnti->field(posizioni[k]);
            if (v.isNull()) {
                confrontabile = false;
            } else if (testo[k]) {
                chiave.testi.push_back(kl::db::textKey(kl::CStr(v)));
            } else {
                // The number as its condition's literal reads back (a whole
                // number's digits read back as itself).
                // A number's own value (CDbl reads it so), without a call.
                const bool numero = !v.isString() && !v.isEmpty() && v.type() != kl::Variant::Type::Binary;
                const double n = numero ? v.numberValue() : kl::CDbl(v);
                const std::optional<double> scritto =
                    n == std::trunc(n) && std::fabs(n) < 1e15
                        ? std::optional<double>(n)
                        : kl::db::parseNumberText(letterale(catena.colonneConfronto[qsizetype(k)], v));
                if (scritto)
                    chiave.numeri.push_back(senzaSegnoDelloZero(*scritto));
                else
                    confrontabile = false;
            }
        }
        if (!previste) {
            auto work =
                db.openRecordset(QStringLiteral("SELECT ") + catena.colonneConfronto.join(QStringLiteral(", ")) +
                                     QStringLiteral(" FROM ") + catena.tabellaTemporanea,
                                 kl::RecordsetType::Snapshot);
            previste.emplace();
            // A snapshot holds its rows once opened: the keys' array is
            // sized once.
            previste->riserva(size_t(std::max(0, work->recordCount())));
            for (; !work->eof(); work->moveNext()) {
                if (auto k = chiaveDiLavoro(testo, *work)) previste->aggiungi(std::move(*k));
            }
        }
        if (confrontabile && previste->contiene(chiave)) continue;
        QStringList condizioni;
        for (const QString& colonna : catena.colonneConfronto)
            condizioni << colonna + QStringLiteral(" = ") + letterale(colonna, correnti->field(colonna));
        voce(*correnti, condizioni.join(QStringLiteral(" AND ")));
    }
}

// The comparison and its list file; errors reach the caller.
QString confronta(const Catena& catena, const QString& numPratica) {
    QString elenco;
    perOgniNonPiuPrevisto(catena, numPratica, [&](kl::Recordset& corrente, const QString&) {
        elenco += catena.rigaVoce(corrente) + QStringLiteral("\r\n");
    });
    if (elenco.isEmpty()) return QString();
    elenco = catena.intestazione + QStringLiteral("\r\n") + elenco;
    const QString data = kl::Format(kl::Variant(kl::clock().today()), QStringLiteral("Short Date"));
    kl::textfile::writeAll(kl::programpath::inFolder(kl::programFolder(), catena.fileVariazioni),
                           data + QStringLiteral("\r\n\r\n") + elenco + QStringLiteral("\r\n"));
    return elenco;
}

}  // namespace

void caricaFile(const Catena& catena, const QString& percorso, const QString& tabella) {
    kl::Database& db = catena.database();
    auto rs = db.openRecordset(tabella, kl::RecordsetType::Dynaset);
    const VisteRighe linee(kl::textfile::readAll(percorso));
    const Catena::ScriviRiga scrivi = catena.nuovoScrittore();
    for (const QStringView linea : linee) {
        ScomponiRecord(linea.trimmed());
        scrivi(*rs, g_CampiRecord);
    }
    rs->close();
    copiaDiControllo(catena);
}

bool caricaTabellaTemporanea(const Catena& catena) {
    kl::Database& db = catena.database();
    const QString& tabella = catena.tabellaTemporanea;
    QString passo;
    // A list that retries runs a failing step of its own again with the
    // command line "DEBUG" as typed, after "resume".
    const auto eseguiPasso = [&](const QString& nome, const std::function<void()>& azione) {
        passo = nome + tabella;
        kl::DebugRetry ripeti(QStringLiteral("resume"), kl::DebugRetry::When::CommandLineIsDebug);
        if (!catena.ritentaInDebug) ripeti.maxAttempts(1);
        if (!ripeti.run(azione)) throw *ripeti.lastError();
    };
    try {
        kl::Transaction transazione(db);
        bool presente = false;
        // The collection is taken from the catalogue as it is asked for.
        eseguiPasso(QStringLiteral("test presenza tabella "), [&] { presente = db.tableDefs().contains(tabella); });
        if (!presente) {
            eseguiPasso(QStringLiteral("creazione tabella "), [&] {
                db.execute(QStringLiteral("SELECT * INTO ") + tabella + QStringLiteral(" FROM ") +
                               catena.tabellaSorgente + QStringLiteral(" WHERE IdAttivita = 0"),
                           kl::FailOnError);
            });
        }
        eseguiPasso(QStringLiteral("cancellazione tabella "),
                    [&] { db.execute(QStringLiteral("DELETE * FROM ") + tabella, kl::FailOnError); });
        passo = QStringLiteral("caricamento tabella ") + tabella;
        kl::DebugRetry retry(QStringLiteral("RESUME"), kl::DebugRetry::When::RunModeIsDebug);
        if (!catena.ritentaInDebug) retry.maxAttempts(1);
        const bool caricato = retry.run([&] {
            kl::Transaction carico(db);
            caricaFile(catena, kl::programpath::inFolder(kl::programFolder(), catena.nomeFile), tabella);
            carico.commit();
        });
        if (!caricato) {
            kl::MsgBox(retry.lastError()->numberAndDescription(), kl::vbInformation, catena.titoloCaricatore);
            return false;
        }
        transazione.commit();
        return true;
    } catch (const kl::AppError& e) {
        // A full disk is said as such: nothing else names it, and the
        // failure of the caller that follows has no text of its own.
        const bool discoPieno = e.number() == kl::dberr::DiskFull || e.number() == kl::err::DiskFull;
        kl::MsgBox(QStringLiteral("Si è verificato un errore durante la seguente operazione:\r\n") + passo +
                       (discoPieno ? QStringLiteral("\r\n") + e.numberAndDescription() : QString()),
                   kl::vbInformation, catena.proceduraCarico);
        return false;
    }
}

bool aggiornaDaScarico(const Catena& catena, const QString& numPratica) {
    const bool caricato = caricaTabellaTemporanea(catena);
    const bool nessunaVariazione = caricato && esisteNonPiuPrevisto(catena, numPratica).isEmpty();
    downloaded_file_cleanup::cancellaPresenti({catena.nomeFile});
    return nessunaVariazione;
}

QStringList criteriNonPiuPrevisti(const Catena& catena, const QString& numPratica) {
    QStringList criteri;
    perOgniNonPiuPrevisto(catena, numPratica, [&](kl::Recordset&, const QString& criterio) { criteri << criterio; });
    return criteri;
}

QString esisteNonPiuPrevisto(const Catena& catena, const QString& numPratica) {
    kl::DebugRetry ripeti(QStringLiteral("resume"), kl::DebugRetry::When::CommandLineIsDebug);
    ripeti.withoutBox().onError([&catena](const kl::AppError& e) {
        kl::MsgBox(e.numberAndDescription(), kl::vbInformation, QStringLiteral("routine ") + catena.proceduraConfronto);
    });
    if (!catena.ritentaConfrontoInDebug) ripeti.maxAttempts(1);
    QString risultato;
    if (!ripeti.run([&] { risultato = confronta(catena, numPratica); }))
        return QStringLiteral("Anomalia durante il controllo");
    return risultato;
}

}  // namespace ricarica_scarico
