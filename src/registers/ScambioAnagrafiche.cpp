#include "registers/ScambioAnagrafiche.h"

#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/ProgramFolder.h"
#include "platform/base/AppError.h"
#include "platform/base/Clock.h"
#include "platform/base/TextFile.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "registers/CodiceFiscale.h"
#include "registers/EsitoCodiceFiscale.h"

#include <QHash>

#include <algorithm>
#include <memory>
#include <optional>

namespace scambio_anagrafiche {

// The columns of fields 1 to 21 of a teacher record, in the file's order.
const char* const kColonne[] = {"CodFiscale",     "Cognome",    "Nome",           "DataNascGG",      "DataNascMM",
                                "DataNascAAAA",   "ComuneNasc", "EsteroNasc",     "CittaEsteraNasc", "Sesso",
                                "ComuneRes",      "EsteroRes",  "CittaEsteraRes", "IndirRes",        "CapRes",
                                "PrefRes",        "TelRes",     "TitoloStudio",   "EsperienzeProf1", "EsperienzeProf2",
                                "EsperienzeProf3"};

// What the import of one file reads once and keeps, so that each teacher
// costs the same however many the register holds: the register's tax
// codes (those the import adds included), the places of birth and
// residence already looked up with their place codes, and the register
// open for the inserts.
class Importazione {
public:
    Importazione()
        : docenti_(g_dbKL5500->openRecordset(QStringLiteral("SELECT * FROM DocentiAnagrafica WHERE False"),
                                             kl::RecordsetType::Dynaset)) {}

    bool registrato(const QString& codFiscale) const { return codici_.contiene(codFiscale); }
    // serves: EsisteRecord
    // Whether the place is in its table (Comuni by CodComune, StatiEsteri
    // by CodStato), and its place code.
    bool esiste(const QString& tabella, const QString& codice) { return luogo(tabella, codice).has_value(); }
    QString codiceLuogo(const QString& tabella, const QString& codice) {
        return luogo(tabella, codice).value_or(QString());
    }
    // Adds the teacher of the fields (1 to 21, trimmed) with its computed
    // code and mismatch flags.
    void inserisci(const QString (&f)[22]);

    // The trimmed fields of the record being handled, and whether the
    // check has just accepted them.
    QString campi[22];
    bool accettato = false;

private:
    std::optional<QString> luogo(const QString& tabella, const QString& codice);

    CodiciRegistrati codici_;
    std::unique_ptr<kl::Recordset> docenti_;
    // By table, then by the code exactly as the file gives it: none when
    // the table has no such row.
    QHash<QString, QHash<QString, std::optional<QString>>> luoghi_;
};

std::optional<QString> Importazione::luogo(const QString& tabella, const QString& codice) {
    auto& noti = luoghi_[tabella];
    if (const auto trovato = noti.constFind(codice); trovato != noti.cend()) return *trovato;
    const QString chiave =
        tabella == QLatin1String("Comuni") ? QStringLiteral("CodComune") : QStringLiteral("CodStato");
    const auto rs =
        g_dbKL5500->openRecordset(QStringLiteral("PARAMETERS [pValore] Text(255); SELECT CodiceConversione FROM [%1] "
                                                 "WHERE [%2] = [pValore]")
                                      .arg(tabella, chiave),
                                  kl::RecordsetType::Snapshot, 0, {{QStringLiteral("pValore"), kl::Variant(codice)}});
    std::optional<QString> trovato;
    if (!rs->eof()) trovato = rs->field(0).isNull() ? QString() : kl::CStr(rs->field(0));
    noti.insert(codice, trovato);
    return trovato;
}

void Importazione::inserisci(const QString (&f)[22]) {
    CostruzioneCodFiscale costruzione;
    const QString calcolato =
        costruzione.CalcolaCodFiscale([this](const QString& tabella,
                                             const QString& codice) { return codiceLuogo(tabella, codice); },
                                      f[2], f[3], f[7], f[8], f[4], f[5], f[6], f[10]);
    const bool errato = f[1] != calcolato && !VerificaOmocodia(f[1], calcolato);
    try {
        docenti_->addNew();
        for (int i = 1; i <= 21; ++i)
            if (i != 16 && i != 17) docenti_->setField(QLatin1String(kColonne[i - 1]), f[i]);
        docenti_->setField("CodFiscaleCalc", calcolato);
        docenti_->setField("CodFiscaleErr", errato);
        docenti_->setField("CodFiscaleForz", errato);
        docenti_->setField("PrefRes", QString());
        docenti_->setField("TelRes", f[16] + f[17]);
        docenti_->update();
    } catch (...) {
        if (docenti_->editMode() != kl::EditMode::None) docenti_->cancelUpdate();
        throw;
    }
    codici_.aggiungi(f[1]);
}

// The trimmed fields 1 to 21 of the record in the slots.
void campiRecord(const StatoScambio& stato, QString (&f)[22]) {
    for (int i = 1; i <= 21; ++i) f[i] = stato.campi[size_t(i)].trimmed();
}

}  // namespace scambio_anagrafiche

