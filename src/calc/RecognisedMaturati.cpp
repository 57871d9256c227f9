#include "calc/RecognisedMaturati.h"

#include "calc/MaturatoDispatch.h"
#include "calc/PartialMaturati.h"
#include "calc/PartialMaturatiSupport.h"
#include "calc/WorkTableClone.h"
#include "core/DatabaseHandles.h"
#include "core/DirectivePredicates.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/SqlLiterals.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DebugRetry.h"

#include <QSet>

#include <optional>
#include <vector>

using namespace partial_maturati_detail;
using calc_work_tables::NomeTabella;
using calc_work_tables::ricreaDaModello;

namespace recognised_maturati_detail {

const QString kTitoloMancante = QStringLiteral("Calcolo maturati sulle macrovoci di spesa a rendiconto");
const QString kRideterminati = QStringLiteral("TblRideterminatiParziali");

struct CorsoRideterminato {
    qint32 idAttivita = 0;
    bool principale = false;  // ProgrAccorp 0
    bool accorpato = false;   // ProgrAccorp above 0
    qint32 corsoPrincipale = 0;
    QString tipoAttivita;
};

// The dossier's reported courses, read at once.
std::vector<CorsoRideterminato> corsiRideterminati() {
    const auto rs = snapshotLocale(
        QStringLiteral(
            "SELECT IdAttivita, ProgrAccorp, IdCorsoPrincipale, TipoAttivita FROM Corsi WHERE NumPratica = ") +
        sqlTesto(g_NumPratica) + QStringLiteral(" AND TipoAttivita IN ") + g_TipoAttRendiconto +
        QStringLiteral(" ORDER BY IdAttivita"));
    std::vector<CorsoRideterminato> corsi;
    for (; !rs->eof(); rs->moveNext()) {
        CorsoRideterminato c;
        c.idAttivita = kl::CLng(rs->field(u"IdAttivita"));
        const kl::Variant progrAccorp = rs->field(u"ProgrAccorp");
        c.principale = !progrAccorp.isNull() && kl::CDbl(progrAccorp) == 0;
        c.accorpato = !progrAccorp.isNull() && kl::CDbl(progrAccorp) > 0;
        const kl::Variant principale = rs->field(u"IdCorsoPrincipale");
        c.corsoPrincipale = principale.isNull() ? 0 : kl::CLng(principale);
        const kl::Variant tipo = rs->field(u"TipoAttivita");
        c.tipoAttivita = tipo.isNull() ? QString() : kl::CStr(tipo);
        corsi.push_back(c);
    }
    rs->close();
    return corsi;
}

}  // namespace recognised_maturati_detail

using namespace recognised_maturati_detail;

bool CaricaMaturatiParzialiRiconosciuto(qint16 Allievi, qint16 Ore) {
    bool esito = false;
    kl::DebugRetry ripeti(QStringLiteral("RESUME"), kl::DebugRetry::When::RunModeIsDebug);
    ripeti.onError([](const kl::AppError& e) {
        erroreCaricamento(QStringLiteral("CaricaMaturatiParzialiRiconosciuto"), kTitoloErrore, e);
    });
    const bool completato = ripeti.run([&] {
        kl::Database& db = databaseAperto(g_dbKL5500);
        kl::Transaction transazione(db);
        ricreaDaModello(db, QStringLiteral("TblMaturatiRicon"), QStringLiteral("TblMaturati"), NomeTabella::Esatto);
        ricreaDaModello(db, QStringLiteral("TblMaturatiParzialiRicon"), QStringLiteral("TblMaturatiParziali"),
                        NomeTabella::Esatto);
        esito = scriviChiusura(
            g_IdAttivita, QStringLiteral("TblMaturatiParzialiRicon"),
            [Allievi, Ore](qint32 id, int codGruppo, int codSpesa, const QString& tipo) {
                return CalcolaMaturatoPerTipoParametri(id, Allievi, Ore, codGruppo, codSpesa, tipo);
            },
            [] { return false; }, kTitoloMancante);
        transazione.commit();
    });
    return completato && esito;
}

bool ScriviRecordTblRideterminatiParziali(qint32 IdAttivita) {
    // The item being valued, kept for the message when its value fails.
    QString voce;
    try {
        kl::Transaction transazione(databaseAperto(g_dbKL5500));
        const bool esito = scriviChiusura(
            IdAttivita, kRideterminati,
            [&voce](qint32 id, int codGruppo, int codSpesa, const QString& tipo) {
                voce = QString::number(codGruppo) + QLatin1Char('.') + QString::number(codSpesa);
                const double maturato = CalcolaMaturatoPerTipoRideterminati(id, 0, 99, codGruppo, codSpesa, tipo);
                voce.clear();
                return maturato;
            },
            [] { return false; }, kTitoloMancante);
        transazione.commit();
        return esito;
    } catch (const kl::AppError& e) {
        QString oggetto = QStringLiteral("attività ") + QString::number(IdAttivita);
        if (!voce.isEmpty()) oggetto += QStringLiteral(", voce ") + voce;
        erroreCaricamento(QStringLiteral("ScriviRecordTblRideterminatiParziali"), kTitoloErrore, e, oggetto);
        return false;
    }
}

bool CaricaRideterminatiParziali() {
    kl::Database& db = databaseAperto(g_dbKL5500);
    kl::Transaction transazione(db);
    ricreaDaModello(db, kRideterminati, QStringLiteral("TblMaturatiParziali"), NomeTabella::IgnoraMaiuscole);
    const std::vector<CorsoRideterminato> corsi = corsiRideterminati();
    std::optional<bool> pianiL2;
    const auto pianoL2 = [&](const CorsoRideterminato& c) {
        if (!c.principale) return false;
        if (!pianiL2) pianiL2 = DirettivaL2OperazioniP();
        return *pianiL2;
    };
    // The courses whose own rows hold the amounts of the courses merged
    // into them: those merged courses add no rows of their own.
    QSet<qint32> conAccorpati;
    for (const CorsoRideterminato& c : corsi)
        if (!pianoL2(c) && MaturatoContaAccorpati(c.tipoAttivita)) conAccorpati.insert(c.idAttivita);
    for (const CorsoRideterminato& c : corsi) {
        if (pianoL2(c)) {
            g_IdAttivita = c.idAttivita;
            CaricaMaturatiParziali_P82();
        } else if (!(c.accorpato && c.corsoPrincipale != c.idAttivita && conAccorpati.contains(c.corsoPrincipale))) {
            // A table without one activity's items would print totals that
            // leave it out: the build stops, and the table stays as it was.
            if (!ScriviRecordTblRideterminatiParziali(c.idAttivita)) return false;
        }
    }
    transazione.commit();
    return true;
}
