#include "registers/ScambioDocenti.h"

#include "core/Globals.h"
#include "core/ProgramFolder.h"
#include "platform/base/AppError.h"
#include "platform/base/Clock.h"
#include "platform/base/TextFile.h"
#include "platform/base/VbConvert.h"
#include "platform/base/VbFormat.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/db/ValueRules.h"

#include <QFile>

namespace motivo_scambio {
const QString kTabulazione = QStringLiteral("I CARATTERI DI TABULAZIONE NON SONO AMMESSI.");
const QString kFuoriIntervallo = QStringLiteral("UNO O PIU' VALORI NUMERICI NON RIENTRANO NELL'INTERVALLO CORRETTO");
const QString kNonPrevisto = QStringLiteral("ERRORE NON PREVISTO");
const QString kCodiceFiscale = QStringLiteral("IL CODICE FISCALE NON E' CORRETTO.");
const QString kPrimaRiga = QStringLiteral("LA PRIMA RIGA DEL FILE DI TESTO DEVE CONTENERE I DATI DELL'OPERATORE.");
const QString kTipoRecord = QStringLiteral("TIPO RECORD NON PREVISTO");
const QString kOperatore = QStringLiteral(
    "L'OPERATORE INDICATO NON E'FORMATTATO CORRETTAMENTE OPPURE NON CORRISPONDE A QUELLO GESTITO NELLA PROCEDURA "
    "RENDICONTI, NESSUN RECUPERO EFFETTUATO.");
}  // namespace motivo_scambio

namespace scambio_docenti {

// The longest line the original's 16-bit position could walk.
constexpr qsizetype kLunghezzaMassima = 32767;

}  // namespace scambio_docenti

EsitoScomposizione ScomponiRecordDocenti(CampiScambio& campi, const QString& riga) {
    // Emptied keeping their room: the lines of a file are split one after
    // another into the same slots.
    for (QString& c : campi)
        if (!c.isEmpty()) c.resize(0);
    if (riga.size() > scambio_docenti::kLunghezzaMassima) return EsitoScomposizione::Overflow;
    const qsizetype fine = riga.size();
    qsizetype pos = 1;
    size_t slot = 0;
    while (pos < fine) {
        const qsizetype inizio = pos;
        while (pos < fine && riga[pos] != QLatin1Char('#')) ++pos;
        // A field never closed: the original walked past the line's end
        // until its position count overflowed.
        if (pos >= fine) return EsitoScomposizione::Overflow;
        if (pos > inizio) {
            if (slot >= campi.size()) return EsitoScomposizione::TroppiCampi;
            campi[slot].append(QStringView(riga).mid(inizio, pos - inizio));
        }
        ++slot;
        pos += 3;
    }
    return EsitoScomposizione::Ok;
}

bool VerificaTestata(StatoScambio& stato, const QString& riga) {
    stato.testataAccettata = false;
    const auto rifiuta = [&stato](const QString& motivo) {
        stato.motivo = motivo;
        stato.fermata = true;
        return false;
    };
    if (riga.contains(QLatin1Char('\t'))) return rifiuta(motivo_scambio::kTabulazione);
    // A header that cannot be split names no operator.
    if (ScomponiRecordDocenti(stato.campi, riga) != EsitoScomposizione::Ok) return rifiuta(motivo_scambio::kOperatore);
    stato.fermata = false;
    if (stato.campi[2].trimmed() + stato.campi[3].trimmed() != g_GrupOpe + QString::number(g_Operatore))
        return rifiuta(motivo_scambio::kOperatore);
    stato.testataAccettata = true;
    return true;
}

void ScriviRecordScartato(StatoScambio& stato, const QString& motivo, const QString& riga) {
    if (stato.scartatiLog.isEmpty()) stato.primoScarto = kl::clock().now();
    ++stato.scartati;
    stato.scartatiLog.append({motivo, riga});
}

CodiciRegistrati::CodiciRegistrati() {
    const auto rs = g_dbKL5500->openRecordset(QStringLiteral("SELECT CodFiscale FROM DocentiAnagrafica"),
                                              kl::RecordsetType::Snapshot);
    for (; !rs->eof(); rs->moveNext())
        if (const kl::Variant codice = rs->field(0); !codice.isNull())
            chiavi_.insert(kl::db::textKey(kl::CStr(codice)));
}

bool CodiciRegistrati::contiene(const QString& codice) const { return chiavi_.contains(kl::db::textKey(codice)); }

void CodiciRegistrati::aggiungi(const QString& codice) { chiavi_.insert(kl::db::textKey(codice)); }

bool SoloCaratteri(const QString& testo) {
    for (const QChar c : testo)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) return false;
    return true;
}