namespace sa = scambio_anagrafiche;

QStringList RigheAnagDocExt() {
    QStringList righe{RigaTestata(QStringLiteral("ANAGRAFICHE DOCENTI"))};
    const auto rs =
        g_dbKL5500->openRecordset(QStringLiteral("SELECT * FROM DocentiAnagrafica"), kl::RecordsetType::Snapshot);
    for (; !rs->eof(); rs->moveNext()) {
        QStringList campi{QStringLiteral("A")};
        for (const char* colonna : scambio_anagrafiche::kColonne)
            campi << CampoInStringa(rs->field(QLatin1String(colonna)), QStringLiteral("str"));
        righe << RigaRecord(campi);
    }
    return righe;
}

void EsportaAnagraficheDocenti() {
    kl::textfile::writeLines(kl::inProgramFolder(QStringLiteral("AnagDocExt.txt")), RigheAnagDocExt());
}

namespace scambio_anagrafiche {

// Checks one teacher record, leaving its fields in the slots: false with
// the reason set when it is refused (and the stop requested for a number
// out of range). The year of birth runs from 1901 to the current year.
bool VerificaRecordAnagDoc(sa::Importazione& importazione, StatoScambio& stato, const QString& riga) {
    const auto rifiuta = [&stato](const QString& motivo) {
        stato.motivo = motivo;
        return false;
    };
    if (riga.contains(QLatin1Char('\t'))) return rifiuta(motivo_scambio::kTabulazione);
    switch (ScomponiRecordDocenti(stato.campi, riga)) {
    case EsitoScomposizione::Ok: break;
    case EsitoScomposizione::Overflow: stato.fermata = true; return rifiuta(motivo_scambio::kFuoriIntervallo);
    case EsitoScomposizione::TroppiCampi: return rifiuta(motivo_scambio::kNonPrevisto);
    }
    importazione.accettato = false;
    QString(&f)[22] = importazione.campi;
    sa::campiRecord(stato, f);
    const QString &cf = f[1], &cognome = f[2], &nome = f[3], &gg = f[4], &mm = f[5], &aaaa = f[6];
    const QString &comuneNasc = f[7], &esteroNasc = f[8], &cittaNasc = f[9], &sesso = f[10];
    const QString &comuneRes = f[11], &esteroRes = f[12], &cittaRes = f[13];
    if (cf.size() != 16 || !VerificaFormatoCodFiscale(cf)) return rifiuta(motivo_scambio::kCodiceFiscale);
    if (importazione.registrato(cf))
        return rifiuta(QStringLiteral("ESISTE GIA' UN' ANAGRAFICA CON QUESTO CODICE FISCALE"));
    if (nome.isEmpty()) return rifiuta(QStringLiteral("IL CAMPO NOME E' VUOTO."));
    if (cognome.size() > 30) return rifiuta(QStringLiteral("IL CAMPO COGNOME E' TROPPO LUNGO."));
    if (!SoloMaiuscole(cognome)) return rifiuta(QStringLiteral("IL CAMPO COGNOME CONTIENE CARATTERI MINUSCOLI."));
    if (!SoloCaratteri(cognome)) return rifiuta(QStringLiteral("IL CAMPO COGNOME CONTIENE CARATTERI NUMERICI."));
    if (nome.size() > 25) return rifiuta(QStringLiteral("IL CAMPO NOME E' TROPPO LUNGO."));
    if (!SoloMaiuscole(nome)) return rifiuta(QStringLiteral("IL CAMPO NOME CONTIENE CARATTERI MINUSCOLI."));
    if (!SoloCaratteri(nome)) return rifiuta(QStringLiteral("IL CAMPO NOME CONTIENE CARATTERI NUMERICI."));
    // Day, month and year are digits only: a text such as "1," or "1E"
    // would otherwise pass on the number it begins with and reach the
    // stored row and the computed code.
    // Digits only, the text's value.
    const auto cifre = [](const QString& t, qsizetype n) -> std::optional<int> {
        if (t.size() != n || !std::all_of(t.begin(), t.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
            return std::nullopt;
        return t.toInt();
    };
    if (const auto giorno = cifre(gg, 2); !giorno || *giorno <= 0 || *giorno >= 32)
        return rifiuta(QStringLiteral("IL CAMPO GIORNO DATA NASCITA E' ERRATO."));
    if (const auto mese = cifre(mm, 2); !mese || *mese <= 0 || *mese >= 13)
        return rifiuta(QStringLiteral("IL CAMPO MESE DATA NASCITA E' ERRATO."));
    // Teachers born from 2000 on are registered on the card: the file
    // carries them up to the current year.
    if (const auto anno = cifre(aaaa, 4); !anno || *anno <= 1900 || *anno > kl::clock().today().year())
        return rifiuta(QStringLiteral("IL CAMPO ANNO DATA NASCITA E' ERRATO."));
    if (!comuneNasc.isEmpty()) {
        if (comuneNasc.size() != 6) return rifiuta(QStringLiteral("IL CAMPO COMUNE DI NASCITA E' ERRATO."));
        if (!esteroNasc.isEmpty())
            return rifiuta(
                QStringLiteral("UNO DEI CAMPI COMUNE DI NASCITA O STATO ESTERO DI NASCITA DEVE ESSERE VUOTO."));
        if (!importazione.esiste(QStringLiteral("Comuni"), comuneNasc))
            return rifiuta(QStringLiteral("Il CODICE COMUNE DI NASCITA NON ESISTE."));
    } else {
        if (esteroNasc.size() != 3)
            return rifiuta(
                QStringLiteral("IL CAMPO  STATO ESTERO NASCITA E' ERRATO OPPURE NON E' STATO INSERITO IL "
                               "CODICE DEL COMUNE DI NASCITA."));
        if (!importazione.esiste(QStringLiteral("StatiEsteri"), esteroNasc))
            return rifiuta(QStringLiteral("Il CODICE DELLO STATO ESTERO DI NASCITA NON ESISTE."));
    }
    const QString cittaLunga = QStringLiteral("Il CAMPO CITTA' ESTERA DI NASCITA E' TROPPO LUNGO.");
    const QString cittaNonValida = QStringLiteral("IL CAMPO CITTA' ESTERA DI NASCITA CONTIENE CARATTERI NON VALIDI.");
    if (cittaNasc.size() > 50) return rifiuta(cittaLunga);
    if (!SoloCaratteri(cittaNasc)) return rifiuta(cittaNonValida);
    if (sesso != QLatin1String("F") && sesso != QLatin1String("M"))
        return rifiuta(QStringLiteral("IL CAMPO SESSO NON E' CORRETTO."));
    if (!comuneRes.isEmpty()) {
        if (comuneRes.size() != 6) return rifiuta(QStringLiteral("IL CAMPO COMUNE DI RESIDENZA E' ERRATO."));
        if (!esteroRes.isEmpty())
            return rifiuta(
                QStringLiteral("UNO DEI CAMPI COMUNE DI RESIDENZA O STATO ESTERO DI RESIDENZA DEVE ESSERE VUOTO."));
        if (!importazione.esiste(QStringLiteral("Comuni"), comuneRes))
            return rifiuta(QStringLiteral("Il CODICE COMUNE DI RESIDENZA NON ESISTE."));
    } else {
        if (esteroRes.size() != 3)
            return rifiuta(
                QStringLiteral("IL CAMPO  STATO ESTERO RESIDENZA E' ERRATO OPPURE NON E' STATO INSERITO "
                               "IL CODICE DEL COMUNE DI NASCITA."));
        if (!importazione.esiste(QStringLiteral("StatiEsteri"), esteroRes))
            return rifiuta(QStringLiteral("Il CODICE DELLO STATO  ESTERO DI RESIDENZA NON ESISTE."));
    }
    if (cittaRes.size() > 50) return rifiuta(cittaLunga);
    if (!SoloCaratteri(cittaRes)) return rifiuta(cittaNonValida);
    if (f[14].size() > 40) return rifiuta(QStringLiteral("IL INDIRIZZO DI RESIDENZA E' TROPPO LUNGO."));
    if (!f[15].isEmpty() && f[15].size() != 5) return rifiuta(QStringLiteral("IL CAMPO C.A.P. NON E' CORRETTO."));
    if (f[16].size() + f[17].size() > 20) return rifiuta(QStringLiteral("IL TELEFONO DI RESIDENZA E' TROPPO LUNGO."));
    if (f[18].size() > 80) return rifiuta(QStringLiteral("IL CAMPO TITOLO DI STUDIO E' TROPPO LUNGO."));
    for (int k = 1; k <= 3; ++k)
        if (f[18 + k].size() > 255)
            return rifiuta(QStringLiteral("IL CAMPO ESPERIENZA DI LAVORO %1 E' TROPPO LUNGO.").arg(k));
    importazione.accettato = true;
    return true;
}

// Adds the teacher whose fields are in the slots (as the check has just
// taken them, or taken again).
void InserisciAnagDoc(sa::Importazione& importazione, StatoScambio& stato) {
    if (!importazione.accettato) sa::campiRecord(stato, importazione.campi);
    importazione.accettato = false;
    importazione.inserisci(importazione.campi);
    ++stato.importati;
}

// One line of the file by its record type.
void ElaboraRigaAnagDoc(sa::Importazione& importazione, StatoScambio& stato, const QString& riga) {
    ElaboraRigaScambio(
        stato, riga, [&](StatoScambio& s, const QString& r) { return VerificaRecordAnagDoc(importazione, s, r); },
        [&](StatoScambio& s) { InserisciAnagDoc(importazione, s); });
}

}  // namespace scambio_anagrafiche

EsitoImportazione CaricaAnagDocTxt() {
    sa::Importazione importazione;
    return CaricaFileScambio(QStringLiteral("AnagDocExt"), [&](StatoScambio& stato, const QString& riga) {
        sa::ElaboraRigaAnagDoc(importazione, stato, riga);
    });
}
