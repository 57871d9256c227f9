#include "calc/ClientCompanyShareSupport.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/SqlLiterals.h"
#include "platform/base/AppError.h"
#include "platform/db/Database.h"
#include "platform/ui/DebugRetry.h"
#include "platform/ui/Dialogs.h"

namespace share_support {

QString doveAttivita(qint32 idAttivita) { return QStringLiteral(" WHERE IdAttivita = ") + QString::number(idAttivita); }

void verificaContatore16(std::size_t elementi) {
    if (elementi > 32767) kl::raiseError(kl::err::Overflow);
}

LetturaQuote::LetturaQuote(const QString& sql) {
    ModuloQuoteCommittenti& m = moduloQuote();
    if (m.g_rsQuote && m.g_rsQuote->isOpen()) m.g_rsQuote->close();
    m.g_rsQuote = snapshotAperto(g_dbKL5500, sql);
}

LetturaQuote::~LetturaQuote() {
    ModuloQuoteCommittenti& m = moduloQuote();
    if (m.g_rsQuote && m.g_rsQuote->isOpen()) m.g_rsQuote->close();
    m.g_rsQuote.reset();
}

kl::Recordset& LetturaQuote::rs() { return *moduloQuote().g_rsQuote; }

void LetturaQuote::perOgniRiga(const std::function<void(const kl::Recordset&)>& azione) {
    kl::Recordset& r = rs();
    while (!r.eof()) {
        azione(r);
        r.moveNext();
    }
}

double sommaVociDichiarate(qint32 idAttivita, qint16 anno, quint8 quadrimestre, const QString& soloCofinanziamento,
                           const std::function<double(quint8 gruppo, quint8 spesa)>& valore) {
    auto rs =
        snapshotAperto(g_dbKL5500,
                       QStringLiteral(
                           "SELECT Q.Cod_Gruppo, Q.Cod_Spesa FROM Qry_Val_Att_e_Ore AS Q INNER JOIN "
                           "Centri_di_Costo_Spese AS S ON (Q.Cod_Gruppo = S.Cod_Gruppo AND Q.Cod_Spesa = S.Cod_Spesa) "
                           "WHERE Q.IdAttivita = ") +
                           QString::number(idAttivita) + QStringLiteral(" AND Q.AnnoSolare = ") +
                           QString::number(anno) + QStringLiteral(" AND Q.Quadrimestre = ") +
                           QString::number(quadrimestre) + QStringLiteral(" AND S.SoloCofinanziamento = ") +
                           sqlTesto(soloCofinanziamento));
    double somma = 0;
    for (; !rs->eof(); rs->moveNext())
        somma = somma + valore(kl::CByte(rs->field(u"Cod_Gruppo")), kl::CByte(rs->field(u"Cod_Spesa")));
    return somma;
}

kl::Variant valoreSomma(const QString& sql, const QString& campo) {
    auto rs = snapshotAperto(g_dbKL5500, sql);
    return rs->eof() ? kl::Variant::null() : rs->field(campo);
}

double sommaOZero(const QString& sql, const QString& campo) {
    const kl::Variant v = valoreSomma(sql, campo);
    return v.isNull() ? 0 : kl::CDbl(v);
}

void messaggioNessunaAzienda(qint32 idAttivita, Fase fase) {
    const bool consuntivo = fase == Fase::Consuntivo;
    kl::MsgBox(QStringLiteral("ATTENZIONE: nessuna azienda committente trovata per l'attività formativa con Id=") +
                   QString::number(idAttivita) + QStringLiteral(".\r\nImpossibile procedere con il ") +
                   (consuntivo ? QStringLiteral("ricalcolo") : QStringLiteral("calcolo")) +
                   QStringLiteral(". Operazione interrotta"),
               kl::vbCritical,
               consuntivo ? QStringLiteral("Ricalcolo Quote Pubbliche e Private a Consuntivo")
                          : QStringLiteral("Ricalcolo Quote Pubbliche e Private a Riconosciuto"));
}

namespace {

void mostraErrore(const kl::AppError& e, qint32 idAttivita, Fase fase) {
    const bool consuntivo = fase == Fase::Consuntivo;
    kl::MsgBox(QStringLiteral("Errore: ") + QString::number(e.number()) + QStringLiteral(" - ") + e.description() +
                   QStringLiteral("\r\n") +
                   (consuntivo ? QStringLiteral("durante il calcolo della Quota Pubblica Maturata e della Quota di "
                                                "Cofinanziamento Maturata per il corso ")
                               : QStringLiteral("durante il calcolo della Quota Pubblica a Riconosciuto e della "
                                                "Quota di Cofinanziamento a Riconosciuto per il corso ")) +
                   QString::number(idAttivita),
               kl::vbCritical,
               consuntivo ? QStringLiteral("Calcolo Quote Pubblica e Private Maturate")
                          : QStringLiteral("Calcolo Quote Pubblica e Private a Riconosciuto"));
}

}  // namespace

bool eseguiCalcolo(qint32 idAttivita, const PercorsoErrore& percorso, const std::function<bool()>& calcolo,
                   const std::function<void()>& dopoErrore) {
    bool esito = false;
    kl::DebugRetry ripeti(QStringLiteral("RESUME"), kl::DebugRetry::When::RunModeIsDebug);
    if (!percorso.ripetiInDebug) ripeti.maxAttempts(1);
    ripeti.onError([&](const kl::AppError& e) { mostraErrore(e, idAttivita, percorso.fase); });
    if (ripeti.run([&] { esito = calcolo(); })) return esito;
    dopoErrore();
    return false;
}

}  // namespace share_support