bool SoloMaiuscole(const QString& testo) { return testo == testo.toUpper(); }

bool ElaboraRigaComune(StatoScambio& stato, const QString& riga) {
    const QString tipo = riga.mid(1, 1);
    if (tipo == QLatin1String("Z")) {
        if (!VerificaTestata(stato, riga)) {
            ScriviRecordScartato(stato, stato.motivo, riga);
            stato.testataRifiutata = true;
        }
        return true;
    }
    if (tipo != QLatin1String("A")) {
        ScriviRecordScartato(stato, motivo_scambio::kTipoRecord, riga);
        return true;
    }
    if (!stato.testataAccettata) {
        ScriviRecordScartato(stato, motivo_scambio::kPrimaRiga, riga);
        stato.fermata = true;
        return true;
    }
    return false;
}

void ElaboraRigaScambio(StatoScambio& stato, const QString& riga,
                        const std::function<bool(StatoScambio&, const QString&)>& verifica,
                        const std::function<void(StatoScambio&)>& scrivi) {
    if (ElaboraRigaComune(stato, riga)) return;
    bool valido = false;
    try {
        valido = verifica(stato, riga);
    } catch (const kl::AppError&) {
        stato.motivo = motivo_scambio::kNonPrevisto;
    }
    if (!valido) {
        ScriviRecordScartato(stato, stato.motivo, riga);
        return;
    }
    // A row the database refuses is logged with its error; nothing of it
    // stays and the import goes on. Each file's write is one statement on
    // one row, whole or nothing within the file's transaction: a record
    // that came to write more would need a savepoint of its own here.
    try {
        scrivi(stato);
    } catch (const kl::AppError& e) {
        ScriviRecordScartato(stato, e.numberAndDescription(), riga);
    }
}

namespace scambio_docenti {

void scriviLog(const QString& percorso, const StatoScambio& stato) {
    QStringList righe{QStringLiteral("ESITO DELL'IMPORTAZIONE DEL:   ") +
                          stato.primoScarto.date().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" ORE   ") +
                          kl::Format(kl::Variant(stato.primoScarto), QStringLiteral("Long Time")),
                      QStringLiteral(
                          "QUESTO FILE CONTIENE L'ELENCO DEI RECORD CHE NON E'STATO POSSIBILE  RECUPERARE, "),
                      QStringLiteral("IN QUANTO NON RISPETTANO LE REGOLE PER L'INSERIMENTO DEFINITE NELLA PROCEDURA"),
                      QString()};
    for (const auto& [motivo, riga] : stato.scartatiLog) righe << motivo << riga << QString();
    kl::textfile::writeLines(percorso, righe);
}

}  // namespace scambio_docenti

EsitoImportazione CaricaFileScambio(const QString& nome,
                                    const std::function<void(StatoScambio& stato, const QString& riga)>& elabora) {
    const QString testo = kl::inProgramFolder(nome + QStringLiteral(".txt"));
    const QString log = kl::inProgramFolder(nome + QStringLiteral(".LOG"));
    StatoScambio stato;
    const QStringList righe = kl::textfile::readLines(testo);
    EsitoImportazione esito;
    {
        kl::Transaction transazione(*g_dbKL5500);
        try {
            for (const QString& riga : righe) {
                elabora(stato, riga);
                if (stato.fermata) {
                    esito.fine =
                        stato.testataRifiutata ? FineImportazione::TestataRifiutata : FineImportazione::Fermata;
                    break;
                }
            }
        } catch (...) {
            transazione.commit();
            throw;
        }
        // A stopped import is told as importing nothing: the records it had
        // accepted go too, so that the message is true and the corrected
        // file can be imported again whole.
        if (esito.fine == FineImportazione::Completa) {
            transazione.commit();
        } else {
            transazione.rollback();
            stato.importati = 0;
        }
    }
    esito.importati = stato.importati;
    esito.scartati = stato.scartati;
    if (!stato.scartatiLog.isEmpty()) {
        scambio_docenti::scriviLog(log, stato);
        esito.log = log;
    }
    if (esito.fine == FineImportazione::Completa) {
        kl::removeFromProgramFolder(nome + QStringLiteral(".Rec"));
        if (!QFile::rename(testo, kl::inProgramFolder(nome + QStringLiteral(".Rec"))))
            throw kl::AppError(75, QStringLiteral("Errore di accesso al percorso/file"), testo);
    }
    return esito;
}

QString RigaRecord(const QStringList& campi) {
    return QLatin1Char('#') + campi.join(QStringLiteral("#,#")) + QLatin1Char('#');
}

QString RigaTestata(const QString& titolo) {
    return RigaRecord({QStringLiteral("Z"), titolo, g_GrupOpe, QString::number(g_Operatore)});
}
