#pragma once

#include "calc/ClientCompanyShareState.h"
#include "platform/base/Variant.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"

#include <QString>
#include <QtGlobal>

#include <functional>
#include <vector>

// What the share calculations have in common: how a company row is matched
// to a vector element, the module recordset, the 16-bit element count and
// the error path with its messages.
namespace share_support {

// The activity filter of every query: " WHERE IdAttivita = 12".
QString doveAttivita(qint32 idAttivita);

// A row (AzIpAddress, AzCodice, AzCompSubCodice of the recordset's current
// row) names the element: the element belongs to the activity, the text
// key is equal letter case included and the numbers are equal. An empty
// (Null) key value matches nothing.
template <class Elemento>
bool corrisponde(const Elemento& e, qint32 idAttivita, const kl::Recordset& rs) {
    const kl::Variant ip = rs.field(u"AzIpAddress");
    const kl::Variant codice = rs.field(u"AzCodice");
    const kl::Variant sub = rs.field(u"AzCompSubCodice");
    if (ip.isNull() || codice.isNull() || sub.isNull()) return false;
    return e.IdAttivita == idAttivita && ip.stringValue() == e.AzIpAddress &&
           codice.numberValue() == double(e.AzCodice) && sub.numberValue() == double(e.AzCompSubCodice);
}

// The first element the row names, or nullptr.
template <class Elemento>
Elemento* primoCorrispondente(std::vector<Elemento>& vettore, qint32 idAttivita, const kl::Recordset& rs) {
    for (Elemento& e : vettore)
        if (corrisponde(e, idAttivita, rs)) return &e;
    return nullptr;
}

// Sets the element's key from the current stage-18 row (an empty value
// raises 94).
template <class Elemento>
void chiaveDaRiga(Elemento& e, qint32 idAttivita, const kl::Recordset& rs) {
    e.IdAttivita = idAttivita;
    e.AzIpAddress = kl::CStr(rs.field(u"AzIpAddress"));
    e.AzCodice = kl::CLng(rs.field(u"AzCodice"));
    e.AzCompSubCodice = kl::CLng(rs.field(u"AzCompSubCodice"));
}

// The count of a vector held in a 16-bit position: beyond 32,767 raises 6.
void verificaContatore16(std::size_t elementi);

// A read of company rows through the module recordset g_rsQuote: opened as a
// snapshot of the query, closed when the read ends, on every path.
class LetturaQuote {
public:
    explicit LetturaQuote(const QString& sql);
    ~LetturaQuote();
    LetturaQuote(const LetturaQuote&) = delete;
    LetturaQuote& operator=(const LetturaQuote&) = delete;
    kl::Recordset& rs();
    // The rows, one call per row, from the first.
    void perOgniRiga(const std::function<void(const kl::Recordset&)>& azione);
};

// The messages of the calculations.
enum class Fase { Consuntivo, Riconosciuto };
// "ATTENZIONE: nessuna azienda committente trovata ..." (critical).
void messaggioNessunaAzienda(qint32 idAttivita, Fase fase);

// The activity's stage-18 companies (AziendeCorsi), read with the key and
// the further columns given (", ContribPubblico"). None: the missing
// companies are reported, the vector stays as it was and the result is
// false. Otherwise the vector is rebuilt, one zeroed element per row in the
// order read, each with its key (an empty value raises 94) and what
// `riempi` takes from the row.
template <class Elemento>
bool leggiAziende18(std::vector<Elemento>& v, qint32 idAttivita, const QString& colonne, Fase fase,
                    const std::function<void(Elemento&, const kl::Recordset&)>& riempi = {}) {
    LetturaQuote lettura(QStringLiteral("SELECT AzIpAddress, AzCodice, AzCompSubCodice") + colonne +
                         QStringLiteral(" FROM AziendeCorsi") + doveAttivita(idAttivita) +
                         QStringLiteral(" AND StatoAvanzamento = 18"));
    if (lettura.rs().eof()) {
        messaggioNessunaAzienda(idAttivita, fase);
        return false;
    }
    v.clear();
    lettura.perOgniRiga([&](const kl::Recordset& r) {
        verificaContatore16(v.size() + 1);
        Elemento e;
        chiaveDaRiga(e, idAttivita, r);
        if (riempi) riempi(e, r);
        v.push_back(std::move(e));
    });
    return true;
}

// The sum, over the items of a kind (SoloCofinanziamento "N" or "S")
// declared for the activity in the period (Qry_Val_Att_e_Ore, the year
// compared as a number), of each item's value, in the order read.
double sommaVociDichiarate(qint32 idAttivita, qint16 anno, quint8 quadrimestre, const QString& soloCofinanziamento,
                           const std::function<double(quint8 gruppo, quint8 spesa)>& valore);

// A single value of a sum or lookup on KL5500.mdb (Null when the query finds
// no row or only empty values).
kl::Variant valoreSomma(const QString& sql, const QString& campo);
// The same, an empty value counting as 0.
double sommaOZero(const QString& sql, const QString& campo);

// How a calculation reports a failure: "Errore: n - description", a line
// break and the sentence naming the calculation and the activity.
struct PercorsoErrore {
    Fase fase;
    // In the "DEBUG" run mode the calculation is run again after the message
    // (bounded: the user may stop).
    bool ripetiInDebug;
};

// Runs a calculation: true when it returns true; an error (AppError) is
// reported through the path, `dopoErrore` then runs (it resets the module
// state the calculation was filling) and the result is false. The
// calculation's own false (no companies, already reported) passes through.
bool eseguiCalcolo(qint32 idAttivita, const PercorsoErrore& percorso, const std::function<bool()>& calcolo,
                   const std::function<void()>& dopoErrore);

}  // namespace share_support
