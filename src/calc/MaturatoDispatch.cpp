#include "calc/MaturatoDispatch.h"

#include "calc/ItemMaturato.h"
#include "core/DirectivePredicates.h"
#include "core/FailedRead.h"
#include "core/DirectiveStructureMessage.h"
#include "core/Globals.h"
#include "platform/base/AppError.h"
#include "platform/base/ToldError.h"
#include "platform/base/VbConvert.h"
#include "platform/ui/DebugRetry.h"
#include "platform/ui/Dialogs.h"

#include <optional>

namespace maturato_dispatch_detail {

const QString kTitolo = QStringLiteral("KL5500");

// Whether the item accrues and, when it does, whether the merged courses
// count; nullopt: nothing accrues (after the activity-type message when the
// type is not handled). An unhandled structure ends the program.
std::optional<bool> decidi(const QString& tipoAttivita, bool secondaVersione) {
    const QString finale = secondaVersione ? QStringLiteral(".") : QString();
    if (g_StrutturaProgetto != QLatin1String("S") && g_StrutturaProgetto != QLatin1String("N")) {
        strutturaDirettivaNonGestita(secondaVersione);
    }
    const bool strutturaS = g_StrutturaProgetto == QLatin1String("S");
    const bool l2 = secondaVersione && !strutturaS && DirettivaL2OperazioniP();
    if (tipoAttivita == QLatin1String("P") && (strutturaS || l2)) return std::nullopt;
    if (tipoAttivita == QLatin1String("C") || tipoAttivita == QLatin1String("P"))
        return MaturatoContaAccorpati(tipoAttivita);
    if (tipoAttivita == QLatin1String("I") && !l2) return false;
    kl::MsgBox(QStringLiteral("ANOMALIA: tipo attività ") + tipoAttivita +
                   QStringLiteral(" non riconosciuto. Contattare il servizio di assistenza V.M.T. riportando questo "
                                  "messaggio") +
                   finale,
               kl::vbCritical, kTitolo);
    return std::nullopt;
}

using Calcolatore = kl::Variant (*)(qint32, int, int, int, int, bool);

// `calcolo` computes the item given whether the merged courses count.
template <typename Calcolo>
double maturatoCon(bool secondaVersione, const QString& tipoAttivita, const Calcolo& calcolo) {
    const std::optional<bool> accorpati = decidi(tipoAttivita, secondaVersione);
    if (!accorpati) return 0;
    return kl::CDbl(calcolo(*accorpati));
}

double maturato(Calcolatore calcolatore, bool secondaVersione, qint32 idAttivita, int annoSolare, int quadrimestre,
                int codGruppo, int codSpesa, const QString& tipoAttivita) {
    return maturatoCon(secondaVersione, tipoAttivita, [&](bool accorpati) {
        return calcolatore(idAttivita, annoSolare, quadrimestre, codGruppo, codSpesa, accorpati);
    });
}

}  // namespace maturato_dispatch_detail

using namespace maturato_dispatch_detail;

bool MaturatoContaAccorpati(const QString& TipoAttivita) {
    return g_StrutturaProgetto == QLatin1String("N") &&
           (TipoAttivita == QLatin1String("C") || TipoAttivita == QLatin1String("P"));
}

double CalcolaMaturatoPerTipo(qint32 IdAttivita, int AnnoSolare, int Quadrimestre, int Cod_Gruppo, int Cod_Spesa,
                              const QString& TipoAttivita, const LettureChiusura* letture) {
    double risultato = 0;
    kl::DebugRetry ripeti(QStringLiteral("RESUME"), kl::DebugRetry::When::RunModeIsDebug);
    ripeti.onError([&](const kl::AppError& e) {
        MostraLetturaNonRiuscita(QStringLiteral("CalcolaMaturatoPerTipo"), e,
                                 QStringLiteral("attività ") + QString::number(IdAttivita) + QStringLiteral(", voce ") +
                                     QString::number(Cod_Gruppo) + QLatin1Char('.') + QString::number(Cod_Spesa));
    });
    const bool riuscito = ripeti.run([&] {
        risultato = maturatoCon(false, TipoAttivita, [&](bool accorpati) {
            return CalcolaMaturatoPerCodiceConteggio(IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, Cod_Spesa,
                                                     accorpati, letture);
        });
    });
    // An item that could not be valued, told here with the activity and
    // the item, is no 0: the caller stops instead of writing or adding it,
    // without telling it again.
    if (!riuscito) throw kl::ToldError(*ripeti.lastError());
    return risultato;
}

double CalcolaMaturatoPerTipo(qint32 IdAttivita, int AnnoSolare, int Quadrimestre, int Cod_Gruppo, int Cod_Spesa,
                              const QString& TipoAttivita) {
    return CalcolaMaturatoPerTipo(IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, Cod_Spesa, TipoAttivita, nullptr);
}

double CalcolaMaturatoPerTipoRideterminati(qint32 IdAttivita, int AnnoSolare, int Quadrimestre, int Cod_Gruppo,
                                           int Cod_Spesa, const QString& TipoAttivita) {
    return maturatoCon(false, TipoAttivita, [&](bool accorpati) {
        return CalcolaMaturatoPerCodiceConteggio(IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, Cod_Spesa,
                                                 accorpati);
    });
}

double CalcolaMaturatoPerTipoProvvi(qint32 IdAttivita, int AnnoSolare, int Quadrimestre, int Cod_Gruppo, int Cod_Spesa,
                                    const QString& TipoAttivita) {
    return maturato(&CalcolaMaturatoPerCodiceConteggioProvvi, false, IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo,
                    Cod_Spesa, TipoAttivita);
}

double CalcolaMaturatoPerTipo2(qint32 IdAttivita, int AnnoSolare, int Quadrimestre, int Cod_Gruppo, int Cod_Spesa,
                               const QString& TipoAttivita) {
    return maturato(&CalcolaMaturatoSpesa2, true, IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, Cod_Spesa,
                    TipoAttivita);
}

double CalcolaMaturatoPerTipoParametri(qint32 IdAttivita, int Allievi, int Ore, int Cod_Gruppo, int Cod_Spesa,
                                       const QString& TipoAttivita) {
    // Every handled type computes the activity alone.
    if (!decidi(TipoAttivita, false)) return 0;
    return kl::CDbl(CalcolaMaturatoPerCodiceConteggioParametri(IdAttivita, Allievi, Ore, Cod_Gruppo, Cod_Spesa, false));
}
