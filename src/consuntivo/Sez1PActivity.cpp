#include "consuntivo/Sez1PActivity.h"

#include "core/ClientCompanyPredicates.h"
#include "core/DirectiveStructureMessage.h"
#include "core/FieldProcedures.h"
#include "core/FinalReportState.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "platform/db/Recordset.h"
#include "platform/base/VbConvert.h"

namespace {

bool testo(const kl::Variant& valore, const char* atteso) {
    return valore.isString() && valore.stringValue() == QLatin1String(atteso);
}

}  // namespace

QString TipologiaSez1P(const kl::Variant& TipoAttivita, const kl::Variant& ProgrAccorp,
                       const QString& StrutturaProgetto, const QString& attuale) {
    if (testo(TipoAttivita, "I")) return QStringLiteral("INTERVENTO HANDICAP");
    if (!testo(TipoAttivita, "C")) return attuale;
    if (!ProgrAccorp.isNull() && kl::CDbl(ProgrAccorp) == 0) return QStringLiteral("CORSO PRINCIPALE");
    if (StrutturaProgetto == QLatin1String("S")) return QStringLiteral("CORSO DI PROGETTO");
    if (StrutturaProgetto == QLatin1String("N")) return QStringLiteral("CORSO ACCORPATO");
    strutturaDirettivaNonGestita();
}

GruppoSez1P GruppoTipologiaSez1P(const QString& TipologiaCorso) {
    if (TipologiaCorso == QLatin1String("CORSO PRINCIPALE") || TipologiaCorso == QLatin1String("CORSO DI PROGETTO"))
        return GruppoSez1P::P;
    if (TipologiaCorso == QLatin1String("CORSO ACCORPATO")) return GruppoSez1P::A;
    if (TipologiaCorso == QLatin1String("INTERVENTO HANDICAP")) return GruppoSez1P::H;
    return GruppoSez1P::Nessuno;
}

SolaLetturaSez1P StatoSolaLetturaSez1P(bool rendicontoTrasmesso, const QString& ModoSezione, qint32 IdAttivita) {
    if (rendicontoTrasmesso) return SolaLetturaSez1P::Trasmesso;
    if (ModoSezione != QLatin1String("CONSUNTIVO") || !(g_RevisoreRichiesto || g_ConsuntivoStampato))
        return SolaLetturaSez1P::No;
    if (!AttivitaNonRendicontateCommittenti()) return SolaLetturaSez1P::No;
    const int anno = kl::CInt(kl::Variant(g_AnnGest));
    const bool committentiGestiti =
        PraticaGestisceCommittenti(g_CodDiret, anno, g_NumPratica) && LeggiCommittentiGestiti(IdAttivita);
    if (committentiGestiti || !AttivitaGestisceCommittenti(g_CodDiret, anno, IdAttivita))
        return SolaLetturaSez1P::Committenti;
    return SolaLetturaSez1P::No;
}

PianoConsuntivoP PianoCaricamentoConsuntivoP(GruppoSez1P gruppo, const kl::Variant& Rendicontato,
                                             bool consuntiviPresenti, qint32 allieviSalvati) {
    PianoConsuntivoP piano;
    const bool propone = gruppo == GruppoSez1P::P || gruppo == GruppoSez1P::A;
    if (testo(Rendicontato, "") && !consuntiviPresenti) {
        piano.azzeraRitiro = true;
        piano.preparaCampi = propone;
        piano.datiSalvati = allieviSalvati >= 1;
        piano.cancellabili = piano.datiSalvati;
        piano.modoProvvi = QStringLiteral("Inserisci");
    } else if (testo(Rendicontato, "") || testo(Rendicontato, "S")) {
        piano.azzeraRitiro = true;
        piano.datiSalvati = true;
        piano.modoProvvi = QStringLiteral("Modifica");
        piano.cancellabili = true;
    } else if (testo(Rendicontato, "N")) {
        piano.preparaCampi = propone;
        piano.modoProvvi = QStringLiteral("Inserisci");
        piano.ritirata = true;
    }
    return piano;
}

CaselleData CaselleDaData(const kl::Variant& data) {
    const QString t = CampoInStringa(data, QStringLiteral("date"));
    return {t.left(2), t.mid(3, 2), t.right(4)};
}

PianoRiconosciutoP PianoCaricamentoRiconosciutoP(GruppoSez1P gruppo, const kl::Variant& Rendicontato,
                                                 const kl::Variant& Certificato, bool riconosciutiPresenti,
                                                 qint32 allieviSalvati) {
    PianoRiconosciutoP piano;
    const bool propone = gruppo == GruppoSez1P::P || gruppo == GruppoSez1P::A;
    if (testo(Rendicontato, "N")) {
        piano.preparaCampi = propone;
        piano.modoProvvi = QStringLiteral("Inserisci");
        piano.cancellabili = false;
        return piano;
    }
    if (!testo(Rendicontato, "S")) return piano;
    piano.impagina = true;
    if (testo(Certificato, "") && riconosciutiPresenti) {
        piano.salvati = PianoRiconosciutoP::Salvati::PerGruppo;
        piano.modoProvvi = QStringLiteral("Modifica");
        piano.cancellabili = true;
    } else if (testo(Certificato, "")) {
        piano.preparaCampi = propone;
        const bool salvati = allieviSalvati >= 1;
        if (salvati) piano.salvati = PianoRiconosciutoP::Salvati::PerGruppo;
        piano.cancellabili = salvati;
        piano.modoProvvi = QStringLiteral("Inserisci");
    } else if (testo(Certificato, "S")) {
        piano.salvati = PianoRiconosciutoP::Salvati::Tutti;
        piano.modoProvvi = QStringLiteral("Modifica");
        piano.cancellabili = true;
    }
    return piano;
}

double LeggiTotaleApprovatoAttivita(qint32 IdAttivita) {
    auto righe = snapshotLocale(QStringLiteral("SELECT A.TotEuro FROM Corsi_Spese_Approvate AS A INNER JOIN "
                                               "Centri_di_Costo AS C ON A.Cod_Gruppo = C.Cod_Gruppo WHERE "
                                               "C.Concorre_Calcolo = 'S' AND A.IdAttivita = ") +
                                QString::number(IdAttivita));
    double totale = 0;
    for (; !righe->eof(); righe->moveNext())
        if (!righe->field(0).isNull()) totale += kl::CDbl(righe->field(0));
    return totale;
}
