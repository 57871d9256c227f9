#include "core/ClientCompanyPredicates.h"

#include "core/DebugNotices.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/ReportedActivityTypes.h"
#include "core/SqlLiterals.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"

namespace {

QString sqlGestioneCommittenti(quint8 codDiret, const QString& annGest) {
    return QStringLiteral("SELECT GestioneCommittenti FROM Direttiva WHERE CodDiret = ") + QString::number(codDiret) +
           QStringLiteral(" AND AnnGest = ") + sqlTesto(annGest);
}

// GestioneCommittenti of the directive is "S"; a missing row raises 3021.
bool gestioneCommittentiS(quint8 codDiret, const QString& annGest) {
    return CampoInStringa(primoValore(sqlGestioneCommittenti(codDiret, annGest), QStringLiteral("GestioneCommittenti")),
                          QStringLiteral("str")) == QLatin1String("S");
}

// The dossier's activities of the listed types on the voucher path, or off it.
int contaAttivitaPercorso(const QString& numPratica, const QString& tipi, const QString& condizionePercorso) {
    return contaRighe(QStringLiteral("SELECT IdAttivita FROM Corsi WHERE NumPratica = ") + sqlTesto(numPratica) +
                      QStringLiteral(" AND TipoAttivita IN ") + tipi + QStringLiteral(" AND ") + condizionePercorso);
}

// Reported structured activities of the dossier whose client companies are
// still to be handled, among those of the condition on the type.
bool nessunCommittenteDaGestire(const QString& numPratica, const QString& condizioneTipo) {
    return contaRighe(QStringLiteral("SELECT IdAttivita FROM Corsi WHERE NumPratica = ") + sqlTesto(numPratica) +
                      QStringLiteral(" AND ") + condizioneTipo +
                      QStringLiteral(" AND Rendicontato = 'S' AND CommittentiGestiti <> 'S' AND CodPercorso <> 3")) ==
           0;
}

}  // namespace

bool DirettivaGestisceCommittenti(quint8 CodDiret, const QString& AnnGest) {
    return gestioneCommittentiS(CodDiret, AnnGest);
}

bool DirettivaCorrenteGestisceCommittenti() { return DirettivaGestisceCommittenti(g_CodDiret, g_AnnGest); }

bool PraticaGestisceCommittenti(quint8 CodDiret, int AnnGest, const QString& NumPratica) {
    return PraticaGestisceCommittentiNota(CodDiret, AnnGest, NumPratica).value_or(false);
}

std::optional<bool> PraticaGestisceCommittentiNota(quint8 CodDiret, int AnnGest, const QString& NumPratica) {
    const QString annGest = QString::number(AnnGest);
    const auto rs = snapshotLocale(sqlGestioneCommittenti(CodDiret, annGest));
    if (rs->eof()) {
        rs->close();
        kl::MsgBox(QStringLiteral("La tabella delle direttive non è aggiornata, effettuare l'aggiornamento delle "
                                  "tabelle di decodifica"),
                   kl::vbInformation, QStringLiteral("Dati mancanti"));
        return std::nullopt;
    }
    const bool gestite = valoreS(rs->field(QStringLiteral("GestioneCommittenti")));
    rs->close();
    if (!gestite) return false;
    const QString tipi = RicavaTipoAttRendicontoDir(CodDiret, annGest);
    const int voucher = contaAttivitaPercorso(NumPratica, tipi, QStringLiteral("CodPercorso = 3"));
    const int strutturate = contaAttivitaPercorso(NumPratica, tipi, QStringLiteral("CodPercorso <> 3"));
    return !(voucher >= 1 && strutturate == 0);
}

bool AttivitaGestisceCommittenti(quint8 CodDiret, int AnnGest, qint32 IdAttivita) {
    if (!gestioneCommittentiS(CodDiret, QString::number(AnnGest))) return false;
    const auto rs = snapshotLocale(QStringLiteral("SELECT CodPercorso, TipoAttivita FROM Corsi WHERE IdAttivita = ") +
                                   QString::number(IdAttivita));
    const kl::Variant percorso = rs->field(QStringLiteral("CodPercorso"));
    const QString tipo = CampoInStringa(rs->field(QStringLiteral("TipoAttivita")), QStringLiteral("str"));
    rs->close();
    if (tipo.isEmpty() || !g_TipoAttRendiconto.contains(tipo))
        MsgDebug(QStringLiteral("Per l'attività selezionata (") + QString::number(g_IdAttivita) +
                 QStringLiteral(" NON dovrei richiamare questa funzione"));
    return percorso.isNull() || kl::CDbl(percorso) != 3;
}

bool CommittentiTuttiGestiti(const QString& NumPratica) {
    return nessunCommittenteDaGestire(NumPratica, QStringLiteral("TipoAttivita IN ") + g_TipoAttRendiconto);
}

bool CommittentiTuttiGestitiC(const QString& NumPratica) {
    return nessunCommittenteDaGestire(NumPratica, QStringLiteral("TipoAttivita = 'C'"));
}

bool LeggiCommittentiGestiti(qint32 IdAttivita) {
    const auto rs = snapshotLocale(QStringLiteral("SELECT CommittentiGestiti FROM Corsi WHERE IdAttivita = ") +
                                   QString::number(IdAttivita));
    const bool gestiti = !rs->eof() && valoreS(rs->field(QStringLiteral("CommittentiGestiti")));
    rs->close();
    return gestiti;
}
