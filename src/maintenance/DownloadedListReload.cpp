#include "maintenance/DownloadedListReload.h"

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
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/db/ValueRules.h"
#include "platform/ui/DebugRetry.h"
#include "platform/ui/Dialogs.h"

#include <QDir>
#include <QHash>
#include <QFile>
#include <QFileInfo>

#include <unordered_set>

namespace ricarica_scarico {

namespace {

void copiaDiControllo(const Catena& catena) {
    const QString origine = kl::programpath::inFolder(kl::programFolder(), catena.nomeFile);
    const QString copia = kl::programpath::inFolder(kl::programFolder(), catena.copiaControllo);
    QDir().mkpath(QFileInfo(copia).absolutePath());
    // Written under a temporary name and renamed into place.
    kl::textfile::writeAll(copia, kl::textfile::readAll(origine));
}

// A row's match key: one part per match column, a number by its value, a
// text in capitals; none when a column is Null (or a number column holds a
// text), which matches nothing.
using ChiaveRiga = std::vector<QString>;
struct HashChiaveRiga {
    size_t operator()(const ChiaveRiga& chiave) const noexcept {
        size_t h = chiave.size();
        for (const QString& parte : chiave) h = h * 1000003u ^ qHash(parte);
        return h;
    }
};

double senzaSegnoDelloZero(double n) { return n == 0.0 ? 0.0 : n; }

QString parteNumero(double n) { return QString::number(senzaSegnoDelloZero(n), 'g', 17); }

std::optional<ChiaveRiga> chiaveDiLavoro(const Catena& catena, kl::Recordset& rs) {
    ChiaveRiga chiave;
    for (const QString& colonna : catena.colonneConfronto) {
        const kl::Variant v = rs.field(colonna);
        if (v.isNull()) return std::nullopt;
        if (catena.colonneTesto.contains(colonna))
            chiave.push_back(kl::CStr(v).toUpper());
        else if (v.isString())
            return std::nullopt;
        else
            chiave.push_back(parteNumero(v.numberValue()));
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
    std::optional<std::unordered_set<ChiaveRiga, HashChiaveRiga>> previste;
    for (; !correnti->eof(); correnti->moveNext()) {
        QStringList condizioni;
        ChiaveRiga chiave;
        bool confrontabile = true;
        for (const QString& colonna : catena.colonneConfronto) {
            const kl::Variant v = correnti->field(colonna);
            QString letterale;
            if (v.isNull()) {
                letterale = QStringLiteral("Null");
                confrontabile = false;
            } else if (catena.colonneTesto.contains(colonna)) {
                letterale = sqlTesto(kl::CStr(v));
                chiave.push_back(kl::CStr(v).toUpper());
            } else {
                const double n = kl::CDbl(v);
                letterale = sqlNumero(n);
                const std::optional<double> scritto = kl::db::parseNumberText(letterale);
                if (scritto)
                    chiave.push_back(parteNumero(*scritto));
                else
                    confrontabile = false;
            }
            condizioni << colonna + QStringLiteral(" = ") + letterale;
        }
        if (!previste) {
            previste.emplace();
            auto work =
                db.openRecordset(QStringLiteral("SELECT ") + catena.colonneConfronto.join(QStringLiteral(", ")) +
                                     QStringLiteral(" FROM ") + catena.tabellaTemporanea,
                                 kl::RecordsetType::Snapshot);
            for (; !work->eof(); work->moveNext()) {
                if (const auto k = chiaveDiLavoro(catena, *work)) previste->insert(*k);
            }
        }
        if (confrontabile && previste->count(chiave)) continue;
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

size_t HashChiave::operator()(const ChiaveNumerica& chiave) const noexcept {
    size_t h = chiave.size();
    for (const double n : chiave) h = h * 1000003u ^ std::hash<double>()(n);
    return h;
}

std::optional<ChiaveNumerica> chiaveDellaRiga(kl::Recordset& rs, const QStringList& colonne) {
    ChiaveNumerica chiave;
    for (const QString& colonna : colonne) {
        const kl::Variant v = rs.field(colonna);
        if (v.isNull() || v.isString()) return std::nullopt;
        chiave.push_back(senzaSegnoDelloZero(v.numberValue()));
    }
    return chiave;
}

std::optional<ChiaveNumerica> chiaveDeiLetterali(const QStringList& letterali) {
    ChiaveNumerica chiave;
    for (const QString& letterale : letterali) {
        const std::optional<double> n = kl::db::parseNumberText(letterale);
        if (!n) return std::nullopt;
        chiave.push_back(senzaSegnoDelloZero(*n));
    }
    return chiave;
}

void caricaFile(const Catena& catena, const QString& percorso, const QString& tabella) {
    kl::Database& db = catena.database();
    auto rs = db.openRecordset(tabella, kl::RecordsetType::Dynaset);
    const QStringList linee = kl::textfile::readLines(percorso);
    const Catena::ScriviRiga scrivi = catena.nuovoScrittore();
    for (const QString& linea : linee) {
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
        eseguiPasso(QStringLiteral("test presenza tabella "), [&] {
            auto tabelle = db.tableDefs();
            tabelle.refresh();
            presente = tabelle.contains(tabella);
        });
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
    } catch (const kl::AppError&) {
        kl::MsgBox(QStringLiteral("Si è verificato un errore durante la seguente operazione:\r\n") + passo,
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
